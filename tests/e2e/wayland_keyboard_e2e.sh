#!/usr/bin/env bash
# The calculator natively on Wayland, under sway: its window floats at its fixed size, which a
# resize asked of the compositor does not change, and it is driven by a keyboard as a physical
# one sends its keys (wl_keys: a real keymap of the US or German layout, the keys' own codes):
# digits, operators, the number pad, Enter, the dead ^ of the German layout, Ctrl+C and Ctrl+V
# through the system clipboard, read and set with wl-paste and wl-copy.
# Usage: wayland_keyboard_e2e.sh CALCULATOR WL_KEYS
set -uo pipefail
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../wayland_session_lib.sh"
for tool in sway wl-copy wl-paste python3; do
    command -v "$tool" >/dev/null || fail_now "$tool is not installed"
done
# The window's client area (app/display_area_table.h).
readonly CLIENT_SIZE="341 493"

# shellcheck disable=SC2119  # sway's default configuration, with no lines of this test's own
start_sway
calculator=$(user_copy "$1")
keys_tool=$(user_copy "$2")

# The size of the process's window as the window itself gives it (its xdg_surface geometry).
window_size() { sway_window_rects "$1" | awk '{ print $5, $6 }'; }

start_as_user "$calculator"
pid=$started
wait_until sway_has_window "$pid" || fail_now "the window never showed"
wait_until sway_focused "$pid" || fail_now "the window did not get the keyboard"
sway_floating "$pid" || fail "sway tiles the window"
[[ $(window_size "$pid") == "$CLIENT_SIZE" ]] ||
    fail "the window is $(window_size "$pid"), not $CLIENT_SIZE"
# sway asks the window to take the new size; a window that took it shows so once it has handled
# what sway sent before the keys of the first copy below, and still at the end.
sway_msg "[pid=$pid] resize set 600 700" >/dev/null || fail "sway did not take the resize"
check_size_kept() {
    [[ $(window_size "$pid") == "$CLIENT_SIZE" ]] ||
        fail "$1, a resize to 600x700 had made the window $(window_size "$pid")"
}

clipboard() { as_user timeout 5 wl-paste --no-newline 2>/dev/null; }
# wl-copy serves the text from a process of its own until another program takes the clipboard.
set_clipboard() { as_user wl-copy -- "$1" >/dev/null 2>&1; }
clipboard_differs_from() { [[ $(clipboard) != "$1" ]]; }

# Types `keys` (under LAYOUT) after Esc, then Ctrl+C; the clipboard must then hold `expected`.
# Before the copy it holds `before`, a sentinel text unless given.
check_copy() {
    local layout=$1 expected=$2 keys=$3 before=${4:-"clipboard before the copy"}
    set_clipboard "$before"
    # shellcheck disable=SC2086  # the keys are separate words on purpose
    as_user "$keys_tool" --layout "$layout" Escape $keys ctrl+c || fail "$layout [$keys]: not typed"
    if ! wait_until clipboard_differs_from "$before"; then
        fail "$layout [$keys]: nothing was copied"
    elif [[ $(clipboard) != "$expected" ]]; then
        fail "$layout [$keys]: copied \"$(clipboard)\", expected \"$expected\""
    fi
}
#          layout expected keys
check_copy us 15 "1 2 plus 3 Return"
check_size_kept "after the first keys"
check_copy us 15 "1 2 plus 3 equal"
check_copy us 3.5 "7 slash 2 Return"              # the display's comma is copied as a point
check_copy us 1024 "2 shift+6 1 0 Return"         # Shift+6 is the power key
check_copy us 2 "4 alt+2"                         # Alt+2 takes the square root
check_copy us 12 "1 2 3 BackSpace"
check_copy us 5 "5 alt+equal Escape m"            # memory add, clear, recall
check_copy us 256 "dollar F F plus 1 Return"      # $ before a hexadecimal number
check_copy us 256 "f f h plus 1 Return"           # H after it
check_copy us 36 "KP_1 KP_2 KP_Multiply KP_3 KP_Enter"
check_copy us 3 "KP_9 KP_Subtract KP_4 KP_Add KP_1 KP_Divide KP_2 KP_Enter"
check_copy us 2.5 "KP_1 KP_Decimal KP_5 KP_Add KP_1 Return"
check_copy de 8 "2 dead_circumflex 3 Return"      # the dead ^ is the power key
check_copy de 8 "KP_2 dead_circumflex KP_3 KP_Enter"
check_copy de 1024 "2 dead_circumflex a Return"   # ^ then A: 2 to the power of A
check_copy de 5 "2 KP_Add 3 dead_acute"           # German ´ lies on the US = key
check_copy us 1.5 "ctrl+v plus 1 Return" 0.5      # a paste reads the point as the comma

process_ended "$pid" && fail "the calculator ended while typing"
check_size_kept "after every key"
end_checks
echo "natively on Wayland the window keeps its size and every key typed works"
