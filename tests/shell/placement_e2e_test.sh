#!/usr/bin/env bash
# The calculator's frame, title bar included, stands in the middle of the screen's available area
# (the screen less a panel's reserved edge) under a window manager that frames its windows
# (openbox): at start, and still after it was hidden to the tray and shown again.
# Usage: placement_e2e_test.sh CALCULATOR CLOSE_REQUEST_TOOL (under an X server)
set -euo pipefail
readonly calculator=$1 close_request=$2
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
# The numbers of a root or window property: "xprop ... = 1, 2, 3" gives "1 2 3".
numbers() { xprop "$@" 2>/dev/null | sed -n 's/.* = //p' | tr -d ','; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }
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
expect_centred() {
    centred || fail "$1: the frame stands off the available area's middle by $(off_centre) half pixels"
}

openbox --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
wait_for wm_running || fail "the window manager did not start"
# A panel along the bottom edge that the available area leaves out, and holds the tray.
trayer --edge bottom --align left --height 40 --SetDockType true --SetPartialStrut true &
pids+=($!)
wait_for reserved || fail "the panel reserved no edge of the screen"

"$calculator" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Calculator v\. 1\.7$' | head -n 1)
[[ -n $window ]] || fail "no window titled \"Calculator v. 1.7\""
wait_for framed || fail "the window manager did not frame the window"
# The frame is centred as soon as the window manager has framed the window.
wait_for centred || true
expect_centred "at start"

"$close_request" "$window"
wait_for hidden "$window" || fail "closing did not hide the window to the tray"
"$calculator" &
second=$!
pids+=("$second")
question=$(timeout 60 xdotool search --sync --onlyvisible --pid "$second" | head -n 1)
xdotool windowactivate --sync "$question" key n
wait_for viewable "$window" || fail "the window did not come back"
sleep 0.5
expect_centred "shown again"
echo "the frame stands in the middle of the available area"
