#!/usr/bin/env bash
# The calculator's close-to-tray, end to end on an X display (run it under xvfb-run): with a
# notification area (trayer), the first close request hides the window, a left click on the icon
# shows it again and the icon's menu item "Close calculator" ends the program; without one, a
# close request ends the program at once.
# Usage: tray_e2e_test.sh CALCULATOR CLOSE_REQUEST_TOOL with-tray|without-tray
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 mode=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
POLL_SECONDS=0.1

if [[ $mode == with-tray ]]; then
  start_helper trayer --edge bottom --align left
fi

start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""

if [[ $mode == without-tray ]]; then
  "$CLOSE_REQUEST" "$window"
  wait_until process_ended "$calculator_pid" ||
    fail_now "without a notification area, closing did not end the program"
  wait "$calculator_pid" || fail_now "the program ended with status $?"
  echo "without a notification area a close request ends the program"
  exit 0
fi

wait_until find_icon "$calculator_pid" || fail_now "the icon did not appear in the notification area"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "the first close request did not hide the window"
process_running "$calculator_pid" || fail_now "the first close request ended the program"
find_icon "$calculator_pid" || fail_now "the icon went away with the window"

xdotool mousemove "$icon_x" "$icon_y" click 1
wait_until viewable "$window" || fail_now "a left click on the icon did not show the window"

# The menu opens near the screen's bottom-right corner; Up from no item selects its last entry.
xdotool mousemove "$icon_x" "$icon_y" click 3
menu_open() { menu_shown "$calculator_pid" "$window"; }
wait_until menu_open || fail_now "a right click on the icon did not open the menu"
xdotool key Up Return
wait_until process_ended "$calculator_pid" || fail_now "\"Close calculator\" did not end the program"
wait "$calculator_pid" || fail_now "the program ended with status $?"
echo "close-to-tray: hide, show from the icon, end from its menu"
