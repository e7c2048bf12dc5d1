#!/usr/bin/env bash
# The check for running copies natively on Wayland (sway, as an unprivileged user): a second copy
# asks, and its No brings the running copy forward with an activation token for that No; a
# running copy that is stopped holds the declined copy up no longer than a bound; two copies
# started at the same instant ask once between them; a copy hidden in the notification area is
# shown and brought forward; copies on Wayland and on XWayland find each other; without a session
# bus the check is skipped.
# Usage: wayland_instance_e2e.sh CALCULATOR STAND_IN_WATCHER WL_ACTIVATION_TOKEN WL_KEYS
set -uo pipefail
readonly CALCULATOR=$1 STAND_IN_WATCHER=$2 WL_ACTIVATION_TOKEN=$3 WL_KEYS=$4
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../wayland_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/../app/tray/tray_bus_lib.sh"

# sway focuses a window that asks with a valid token, and only then: a request without one, or
# with one the compositor did not hand out, changes nothing. It would also focus every window as
# it maps, a window shown again among them: not the calculator's main window here, so that only
# an activation focuses it.
# The session's bus belongs to the session's user.
bus_client=("${as_user_prefix[@]}")
start_sway 'output HEADLESS-1 resolution 1600x1200' 'focus_on_window_activation focus' \
    'xwayland enable' "no_focus [title=\"$MAIN_TITLE_PATTERN\"]"
calculator=$(user_copy "$CALCULATOR")
token_tool=$(user_copy "$WL_ACTIVATION_TOKEN")
keys_tool=$(user_copy "$WL_KEYS")
# A headless sway has no keyboard: each typing tool brings one, and the programs drop theirs
# when it goes, losing a key that comes meanwhile. One held for the whole test keeps the seat's
# keyboard.
start_helper "${as_user_prefix[@]}" wtype -s 600000

start_on_wayland() { QT_QPA_PLATFORM=wayland start_as_user "$calculator"; }
start_on_xwayland() { QT_QPA_PLATFORM=xcb DISPLAY=$x_display start_as_user "$calculator"; }
has_window() { sway_has_window "$1" "$CALC_WINDOW_TITLE"; }
has_no_window() { ! has_window "$1"; }
# A window of the process other than its main window: the question.
asks() { sway_windows | awk -F'\t' -v pid="$1" -v main="$CALC_WINDOW_TITLE" \
    '$1 == pid && $8 != main { found = 1 } END { exit !found }'; }
questions_shown() { sway_windows | awk -F'\t' -v main="$CALC_WINDOW_TITLE" '$8 != main' | wc -l; }
any_question_shown() { (($(questions_shown) >= 1)); }
# The key goes to the focused window, the question, as a physical keyboard sends it.
answer_no() { as_user "$keys_tool" Escape; }
# Closing the question answers No too, without a key for the compositor to make a token for.
close_question() { sway_msg "[pid=$1] kill" >/dev/null; }

# Another program's window takes the focus, so that a window focused afterwards was brought
# forward, not left focused.
focus_another_window() {
    start_as_user weston-flower
    other=$started
    wait_until sway_focused "$other" || fail "the other program's window took no focus"
}

# Declines the copy $1's question, with Escape unless $2 gives another way; the copy must end with
# status 0 and show no window of its own.
decline() {
    local copy=$1 answer=${2:-answer_no}
    if ! wait_until asks "$copy"; then
        fail "copy $copy asked nothing"
        return 1
    fi
    has_window "$copy" && fail "copy $copy showed its window before the answer"
    "$answer" "$copy"
    if wait_until process_ended "$copy"; then
        wait "$copy" || fail "copy $copy ended with status $? after No"
    else
        fail "copy $copy went on after No"
    fi
}

