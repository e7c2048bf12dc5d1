#!/usr/bin/env bash
# In a Wayland session at scale 2 (weston's headless backend, with XWayland), the calculator runs
# natively on Wayland and is drawn at twice its size in detail, not as a picture of itself made
# at 1x and enlarged, as the compositor does with its window through XWayland
# (QT_QPA_PLATFORM=xcb, which must still choose X11). Both windows are shot; the screenshots are
# left in the current folder as wayland-scale2-native.png and wayland-scale2-xwayland.png.
# Usage: wayland_session_e2e.sh CALCULATOR
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"
for tool in weston weston-screenshooter convert python3; do
    command -v "$tool" >/dev/null || fail_now "$tool is not installed"
done

workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT
readonly SCALE=2
# The window's client area (app/display_area_table.h), in the output's logical pixels.
readonly CLIENT_WIDTH=341 CLIENT_HEIGHT=493

# The platform plugin a process has loaded: xcb or wayland.
uses_plugin() { grep -q "libq$2" "/proc/$1/maps" 2>/dev/null; }

mkdir -m 700 "$workdir/runtime" "$workdir/shots"
export XDG_RUNTIME_DIR=$workdir/runtime
# No panel, no wallpaper and no keyboard of the compositor's own: the screenshots hold the
# calculator's window on black.
cat >"$workdir/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff000000
background-image=/dev/null
[input-method]
path=
EOF
# The pixman renderer draws into memory, which the screenshooter (allowed by --debug) reads. The
# compositor's XWayland server ends with it.
start_helper weston --config="$workdir/weston.ini" --backend=headless-backend.so --use-pixman \
    --scale=$SCALE --width=800 --height=600 --xwayland --debug --socket=calculator-test \
    >"$workdir/weston.log" 2>&1
x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$workdir/weston.log"; }
offers_x_display() { [[ -n $(x_display) ]]; }
if ! wait_until offers_x_display; then
    cat "$workdir/weston.log" >&2
    fail_now "the compositor offered no X display"
fi
DISPLAY=$(x_display)
export DISPLAY WAYLAND_DISPLAY=calculator-test XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM XAUTHORITY

