#!/usr/bin/env bash
# A D-Bus notification area whose watcher restarts while its host stays, on a desktop that also
# has an XEmbed tray (trayer): a second watcher takes the name over from the first, as a panel
# started with --replace does, and reports the host at once. The item registers with it; when the
# host then ends, the icon goes to the XEmbed tray, and a close request hides the window, which
# the icon brings back.
# Usage: watcher_restart_test.sh CALCULATOR CLOSE_REQUEST_TOOL STAND_IN_WATCHER (under
# with_xvfb.sh)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2 STAND_IN_WATCHER=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/app/tray/tray_bus_lib.sh
source "$(dirname "$0")/tray_bus_lib.sh"
# The limit only keeps a broken program from hanging the test.
WAIT_SECONDS=30
workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT
# The second watcher's input, held open by the script.
mkfifo "$workdir/control"
exec 3<>"$workdir/control"

start_helper trayer --edge top --align left
start_stand_in_watcher host "$workdir/first" || fail_now "the first watcher did not take its name"
start_copy
calculator_pid=$started
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
xembed_icon() { find_icon "$calculator_pid"; }
no_xembed_icon() { ! xembed_icon; }
wait_until item_registered "$calculator_pid" || fail_now "the item did not register"
no_xembed_icon || fail "the icon is in the XEmbed tray beside the D-Bus host"

start_stand_in_watcher host "$workdir/second" "$workdir/control" ||
    fail_now "the second watcher did not take the name over"
wait_until item_registered "$calculator_pid" ||
    fail_now "the item did not register with the second watcher"
no_xembed_icon || fail "the icon is in the XEmbed tray beside the D-Bus host"

echo host-gone >&3
wait_until xembed_icon || fail_now "the icon did not come to the XEmbed tray when the host ended"
close_hides_to_xembed_icon_and_back "$window" "$calculator_pid"

end_checks
echo "restarted watcher: the item followed it, and the icon went to the XEmbed tray with the host"
