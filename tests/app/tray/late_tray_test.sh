#!/usr/bin/env bash
# A notification area that starts after the calculator, as at a login where the calculator wins
# the race against the panel: a D-Bus one (status-notifier-watcher, then gtk-sni-tray-standalone)
# or an XEmbed one (trayer). The icon must be in it within a second of its start, as the bus or
# the X server times it, and a close request then hides the window, which the icon brings back.
# Once the notification area has gone, a close request ends the program, with status 0.
# Usage: late_tray_test.sh CALCULATOR CLOSE_REQUEST_TOOL TRAY_ARRIVAL sni|xembed (under
# with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 TRAY_ARRIVAL=$3 protocol=$4
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
# The bound that the icon's arrival is held to, from the moment the notification area is up.
readonly ICON_WITHIN_MS=1000
log=$(mktemp)
trap 'end_all; rm -f "$log"' EXIT
log_has() { grep -qs "$1" "$log"; }

start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
# Settled without a notification area: nothing is registered and no icon is shown.
has_icon() { find_icon "$calculator_pid"; }
if [[ $protocol == sni ]]; then has_icon() { item_registered "$calculator_pid"; }; fi
has_icon && fail_now "an icon was there before any notification area"

trayer_window() { shown_windows_of "$tray_pid" | grep -q .; }
case $protocol in
    sni)
        start_watcher_log "$log" || fail_now "dbus-monitor did not start"
        start_helper status-notifier-watcher
        wait_until watcher_running || fail_now "status-notifier-watcher did not start"
        start_helper gtk-sni-tray-standalone --bottom >/dev/null 2>&1
        wait_until host_registered || fail_now "gtk-sni-tray-standalone did not register as a host"
        ;;
    xembed)
        start_helper "$TRAY_ARRIVAL" >"$log"
        wait_until log_has '^ready$' || fail_now "tray_arrival did not start"
        start_helper trayer --edge bottom --align left
        tray_pid=${helper_pids[-1]}
        wait_until trayer_window || fail_now "trayer showed no window"
        ;;
    *) fail_now "unknown protocol $protocol" ;;
esac
# D-Bus: between the watcher's signals for the host and for the item, as the bus saw them.
# XEmbed: from trayer's announcement to the icon's showing in it, as the X server saw them.
wait_until has_icon || fail_now "the icon never came to the late notification area"
if [[ $protocol == xembed ]]; then
    wait_until log_has '^icon=' || fail_now "tray_arrival did not see the icon arrive"
    took=$(sed -n 's/^icon=[0-9]* after_ms=\([0-9]*\)$/\1/p' "$log")
else
    host_at=$(signal_time_ms "$log" StatusNotifierHostRegistered) ||
        fail_now "the watcher did not signal the host"
    item_at=$(signal_time_ms "$log" StatusNotifierItemRegistered "$(item_of "$calculator_pid")") ||
        fail_now "the watcher did not signal the item"
    took=$((item_at > host_at ? item_at - host_at : 0))
fi
echo "$protocol: the icon was in the notification area ${took} ms after it was up"
((took <= ICON_WITHIN_MS)) ||
    fail "the icon came ${took} ms after the notification area, more than ${ICON_WITHIN_MS} ms"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "a close request did not hide the window"
process_running "$calculator_pid" || fail_now "a close request ended the program"
if [[ $protocol == sni ]]; then
    item_call "$(item_of "$calculator_pid")" Activate 0 0
else
    find_icon "$calculator_pid" || fail_now "the icon went away with the window"
    xdotool mousemove "$icon_x" "$icon_y" click 1
fi
wait_until viewable "$window" || fail_now "the icon did not bring the window back"

# The notification area goes: the helpers end, and a close request ends the program.
end_processes "${helper_pids[@]}"
if [[ $protocol == sni ]]; then
    wait_until watcher_gone || fail_now "status-notifier-watcher did not end"
fi
"$CLOSE_REQUEST" "$window"
wait_until process_ended "$calculator_pid" ||
    fail_now "with the notification area gone, a close request did not end the program"
status=0
wait "$calculator_pid" || status=$?
((status == 0)) || fail "the program ended with status $status"

end_checks
echo "$protocol: late notification area used, and closing ends the program once it has gone"
