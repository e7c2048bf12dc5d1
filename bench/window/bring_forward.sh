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

runs=15
while getopts "r:" option; do
    case $option in
        r) runs=$OPTARG ;;
        *) sed -n '2,9p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=$(cd "${1:-$repo/build}" && pwd)

calculator=$build/app/calculator
probe=$build/bench/window/window_bring_forward_probe
close_request=$build/tests/shell/shell_close_request
for program in "$calculator" "$probe" "$close_request"; do
    [[ -x $program ]] || { echo "missing $program: build it first" >&2; exit 1; }
done

# Runs itself again on a private X server, so that no desktop disturbs the figures.
if [[ -z ${BRING_FORWARD_ON_XVFB:-} ]]; then
    BRING_FORWARD_ON_XVFB=1 exec "$repo/tests/instance/with_xvfb.sh" "$0" -r "$runs" "$build"
fi

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
wait_for() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
slowest() { sort -g | tail -n 1; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

openbox --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
wait_for eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
trayer --edge bottom --align left >/dev/null 2>&1 &
pids+=($!)
"$calculator" 2>/dev/null &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Calculator v\. 1\.7$' | head -n 1)
sleep 1

# One answer: the window is put in `state` first, then a second copy is answered No.
measure() {
    local state=$1 copy question probe_output
    case $state in
        tray) "$close_request" "$window" ;;
        minimised) xdotool windowminimize "$window" ;;
    esac
    wait_for hidden "$window"
    "$calculator" 2>/dev/null &
    copy=$!
    question=$(timeout 60 xdotool search --sync --onlyvisible --pid "$copy" | head -n 1)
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
