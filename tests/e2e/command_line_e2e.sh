#!/usr/bin/env bash
# The calculator's command line as a user meets it: --help and --version print and end without a
# display, an unknown option ends with status 2 and the usage on standard error, and Qt's own
# options still reach Qt. Usage: command_line_e2e.sh CALCULATOR VERSION (under an X server).
set -uo pipefail
readonly CALCULATOR=$1 VERSION=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

work=$(mktemp -d)
trap 'end_all; rm -rf "$work"' EXIT

# Runs the calculator without a display with the given arguments; leaves its status in $status
# and what it wrote in $work/out and $work/err.
run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$CALCULATOR" "$@" >"$work/out" 2>"$work/err" \
        </dev/null
    status=$?
}

for option in --help -h; do
    run_without_display "$option"
    ((status == 0)) || fail "$option ended with status $status, not 0"
    [[ $(head -n 1 "$work/out") == "Usage: calculator [OPTION]..." ]] ||
        fail "$option printed no usage"
    grep -q -- "--version" "$work/out" || fail "$option left out --version"
    [[ -s $work/err ]] && fail "$option wrote on standard error: $(cat "$work/err")"
done

for option in --version -v; do
    run_without_display "$option"
    ((status == 0)) || fail "$option ended with status $status, not 0"
    [[ $(cat "$work/out") == "calculator $VERSION" ]] ||
        fail "$option printed \"$(cat "$work/out")\", not \"calculator $VERSION\""
    [[ -s $work/err ]] && fail "$option wrote on standard error: $(cat "$work/err")"
done

for arguments in --frobnicate "-platform=offscreen" stray; do
    run_without_display "$arguments"
    ((status == 2)) || fail "$arguments ended with status $status, not 2"
    [[ -s $work/out ]] && fail "$arguments wrote on standard output"
    [[ $(head -n 1 "$work/err") == calculator:* ]] || fail "$arguments did not say what was wrong"
    grep -q "^Usage: calculator" "$work/err" || fail "$arguments left out the usage"
done

# Qt's options reach Qt: with no X display, -platform offscreen loads Qt's offscreen platform
# in place of the X11 one, and the program goes on instead of ending for want of a display.
env -u DISPLAY -u WAYLAND_DISPLAY "$CALCULATOR" -platform offscreen 2>"$work/offscreen" &
offscreen=$!
started_pids+=("$offscreen")
offscreen_loaded() { grep -q libqoffscreen "/proc/$offscreen/maps" 2>/dev/null; }
if ! wait_until offscreen_loaded; then
    fail "-platform offscreen did not reach Qt: $(cat "$work/offscreen")"
elif ! process_running "$offscreen"; then
    fail "with -platform offscreen the program ended: $(cat "$work/offscreen")"
fi
end_copies

# And -display names the X display the window opens on.
env -u DISPLAY "$CALCULATOR" -display "$DISPLAY" &
started_pids+=("$!")
wait_until has_main_window "$!" || fail "with -display the window did not open on $DISPLAY"
end_copies

end_checks
echo "the command line printed, refused and passed on as it should"
