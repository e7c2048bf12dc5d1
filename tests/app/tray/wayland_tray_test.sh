#!/usr/bin/env bash
# The calculator's icon natively on Wayland, under sway, with its D-Bus item as the only kind of
# notification area there is. Without a notification area, closing the window ends the program.
# With one (the stand-in watcher, reporting a host), the item registers with its menu; closing
# the window (sway's kill, an xdg_toplevel close) hides it and keeps the program; the menu's
# "Show calculator" and the item's Activate bring the window back, focused; ContextMenu opens the
# program's own menu, which works from the keyboard, and the host's drawing of the menu closes it;
# "Close calculator" ends the program. A host's activation token (ProvideXdgActivationToken) lets
# the following Activate take the focus from another program's window, also as it shows the
# hidden window. The session also offers an X display, as one with XWayland does: the program,
# running on Wayland, never connects to it, and says nothing on its standard error.
# Usage: wayland_tray_test.sh CALCULATOR STAND_IN_WATCHER WL_ACTIVATION_TOKEN
# (under tests/with_xvfb.sh)
set -euo pipefail
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../../wayland_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30

readonly x_display=$DISPLAY
# sway focuses a window that asks with a token it handed out; by default it marks it urgent. It
# also focuses a window as it maps, a window shown again among them: not the calculator's main
# window here while another window is on the workspace (sway focuses the only window whatever
# its rules say), so that only an activation can take the focus from that window.
start_sway 'focus_on_window_activation focus' "no_focus [title=\"$MAIN_TITLE_PATTERN\"]"
# The session's bus belongs to the session's user.
bus_client=("${as_user_prefix[@]}")
calculator=$(user_copy "$1")
STAND_IN_WATCHER=$(user_copy "$2")
WL_ACTIVATION_TOKEN=$(user_copy "$3")

# The program's connections to the X server of display $2, by the inodes of their sockets' ends.
x_connections_of() {
    local server="/tmp/.X11-unix/X${2#:}"
    comm -12 \
        <(ss -xn | awk -v path="$server" '$5 == path || $5 == "@" path { print $8 }' | sort) \
        <(ss -xnp | awk -v pid="pid=$1," 'index($0, pid) { print $6 }' | sort)
}

# Starts the calculator natively on Wayland, with the X display offered beside, its standard
# error in the file $1; waits for its window. Leaves its pid in $calculator_pid.
start_native() {
    start_as_user env QT_QPA_PLATFORM=wayland DISPLAY="$x_display" "$calculator" 2>"$1"
    calculator_pid=$started
    wait_until sway_has_window "$calculator_pid" "$CALC_WINDOW_TITLE" ||
        fail_now "no window titled \"$CALC_WINDOW_TITLE\" under sway"
}
# The program ended with status 0 after $1, and said nothing on its standard error (the file $2).
check_ended_quietly() {
    local status=0
    wait_until process_ended "$calculator_pid" || fail_now "$1 did not end the program"
    wait "$calculator_pid" || status=$?
    ((status == 0)) || fail "$1 ended the program with status $status"
    [[ ! -s $2 ]] || fail "the program wrote on its standard error: $(cat "$2")"
}
close_window() { sway_msg "[pid=$calculator_pid] kill" >/dev/null; }
window_shown() { sway_has_window "$calculator_pid" "$CALC_WINDOW_TITLE"; }
window_hidden() { ! window_shown; }
# A close hides the window and keeps the program and its item.
close_hides() {
    close_window
    wait_until window_hidden || fail_now "closing did not hide the window"
    process_running "$calculator_pid" || fail_now "closing ended the program"
    item_registered "$calculator_pid" || fail "the item went away with the window"
}
# The window is back after $1, and the focused one.
check_shown() {
    if wait_until window_shown; then
        wait_until sway_focused "$calculator_pid" || fail "$1 showed the window without the focus"
    else
        fail "$1 did not show the hidden window"
    fi
}

# Without a notification area, a hidden window could not be brought back.
start_native "$session_dir/alone.err"
close_window
check_ended_quietly "closing the window without a notification area" "$session_dir/alone.err"

