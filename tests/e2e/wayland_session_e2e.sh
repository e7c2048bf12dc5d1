#!/usr/bin/env bash
# In a Wayland session that offers X11 through XWayland (weston's headless backend), the calculator
# runs on X11: its window appears on the X display and a second copy asks before it starts. A
# platform named in QT_QPA_PLATFORM still stands.
# Usage: wayland_session_e2e.sh CALCULATOR CLOSE_REQUEST_TOOL
set -uo pipefail
readonly CALCULATOR=$1 CLOSE_REQUEST=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

workdir=$(mktemp -d)
trap 'end_all; rm -rf "$workdir"' EXIT

# The platform plugin a process has loaded: xcb or wayland.
uses_plugin() { grep -q "libq$2" "/proc/$1/maps" 2>/dev/null; }

mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime
# No keyboard or panel programs of the compositor's own: only the calculator's processes run.
printf '[core]\nidle-time=0\n[input-method]\npath=\n' >"$workdir/weston.ini"
# The compositor's XWayland server ends with it.
start_helper weston --config="$workdir/weston.ini" --backend=headless-backend.so \
    --shell=kiosk-shell.so --xwayland --socket=calculator-test >"$workdir/weston.log" 2>&1
x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$workdir/weston.log"; }
offers_x_display() { [[ -n $(x_display) ]]; }
if ! wait_until offers_x_display; then
    fail "the compositor offered no X display"
    cat "$workdir/weston.log" >&2
    exit 1
fi
DISPLAY=$(x_display)
export DISPLAY WAYLAND_DISPLAY=calculator-test XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM XAUTHORITY

start_copy
first=$started
wait_until has_main_window "$first" || fail "the window did not appear on the X display"
uses_plugin "$first" xcb || fail "the calculator does not run on X11"

start_copy
second=$started
if wait_until new_window_of "$second" "" >/dev/null; then
    has_main_window "$second" && fail "the second copy showed its window before the answer"
    # Closing the question answers No.
    "$CLOSE_REQUEST" "$(new_window_of "$second" "")"
    if wait_until process_ended "$second"; then
        wait "$second" || fail "the second copy ended with status $? after No"
    else
        fail "the second copy went on after No"
    fi
else
    fail "the second copy asked nothing"
fi

QT_QPA_PLATFORM=wayland "$CALCULATOR" &
native=$!
started_pids+=("$native")
wait_until uses_plugin "$native" wayland || fail "QT_QPA_PLATFORM=wayland was not kept"
uses_plugin "$native" xcb && fail "the copy told to run on Wayland runs on X11"

end_checks
echo "in a Wayland session the calculator runs through XWayland and a second copy asks"
