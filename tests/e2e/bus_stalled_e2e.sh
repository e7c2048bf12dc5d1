#!/usr/bin/env bash
# A session bus daemon that does not answer, or goes away, holds nothing up on X11:
# 1. stopped (as a debugger or a hang leaves it) before the calculator starts: the window shows
#    within 5 seconds and answers every ping within 300 ms;
# 2. running again: the copy joins the copies' queue on the bus, its marker names its bus name,
#    and a later copy asks about it and is declined;
# 3. ended while a D-Bus notification area shows the icon: the marker stops naming the gone bus
#    name, and a close request quits, since no icon is shown anywhere.
# Usage: bus_stalled_e2e.sh CALCULATOR CLOSE_REQUEST_TOOL STAND_IN_WATCHER PING_WATCH
# (under with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 STAND_IN_WATCHER=$3 PING_WATCH=$4
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/../app/tray/tray_bus_lib.sh"
readonly SHOWN_WITHIN_MS=5000 LONGEST_PING_MS=300 WATCH_MS=1500
readonly QUEUE_NAME=io.github.calculator.Calculator.Instance
workdir=$(mktemp -d)
bus_pid=
# A stopped daemon ends only once it runs again.
finish() {
    [[ -n $bus_pid ]] && kill -CONT "$bus_pid" 2>/dev/null
    end_all
    rm -rf "$workdir"
}
trap finish EXIT

# The test's own daemon, which it can stop, instead of the one with_xvfb.sh gives it.
start_helper dbus-daemon --session --nofork --nopidfile --address="unix:path=$workdir/bus"
bus_pid=${helper_pids[-1]}
export DBUS_SESSION_BUS_ADDRESS=unix:path=$workdir/bus
bus_answers() {
    bus_call --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetId >/dev/null
}
wait_until bus_answers || fail_now "the test's bus daemon did not start"

queued_owners() {
    bus_call --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.ListQueuedOwners "$QUEUE_NAME" | grep -o "'[^']*'" | tr -d "'"
}
# The bus name under which the process $1 queues for the copies' name.
queued_name_of() {
    local name
    for name in $(queued_owners); do
        [[ $(owner_pid "$name") == "$1" ]] && echo "$name" && return 0
    done
    return 1
}
# The bus names the markers of the process $1 name, one a line.
marker_bus_names() {
    local window
    for window in $(xdotool search --pid "$1" --name '^Calculator$' 2>/dev/null); do
        xprop -id "$window" _CALCULATOR_BUS_NAME 2>/dev/null | sed -n 's/.* = "\(.*\)"$/\1/p'
    done
}
marker_names() { marker_bus_names "$1" | grep -qxF "$2"; }
marker_names_none() { [[ -z $(marker_bus_names "$1") ]]; }

echo "1. the bus daemon stopped before the start" >&2
start_with_bus_stopped "$bus_pid" start_copy has_main_window "$SHOWN_WITHIN_MS"
first=$started
window=$(main_window_of "$first")
start_ping_watch "$window" "$WATCH_MS" "$workdir/ping"
check_pings "$workdir/ping" "$LONGEST_PING_MS" "bus daemon stopped"

echo "2. the bus daemon running again" >&2
kill -CONT "$bus_pid"
wait_until queued_name_of "$first" >/dev/null || fail_now "the copy did not join the queue once the bus answered"
first_name=$(queued_name_of "$first")
wait_until marker_names "$first" "$first_name" || fail "the marker does not name the copy's bus name"
start_copy
second=$started
if await_question "$second"; then
    type_into "$question" n
    wait_until process_ended "$second" || fail "the later copy went on after No"
fi

echo "3. the bus daemon ended while a D-Bus notification area shows the icon" >&2
start_stand_in_watcher host "$workdir/watcher" || fail_now "the stand-in watcher did not start"
wait_until item_registered "$first" || fail_now "the icon did not go to the D-Bus notification area"
kill "$bus_pid"
wait "$bus_pid" 2>/dev/null || true
bus_pid=
wait_until marker_names_none "$first" || fail "the marker still names the gone bus name"
"$CLOSE_REQUEST" "$window"
wait_until process_ended "$first" ||
    fail "a close request did not quit, with no notification area left to show the icon"

end_checks
echo "a stopped bus daemon held the window up within the bound; back, it found the copy; gone, a close quit"