echo "step 1" >&2
# 1. Natively: a second copy asks, and No brings the first forward.
start_on_wayland
first=$started
wait_until has_window "$first" || fail_now "the first copy showed no window"
focus_another_window
start_on_wayland
decline "$started"
wait_until sway_focused "$first" || fail "No did not bring the running copy forward"
# The token a launcher gave the second start brings the running copy forward.
focus_another_window
token=$(as_user "$token_tool") || fail "the compositor gave no token"
XDG_ACTIVATION_TOKEN=$token start_on_wayland
decline "$started" close_question
wait_until sway_focused "$first" || fail "No did not hand the launcher's token on"
# A running copy that does not answer (stopped, as a debugger leaves it) holds the declined copy
# up no longer than the bound on its answer: the copy ends well within decline's wait.
kill -STOP "$first"
# A stopped copy ends only once it runs again.
trap 'kill -CONT "$first" 2>/dev/null; end_session' EXIT
start_on_wayland
decline "$started"
kill -CONT "$first"
trap end_session EXIT
process_running "$first" || fail "the running copy ended after a No sent while it was stopped"
end_copies

echo "step 2" >&2
# 2. Two copies started at the same instant ask once between them.
start_on_wayland
one=$started
start_on_wayland
two=$started
wait_until any_question_shown || fail "neither of two copies started together asked"
if asks "$one"; then asking=$one kept=$two; else asking=$two kept=$one; fi
wait_until has_window "$kept" || fail "the copy that did not ask showed no window"
sleep 1
(($(questions_shown) == 1)) || fail "two copies started together asked $(questions_shown) times"
# The window that came after the question took the focus from it.
sway_msg "[pid=$asking] focus" >/dev/null
decline "$asking"
process_running "$kept" || fail "the copy that did not ask ended"
end_copies

echo "step 3" >&2
# 3. A copy hidden in the notification area is shown from there and brought forward. The
# stand-in watcher reports a host, which shows the copy's D-Bus item.
STAND_IN_WATCHER=$(user_copy "$STAND_IN_WATCHER")
start_stand_in_watcher host "$session_dir/home/watcher" || fail_now "the watcher did not start"
start_on_wayland
hidden=$started
wait_until has_window "$hidden" || fail "the copy with an icon showed no window"
# A close as the window's close button asks it, once the icon is there: the window hides, the
# copy runs on.
wait_until item_registered "$hidden" || fail_now "the copy's item did not register"
sway_msg "[pid=$hidden] kill" >/dev/null
wait_until has_no_window "$hidden" || fail "the close did not hide the window"
process_running "$hidden" || fail "the close ended the copy though its icon is shown"
focus_another_window
start_on_wayland
decline "$started"
wait_until has_window "$hidden" || fail "No did not show the hidden copy's window"
wait_until sway_focused "$hidden" || fail "No did not bring the hidden copy forward"
end_copies

echo "step 4" >&2
# 4. A copy on XWayland and one on Wayland find each other, whichever runs first. A No on Wayland
# brings the copy on XWayland forward; a copy on XWayland has no token to hand a copy on Wayland.

sway_msg exec "echo \$DISPLAY >$session_dir/home/display" >/dev/null
wait_until test -s "$session_dir/home/display" || fail_now "sway offered no X display"
x_display=$(<"$session_dir/home/display")
for order in "xwayland wayland" "wayland xwayland"; do
    read -r runs asks_on <<<"$order"
    "start_on_$runs"
    first=$started
    wait_until has_window "$first" || fail "the copy on $runs showed no window"
    focus_another_window
    "start_on_$asks_on"
    decline "$started"
    if [[ $asks_on == wayland ]]; then
        wait_until sway_focused "$first" || fail "No on Wayland did not bring the copy on XWayland forward"
    fi
    end_copies
done

echo "step 5" >&2
# 5. Without a session bus, copies on Wayland cannot find each other: each starts without asking.
for copy in 1 2; do
    DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/no-bus start_on_wayland
    wait_until has_window "$started" || fail "copy $copy without a bus did not start"
    asks "$started" && fail "copy $copy without a bus asked"
done
end_copies

end_checks
echo "natively on Wayland a second copy asks, once between copies started together, and No brings the first forward"
