#!/usr/bin/env bash
# Types into the running calculator with real key events and reads each result back through the
# system clipboard after Ctrl+C. Usage: keyboard_clipboard_e2e.sh CALCULATOR (under an X server).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

start_copy
calculator=$started
wait_until has_main_window "$calculator" || fail_now "the window never showed"
window=$(main_window_of "$calculator")

# Each check types its keys after Esc, copies with Ctrl+C and expects the text on the clipboard.
#          expected keys
check_copy 15 "1 2 plus 3 Return"         # Enter evaluates through the focused hidden key
check_copy 15 "1 2 plus 3 equal"
check_copy 3.5 "7 slash 2 Return"         # the display's comma goes to the clipboard as a point
check_copy 1024 "2 shift+6 1 0 Return"    # Shift+6 is the power key
check_copy 81 "9 shift+2"                 # Shift+2 squares
check_copy 2 "4 alt+2"                    # Alt+2 takes the square root
check_copy 12 "1 2 3 BackSpace"
check_copy 12 "1 shift+1 2"               # a Shift key that is in no table enters nothing
check_copy 5 "5 alt+equal Escape m"       # memory add, clear the display, recall
check_copy 0 "5 alt+equal Delete m"       # Delete clears the memory as well
check_copy 1.5 "ctrl+v plus 1 Return" 0.5 # paste reads the clipboard's point as the comma

process_ended "$calculator" && fail "the calculator ended while typing"
end_checks
echo "all keyboard and clipboard checks passed"
