#!/usr/bin/env bash
# What a screen reader finds of the calculator natively on Wayland, under sway: over AT-SPI, the
# application "Calculator" with its window as an active frame of the window's title and the keys
# by their names; after 7 x 8 = typed on a physical keyboard's codes, the focused key (the focus
# holder) named by the shown number, 56. The accessibility bus is the session's, as Orca finds it.
# Usage: wayland_screen_reader_test.sh CALCULATOR WL_KEYS
set -uo pipefail
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../../x_session_lib.sh"
# shellcheck source=tests/wayland_session_lib.sh
source "$(dirname "$0")/../../wayland_session_lib.sh"

# shellcheck disable=SC2119  # sway's default configuration
start_sway
calculator=$(user_copy "$1")
# A headless sway has no keyboard of its own: without one held for the whole test, the window
# loses the focus, and with it its active state, when the typing tool's keyboard goes.
start_helper "${as_user_prefix[@]}" wtype -s 600000
keys_tool=$(user_copy "$2")
# The accessibility bus runs before the program starts, as in a desktop session with Orca.
as_user gdbus call --session --timeout 10 --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null || fail_now "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_as_user "$calculator"
pid=$started
wait_until sway_focused "$pid" || fail_now "the window did not show with the focus"

# Prints what the screen reader finds: "frame NAME active|inactive", then "focused ROLE NAME" for
# the focused object, then "names N" for the count of named objects in the window.
accessible_view() {
    as_user timeout 20 python3 -c '
import sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "Calculator":
        continue
    for frame in app:
        active = frame.getState().contains(pyatspi.STATE_ACTIVE)
        print("frame", frame.name, "active" if active else "inactive")
        named = 0
        stack = list(frame)
        while stack:
            node = stack.pop()
            if node is None:
                continue
            named += bool(node.name)
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print("focused", node.getRoleName(), node.name)
            stack.extend(node)
        print("names", named)' 2>/dev/null
}
# Not grep -q: the listing must not end early.
has_view() { accessible_view | grep -xF -- "$1" >/dev/null; }

wait_until has_view "frame $CALC_WINDOW_TITLE active" ||
    fail "no active frame \"$CALC_WINDOW_TITLE\": $(accessible_view | head -n 3)"
names=$(accessible_view | sed -n 's/^names //p')
((names >= 55)) || fail "the window shows $names named objects, not its 55 keys and the rest"
as_user "$keys_tool" Escape 7 asterisk 8 Return || fail_now "the keys were not typed"
wait_until has_view "focused push button 56" ||
    fail "the focus holder is not named 56: $(accessible_view | grep focused)"

end_checks
echo "natively on Wayland a screen reader finds the calculator's frame, keys and shown number"
