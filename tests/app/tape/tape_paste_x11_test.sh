#!/usr/bin/env bash
# The tape's keys wait their turn behind a paste, as the calculator's own do. With the tape open
# (and the focus in it), Ctrl+V starts a paste from a clipboard owner that sends its text slowly;
# keys typed in the tape meanwhile, the tape's Ctrl+C among them, come after the paste: the paste
# reads its owner's text, and the copy holds the lines of the keys before it.
# Usage: tape_paste_x11_test.sh CALCULATOR CLIPBOARD_OWNER (under with_xvfb.sh).
set -uo pipefail
readonly CALCULATOR=$1 OWNER=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT
log_has() { grep -q "$1" "$workdir/owner" 2>/dev/null; }
wide() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH > 341))
}

start_copy
wait_until has_main_window "$started" || fail_now "the window never showed"
window=$(main_window_of "$started")
type_into "$window" ctrl+t
wait_until wide || fail_now "Ctrl+T opened no tape"

# The owner sends its text, 7, in a chunk 1.5 s after each request.
printf '7' >"$workdir/text"
start_helper "$OWNER" --chunk-ms 1500 incr "$workdir/text" >"$workdir/owner"
wait_until log_has '^ready$' || fail_now "the test owner did not take the clipboard"

xdotool key --delay 20 ctrl+v KP_Add KP_2 KP_Enter ctrl+c
wait_until log_has '^cleared' || fail_now "nothing took the clipboard from its owner"
log_has '^request CLIPBOARD' || fail "the paste never asked the owner"
expected=$'7 + 2 = 9\n'
[[ $(clipboard; echo .) == "$expected." ]] ||
    fail "the tape copied \"$(clipboard)\", expected the lines of the keys before it \"$expected\""
end_copies
end_checks
echo "the tape's keys came after the paste"
