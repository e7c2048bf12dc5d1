#!/usr/bin/env bash
# A log-out that the user cancels: the session manager (a stand-in) asks the calculator to save
# for a log-out, then tells it the log-out was cancelled. The calculator goes on as before: a
# close request hides the window in the notification area (trayer), which the icon brings back.
# A log-out that goes through then ends the program, with status 0.
# Usage: session_cancel_test.sh CALCULATOR CLOSE_REQUEST_TOOL STAND_IN_SESSION (under
# with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 STAND_IN_SESSION=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT
session_said() { [[ $(grep -cxs "$1" "$workdir/session") -ge ${2:-1} ]]; }

# The session manager's input, held open by the script. Not through start_helper: a job in the
# background reads /dev/null unless told otherwise.
mkfifo "$workdir/control"
exec 3<>"$workdir/control"
"$STAND_IN_SESSION" >"$workdir/session" <"$workdir/control" &
helper_pids+=("$!")
wait_until grep -qs '^SESSION_MANAGER=' "$workdir/session" ||
    fail_now "the session manager did not start"
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$workdir/session")
export SESSION_MANAGER

start_helper trayer --edge bottom --align left
start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
wait_until session_said registered || fail_now "the calculator did not join the session"
wait_until find_icon "$calculator_pid" || fail_now "the icon did not come to the notification area"

echo logout >&3
wait_until session_said saved || fail_now "the calculator did not save for the log-out"
echo cancel >&3
wait_until session_said cancelled || fail_now "the session manager did not cancel the log-out"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "after the cancelled log-out, a close did not hide the window"
process_running "$calculator_pid" || fail_now "after the cancelled log-out, a close ended the program"
find_icon "$calculator_pid" || fail_now "the icon went away with the window"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_until viewable "$window" || fail "a left click on the icon did not show the window"

echo logout >&3
wait_until session_said saved 2 || fail_now "the calculator did not save for the second log-out"
echo die >&3
wait_until process_ended "$calculator_pid" || fail_now "the log-out did not end the program"
status=0
wait "$calculator_pid" || status=$?
((status == 0)) || fail "the log-out ended the program with status $status"

end_checks
echo "after a cancelled log-out, closing hides the window in the notification area again"
