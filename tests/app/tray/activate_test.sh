#!/usr/bin/env bash
# A request through a D-Bus notification area makes the calculator the active window, under a
# window manager that keeps programs from taking the focus (openbox), while another program's
# window, clicked last, is on top: the item's Activate and the menu's "Show calculator". Each
# asks the window manager on the user's behalf (source 2 of _NET_ACTIVE_WINDOW), as those window
# managers require that refuse a program's own request stamped before the user's last click
# (openbox grants Qt's, whose stamp follows the focus change on the root window).
# Usage: activate_test.sh CALCULATOR STAND_IN_WATCHER ACTIVATION_SPY (under with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 STAND_IN_WATCHER=$2 ACTIVATION_SPY=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT

start_window_manager || fail_now "the window manager did not start"
start_helper "$ACTIVATION_SPY" >>"$workdir/requests"
wait_until grep -qx ready "$workdir/requests" || fail_now "the activation spy did not start"
start_stand_in_watcher host "$workdir/watcher" || fail_now "the watcher did not take its name"
start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
wait_until item_registered "$calculator_pid" || fail_now "the item did not register"
item=$(item_of "$calculator_pid")
menu=$(menu_path_of "$item")
show_id=$(menu_entries "$item" "$menu" | sed -n 's/^\([0-9]*\) Show calculator$/\1/p')
[[ -n $show_id ]] || fail_now "the menu has no \"Show calculator\""

start_helper xmessage -geometry 800x800+0+0 -name calculator-cover "in front of the calculator"
cover_window() { xdotool search --onlyvisible --classname '^calculator-cover$' 2>/dev/null | head -n 1; }
wait_until cover_window >/dev/null || fail_now "the covering window did not come up"
cover=$(cover_window)
# Clicked by the user, after the calculator had the focus.
bring_cover_forward() {
    xdotool mousemove --window "$cover" 20 20 click 1
    wait_until is_active "$cover" || fail_now "the covering window did not become active"
}

# The request $1 made the calculator active, asking on the user's behalf.
check_activated() {
    wait_until is_active "$window" || fail "$1 did not make the calculator the active window"
    wait_until grep -qx "window=$window source=2" "$workdir/requests" ||
        fail "$1 did not ask the window manager on the user's behalf: $(sort -u "$workdir/requests")"
    : >"$workdir/requests"
}

bring_cover_forward
: >"$workdir/requests"
item_call "$item" Activate 0 0
check_activated Activate

bring_cover_forward
: >"$workdir/requests"
menu_event "$item" "$menu" "$show_id" clicked
check_activated "\"Show calculator\""

end_checks
echo "Activate and \"Show calculator\" made the calculator active over another program's window"
