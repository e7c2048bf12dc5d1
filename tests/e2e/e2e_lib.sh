# shellcheck shell=bash
# Helpers for driving the calculator through a real X server (sourced by the end-to-end tests).
# Every wait is bounded: a step that never comes fails the test instead of hanging it.

readonly MAIN_TITLE_PATTERN='^Calculator v\. 1\.7$'
readonly WAIT_SECONDS=20

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the given command until it succeeds; fails after WAIT_SECONDS.
wait_until() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The shown windows of a process, one id a line.
shown_windows_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

# The shown main window of a process, if it has one.
main_window_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "$MAIN_TITLE_PATTERN" 2>/dev/null |
        head -n 1
}

has_main_window() { [[ -n $(main_window_of "$1") ]]; }

# A shown window of the process other than the given ones (space-separated); prints its id.
new_window_of() {
    local pid=$1 known=" $2 " window
    for window in $(shown_windows_of "$pid"); do
        if [[ $known != *" $window "* ]]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Starts a copy of the calculator in the background; its pid is left in $started.
start_copy() {
    "$CALCULATOR" &
    started=$!
    started_pids+=("$started")
}
started_pids=()
end_copies() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap end_copies EXIT

# Gives the window the keyboard focus (there is no window manager to do it) and types keys.
type_into() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 20 "$@"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard; }
