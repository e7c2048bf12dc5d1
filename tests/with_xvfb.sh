#!/usr/bin/env bash
# Runs a command against a private Xvfb server on a display number of its own. The server takes
# the display's lock file, as other X servers and xvfb-run do, so that tests running side by side
# never share a display; a number found taken is given up for another. The command runs on a
# session bus of its own (see with_private_bus.sh).
set -euo pipefail

workdir=$(mktemp -d)
xvfb=
# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT

# Starts Xvfb on display :$1 and waits until it accepts clients; fails when it cannot start.
# An X server started with SIGUSR1 ignored signals its parent with SIGUSR1 once it is ready.
start_xvfb() {
    ready=0
    trap 'ready=1' USR1
    (
        trap '' USR1
        exec Xvfb ":$1" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$workdir/xvfb.log"
    ) &
    xvfb=$!
    local deadline=$((SECONDS + 60))
    while ((ready == 0)) && kill -0 "$xvfb" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.02
    done
    trap - USR1
    if ((ready == 0)); then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
        xvfb=
        return 1
    fi
}

for attempt in {1..20}; do
    display=$((100 + RANDOM % 30000))
    start_xvfb "$display" && break
    if ((attempt == 20)); then
        echo "Xvfb did not start:" >&2
        cat "$workdir/xvfb.log" >&2
        exit 1
    fi
done

export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XAUTHORITY
# A private runtime directory, as a desktop session would provide one.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"
status=0
"$(dirname "$0")/with_private_bus.sh" "$@" || status=$?
if ((status != 0)); then
    echo "--- Xvfb on $DISPLAY said:" >&2
    cat "$workdir/xvfb.log" >&2
fi
exit "$status"