# Shoots the output into FILE once a window of the expected size is on it and its picture stands
# still, two shots in a row with the same keys, the window's lower half (above them, the clock
# moves on each second): a picture of the client area at the output's scale, with at most a frame
# around it. Its place and size on the output are left in shot_box ("WxH+X+Y").
shoot_window() {
    keys_before=
    wait_until same_keys_twice "$1"
}
same_keys_twice() {
    local keys width height x y
    shoot_output "$1" || return 1
    IFS='x+' read -r width height x y <<<"$shot_box"
    keys=$(convert "$1" -crop "${width}x$((height / 2))+$x+$((y + height / 2))" +repage rgb:- |
        md5sum)
    [[ $keys == "$keys_before" ]] && return 0
    keys_before=$keys
    return 1
}
shoot_output() {
    local file=$1 box width height
    rm -f "$workdir/shots"/*
    (cd "$workdir/shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    box=$(convert "$workdir/shots"/*.png -format '%@' info: 2>/dev/null) || return 1
    width=${box%%x*} height=${box#*x} height=${height%%+*}
    ((width >= SCALE * CLIENT_WIDTH && width <= SCALE * (CLIENT_WIDTH + 20) &&
        height >= SCALE * CLIENT_HEIGHT && height <= SCALE * (CLIENT_HEIGHT + 60))) || return 1
    mv "$workdir/shots"/*.png "$file"
    shot_box=$box
}

# The steps of more than a third of the grey range between the two pixels of a 2x2 block (the
# pixels that one pixel of a 1x picture covers), across and down, inside the window's picture
# (BOX) without its outline on the black around it. A 1x picture enlarged to 2x has none: enlarged
# by repeating pixels, a block is one colour; enlarged by linear interpolation (weston, as most
# compositors), the two pixels of a block lie a quarter of a source pixel either side of its
# centre, so they differ by a quarter of the step between its neighbours at most. The blocks'
# alignment is not known (a window's place may be a fraction of a logical pixel), so each
# direction counts the alignment with fewer steps. A picture drawn at 2x has such steps wherever
# an edge of text falls inside a block, whichever the alignment.
steps_inside_blocks() {
    local box=$2 margin=$((4 * SCALE)) width height x y
    IFS='x+' read -r width height x y <<<"$box"
    crop_steps "$1" "$((width - 2 * margin))x$((height - 2 * margin))+$((x + margin))+$((y + margin))" min
}
# The steps of the alignment with more, inside the client area of the window's picture (BOX),
# below its title bar: a window drawn at any scale has them along its text's edges, one not
# drawn yet has none. The client area sits in the middle of the frame's sides and bottom, which
# are alike.
steps_in_client_area() {
    local box=$2 margin=$((4 * SCALE)) width height x y border left top
    IFS='x+' read -r width height x y <<<"$box"
    border=$(((width - SCALE * CLIENT_WIDTH) / 2))
    left=$((x + border + margin)) top=$((y + height - border - SCALE * CLIENT_HEIGHT + margin))
    crop_steps "$1" \
        "$((SCALE * CLIENT_WIDTH - 2 * margin))x$((SCALE * CLIENT_HEIGHT - 2 * margin))+$left+$top" max
}
# crop_steps FILE GEOMETRY min|max: the steps inside the blocks of the part GEOMETRY of the
# picture FILE, with the alignments that have fewer or more of them.
crop_steps() {
    convert "$1" -crop "$2" +repage -colorspace gray -depth 8 pgm:- | python3 -c '
import sys
magic, width, height, maxval, pixels = sys.stdin.buffer.read().split(maxsplit=4)
width, height, threshold = int(width), int(height), int(maxval) // 3
choose = min if sys.argv[1] == "min" else max
rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
def steps(pairs):
    return sum(abs(a - b) > threshold for first, second in pairs for a, b in zip(first, second))
across = [steps((row[p::2], row[p + 1::2]) for row in rows) for p in (0, 1)]
down = [steps(zip(rows[p::2], rows[p + 1::2])) for p in (0, 1)]
print(choose(across) + choose(down))' "$3"
}

# By default: natively on Wayland.
start_copy
native=$started
wait_until uses_plugin "$native" wayland || fail "the calculator did not start on Wayland"
uses_plugin "$native" xcb && fail "the calculator runs on X11 in a Wayland session"
if shoot_window wayland-scale2-native.png; then
    native_box=$shot_box
else
    fail "no window of the calculator's size at scale $SCALE appeared natively"
fi
end_copies

# QT_QPA_PLATFORM=xcb: through XWayland, on the X display.
QT_QPA_PLATFORM=xcb "$CALCULATOR" &
x11=$!
started_pids+=("$x11")
wait_until has_main_window "$x11" || fail "with QT_QPA_PLATFORM=xcb the window did not appear on X11"
uses_plugin "$x11" xcb || fail "QT_QPA_PLATFORM=xcb was not kept"
if shoot_window wayland-scale2-xwayland.png; then
    xwayland_box=$shot_box
else
    fail "no window of the calculator's size appeared through XWayland"
fi
end_copies

if [[ -f wayland-scale2-native.png && -f wayland-scale2-xwayland.png ]]; then
    native_steps=$(steps_inside_blocks wayland-scale2-native.png "$native_box")
    xwayland_steps=$(steps_inside_blocks wayland-scale2-xwayland.png "$xwayland_box")
    xwayland_drawn=$(steps_in_client_area wayland-scale2-xwayland.png "$xwayland_box")
    echo "native window $native_box: $native_steps steps inside 2x2 blocks;" \
        "through XWayland $xwayland_box: $xwayland_steps, and $xwayland_drawn in the alignment" \
        "with more inside its client area"
    ((native_steps >= 1000)) || fail "the native window is not drawn at scale $SCALE"
    # A window shot before it was drawn has no detail to compare.
    ((xwayland_drawn >= 1000)) || fail "the window through XWayland was shot before it was drawn"
    ((xwayland_steps * 10 < native_steps)) ||
        fail "the window through XWayland looks as detailed as the native one"
fi

end_checks
echo "in a Wayland session the calculator runs natively, drawn at the output's scale"
