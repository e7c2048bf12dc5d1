#!/usr/bin/env bash
# Runs the Wayland paste tests whose names match FILTER natively under sway, with a keyboard on
# the seat all along, as on a desktop (a headless sway has none of its own, and a client takes the
# clipboard only with the serial of a key's focus).
# Usage: wayland_paste_test.sh FILTER PASTE_TESTS CLIPBOARD_OWNER
set -uo pipefail
readonly FILTER=$1 TESTS=$2 OWNER=$3
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../../wayland_session_lib.sh"

# A filter that names no test would pass without testing anything.
"$TESTS" --gtest_list_tests --gtest_filter="$FILTER*" | grep -q '^  ' ||
    fail_now "no test matches $FILTER"

# No configuration beyond the project's own.
start_sway ""
# A virtual keyboard that stays while the tests run.
start_as_user env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" wtype -s 3600000
tests=$(user_copy "$TESTS")
owner=$(user_copy "$OWNER")
as_user env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$session_dir/runtime/$SWAYSOCK" \
    QT_QPA_PLATFORM=wayland \
    WAYLAND_CLIPBOARD_OWNER="$owner" "$tests" --gtest_filter="$FILTER*"
status=$?
end_checks
exit "$status"
