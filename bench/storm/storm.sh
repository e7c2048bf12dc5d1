#!/usr/bin/env bash
# A random storm against the real calculator window on a private Xvfb server: key events with
# chords and number-pad keys, mouse clicks on the keypad, the display's context menu, clipboard
# texts changed behind the program's back (xclip), and every error box dismissed. Reports the
# calculator's resident memory (VmRSS) over time and the event rate achieved. The boxes counted are
# those a batch left open; the storm's own keys (Return, Escape, Space) close many more.
#
# Usage: bench/storm/storm.sh [-m MINUTES] [-s SEED] [-p SAMPLE_SECONDS] [-w WRAPPER] [BUILD_DIR]
#   MINUTES         how long the storm lasts (default 10)
#   SEED            the random seed, so that two runs send the same storm (default 1)
#   SAMPLE_SECONDS  how often the resident memory is reported (default 60)
#   WRAPPER         a command the calculator runs under, e.g. "heaptrack -o /tmp/storm"; the
#                   calculator is then killed at the end, so the profile shows what it held
#   BUILD_DIR       the build folder with the calculator (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/bench_lib.sh
source "$repo/bench/bench_lib.sh"

minutes=10
seed=1
sample=60
wrapper=
read_options 2,14 m=minutes s=seed p=sample w=wrapper -- "$@"
calculator=$build/app/calculator
require_built "$calculator"
run_on_private_x_server
CALC_WINDOW_TITLE=${CALC_WINDOW_TITLE:-$("$repo/scripts/window-title.sh")}
# shellcheck source=tests/x_session_lib.sh
source "$repo/tests/x_session_lib.sh"
WAIT_SECONDS=60
POLL_SECONDS=0.1

readonly BOX_TITLE='^Calculator$'

# The keys of the storm, as xdotool names them: the main block, the number pad, and chords,
# bound ones and unbound ones alike.
plain_keys=(0 1 2 3 4 5 6 7 8 9 a b c d e f h l m n o s t g x z
    plus minus equal comma period slash asterisk
    BackSpace Return Escape Delete Insert Tab space Left Right Up Down)
numpad_keys=(KP_0 KP_1 KP_2 KP_3 KP_4 KP_5 KP_6 KP_7 KP_8 KP_9
    KP_Add KP_Subtract KP_Multiply KP_Divide KP_Decimal KP_Enter Num_Lock)
chord_keys=(ctrl+c ctrl+v ctrl+Insert shift+Insert shift+Delete ctrl+a ctrl+h ctrl+l ctrl+n
    ctrl+x ctrl+z alt+2 alt+c alt+d alt+e alt+l alt+m alt+n alt+o alt+p alt+s alt+t alt+equal
    alt+minus alt+slash shift+2 shift+4 shift+5 shift+6 shift+8 shift+a shift+b shift+c shift+d
    shift+e shift+f shift+equal shift+slash shift+Tab ctrl+shift+v ctrl+alt+c alt+Left ctrl+1)

# Clipboard texts: numbers in several spellings, hexadecimal, words, other scripts' digits,
# control bytes and a NUL, long runs of digits; some of them with numbers drawn at random.
clipboard_text() {
    case $((RANDOM % 16)) in
        0) printf '%d' $((RANDOM * RANDOM - 500000000)) ;;
        1) printf '%d.%05d' $((RANDOM % 1000)) $((RANDOM % 100000)) ;;
        2) printf '%d,%de-%d' $((RANDOM % 10)) $((RANDOM)) $((RANDOM % 400)) ;;
        3) printf '%X' $((RANDOM * RANDOM)) ;;
        4) printf '1e%d' $((RANDOM % 5000)) ;;
        5) printf '%s' "$(head -c $((RANDOM % 400 + 1)) /dev/zero | tr '\0' "$((RANDOM % 10))")" ;;
        6) printf 'hello %d world' "$RANDOM" ;;
        7) printf '\xd9\xa3\xd9\xab\xd9\xa1\xd9\xa4' ;;  # Arabic-Indic 3.14
        8) printf '\xef\xbc\x93\xef\xbc\x8e\xef\xbc\x91\xef\xbc\x94' ;;  # full-width 3.14
        9) printf '12\x0034' ;;
        10) printf '\x01\x02\xff\xfe%d' "$RANDOM" ;;
        11) printf '  -%d  \r\n' "$RANDOM" ;;
        12) printf '' ;;
        13) printf '%d\n%d\n' "$RANDOM" "$RANDOM" ;;
        14) printf '\xe2\x88\x9e \xcf\x80 %d' "$RANDOM" ;;  # infinity, pi
        15) printf '0x%x' "$RANDOM" ;;
    esac
}

