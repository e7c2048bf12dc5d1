#!/usr/bin/env bash
# A copy that the user declines to start brings the running copy's window forward, under a window
# manager (openbox) with a notification area (trayer): from the tray, from behind another window
# and from the minimised state. Another program's window titled "Calculator" gets no request, and
# Yes still starts a second copy. Answers are real key events.
# Usage: bring_forward_e2e.sh CALCULATOR CLOSE_REQUEST_TOOL FOREIGN_WINDOW_TOOL (under an X server)
set -uo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 FOREIGN_WINDOW=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

# The window manager's lists of windows on the root, one decimal id a line.
root_windows() {
    local id
    for id in $(xprop -root "$1" 2>/dev/null | grep -o '0x[0-9a-f]*'); do echo $((id)); done
}
active() { [[ $(root_windows _NET_ACTIVE_WINDOW | head -n 1) == "$1" ]]; }
# Whether the first window stands above the second.
above() { root_windows _NET_CLIENT_LIST_STACKING | sed -n "/^$2\$/,\$p" | grep -qx "$1"; }
in_front() { viewable "$1" && active "$1"; }

# Starts a copy that finds the running one, answers its question with No and expects it to
# end without a window of its own.
decline_a_copy() {
    start_copy
    local copy=$started
    await_question "$copy" || return 1
    type_into "$question" n
    if ! wait_until process_ended "$copy"; then
        fail "the copy went on after No"
        return 1
    fi
    wait "$copy" || fail "the declined copy ended with status $?"
}

start_window_manager || fail_now "the window manager did not start"
start_helper trayer --edge bottom --align left

start_copy
running=$started
wait_until has_main_window "$running" || fail_now "the running copy showed no window"
window=$(main_window_of "$running")
wait_until find_icon "$running" || fail "the running copy put no icon in the notification area"

# From the tray.
"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail "closing did not hide the window to the tray"
decline_a_copy
wait_until in_front "$window" || fail "the window did not come back from the tray"

# From behind another program's window, which the user clicked last.
start_helper xmessage -geometry 600x600+0+0 -name calculator-cover "in front of the calculator"
cover_window() { xdotool search --onlyvisible --classname '^calculator-cover$' 2>/dev/null | head -n 1; }
wait_until cover_window >/dev/null || fail "the covering window did not come up"
cover=$(cover_window)
xdotool mousemove --window "$cover" 20 20 click 1
wait_until in_front "$cover" || fail "the covering window did not come to the front"
above "$cover" "$window" || fail "the covering window is not above the calculator's"
decline_a_copy
wait_until in_front "$window" || fail "the window did not come out from behind the other one"
above "$window" "$cover" || fail "the window did not come above the other one"

# From the minimised state.
xdotool windowminimize --sync "$window"
wait_until hidden "$window" || fail "the window was not minimised"
decline_a_copy
wait_until in_front "$window" || fail "the window was not restored from the minimised state"

# Yes, the default answer, still starts a second copy.
start_copy
second=$started
if await_question "$second"; then
    type_into "$question" Return
    wait_until has_main_window "$second" || fail "the second copy did not start after Yes"
fi
end_copies

# Another program's window titled "Calculator" is asked about, but gets no request.
coproc FOREIGN { "$FOREIGN_WINDOW"; }
helper_pids+=("$FOREIGN_PID")
if ! read -r -t "$WAIT_SECONDS" -u "${FOREIGN[0]}" line || [[ $line != ready ]]; then
    fail "the foreign window did not come up"
fi
decline_a_copy
echo >&"${FOREIGN[1]}"
synced=0
while read -r -t "$WAIT_SECONDS" -u "${FOREIGN[0]}" line; do
    if [[ $line == synced ]]; then
        synced=1
        break
    fi
    fail "the foreign window received: $line"
done
# Without its answer the foreign window's program has ended or hangs: it may have been sent
# what it could not survive.
((synced)) || fail "the foreign window's program did not answer after the declined copy"

end_checks
echo "a declined copy brings the running window forward from the tray, from behind and minimised"
