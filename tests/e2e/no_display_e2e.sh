#!/usr/bin/env bash
# Started where no display can be opened, the calculator says so in its first line on standard
# error and ends with status 1, as a command that cannot do its work does, rather than aborting
# with a core dump. Qt's advice to reinstall the program follows only where the user named the
# platform, whose report then lists the plugins there are. On a display that opens but where Qt
# cannot start (here its xcb plugin does not load, as when a library it needs is missing), the
# first line says the display opens, and Qt's own lines on the cause follow.
# Usage: no_display_e2e.sh CALCULATOR XCB_PLUGIN (under with_xvfb.sh, whose display opens)
set -uo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
readonly CALCULATOR=$1 XCB_PLUGIN=$2
readonly OPEN_DISPLAY=${DISPLAY:?the display of with_xvfb.sh}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A display number that no server listens on here.
absent=:8191
while [[ -e /tmp/.X11-unix/X${absent#:} ]]; do absent=:$((${absent#:} + 1)); done

# Runs the calculator with the given environment changes and arguments (after "--") and checks
# how it ends: the first line it writes, and whether Qt's report follows.
expect_failure_to_start() {
    local case=$1 line=$2 qt_report=$3 status
    shift 3
    local environment=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${environment[@]}" \
        XDG_RUNTIME_DIR="$work" timeout 60 "$CALCULATOR" "$@" 2>"$work/stderr" >/dev/null </dev/null
    status=$?
    if ((status != 1)); then
        fail "$case: ended with status $status, not 1"
    elif [[ $(head -n 1 "$work/stderr") != "$line" ]]; then
        fail "$case: did not begin with \"$line\""
    elif [[ $qt_report == with ]] && ! grep -q "Available platform plugins" "$work/stderr"; then
        fail "$case: left out Qt's report on the platform named"
    elif [[ $qt_report == with-cause ]] &&
        ! grep -q 'Could not load the Qt platform plugin "xcb"' "$work/stderr"; then
        fail "$case: left out Qt's line on the plugin that did not load"
    elif [[ $qt_report == without && $(wc -l <"$work/stderr") -ne 1 ]]; then
        fail "$case: said more than the one line"
    fi
    sed "s/^/    $case: /" "$work/stderr"
}

expect_failure_to_start "no display named" \
    "calculator: cannot open display (DISPLAY is not set)" without --
expect_failure_to_start "no X server at $absent" \
    "calculator: cannot open display $absent" without DISPLAY=$absent --
expect_failure_to_start "a Wayland session with neither server" \
    "calculator: cannot open display $absent, nor the Wayland display absent-wayland" without \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=absent-wayland DISPLAY=$absent --
expect_failure_to_start "the display named on the command line" \
    "calculator: cannot open display $absent" without DISPLAY=:0 -- -display "$absent"
expect_failure_to_start "the platform named but absent" \
    "calculator: cannot open display $absent" with QT_QPA_PLATFORM=xcb DISPLAY=$absent --
expect_failure_to_start "the platform named on the command line" \
    "calculator: cannot open display $absent" with DISPLAY=$absent -- -platform xcb

# Qt's xcb plugin with a library it needs renamed to one that does not exist; found first, through
# QT_PLUGIN_PATH, it fails to load.
mkdir -p "$work/plugins/platforms"
python3 - "$XCB_PLUGIN" "$work/plugins/platforms/libqxcb.so" <<'PYTHON' ||
import sys
plugin = open(sys.argv[1], "rb").read()
needed = b"libQt6XcbQpa.so.6"
if needed not in plugin:
    sys.exit(f"{sys.argv[1]} does not name {needed}")
open(sys.argv[2], "wb").write(plugin.replace(needed, b"libQt6XcbQpX.so.6"))
PYTHON
    fail_now "could not make the broken plugin"
expect_failure_to_start "a display that opens, with a broken xcb plugin" \
    "calculator: cannot start on display $OPEN_DISPLAY, although it opens" with-cause \
    DISPLAY="$OPEN_DISPLAY" QT_PLUGIN_PATH="$work/plugins" --

end_checks
echo "every case ended with status 1 and said so in its first line"
