#!/usr/bin/env bash
# A session bus daemon that does not answer holds nothing up natively on Wayland, under sway:
# stopped (as a debugger or a hang leaves it) before the calculator starts, the window shows
# within 5 seconds; once the daemon runs again, the copy joins the copies' queue, so that a later
# copy asks about it, and that copy's No brings it forward.
# Usage: bus_stalled_wayland_e2e.sh CALCULATOR WL_KEYS (under with_private_bus.sh)
set -uo pipefail
readonly CALCULATOR=$1 WL_KEYS=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../wayland_session_lib.sh"
readonly SHOWN_WITHIN_MS=5000

start_sway 'output HEADLESS-1 resolution 1600x1200' 'focus_on_window_activation focus'
# start_sway starts the session's bus daemon first.
bus_pid=${helper_pids[0]}
# A stopped daemon ends only once it runs again.
trap 'kill -CONT "$bus_pid" 2>/dev/null; end_session' EXIT
calculator=$(user_copy "$CALCULATOR")
keys_tool=$(user_copy "$WL_KEYS")
# A keyboard held for the whole test, so that the seat keeps one (see wayland_instance_e2e.sh).
start_helper "${as_user_prefix[@]}" wtype -s 600000

start_on_wayland() { start_as_user env QT_QPA_PLATFORM=wayland "$calculator"; }
has_window() { sway_has_window "$1" "$CALC_WINDOW_TITLE"; }
asks() { sway_windows | awk -F'\t' -v pid="$1" -v main="$CALC_WINDOW_TITLE" \
    '$1 == pid && $8 != main { found = 1 } END { exit !found }'; }

echo "1. the bus daemon stopped before the start" >&2
start_with_bus_stopped "$bus_pid" start_on_wayland has_window "$SHOWN_WITHIN_MS"
first=$started

echo "2. the bus daemon running again" >&2
kill -CONT "$bus_pid"
# Another program's window takes the focus, so that the No is seen to bring the copy forward.
start_as_user weston-flower
wait_until sway_focused "$started" || fail_now "the other program's window took no focus"
# The copy joins once the daemon answers; a copy started before that would find none.
sleep 1
start_on_wayland
second=$started
if wait_until asks "$second"; then
    as_user "$keys_tool" Escape
    wait_until process_ended "$second" || fail "the later copy went on after No"
    wait_until sway_focused "$first" || fail "No did not bring the copy forward"
else
    fail "a copy started once the bus answered again did not find the running one"
fi

end_checks
echo "natively on Wayland a stopped bus daemon held the window up within the bound; back, it found the copy"
