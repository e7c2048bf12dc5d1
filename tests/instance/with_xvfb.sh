#!/usr/bin/env bash
# Runs a command against a private Xvfb server. The server picks a free display number itself,
# so tests running side by side never collide.
set -euo pipefail

workdir=$(mktemp -d)
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/displayfd" \
    2>"$workdir/xvfb.log" &
xvfb=$!
cleanup() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb writes its display number once it accepts clients.
if ! read -r -t 60 display <"$workdir/displayfd" || [[ -z $display ]]; then
    echo "Xvfb did not start:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi

export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# A private runtime directory, as a desktop session would provide one.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"
"$@"
