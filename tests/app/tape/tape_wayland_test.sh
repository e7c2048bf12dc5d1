#!/usr/bin/env bash
# The tape in the calculator's window natively on Wayland, under sway, with keys typed as a
# physical keyboard sends them (wl_keys): Ctrl+T widens the window by the tape, which sway keeps
# floating at its fixed size where it stood; the calculator's part is drawn as with the tape
# closed (grim's screenshots); keys typed in the tape work the calculator and Ctrl+C copies the
# tape's lines; its menu's "Save as…" saves through Qt's own file dialog, driven by keys; Ctrl+T
# again gives the width back.
# Usage: tape_wayland_test.sh CALCULATOR WL_KEYS
set -uo pipefail
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../../wayland_session_lib.sh"
for tool in sway grim compare wl-copy wl-paste python3; do
    command -v "$tool" >/dev/null || fail_now "$tool is not installed"
done
readonly calculator_width=341 calculator_height=493 tape_width=300

# shellcheck disable=SC2119  # sway's default configuration, with no lines of this test's own
start_sway
calculator=$(user_copy "$1")
keys_tool=$(user_copy "$2")

# The window's content as sway shows it, on the output: left, top, width, height.
geometry() { read -r X Y WIDTH HEIGHT _ < <(sway_window_rects "$pid"); }
has_width() { geometry && ((WIDTH == $1 && HEIGHT == calculator_height)); }
type_keys() { as_user "$keys_tool" --layout us "$@" || fail "keys not typed: $*"; }
toggle_tape() {
    type_keys ctrl+t
    wait_until has_width "$1" || fail_now "Ctrl+T left the window ${WIDTH}x$HEIGHT, not $1 wide"
}
calculator_part() {
    geometry
    as_user grim -g "$X,$Y ${calculator_width}x$calculator_height" - >"$1" ||
        fail_now "grim took no screenshot"
}
# With the tape open, the calculator's part is drawn as with the tape closed. The clock may turn
# between the two pictures, and here a toggle takes about a second (each wl_keys is a keyboard of
# its own): after a few tries, the pictures are compared without the clock's field.
readonly clock_field="rectangle 100,10 260,44"
same_pictures() {
    compare -metric AE "$session_dir/open.png" "$session_dir/closed.png" null: 2>/dev/null
}
check_drawn_as_closed() {
    local tries
    for tries in 1 2 3; do
        calculator_part "$session_dir/open.png"
        toggle_tape "$calculator_width"
        calculator_part "$session_dir/closed.png"
        toggle_tape $((calculator_width + tape_width))
        same_pictures && return 0
    done
    mogrify -fill black -draw "$clock_field" "$session_dir/open.png" "$session_dir/closed.png"
    same_pictures || fail "the calculator's part differs with the tape open ($tries tries)"
}

start_as_user "$calculator"
pid=$started
wait_until sway_has_window "$pid" || fail_now "the window never showed"
wait_until sway_focused "$pid" || fail_now "the window did not get the keyboard"
wait_until has_width "$calculator_width" || fail_now "the window is ${WIDTH}x$HEIGHT"
closed_x=$X closed_y=$Y

toggle_tape $((calculator_width + tape_width))
sway_floating "$pid" || fail "sway tiles the window with the tape open"
geometry
((X == closed_x && Y == closed_y)) || fail "opening the tape moved the window from $closed_x,$closed_y to $X,$Y"
check_drawn_as_closed

clipboard() { as_user timeout 5 wl-paste --no-newline 2>/dev/null; }
set_clipboard() { as_user wl-copy -- "$1" >/dev/null 2>&1; }
clipboard_differs_from() { [[ $(clipboard) != "$1" ]]; }
# Keys typed in the tape (which has the focus once opened) work the calculator; Ctrl+C there
# copies the tape's lines.
set_clipboard "before"
type_keys KP_2 KP_Add KP_3 Return ctrl+c
wait_until clipboard_differs_from "before" || fail "Ctrl+C in the tape copied nothing"
[[ $(clipboard) == "2 + 3 = 5"* ]] || fail "the tape copied \"$(clipboard)\", expected its lines"

# The menu key opens the tape's menu; Up from no item chooses its last, "Save as…" (typed by one
# keyboard: the menu's popup closes when another comes); Return in the file dialog, a window of
# its own that sway focuses, takes the name it offers, tape.txt in the home folder.
type_keys Menu Up Return
wait_until sway_has_window "$pid" "Save tape" || fail_now "Save as… opened no file dialog"
type_keys Return
saved() { [[ -s $session_dir/home/tape.txt ]]; }
wait_until saved || fail_now "the file dialog saved nothing"
[[ $(cat "$session_dir/home/tape.txt") == "2 + 3 = 5" ]] ||
    fail "the saved tape holds \"$(cat "$session_dir/home/tape.txt")\""
wait_until sway_focused "$pid" || fail_now "the dialog left the window without the keyboard"
wait_until has_width $((calculator_width + tape_width)) || fail "after saving the window is ${WIDTH} wide"

toggle_tape "$calculator_width"
geometry
((X == closed_x && Y == closed_y)) || fail "closing the tape moved the window from $closed_x,$closed_y to $X,$Y"
sway_floating "$pid" || fail "sway tiles the window with the tape closed"
process_ended "$pid" && fail "the calculator ended"
end_copies
end_checks
echo "under sway the tape widens the floating window and narrows it again"
