#!/usr/bin/env bash
# How soon the running calculator's window comes forward when a second copy's question is answered
# No, under openbox with a notification area (trayer) on a private Xvfb server: from the moment
# the question goes to the mapping of the window and to its becoming the active window, with the
# window hidden in the tray, and minimised. Prints the medians and the slowest of the runs.
#
# Usage: bench/window/bring_forward.sh [-r RUNS] [BUILD_DIR]
#   RUNS       answers for each state of the window (default 15)
#   BUILD_DIR  the build folder with the calculator, the bench and the test targets (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/bench_lib.sh
source "$repo/bench/bench_lib.sh"

runs=15
read_options 2,9 r=runs -- "$@"
CALCULATOR=$build/app/calculator
probe=$build/bench/window/window_bring_forward_probe
close_request=$build/tests/support/close_request
require_built "$CALCULATOR" "$probe" "$close_request"
run_on_private_x_server
CALC_WINDOW_TITLE=${CALC_WINDOW_TITLE:-$("$repo/scripts/window-title.sh")}
# shellcheck source=tests/x_session_lib.sh
source "$repo/tests/x_session_lib.sh"
WAIT_SECONDS=30

slowest() { sort -g | tail -n 1; }

start_window_manager
start_helper trayer --edge bottom --align left >/dev/null 2>&1
start_copy 2>/dev/null
window=$(await_main_window)
sleep 1

# One answer: the window is put in `state` first, then a second copy is answered No.
measure() {
    local state=$1 copy question probe_output
    case $state in
        tray) "$close_request" "$window" ;;
        minimised) xdotool windowminimize "$window" ;;
    esac
    wait_until hidden "$window"
    start_copy 2>/dev/null
    copy=$started
    question=$(await_window --pid "$copy")
    coproc PROBE { "$probe" "$question" "$window"; }
    read -r -u "${PROBE[0]}" _
    xdotool windowactivate --sync "$question" key n
    probe_output=$(cat <&"${PROBE[0]}")
    wait "$copy" || true
    echo "$probe_output"
}

for state in tray minimised; do
    results=$(for ((i = 0; i < runs; i++)); do measure "$state"; done)
    mapped=$(field mapped_ms <<<"$results")
    active=$(field active_ms <<<"$results")
    printf '%-9s  shown: median %5.1f ms, slowest %5.1f ms   active: median %5.1f ms, slowest %5.1f ms  (%d runs)\n' \
        "$state" "$(median <<<"$mapped")" "$(slowest <<<"$mapped")" \
        "$(median <<<"$active")" "$(slowest <<<"$active")" "$(wc -l <<<"$mapped")"
done
