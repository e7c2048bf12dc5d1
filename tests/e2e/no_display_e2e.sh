#!/usr/bin/env bash
# Started where no display can be opened, the calculator says why on standard error and ends with
# status 1, as a command that cannot do its work does, rather than aborting with a core dump.
# Usage: no_display_e2e.sh CALCULATOR
set -uo pipefail
readonly CALCULATOR=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number that no server listens on here.
absent=:8191
while [[ -e /tmp/.X11-unix/X${absent#:} ]]; do absent=:$((${absent#:} + 1)); done

failures=0
# Runs the calculator with the given environment changes and checks how it ends.
expect_failure_to_start() {
    local case=$1 status
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        XDG_RUNTIME_DIR="$work" timeout 60 "$CALCULATOR" 2>"$work/stderr" >/dev/null </dev/null
    status=$?
    if ((status != 1)); then
        echo "FAIL: $case: ended with status $status, not 1" >&2
        failures=$((failures + 1))
    elif ! grep -q "no Qt platform plugin could be initialized" "$work/stderr"; then
        echo "FAIL: $case: did not say why it could not start" >&2
        failures=$((failures + 1))
    fi
    sed "s/^/    $case: /" "$work/stderr"
}

expect_failure_to_start "no display named"
expect_failure_to_start "no X server at $absent" DISPLAY=$absent
expect_failure_to_start "a Wayland session with neither server" \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=absent-wayland DISPLAY=$absent
expect_failure_to_start "the platform named but absent" QT_QPA_PLATFORM=xcb DISPLAY=$absent

((failures == 0)) || exit 1
echo "every case ended with status 1 and said why"
