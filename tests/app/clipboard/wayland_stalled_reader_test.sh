#!/usr/bin/env bash
# Runs the test of the Wayland clipboard reader's set-up against a stopped compositor natively
# under sway, which the test stops and lets run again itself.
# Usage: wayland_stalled_reader_test.sh READER_TEST
set -uo pipefail
readonly TEST=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../../wayland_session_lib.sh"

start_sway ""
# start_sway starts the session's bus daemon, then sway.
sway_pid=${helper_pids[1]}
# A stopped compositor ends only once it runs again.
trap 'kill -CONT "$sway_pid" 2>/dev/null; end_session' EXIT
test_copy=$(user_copy "$TEST")
as_user env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland COMPOSITOR_PID="$sway_pid" \
    "$test_copy"
status=$?
end_checks
exit "$status"
