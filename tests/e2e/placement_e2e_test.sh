#!/usr/bin/env bash
# The calculator's frame, title bar included, stands in the middle of the screen's available area
# (the screen less a panel's reserved edge) under a window manager that frames its windows
# (openbox): at start, and still after it was hidden to the tray and shown again.
# Usage: placement_e2e_test.sh CALCULATOR CLOSE_REQUEST_TOOL (under an X server)
set -euo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
WAIT_SECONDS=30
POLL_SECONDS=0.1

# The numbers of a root or window property: "xprop ... = 1, 2, 3" gives "1 2 3".
numbers() { xprop "$@" 2>/dev/null | sed -n 's/.* = //p' | tr -d ','; }
framed() { [[ -n $(numbers -id "$window" _NET_FRAME_EXTENTS) ]]; }
reserved() { read -r _ _ _ height _ <<<"$(numbers -root _NET_WORKAREA)" && ((height < 1024)); }

# The client area's geometry on the screen: "x y width height".
client_geometry() {
    xwininfo -id "$window" | sed -n 's/.*\(Absolute upper-left [XY]\|Width\|Height\): *//p' | xargs
}
# The frame's distance from the middle of the available area, doubled to stay in whole pixels.
off_centre() {
    local x y width height left right top bottom area_x area_y area_width area_height
    read -r x y width height <<<"$(client_geometry)"
    read -r left right top bottom <<<"$(numbers -id "$window" _NET_FRAME_EXTENTS)"
    read -r area_x area_y area_width area_height _ <<<"$(numbers -root _NET_WORKAREA)"
    echo $((2 * (x - left) + left + width + right - 2 * area_x - area_width)) \
        $((2 * (y - top) + top + height + bottom - 2 * area_y - area_height))
}
# Odd sizes leave half a pixel.
centred() {
    local dx dy
    read -r dx dy <<<"$(off_centre)"
    ((dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1))
}
# The window manager places the frame once it has framed the window; waits for that.
expect_centred() {
    wait_until centred ||
        fail_now "$1: the frame stands off the available area's middle by $(off_centre) half pixels"
}

start_window_manager || fail_now "the window manager did not start"
# A panel along the bottom edge that the available area leaves out, and holds the tray.
start_helper trayer --edge bottom --align left --height 40 --SetDockType true --SetPartialStrut true
wait_until reserved || fail_now "the panel reserved no edge of the screen"

start_copy
window=$(await_main_window)
[[ -n $window ]] || fail_now "no window titled \"$CALC_WINDOW_TITLE\""
wait_until framed || fail_now "the window manager did not frame the window"
expect_centred "at start"

"$CLOSE_REQUEST" "$window"
wait_until hidden "$window" || fail_now "closing did not hide the window to the tray"
start_copy
question=$(await_window --pid "$started")
xdotool windowactivate --sync "$question" key n
wait_until viewable "$window" || fail_now "the window did not come back"
expect_centred "shown again"
echo "the frame stands in the middle of the available area"
