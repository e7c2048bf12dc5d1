#!/usr/bin/env bash
# Types into the running calculator with real key events and reads each result back through the
# system clipboard after Ctrl+C. Usage: keyboard_clipboard_e2e.sh CALCULATOR (under an X server).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/e2e/e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

start_copy
calculator=$started
wait_until has_main_window "$calculator" || { echo "FAIL: the window never showed" >&2; exit 1; }
window=$(main_window_of "$calculator")

# Types `keys` after Esc and then Ctrl+C; the clipboard must then hold `expected`. The clipboard
# holds `before` until then (a sentinel text unless given): once it has changed, every key typed
# has been handled.
check() {
    local expected=$1 keys=$2 before=${3:-"clipboard before the copy"}
    set_clipboard "$before"
    # shellcheck disable=SC2086  # the keys are separate words on purpose
    type_into "$window" Escape $keys ctrl+c
    if ! wait_until clipboard_differs_from "$before"; then
        fail "[$keys]: nothing was copied"
    elif [[ $(clipboard) != "$expected" ]]; then
        fail "[$keys]: copied \"$(clipboard)\", expected \"$expected\""
    fi
}
clipboard_differs_from() { [[ $(clipboard) != "$1" ]]; }

# expected  keys
check 15 "1 2 plus 3 Return"         # Enter evaluates through the focused hidden key
check 15 "1 2 plus 3 equal"
check 3.5 "7 slash 2 Return"         # the display's comma goes to the clipboard as a point
check 1024 "2 shift+6 1 0 Return"    # Shift+6 is the power key
check 81 "9 shift+2"                 # Shift+2 squares
check 2 "4 alt+2"                    # Alt+2 takes the square root
check 12 "1 2 3 BackSpace"
check 12 "1 shift+1 2"               # a Shift key that is in no table enters nothing
check 5 "5 alt+equal Escape m"       # memory add, clear the display, recall
check 0 "5 alt+equal Delete m"       # Delete clears the memory as well
check 1.5 "ctrl+v plus 1 Return" 0.5 # paste reads the clipboard's point as the comma

process_ended "$calculator" && fail "the calculator ended while typing"
((failures == 0)) || exit 1
echo "all keyboard and clipboard checks passed"
