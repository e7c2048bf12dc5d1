#!/usr/bin/env bash
# One icon at a time on a desktop with notification areas of both kinds: with an XEmbed tray
# (trayer) from the start, the icon sits there; when a D-Bus host arrives
# (status-notifier-watcher with gtk-sni-tray-standalone), the icon moves to it and leaves the
# XEmbed tray; when that host goes (the watcher staying, as it does not tell of the host's
# departure), the icon is back in the XEmbed tray, and closing still hides to it.
# Usage: tray_handover_test.sh CALCULATOR CLOSE_REQUEST_TOOL (under with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30

# Along the top edge, clear of the D-Bus host's bar along the bottom.
start_helper trayer --edge top --align left
start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
xembed_icon() { find_icon "$calculator_pid"; }
no_xembed_icon() { ! xembed_icon; }
wait_until xembed_icon || fail_now "the icon did not appear in the XEmbed tray"

start_helper status-notifier-watcher
wait_until watcher_running || fail_now "status-notifier-watcher did not start"
start_helper gtk-sni-tray-standalone --bottom >/dev/null 2>&1
host_pid=${helper_pids[-1]}
wait_until item_registered "$calculator_pid" || fail_now "the item did not register"
wait_until host_registered || fail_now "gtk-sni-tray-standalone did not register as a host"
wait_until no_xembed_icon || fail "the icon stayed in the XEmbed tray beside the D-Bus host"
"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "a close request did not hide the window"
item_call "$(item_of "$calculator_pid")" Activate 0 0
wait_until viewable "$window" || fail_now "Activate did not show the hidden window"

end_processes "$host_pid"
wait_until xembed_icon || fail_now "the icon did not come back to the XEmbed tray"
close_hides_to_xembed_icon_and_back "$window" "$calculator_pid"

end_checks
echo "the icon moved to the D-Bus host as it came and back to the XEmbed tray as it went"
