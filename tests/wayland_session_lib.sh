# shellcheck shell=bash
# Helpers for driving the calculator natively on Wayland, under sway's headless backend, sourced
# by the Wayland tests after x_session_lib.sh (whose wait_until, start_helper and end_all they
# use). sway refuses to run as root, so the compositor, a session bus of its own and every program
# of the session run as an unprivileged user (nobody), as on a user's desktop. Their files live in
# a private folder that user owns; the programs under test are copied there, since the build tree
# may sit where that user cannot read.
#
# Usage, after sourcing:
#   start_sway ["sway config line" ...]   # WAYLAND_DISPLAY, SWAYSOCK, DBUS_SESSION_BUS_ADDRESS set
#   calculator=$(user_copy "$CALCULATOR")
#   start_as_user "$calculator"           # the program runs as the session's user
#   wait_until sway_has_window "$started"

readonly SESSION_USER=nobody SESSION_GROUP=nogroup

# The session's private folder: runtime files, the copies of programs, the user's home.
session_dir=$(mktemp -d)
chmod 755 "$session_dir"
mkdir -p "$session_dir/runtime" "$session_dir/bin" "$session_dir/home"
chmod 700 "$session_dir/runtime"
chown -R "$SESSION_USER:$SESSION_GROUP" "$session_dir/runtime" "$session_dir/home"
end_session() {
    end_all
    rm -rf "$session_dir"
}
trap end_session EXIT

# Runs a command as the session's user, in the session's environment.
as_user() { "${as_user_prefix[@]}" "$@"; }
as_user_prefix=(setpriv --reuid="$SESSION_USER" --regid="$SESSION_GROUP" --clear-groups
    env HOME="$session_dir/home" XDG_RUNTIME_DIR="$session_dir/runtime" XDG_SESSION_TYPE=wayland)
# Starts a program of the session in the background, as start_copy does; its pid, the program's
# own, is left in $started.
start_as_user() {
    "${as_user_prefix[@]}" "$@" &
    started=$!
    started_pids+=("$started")
}

# Copies a program where the session's user can run it; prints the copy's path.
user_copy() {
    local copy
    copy="$session_dir/bin/$(basename "$1")"
    install -m 755 "$1" "$copy"
    echo "$copy"
}

# Starts the session's bus and sway on a headless output, with the given lines of configuration
# after the project's own; waits until both answer.
start_sway() {
    local config=$session_dir/sway.config line
    {
        # No bar, no wallpaper: only the programs under test draw.
        echo 'default_border normal'
        echo 'xwayland disable'
        for line in "$@"; do echo "$line"; done
    } >"$config"
    # The program itself, not a shell around it, so that end_all ends it.
    start_helper "${as_user_prefix[@]}" dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$session_dir/runtime/bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$session_dir/runtime/bus"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        start_helper "${as_user_prefix[@]}" sway --config "$config" >"$session_dir/sway.log" 2>&1
    if ! wait_until sway_answers; then
        cat "$session_dir/sway.log" >&2
        fail_now "sway did not start"
    fi
    WAYLAND_DISPLAY=$(sway_socket wayland-)
    SWAYSOCK=$(sway_socket sway-ipc.)
    export WAYLAND_DISPLAY SWAYSOCK
    unset DISPLAY QT_QPA_PLATFORM
    wait_until session_bus_answers || fail_now "the session's bus did not start"
}
sway_socket() {
    local socket
    for socket in "$session_dir/runtime/$1"*; do
        [[ -S $socket ]] && basename "$socket" && return 0
    done
    return 1
}
sway_answers() {
    local ipc
    ipc=$(sway_socket sway-ipc.) || return 1
    SWAYSOCK=$session_dir/runtime/$ipc as_user swaymsg -t get_version >/dev/null 2>&1
}
session_bus_answers() {
    as_user dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# swaymsg as the session's user.
sway_msg() { SWAYSOCK=$session_dir/runtime/$SWAYSOCK as_user swaymsg "$@"; }

# The windows sway manages, one a line: pid, focused (true/false), floating (true/false), width,
# height, x, y, title, tab-separated. Sizes and places are in the output's logical pixels.
sway_windows() {
    sway_msg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("pid"):
        r = node["rect"]
        print("\t".join(str(v) for v in (node["pid"], str(node["focused"]).lower(),
              str(floating).lower(), r["width"], r["height"], r["x"], r["y"], node.get("name") or "")))
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)'
}
# The process has a window under sway; with a title, one of that title.
sway_has_window() {
    sway_windows | awk -F'\t' -v pid="$1" -v title="${2-}" \
        '$1 == pid && (title == "" || $8 == title) { found = 1 } END { exit !found }'
}
# The process's window floats.
sway_floating() {
    sway_windows | awk -F'\t' -v pid="$1" '$1 == pid && $3 == "true" { found = 1 } END { exit !found }'
}
# The process's window as sway lays it out, in the output's logical pixels: its content's left,
# top, width and height (what sway shows of it), then the width and height the window gives
# itself (its xdg_surface geometry).
sway_window_rects() {
    sway_msg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]):
        r, w, g = node["rect"], node["window_rect"], node["geometry"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], g["width"], g["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
# The focused window belongs to the process.
sway_focused() {
    sway_windows | awk -F'\t' -v pid="$1" '$1 == pid && $2 == "true" { found = 1 } END { exit !found }'
}
