#!/usr/bin/env bash
# The tape in the calculator's window on a private X server under a window manager (openbox),
# with a notification area (trayer). Ctrl+T typed as a real key widens the fixed window by the
# tape, to the right, where it stood; the calculator's part is drawn as with the tape closed;
# keys typed in the tape work the calculator while the tape keeps the focus; its menu's "Save as…"
# saves through Qt's own file dialog, driven by keys; the window moves, closes to the
# notification area and comes back with the tape open; Ctrl+T in the tape gives the width back.
# Usage: tape_x11_test.sh CALCULATOR CLOSE_REQUEST_TOOL (under with_xvfb.sh).
set -uo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
readonly calculator_width=341 calculator_height=493 tape_width=300
shots=$(mktemp -d)
trap 'end_all; rm -rf "$shots"' EXIT

geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
has_width() { geometry && ((WIDTH == $1)); }
# The window manager is told that the window's size is fixed: its least and largest are its own.
check_fixed_size() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    [[ $hints == *"minimum size: $1 by $calculator_height"* &&
        $hints == *"maximum size: $1 by $calculator_height"* ]] ||
        fail "$2: the window's size is not fixed at $1x$calculator_height: $hints"
}
# Ctrl+T, and the width the window must then have.
toggle_tape() {
    type_into "$window" ctrl+t
    wait_until has_width "$1" || fail_now "Ctrl+T left the window ${WIDTH} wide, not $1"
}
calculator_part() { import -window "$window" -crop "${calculator_width}x${calculator_height}+0+0" "$1"; }
# With the tape open, the calculator's part is drawn as with the tape closed. The clock may turn
# between the two pictures; then both are taken again.
check_drawn_as_closed() {
    local try
    for try in 1 2 3 4 5; do
        calculator_part "$shots/open.png"
        toggle_tape "$calculator_width"
        calculator_part "$shots/closed.png"
        toggle_tape $((calculator_width + tape_width))
        compare -metric AE "$shots/open.png" "$shots/closed.png" null: 2>/dev/null && return 0
    done
    fail "$1: the calculator's part differs with the tape open (try $try)"
}

start_window_manager || fail_now "openbox did not start"
start_helper trayer --edge bottom --align left
mkdir "$shots/home"
HOME=$shots/home start_copy
wait_until has_main_window "$started" || fail_now "the window never showed"
window=$(main_window_of "$started")
wait_until find_icon "$started" || fail_now "the icon did not appear in the notification area"
geometry
((WIDTH == calculator_width && HEIGHT == calculator_height)) ||
    fail "the window is ${WIDTH}x$HEIGHT, not ${calculator_width}x$calculator_height"
check_fixed_size "$calculator_width" "closed"
closed_x=$X closed_y=$Y

toggle_tape $((calculator_width + tape_width))
geometry
((X == closed_x && Y == closed_y)) || fail "opening the tape moved the window from $closed_x,$closed_y to $X,$Y"
((HEIGHT == calculator_height)) || fail "opening the tape made the window $HEIGHT high"
check_fixed_size $((calculator_width + tape_width)) "open"
check_drawn_as_closed "opened"

# Keys typed in the tape work the calculator, and the focus stays in the tape: Ctrl+C then
# copies the tape's lines, not the display's number.
xdotool mousemove --window "$window" $((calculator_width + tape_width / 2)) 100 click 1
set_clipboard "before"
xdotool key --delay 20 KP_2 KP_Add KP_3 KP_Enter ctrl+c
wait_until clipboard_differs_from "before" || fail "Ctrl+C in the tape copied nothing"
expected=$'2 + 3 = 5\n'
[[ $(clipboard; echo .) == "$expected." ]] ||
    fail "the tape copied \"$(clipboard)\", expected its lines \"$expected\""

# The menu key opens the tape's menu; Up from no item chooses its last, "Save as…", and Return
# in the file dialog takes the name it offers, tape.txt in the home folder.
xdotool key --delay 20 Menu
wait_until menu_shown "$started" "$window" || fail_now "the menu key opened no menu in the tape"
xdotool key --delay 20 Up Return
dialog=$(await_window --pid "$started" --name '^Save tape$')
[[ -n $dialog ]] || fail_now "Save as… opened no file dialog"
xdotool key --delay 20 Return
saved() { [[ -s $shots/home/tape.txt ]]; }
wait_until saved || fail_now "the file dialog saved nothing"
[[ $(cat "$shots/home/tape.txt"; echo .) == "$expected"$'\n.' ]] ||
    fail "the saved tape holds \"$(cat "$shots/home/tape.txt")\", expected \"$expected\""

xdotool windowmove --sync "$window" 40 30
geometry
moved_x=$X moved_y=$Y
((WIDTH == calculator_width + tape_width)) || fail "the moved window is $WIDTH wide"
check_drawn_as_closed "moved"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "the close request did not hide the window"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_until viewable "$window" || fail_now "a click on the icon did not show the window"
wait_until has_width $((calculator_width + tape_width)) ||
    fail "the window came back $WIDTH wide, without its tape"
check_drawn_as_closed "back from the notification area"

toggle_tape "$calculator_width"
geometry
((X == moved_x && Y == moved_y)) || fail "closing the tape moved the window from $moved_x,$moved_y to $X,$Y"
check_fixed_size "$calculator_width" "closed again"
process_ended "$started" && fail "the calculator ended"
end_copies
end_checks
echo "the tape widens the window and narrows it again; the calculator's part stays as it is"
