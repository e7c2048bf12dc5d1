#!/usr/bin/env bash
# The calculator's close-to-tray, end to end on an X display (run it under xvfb-run): with a
# notification area (trayer), the first close request hides the window, a left click on the icon
# shows it again and the icon's menu item "Close calculator" ends the program; without one, a
# close request ends the program at once.
# Usage: tray_e2e_test.sh CALCULATOR CLOSE_REQUEST_TOOL with-tray|without-tray
set -euo pipefail

calculator=$1
close_request=$2
mode=$3
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition; the limit only keeps a broken program from hanging the test.
wait_for() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

# The icon: the program's small viewable window inside the notification area.
find_icon() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$calculator_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if ((WIDTH <= 64 && HEIGHT <= 64 && WIDTH > 1)); then
      icon_x=$((X + WIDTH / 2))
      icon_y=$((Y + HEIGHT / 2))
      return 0
    fi
  done
  return 1
}

if [[ $mode == with-tray ]]; then
  trayer --edge bottom --align left &
  pids+=($!)
fi

"$calculator" &
calculator_pid=$!
pids+=("$calculator_pid")
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Calculator v\. 1\.7$' | head -n 1)
[[ -n $window ]] || fail "no window titled \"Calculator v. 1.7\""

if [[ $mode == without-tray ]]; then
  "$close_request" "$window"
  wait_for ended "$calculator_pid" || fail "without a notification area, closing did not end the program"
  wait "$calculator_pid" || fail "the program ended with status $?"
  echo "without a notification area a close request ends the program"
  exit 0
fi

wait_for find_icon || fail "the icon did not appear in the notification area"

"$close_request" "$window"
wait_for hidden "$window" || fail "the first close request did not hide the window"
running "$calculator_pid" || fail "the first close request ended the program"
find_icon || fail "the icon went away with the window"

xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for viewable "$window" || fail "a left click on the icon did not show the window"

# The menu opens near the screen's bottom-right corner; Up from no item selects its last entry.
xdotool mousemove "$icon_x" "$icon_y" click 3
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$calculator_pid" 2>/dev/null); do
    [[ $id == "$window" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    ((WIDTH > 64)) && return 0
  done
  return 1
}
wait_for menu_open || fail "a right click on the icon did not open the menu"
xdotool key Up Return
wait_for ended "$calculator_pid" || fail "\"Close calculator\" did not end the program"
wait "$calculator_pid" || fail "the program ended with status $?"
echo "close-to-tray: hide, show from the icon, end from its menu"
