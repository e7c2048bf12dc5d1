#!/usr/bin/env bash
# A paste from a clipboard owner that stalls, dies, sends its text in chunks (INCR), never ends
# its transfer, or gives way to another owner: the calculator's window keeps answering the window
# manager's ping throughout, the paste ends as the issue of each owner demands, and keys typed
# meanwhile are applied after it. The display is read back through Ctrl+C, which comes after the
# paste too. How long a paste took is measured by the X server's clock, from the owner's first
# request to the copy that waited for the paste.
# Usage: paste_owner_x11.sh CASE CALCULATOR CLIPBOARD_OWNER PING_WATCH (under an X server), with
# CASE one of silent, dies, incr, too-long, field, field-menu, field-middle, formats, dribble,
# endless-targets, replaced.
set -uo pipefail
readonly CALCULATOR=$2 OWNER=$3 PING_WATCH=$4
CASE=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
POLL_SECONDS=0.02
readonly LONGEST_PING_MS=200

workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT

log_has() { grep -q "$2" "$workdir/$1" 2>/dev/null; }
clipboard_filled() { [[ -n $(clipboard) ]]; }

# Starts a test owner with the given mode, its output in the given log of the work folder;
# returns once it owns its selection.
start_owner_logged() {
    local log=$1
    shift
    start_helper "$OWNER" "$@" >"$workdir/$log"
    wait_until log_has "$log" '^ready$' || fail_now "the test owner did not take its selection"
}
# The owner of the clipboard, logged in "owner".
start_owner() { start_owner_logged owner "$@"; }
# Watches the window's answers to pings for the given milliseconds, in the background.
start_ping_watch() {
    start_helper "$PING_WATCH" "$window" "$1" >"$workdir/ping"
    wait_until log_has ping '^ready$' || fail_now "the ping watch did not start"
}
# The slowest answer must have come within LONGEST_PING_MS.
check_pings() {
    wait_until log_has ping '^worst_ms=' || fail_now "the ping watch gave no result"
    local worst
    worst=$(sed -n 's/^worst_ms=\([0-9]*\).*/\1/p' "$workdir/ping")
    echo "$CASE: the slowest answer to a ping took $worst ms"
    ((worst <= LONGEST_PING_MS)) ||
        fail "$CASE: the window took $worst ms to answer a ping (at most $LONGEST_PING_MS ms)"
}
# Sets asked_at to the server's time (ms) of the first request in the given owner log for the
# given selection and target; fails when the owner was never asked, or was asked without the time
# of the input that asked for the paste. Usage: request_at LOG SELECTION TARGET
request_at() {
    local line
    line=$(grep -m 1 "^request $2 $3 " "$workdir/$1") ||
        fail_now "$CASE: the owner of $2 was never asked for $3"
    [[ $line != *" time=0 "* ]] || fail "$CASE: the request names no time ($line)"
    asked_at=${line##* at=}
}
# The paste that a copy typed after it waits for has ended: the copy has taken the clipboard from
# the owner logged in "owner". Checks that it took LOW..HIGH ms from the first request in the
# given log for the given selection. Usage: check_paste_took LOG SELECTION LOW HIGH
check_paste_took() {
    wait_until log_has owner '^cleared' || fail_now "$CASE: the paste never ended"
    local cleared took
    request_at "$1" "$2" TARGETS
    cleared=$(sed -n 's/^cleared at=//p' "$workdir/owner")
    took=$((cleared - asked_at))
    echo "$CASE: the paste ended after $took ms"
    ((took >= $3)) || fail "$CASE: the copy came $took ms after the paste began (at least $3 ms)"
    ((took <= $4)) || fail "$CASE: the paste took $took ms to end (at most $4 ms)"
}
# Waits for the copy that follows the paste: the owner logged in the given log (by default
# "owner") loses the clipboard to the calculator (or has died), and the calculator offers the
# display. Prints the copied text.
copied_display() {
    wait_until log_has "${1:-owner}" '^cleared\|^dying$' || fail_now "$CASE: nothing was copied"
    wait_until clipboard_filled || fail_now "$CASE: nothing was copied after the owner died"
    clipboard
}
expect_display() {
    [[ $1 == "$2" ]] || fail "$CASE: the display shows \"${1:0:40}\" (${#1} characters), expected \"${2:0:40}\" (${#2} characters)"
}

start_copy
wait_until has_main_window "$started" || fail_now "the window never showed"
window=$(main_window_of "$started")
xdotool windowfocus --sync "$window"

case $CASE in
    silent)
        # Owner that never answers: the paste ends unreadable (0) after the 2 s silence, then the
        # 7 typed 200 ms after Ctrl+V and a click on the key 8 are applied to it, in order (before
        # it, the paste would show 0).
        start_owner silent
        start_ping_watch 3000
        xdotool key Escape 5 ctrl+v sleep 0.2 key 7 \
            mousemove --window "$window" 174 324 click 1 key ctrl+c # the middle of Button8
        check_paste_took owner CLIPBOARD 1500 5000
        expect_display "$(copied_display)" 78
        check_pings
        ;;
    dies)
        # Owner that dies after two chunks of an INCR transfer: the paste ends unreadable at once,
        # well before the 2 s silence would end it.
        fraction 40000 >"$workdir/text"
        start_owner incr-die 2 "$workdir/text"
        start_ping_watch 1500
        start=$(now_ms)
        xdotool key Escape 5 ctrl+v 7 ctrl+c
        shown=$(copied_display)
        took=$(($(now_ms) - start))
        echo "$CASE: the paste ended after $took ms"
        ((took < 1500)) || fail "$CASE: the paste took $took ms to end after the owner died"
        expect_display "$shown" 7
        check_pings
        ;;
    incr)
        # 40000 characters in chunks, each 50 ms after it was asked for: the display shows the
        # whole number, as after a paste of the text at once, and copies it back unchanged.
        fraction 40000 >"$workdir/text"
        start_owner --chunk-ms 50 incr "$workdir/text"
        start_ping_watch 1500
        xdotool key Escape ctrl+v ctrl+c
        expect_display "$(copied_display)" "$(cat "$workdir/text")"
        check_pings
        ;;
    too-long)
        # A million characters in chunks, each 50 ms after it was asked for: refused as too long
        # (0), after reading little more than the 65536 characters a paste reads.
        fraction 1000000 >"$workdir/text"
        start_owner --chunk-ms 50 incr "$workdir/text"
        start_ping_watch 1500
        xdotool key Escape 5 ctrl+v ctrl+c
        expect_display "$(copied_display)" 0
        sent=$(sed -n 's/^sent //p' "$workdir/owner" | tail -n 1)
        echo "$CASE: the owner sent $sent of 1000000 bytes"
        ((sent <= 80000)) || fail "$CASE: the calculator read on to $sent bytes"
        check_pings
        ;;
    field)
        # Ctrl+V in the memory mark, the one editable field: the paste and the field's own paste
        # of the same text both wait for the owner without blocking the window.
        start_owner silent
        xdotool key Escape 5
        xdotool mousemove --window "$window" 290 26 click 1 # the middle of Edit3
        start_ping_watch 5000
        xdotool key ctrl+v ctrl+c
        expect_display "$(copied_display)" 0
        check_pings
        ;;
    field-menu)
        # The memory mark's own menu, by a right click, and its Paste from an owner that never
        # answers: the menu opens at once, and the paste ends unreadable after the 2 s silence,
        # with the copy of the display typed after it waiting for it.
        start_owner silent
        xdotool key Escape 5 # a display to copy
        start_ping_watch 4000
        xdotool mousemove --window "$window" 290 26 click 3 # the middle of Edit3
        wait_until menu_shown "$started" "$window" || fail_now "$CASE: the menu did not open"
        xdotool key p ctrl+c # the menu's Paste, by its mnemonic
        check_paste_took owner CLIPBOARD 1500 5000
        check_pings
        ;;
    field-middle)
        # A middle click in the memory mark pastes the selection (PRIMARY), here from an owner
        # that never answers: the paste ends unreadable after the 2 s silence, with the copy of
        # the display typed after it waiting for it. The clipboard's owner sees that copy.
        start_owner_logged primary --primary silent
        start_owner silent
        xdotool key Escape 5 # a display to copy
        start_ping_watch 4000
        xdotool mousemove --window "$window" 290 26 click 2 key ctrl+c # the middle of Edit3
        check_paste_took primary PRIMARY 1500 5000
        ! log_has owner '^request' || fail "$CASE: the middle click asked the clipboard's owner"
        check_pings
        ;;
    formats)
        # Of the formats an owner offers, the paste reads the one Qt's own clipboard reads.
        utf8_mime="text/plain;charset=utf-8"
        #        shows  offers, each format with a text of its own
        offers=("5      STRING=1 UTF8_STRING=2 TEXT=3 text/plain=4 $utf8_mime=5"
                "2      STRING=1 UTF8_STRING=2 TEXT=3 text/plain=4"
                "1      TEXT=3 text/plain=4 STRING=1"
                "3      text/plain=4 TEXT=3"
                "4      text/plain=4 image/png=8"
                "0      COMPOUND_TEXT=6")
        for entry in "${offers[@]}"; do
            read -r expected formats <<<"$entry"
            # shellcheck disable=SC2086  # the offers are separate words on purpose
            start_owner offer $formats
            xdotool key Escape 9 ctrl+v ctrl+c
            CASE="formats [$formats]"
            expect_display "$(copied_display)" "$expected"
        done
        CASE=formats
        ;;
    dribble | endless-targets)
        # Owners that keep a transfer alive without end, a chunk every 300 ms: "12" and then line
        # ends, or a list of formats. The paste ends unreadable (0) at its 8 s bound all the same,
        # then the 7 typed 200 ms after Ctrl+V and a click on the key 8 are applied to it, in order.
        start_owner "$CASE"
        start_ping_watch 9000
        xdotool key Escape 5 ctrl+v sleep 0.2 key 7 \
            mousemove --window "$window" 174 324 click 1 key ctrl+c # the middle of Button8
        check_paste_took owner CLIPBOARD 7000 10000
        expect_display "$(copied_display)" 78
        check_pings
        ;;
    replaced)
        # A clipboard manager takes the clipboard over while the first owner sends its text in
        # chunks: the paste reads the new owner's text instead.
        fraction 20000 >"$workdir/text"
        start_owner --chunk-ms 300 incr "$workdir/text"
        start_ping_watch 3000
        xdotool key Escape 5 ctrl+v ctrl+c
        wait_until log_has owner '^sent' || fail_now "$CASE: the first owner sent nothing"
        start_owner_logged manager offer UTF8_STRING=34
        expect_display "$(copied_display manager)" 34
        request_at manager CLIPBOARD TARGETS
        check_pings
        ;;
    *) fail_now "unknown case $CASE" ;;
esac

end_checks
echo "$CASE: passed"
