#!/usr/bin/env bash
# Ctrl+T typed as a real key (xdotool) on a private X server: it opens the tape beside the
# calculator, against its right edge, top to top and as high as it; keys typed in the tape work
# the calculator while the tape keeps the focus; and Ctrl+T typed in the tape closes it again.
# Usage: tape_key_x11.sh CALCULATOR (under with_xvfb.sh).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"

tape_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Tape$' 2>/dev/null | head -n 1; }
has_tape() { [[ -n $(tape_of "$1") ]]; }
no_tape() { ! has_tape "$1"; }

start_copy
wait_until has_main_window "$started" || fail_now "the window never showed"
window=$(main_window_of "$started")
has_tape "$started" && fail_now "the tape is open at the start"

type_into "$window" ctrl+t
wait_until has_tape "$started" || fail_now "Ctrl+T opened no tape"
tape=$(tape_of "$started")
eval "$(xdotool getwindowgeometry --shell "$window")"
main_x=$X main_y=$Y main_width=$WIDTH main_height=$HEIGHT
eval "$(xdotool getwindowgeometry --shell "$tape")"
((X == main_x + main_width)) || fail "the tape's left edge is at $X, not at the window's right edge $((main_x + main_width))"
((Y == main_y)) || fail "the tape's top is at $Y, not at the window's top $main_y"
((HEIGHT == main_height)) || fail "the tape is $HEIGHT high, the window $main_height"

# Keys typed in the tape work the calculator, and the focus stays in the tape: Ctrl+C then
# copies the tape's lines, not the display's number.
set_clipboard "before"
type_into "$tape" KP_2 KP_Add KP_3 KP_Enter ctrl+c
wait_until clipboard_differs_from "before" || fail "Ctrl+C in the tape copied nothing"
expected=$'2 + 3 = 5\n'
[[ $(clipboard; echo .) == "$expected." ]] ||
    fail "the tape copied \"$(clipboard)\", expected its lines \"$expected\""

type_into "$tape" ctrl+t
wait_until no_tape "$started" || fail "Ctrl+T in the tape did not close it"
process_ended "$started" && fail "the calculator ended"
end_copies
end_checks
echo "Ctrl+T opens the tape beside the window and closes it"
