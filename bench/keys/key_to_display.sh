#!/usr/bin/env bash
# How long a key takes to reach the calculator's display, with the tape closed and with it open
# in the window, on a private Xvfb server. Keys are pressed through XTEST; a key has reached
# the display at the first damage (XDAMAGE) to the display's rectangle. The keys alternate
# between 1, which starts a number, and the number pad's +, which adds the pending sum and,
# from the second on, writes a line on the tape. Prints the median and the 90th percentile of
# each kind of key, for the window with the tape closed and then open. A build without the tape
# (Ctrl+T opens nothing) gives the figures with it closed alone.
#
# Usage: bench/keys/key_to_display.sh [-n PAIRS] [-r RUNS] [BUILD_DIR]
#   PAIRS      how many pairs of keys (1 and +) each measure types (default 100)
#   RUNS       how often it is all done, each time in a fresh window (default 3)
#   BUILD_DIR  the build folder with the calculator and the bench targets (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/bench_lib.sh
source "$repo/bench/bench_lib.sh"

pairs=100
runs=3
read_options 10,13 n=pairs r=runs -- "$@"
CALCULATOR=$build/app/calculator
probe=$build/bench/keys/key_to_display_probe
require_built "$CALCULATOR" "$probe"
run_on_private_x_server
CALC_WINDOW_TITLE=${CALC_WINDOW_TITLE:-$("$repo/scripts/window-title.sh")}
# shellcheck source=tests/x_session_lib.sh
source "$repo/tests/x_session_lib.sh"

# The display in the window: the display area's place plus the display's place in it.
readonly display_rect=10,48,321,33
readonly one=0x31 kp_add=0xffab
keys=()
for ((i = 0; i < pairs; i++)); do keys+=("$one" "$kp_add"); done

workdir=$(mktemp -d)
trap 'end_copies; rm -rf "$workdir"' EXIT

# The open tape widens the window beyond the calculator's 341 pixels.
has_tape() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH > 341))
}

# Types the keys into the window and appends each key's figure to $workdir/<case>-<key>.
measure() {
    local case=$1
    xdotool windowfocus --sync "$window"
    "$probe" "$window" "$display_rect" "${keys[@]}" >"$workdir/out"
    grep "keysym=${one#0x} " "$workdir/out" | field ms >>"$workdir/$case-digit"
    grep "keysym=${kp_add#0x} " "$workdir/out" | field ms >>"$workdir/$case-plus"
}

for ((run = 1; run <= runs; run++)); do
    start_copy
    wait_until has_main_window "$started" || { echo "the window never showed" >&2; exit 1; }
    window=$(main_window_of "$started")
    measure closed
    xdotool windowfocus --sync "$window"
    xdotool key Escape ctrl+t
    if WAIT_SECONDS=5 wait_until has_tape; then
        measure open
    fi
    end_copies
done

percentile() { sort -g | awk -v p="$1" '{ v[NR] = $1 } END { i = int(NR * p + 0.999); if (i < 1) i = 1; printf "%.2f", v[i] }'; }
printf '%-12s %-10s %8s %8s %6s\n' tape key median p90 keys
for case in closed open; do
    if [[ ! -s $workdir/$case-digit ]]; then
        printf '%-12s (no tape in this build)\n' "$case"
        continue
    fi
    for kind in digit plus; do
        file=$workdir/$case-$kind
        printf '%-12s %-10s %8s %8s %6s\n' "$case" "$kind" "$(median <"$file")" \
            "$(percentile 0.9 <"$file")" "$(wc -l <"$file")"
    done
done
echo "(milliseconds from the key press to the first repaint of the display)"
