#!/usr/bin/env bash
# A D-Bus notification area whose watcher hangs: a program owns org.kde.StatusNotifierWatcher and
# never answers, from before the calculator starts (start) or arriving while it runs (late), on a
# desktop that also has an XEmbed tray (trayer). The window maps as soon as without a watcher,
# and answers every ping within 200 ms from the moment it maps; the icon goes to (or stays in) the
# XEmbed tray, and a close request hides the window, which the icon brings back.
# Usage: hung_watcher_test.sh CALCULATOR CLOSE_REQUEST_TOOL STAND_IN_WATCHER PING_WATCH start|late
# (under with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 STAND_IN_WATCHER=$3 PING_WATCH=$4 when=$5
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
readonly LONGEST_PING_MS=200
# From the start to the window's map. The program gives a watcher 2 s to answer: a start that
# waited for the hung one would take that long. A start takes about 200 ms.
readonly LONGEST_START_MS=1500
# Well past the time the calculator gives a watcher to answer.
readonly WATCH_MS=4000
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT

start_hung_watcher() {
    start_stand_in_watcher silent "$workdir/watcher" ||
        fail_now "the hung watcher did not take its name"
}

start_helper trayer --edge bottom --align left
tray_pid=${helper_pids[-1]}
trayer_window() { shown_windows_of "$tray_pid" | grep -q .; }
wait_until trayer_window || fail_now "trayer showed no window"
case $when in
    start) start_hung_watcher ;;
    late) ;;
    *) fail_now "unknown case $when" ;;
esac

POLL_SECONDS=0.01
started_at=$(now_ms)
start_copy
calculator_pid=$started
wait_until has_main_window "$calculator_pid" || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
start_ms=$(($(now_ms) - started_at))
echo "hung watcher ($when): the window mapped $start_ms ms after the start"
((start_ms <= LONGEST_START_MS)) ||
    fail "hung watcher ($when): the window took $start_ms ms to map (at most $LONGEST_START_MS ms)"
window=$(main_window_of "$calculator_pid")
if [[ $when == late ]]; then
    wait_until find_icon "$calculator_pid" || fail_now "the icon did not come to the XEmbed tray"
fi
start_ping_watch "$window" "$WATCH_MS" "$workdir/ping"
[[ $when == late ]] && start_hung_watcher
check_pings "$workdir/ping" "$LONGEST_PING_MS" "hung watcher ($when)"

wait_until find_icon "$calculator_pid" || fail_now "the icon is not in the XEmbed tray"
close_hides_to_xembed_icon_and_back "$window" "$calculator_pid"

end_checks
echo "hung watcher ($when): the window kept answering and the icon went to the XEmbed tray"
