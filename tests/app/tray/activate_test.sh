#!/usr/bin/env bash
# A request through a D-Bus notification area makes the calculator the active window, under a
# window manager that keeps programs from taking the focus (openbox), while another program's
# window, clicked last, is on top: the item's Activate and the menu's "Show calculator".
# Usage: activate_test.sh CALCULATOR STAND_IN_WATCHER (under with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 STAND_IN_WATCHER=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT

start_window_manager || fail_now "the window manager did not start"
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

bring_cover_forward
item_call "$item" Activate 0 0
wait_until is_active "$window" || fail "Activate did not make the calculator the active window"

bring_cover_forward
menu_event "$item" "$menu" "$show_id" clicked
wait_until is_active "$window" ||
    fail "\"Show calculator\" did not make the calculator the active window"

end_checks
echo "Activate and \"Show calculator\" made the calculator active over another program's window"