change_clipboard() {
    # xclip keeps serving the text in the background until another owner takes the clipboard.
    clipboard_text | xclip -i -selection clipboard 2>/dev/null || true
}

# A point inside the keypad, in window coordinates; most land on a key.
keypad_point() { echo "$((6 + RANDOM % 330)) $((108 + RANDOM % 378))"; }

# shellcheck disable=SC2086  # the wrapper is a command line of its own
$wrapper "$calculator" &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
# The calculator runs under the wrapper, if any: its window, not the launcher, tells its pid.
wait_until has_main_window || { echo "the calculator did not show its window" >&2; exit 1; }
window=$(main_window_of)
pid=$(xdotool getwindowpid "$window")
# Under a wrapper the calculator is killed where it stands, so that a heap profiler's "leaked"
# lists what the program held at the end of the storm, not what its exit left behind.
if [[ -n $wrapper ]]; then
    trap 'kill -KILL "$pid" 2>/dev/null || true; wait "$launcher" 2>/dev/null || true' EXIT
fi

keys=0 clicks=0 menus=0 clips=0 boxes=0
report() {
    local elapsed=$1
    printf '%6.1f min  RSS %6s MB  keys %7d  clicks %5d  menus %4d  clipboard %5d  boxes %4d\n' \
        "$(awk -v s="$elapsed" 'BEGIN { print s / 60 }')" "$(resident_mib "$pid")" \
        "$keys" "$clicks" "$menus" "$clips" "$boxes"
}

# Dismisses every shown error box; the storm's keys may already have closed some.
dismiss_boxes() {
    local box
    # --all: the window must have both the pid and the name; without it either one would do.
    for box in $(xdotool search --all --onlyvisible --pid "$pid" --name "$BOX_TITLE" 2>/dev/null); do
        if xdotool windowfocus --sync "$box" key Return 2>/dev/null; then
            boxes=$((boxes + 1))
        fi
    done
}

# One batch: about twenty actions chained into a single xdotool call.
run_batch() {
    local -a chain=(windowfocus "$window")
    local i roll point
    for ((i = 0; i < 20; i++)); do
        roll=$((RANDOM % 100))
        if ((roll < 50)); then
            chain+=(key --delay 3 "${plain_keys[RANDOM % ${#plain_keys[@]}]}")
            keys=$((keys + 1))
        elif ((roll < 70)); then
            chain+=(key --delay 3 "${numpad_keys[RANDOM % ${#numpad_keys[@]}]}")
            keys=$((keys + 1))
        elif ((roll < 90)); then
            chain+=(key --delay 3 "${chord_keys[RANDOM % ${#chord_keys[@]}]}")
            keys=$((keys + 1))
        elif ((roll < 96)); then
            read -r -a point <<<"$(keypad_point)"
            chain+=(mousemove --window "$window" "${point[@]}" click 1)
            clicks=$((clicks + 1))
        elif ((roll < 98)); then
            # The display's menu: Copy, Paste, or closed unused.
            chain+=(mousemove --window "$window" $((20 + RANDOM % 300)) $((50 + RANDOM % 30))
                click 3 sleep 0.05 key --delay 3)
            case $((RANDOM % 3)) in
                0) chain+=(Escape) ;;
                1) chain+=(Down Return) ;;
                2) chain+=(Down Down Return) ;;
            esac
            menus=$((menus + 1))
        else
            change_clipboard
            clips=$((clips + 1))
        fi
    done
    xdotool "${chain[@]}" 2>/dev/null || true
}

RANDOM=$seed
echo "storm of $minutes min, seed $seed, calculator pid $pid"
report 0
start=$SECONDS
next=$sample
end=$((minutes * 60))
while ((SECONDS - start < end)); do
    run_batch
    dismiss_boxes
    kill -0 "$pid" 2>/dev/null || { echo "the calculator ended during the storm" >&2; exit 1; }
    if ((SECONDS - start >= next)); then
        report "$next"
        next=$((next + sample))
    fi
done
elapsed=$((SECONDS - start))
events=$((keys + clicks + menus + clips))
echo "$events events in $elapsed s: $(awk -v e="$events" -v s="$elapsed" 'BEGIN { printf "%.1f", e / s }') events/s ($keys keys, $clicks clicks, $menus menus, $clips clipboard changes, $boxes error boxes left open by a batch and dismissed)"
