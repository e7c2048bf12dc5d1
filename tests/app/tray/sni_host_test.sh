#!/usr/bin/env bash
# The calculator's icon in a D-Bus notification area with a real host and no XEmbed tray:
# status-notifier-watcher and gtk-sni-tray-standalone, started before the calculator. The item
# registers; its menu, read over com.canonical.dbusmenu, holds "Show calculator", a separator and
# "Close calculator"; the menu's entries and the item's Activate do what the program's own menu
# and a left click do; a host's ContextMenu(x, y) opens the program's menu at (x, y), and the
# host's own drawing of the menu closes it. The host's own clicks on the icon do the same.
# Usage: sni_host_test.sh CALCULATOR CLOSE_REQUEST_TOOL (under tests/with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30

start_helper status-notifier-watcher
wait_until watcher_running || fail_now "status-notifier-watcher did not start"
start_helper gtk-sni-tray-standalone --bottom >/dev/null 2>&1
host_pid=${helper_pids[-1]}
wait_until host_registered || fail_now "gtk-sni-tray-standalone did not register as a host"

start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""

wait_until item_registered "$calculator_pid" || fail_now "the item did not register"
item=$(item_of "$calculator_pid")
echo "the item registered as $item"
[[ $(item_property "$item" ToolTip) == *"'Calculator'"* ]] || fail "the tip is not \"Calculator\""

menu=$(menu_path_of "$item")
[[ -n $menu ]] || fail_now "the item names no menu"
entries=$(menu_entries "$item" "$menu") || fail_now "no menu can be read at $menu"
echo "the menu at $menu:"
echo "$entries"
show_id=$(sed -n 's/^\([0-9]*\) Show calculator$/\1/p' <<<"$entries")
close_id=$(sed -n 's/^\([0-9]*\) Close calculator$/\1/p' <<<"$entries")
[[ $(cut -d' ' -f2- <<<"$entries" | paste -sd'|') == "Show calculator|-|Close calculator" ]] ||
    fail_now "the menu is not \"Show calculator\", a separator, \"Close calculator\""

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "a close request did not hide the window"
process_running "$calculator_pid" || fail_now "a close request ended the program"
item_registered "$calculator_pid" || fail "the item went away with the window"

menu_event "$item" "$menu" "$show_id" clicked
wait_until viewable "$window" || fail "\"Show calculator\" did not show the hidden window"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "the second close request did not hide the window"
item_call "$item" Activate 0 0
wait_until viewable "$window" || fail "Activate did not show the hidden window"

# The program's menu at the host's point, closed when the host draws the menu itself.
popup_menu() { menu_shown "$calculator_pid" "$window"; }
no_popup_menu() { ! popup_menu; }
item_call "$item" ContextMenu 600 400
if wait_until popup_menu; then
    ((X >= 600 && X <= 616 && Y >= 400 && Y <= 416)) ||
        fail "ContextMenu(600, 400) opened the menu at ($X, $Y)"
    bus_call --dest "$item" --object-path "$menu" --method com.canonical.dbusmenu.AboutToShow 0 \
        >/dev/null
    wait_until no_popup_menu || fail "the program's menu stayed open beside the host's"
else
    fail "ContextMenu(600, 400) opened no menu"
fi

# Through the host itself: its bar lies along the bottom edge, the item's icon at its left end.
# A left click activates the item; a right click opens the host's drawing of the exported menu,
# in which Down and Return choose its first entry.
host_window_wider_than() {
    local id
    for id in $(shown_windows_of "$host_pid"); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        ((WIDTH > $1)) && [[ $id != "${bar:-}" ]] && echo "$id" && return 0
    done
    return 1
}
bar=$(host_window_wider_than 600) || fail_now "gtk-sni-tray-standalone shows no bar"
eval "$(xdotool getwindowgeometry --shell "$bar")"
icon_x=$((X + 12)) icon_y=$((Y + HEIGHT / 2))
"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "a close request did not hide the window"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_until viewable "$window" || fail "a left click on the host's icon did not show the window"
"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "a close request did not hide the window"
xdotool mousemove "$icon_x" "$icon_y" click 3
if wait_until host_window_wider_than 64 >/dev/null; then
    no_popup_menu || fail "the program's menu opened beside the host's"
    xdotool key Down Return
    wait_until viewable "$window" || fail "\"Show calculator\" in the host's menu did nothing"
else
    fail "a right click on the host's icon opened no menu"
fi

menu_event "$item" "$menu" "$close_id" clicked
wait_until process_ended "$calculator_pid" || fail_now "\"Close calculator\" did not end the program"
status=0
wait "$calculator_pid" || status=$?
((status == 0)) || fail "\"Close calculator\" ended the program with status $status"
wait_until item_unregistered "$calculator_pid" || fail "the item stayed registered"

end_checks
echo "D-Bus notification area: registered, menu exported, show, activate, hide, close"