start_stand_in_watcher host "$session_dir/watcher" || fail_now "the watcher did not take its name"
start_native "$session_dir/calculator.err"
wait_until item_registered "$calculator_pid" || fail_now "the item did not register"
item=$(item_of "$calculator_pid")
echo "the item registered as $item"
[[ -z $(x_connections_of "$calculator_pid" "$x_display") ]] ||
    fail "the program, on Wayland, connected to the X display $x_display"

menu=$(menu_path_of "$item")
[[ -n $menu ]] || fail_now "the item names no menu"
entries=$(menu_entries "$item" "$menu") || fail_now "no menu can be read at $menu"
[[ $(cut -d' ' -f2- <<<"$entries" | paste -sd'|') == "Show calculator|-|Close calculator" ]] ||
    fail_now "the menu is not \"Show calculator\", a separator, \"Close calculator\": $entries"
show_id=$(sed -n 's/^\([0-9]*\) Show calculator$/\1/p' <<<"$entries")
close_id=$(sed -n 's/^\([0-9]*\) Close calculator$/\1/p' <<<"$entries")

close_hides
menu_event "$item" "$menu" "$show_id" clicked
check_shown "\"Show calculator\""
close_hides
item_call "$item" Activate 0 0
check_shown "Activate"

# A host's token for the click lets Activate take the focus from another program's window, for
# a hidden window as it is shown again and for a shown one.
start_helper "${as_user_prefix[@]}" weston-flower
other=${helper_pids[-1]}
activate_with_hosts_token() {
    sway_msg "[pid=$other] focus" >/dev/null
    wait_until sway_focused "$other" || fail_now "the other program's window took no focus"
    token=$(as_user "$WL_ACTIVATION_TOKEN") || fail_now "the compositor gave no token"
    bus_call --dest "$item" --object-path "$ITEM_PATH" \
        --method org.kde.StatusNotifierItem.ProvideXdgActivationToken "$token" >/dev/null
    item_call "$item" Activate 0 0
}
close_hides
activate_with_hosts_token
check_shown "Activate with the host's token"
activate_with_hosts_token
wait_until sway_focused "$calculator_pid" || fail "Activate with the host's token took no focus"

# On Wayland a program places no window: the menu that ContextMenu(x, y) asks for is a window of
# its own, where sway puts it: a window of the program other than the main one, shown (or shown
# and focused).
menu_window() {
    sway_windows | awk -F'\t' -v pid="$calculator_pid" -v title="$CALC_WINDOW_TITLE" -v want="$1" \
        '$1 == pid && $8 != title && (want == "shown" || $2 == "true") { found = 1 }
            END { exit !found }'
}
no_menu_window() { ! menu_window shown; }
item_call "$item" ContextMenu 600 400
if wait_until menu_window shown; then
    bus_call --dest "$item" --object-path "$menu" --method com.canonical.dbusmenu.AboutToShow 0 \
        >/dev/null
    wait_until no_menu_window || fail "the program's menu stayed open beside the host's"
else
    fail "ContextMenu(600, 400) opened no menu"
fi

# The program's menu works from the keyboard, the window hidden: Down and Return choose "Show
# calculator". A headless sway has no keyboard, and wtype's goes with it; one held for the rest of
# the test keeps the program's keyboard from one wtype to the next. The window comes back alone
# on the workspace, as from the menu of a host that hands on no token.
end_processes "$other"
start_helper "${as_user_prefix[@]}" wtype -s 120000
close_hides
item_call "$item" ContextMenu 600 400
if wait_until menu_window focused; then
    as_user wtype -k Down -k Return
    check_shown "\"Show calculator\" in the program's menu"
else
    fail "ContextMenu(600, 400) opened no menu with the keyboard's focus"
fi

menu_event "$item" "$menu" "$close_id" clicked
check_ended_quietly "\"Close calculator\"" "$session_dir/calculator.err"

end_checks
echo "D-Bus notification area on Wayland: registered, hide, show, activate, menu, close; no X11"
