#!/usr/bin/env bash
# How long the calculator's window takes to answer after pastes of many megabytes of digits and
# the keys after them, on a private Xvfb server. Each step is typed with real key events;
# "handled" runs from typing until the window answers a window manager's ping (it has handled the
# keys), "idle" until it is idle again with its new face painted (window_ping_probe). Prints both,
# the resident memory after the step and what the display then shows (read back through Copy),
# for every run and as medians.
#
# Usage: bench/paste/long_paste.sh [-s SIZE] [-l LONGEST] [-r RUNS] [BUILD_DIR]
#   SIZE       size of the long pasted texts: bytes, or with K or M for KiB or MiB (default 16M)
#   LONGEST    size of the longest text a paste reads (default 64K, the calculator's bound)
#   RUNS       how often the steps are run, each time in a fresh window (default 3)
#   BUILD_DIR  the build folder with the calculator and the bench targets (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/bench_lib.sh
source "$repo/bench/bench_lib.sh"

size=16M
longest=64K
runs=3
read_options 2,13 s=size l=longest r=runs -- "$@"
CALCULATOR=$build/app/calculator
probe=$build/bench/paste/window_ping_probe
require_built "$CALCULATOR" "$probe"
run_on_private_x_server
CALC_WINDOW_TITLE=${CALC_WINDOW_TITLE:-$("$repo/scripts/window-title.sh")}
# shellcheck source=tests/x_session_lib.sh
source "$repo/tests/x_session_lib.sh"

workdir=$(mktemp -d)
trap 'end_copies; rm -rf "$workdir"' EXIT
# Texts that read as a number (a fraction of many digits) and one that does not (an integer far
# beyond the largest extended value).
fraction "$(numfmt --from=iec "$size")" >"$workdir/long-fraction"
digits "$(numfmt --from=iec "$size")" >"$workdir/long-integer"
fraction "$(numfmt --from=iec "$longest")" >"$workdir/longest-fraction"

offer() { xclip -i -selection clipboard <"$workdir/$1" 2>/dev/null; }

# What the display shows without its padding, read back through Copy: the text when it is short,
# else its length. Called in a command substitution, so xclip, which stays to serve the clipboard,
# must not keep its output open.
shown() {
    set_clipboard "before the copy" >/dev/null
    xdotool key ctrl+c
    wait_until clipboard_changed || { echo "(nothing copied)"; return; }
    local text
    text=$(clipboard)
    if ((${#text} <= 20)); then echo "$text"; else echo "${#text} characters"; fi
}
clipboard_changed() { [[ $(clipboard | head -c 15) != "before the copy" ]]; }

# The steps: a label, then the keys. "offer NAME" steps put a text on the clipboard, untimed.
steps=(
    "a key before any paste|1"
    "offer long-fraction"
    "paste $size of 0.123...|ctrl+v"
    "next key: a digit|5"
    "offer long-integer"
    "paste $size of 123...|ctrl+v"
    "next key: a digit|7"
    "offer longest-fraction"
    "paste $longest of 0.123...|ctrl+v"
    "next key: a digit appended|5"
    "exponent mark and 9999 appended|e 9 9 9 9"
    "+ (the reading fails)|plus"
    "Esc after another $longest paste|ctrl+v Escape"
    "a key after it all|1"
)

row() { printf '%-36s %8s %8s %8s  %s\n' "$@"; }
declare -A handled_ms idle_ms
for ((run = 1; run <= runs; run++)); do
    start_copy
    pid=$started
    wait_until has_main_window "$pid" || { echo "the window never showed" >&2; exit 1; }
    window=$(main_window_of "$pid")
    xdotool windowfocus --sync "$window"

    echo "run $run"
    row step handled idle RSS shows
    row "" "(ms)" "(ms)" "(MiB)" ""
    for ((i = 0; i < ${#steps[@]}; i++)); do
        entry=${steps[i]}
        if [[ $entry == offer\ * ]]; then
            offer "${entry#offer }"
            continue
        fi
        label=${entry%%|*}
        # shellcheck disable=SC2086  # the keys are separate words on purpose
        times=$("$probe" "$window" ${entry#*|})
        handled=$(field handled_ms <<<"$times")
        idle=$(field idle_ms <<<"$times")
        handled_ms[$i]+="$handled "
        idle_ms[$i]+="$idle "
        rss=$(resident_mib "$pid")
        row "$label" "$handled" "$idle" "$rss" "$(shown)"
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

# The median of whole milliseconds, space-separated: of an even count the lower middle one.
lower_median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo
echo "medians of $runs runs"
row step handled idle "" ""
for ((i = 0; i < ${#steps[@]}; i++)); do
    [[ -n ${handled_ms[$i]:-} ]] || continue
    row "${steps[i]%%|*}" "$(lower_median <<<"${handled_ms[$i]}")" \
        "$(lower_median <<<"${idle_ms[$i]}")" "" ""
done
