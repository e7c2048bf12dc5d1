#!/usr/bin/env bash
# The keys of the German and French layouts, typed with real key events (xdotool) on a private X
# server whose layout is set with setxkbmap: the dead ^ key runs X^Y, the other dead keys do
# nothing, and the key after a dead key is itself; the Menu key and Shift+F10 open the display's
# menu. Results are read back through the clipboard after Ctrl+C.
# Usage: layout_keys_x11.sh CALCULATOR (under with_xvfb.sh).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

# Types keys into the window, then waits until the clipboard no longer holds `before`.
typed_copy() {
    local expected=$1 keys=$2 before=$3
    set_clipboard "$before"
    # shellcheck disable=SC2086  # the keys are separate words on purpose
    type_into "$window" Escape $keys
    if ! wait_until clipboard_differs_from "$before"; then
        fail "$layout [$keys]: nothing was copied"
    elif [[ $(clipboard) != "$expected" ]]; then
        fail "$layout [$keys]: copied \"$(clipboard)\", expected \"$expected\""
    fi
}

# The layouts: the main block's unshifted 2 and 3 (é and " on French), and a dead key other than
# ^ with what it does where it lies: German ´ lies on the US = key and evaluates like it; French ¨
# (Shift and the ^ key) lies on a key the calculator does not use.
#        layout two    three    other keys                          shown
layouts=("de     2      3        2,KP_Add,3,dead_acute               5"
         "fr     eacute quotedbl eacute,dead_diaeresis,quotedbl,Return 23")
for row in "${layouts[@]}"; do
    read -r layout two three other shown <<<"$row"
    setxkbmap -layout "$layout" || fail_now "setxkbmap could not set $layout"
    start_copy
    wait_until has_main_window "$started" || fail_now "$layout: the window never showed"
    window=$(main_window_of "$started")

    copy_context=$layout
    check_copy 8 "$two dead_circumflex $three Return"           # 2 ^ 3 = 8
    check_copy 8 "KP_2 dead_circumflex KP_3 KP_Enter"           # the number pad too
    check_copy "$shown" "${other//,/ }"                         # another dead key
    check_copy 1024 "$two dead_circumflex A Return"             # ^ then A: 2 to the power of A
    typed_copy 42 "KP_4 KP_2 Menu Return" "sentinel"            # the menu's first item copies
    typed_copy 7 "shift+F10 Down Return KP_Multiply KP_2 Return ctrl+c" 3.5 # second item pastes
    typed_copy 9 "KP_9 Menu Escape ctrl+c" "sentinel"           # Escape closes it, nothing run

    process_ended "$started" && fail "$layout: the calculator ended while typing"
    end_copies
done
end_checks
echo "dead keys and menu keys work under the German and French layouts"
