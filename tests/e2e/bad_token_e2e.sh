#!/usr/bin/env bash
# Activation tokens that no compositor issued, natively on Wayland under sway (which focuses a
# window only with a token it handed out): a text of 5,000 characters (more than a Wayland request
# holds), control characters, letters beyond ASCII, and punctuation, through the running copy's
# Show, through its item's ProvideXdgActivationToken followed by Activate, and from the launcher of
# a second copy whose question is answered No, and from the launcher of a copy that runs alone
# (the toolkit reads it at its first activation). The program runs on with its window on screen
# throughout, a D-Bus caller with a text that is no token gets an error, and a valid token still
# brings the window forward.
# Usage: bad_token_e2e.sh CALCULATOR WL_ACTIVATION_TOKEN WL_KEYS (under with_private_bus.sh)
set -uo pipefail
readonly CALCULATOR=$1 WL_ACTIVATION_TOKEN=$2 WL_KEYS=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../wayland_session_lib.sh"

start_sway 'output HEADLESS-1 resolution 1600x1200' 'focus_on_window_activation focus'
calculator=$(user_copy "$CALCULATOR")
token_tool=$(user_copy "$WL_ACTIVATION_TOKEN")
keys_tool=$(user_copy "$WL_KEYS")
# A keyboard held for the whole test, so that the seat keeps one (see wayland_instance_e2e.sh).
start_helper "${as_user_prefix[@]}" wtype -s 600000

readonly QUEUE_NAME=io.github.calculator.Calculator.Instance
readonly OBJECT_PATH=/io/github/calculator/Calculator
long_token=$(printf 'a%.0s' $(seq 5000))
readonly long_token
# Texts that are no token, and the name of each in a failure.
readonly -A NOT_TOKENS=(
    [long]=$long_token
    [control]=$'tok\x01en'
    [beyond_ascii]='ключ'
    [blank]='to ken'
)
# Printable ASCII, as a compositor's token is, but none that sway handed out.
readonly UNKNOWN_TOKEN='!"#$%&()*+,-./:;<=>?@[\]^_`{|}~'

bus() { as_user gdbus call --session --timeout 5 "$@" 2>&1; }
has_window() { sway_has_window "$1" "$CALC_WINDOW_TITLE"; }
asks() { sway_windows | awk -F'\t' -v pid="$1" -v main="$CALC_WINDOW_TITLE" \
    '$1 == pid && $8 != main { found = 1 } END { exit !found }'; }

focus_another_window() {
    start_as_user weston-flower
    wait_until sway_focused "$started" || fail_now "the other program's window took no focus"
}
# The running copy is alive with its window on screen after $1.
check_runs_on() {
    sleep 0.5
    process_running "$first" || fail_now "the program ended after $1"
    has_window "$first" || fail "the window is not on screen after $1"
}
show() { bus --dest "$QUEUE_NAME" --object-path "$OBJECT_PATH" \
    --method io.github.calculator.Calculator.Instance.Show "$1" 0; }
item_call() { bus --dest "org.kde.StatusNotifierItem-$first-0" --object-path /StatusNotifierItem \
    --method "org.kde.StatusNotifierItem.$1" "${@:2}"; }

start_as_user env QT_QPA_PLATFORM=wayland "$calculator"
first=$started
wait_until has_window "$first" || fail_now "the calculator showed no window"

echo "1. Show" >&2
for kind in "${!NOT_TOKENS[@]}"; do
    answer=$(show "${NOT_TOKENS[$kind]}")
    [[ $answer == *InvalidArgs* ]] || fail "Show with a $kind text gave no error: $answer"
    check_runs_on "Show with a $kind text"
done
answer=$(show "$UNKNOWN_TOKEN")
[[ $answer == "()" ]] || fail "Show with an unknown token answered: $answer"
check_runs_on "Show with an unknown token"

echo "2. ProvideXdgActivationToken, then Activate" >&2
for kind in "${!NOT_TOKENS[@]}"; do
    answer=$(item_call ProvideXdgActivationToken "${NOT_TOKENS[$kind]}")
    [[ $answer == *InvalidArgs* ]] ||
        fail "ProvideXdgActivationToken with a $kind text gave no error: $answer"
    item_call Activate 0 0 >/dev/null
    check_runs_on "ProvideXdgActivationToken with a $kind text, then Activate"
done

echo "3. a launcher's token handed on by a declined copy" >&2
for kind in long control; do
    XDG_ACTIVATION_TOKEN=${NOT_TOKENS[$kind]} start_as_user env QT_QPA_PLATFORM=wayland "$calculator"
    second=$started
    wait_until asks "$second" || fail_now "the second copy asked nothing"
    sway_msg "[pid=$second] focus" >/dev/null
    as_user "$keys_tool" Escape
    wait_until process_ended "$second" || fail "the second copy went on after No"
    check_runs_on "No to a copy started with a $kind token"
done

echo "4. a valid token still brings the window forward" >&2
focus_another_window
token=$(as_user "$token_tool") || fail_now "the compositor gave no token"
answer=$(show "$token")
[[ $answer == "()" ]] || fail "Show with a valid token answered: $answer"
wait_until sway_focused "$first" || fail "a valid token did not bring the window forward"

echo "5. a launcher's token that is none, left for Qt to find at its first activation" >&2
end_copies
XDG_ACTIVATION_TOKEN=$long_token start_as_user env QT_QPA_PLATFORM=wayland "$calculator"
first=$started
wait_until has_window "$first" || fail_now "the calculator started with a long token showed no window"
# The item's menu makes the window active first, as a menu on Wayland must hang from one.
item_call ContextMenu 0 0 >/dev/null
check_runs_on "the first activation of a copy started with a long token"

end_checks
echo "texts that are no token were refused, the program ran on, and a valid token still worked"
