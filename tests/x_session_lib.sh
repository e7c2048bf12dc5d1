# shellcheck shell=bash
# Helpers for driving the calculator through a real X server, sourced by the end-to-end tests and
# the benchmarks. Every wait is bounded: a step that never comes fails instead of hanging.
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"

# The program's window title follows the project's version: CTest passes it, and a script run by
# hand sets it first (CALC_WINDOW_TITLE=$(scripts/window-title.sh)).
[[ -n ${CALC_WINDOW_TITLE-} ]] || fail_now "CALC_WINDOW_TITLE, the program window's title, is not set"
MAIN_TITLE_PATTERN=$("$(dirname "${BASH_SOURCE[0]}")/../scripts/window-title.sh" --pattern "$CALC_WINDOW_TITLE")
readonly MAIN_TITLE_PATTERN
# How long wait_until polls a condition, and how often; a script may set others after sourcing.
WAIT_SECONDS=20
POLL_SECONDS=0.05


# Runs the given command until it succeeds; fails after WAIT_SECONDS.
wait_until() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep "$POLL_SECONDS"
    done
}

# What the script starts ends with it: the copies of the calculator first, then the helpers (a
# window manager, a notification area).
started_pids=()
helper_pids=()
end_processes() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
end_copies() {
    end_processes "${started_pids[@]}"
    started_pids=()
}
end_all() {
    end_copies
    end_processes "${helper_pids[@]}"
}
trap end_all EXIT

# Starts a copy of the calculator in the background; its pid is left in $started.
start_copy() {
    "$CALCULATOR" &
    started=$!
    started_pids+=("$started")
}
# Starts a helper program in the background.
start_helper() {
    "$@" &
    helper_pids+=("$!")
}

process_running() { kill -0 "$1" 2>/dev/null; }
process_ended() { ! process_running "$1"; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Starts openbox, a window manager that frames and activates windows, and waits until it runs.
start_window_manager() {
    start_helper openbox --config-file /dev/null >/dev/null 2>&1
    wait_until wm_running
}

# The shown windows of a process, one id a line.
shown_windows_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}
# A menu of the process is open: one of its shown windows other than MAIN, wider than an icon.
# The menu's geometry is left in X, Y, WIDTH and HEIGHT. Usage: menu_shown PID MAIN
menu_shown() {
    local id
    for id in $(shown_windows_of "$1"); do
        [[ $id == "$2" ]] && continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        ((WIDTH > 64)) && return 0
    done
    return 1
}

# The shown main window of a process (of any process when none is given), if there is one.
main_window_of() {
    xdotool search --all --onlyvisible ${1:+--pid "$1"} --name "$MAIN_TITLE_PATTERN" 2>/dev/null |
        head -n 1
}

has_main_window() { [[ -n $(main_window_of "${1:-}") ]]; }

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

# Waits for the start-up question of a starting copy: a shown window of it other than the
# `known` ones (space-separated), while it shows no main window. Leaves the question's window in
# $question.
# shellcheck disable=SC2034  # question is read by the scripts that answer it
await_question() {
    local pid=$1 known=${2:-}
    question=
    if ! wait_until new_window_of "$pid" "$known" >/dev/null; then
        fail "copy $pid asked nothing"
        return 1
    fi
    if has_main_window "$pid"; then
        fail "copy $pid showed its window before the answer"
        return 1
    fi
    question=$(new_window_of "$pid" "$known")
}

# The first shown window that `xdotool search` finds with the given options; waits a minute at
# most for one.
await_window() { timeout 60 xdotool search --sync --onlyvisible "$@" | head -n 1; }
await_main_window() { await_window --name "$MAIN_TITLE_PATTERN"; }

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }

# The program's icon: a small shown window of the process inside the notification area. Leaves
# the icon's middle in icon_x and icon_y.
# shellcheck disable=SC2034  # icon_x and icon_y are read by the scripts that click the icon
find_icon() {
    local id
    for id in $(shown_windows_of "$1"); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if ((WIDTH <= 64 && HEIGHT <= 64 && WIDTH > 1)); then
            icon_x=$((X + WIDTH / 2))
            icon_y=$((Y + HEIGHT / 2))
            return 0
        fi
    done
    return 1
}

# Gives the window the keyboard focus (there is no window manager to do it) and types keys.
type_into() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    xdotool key --delay 20 "$@"
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard; }
clipboard_differs_from() { [[ $(clipboard) != "$1" ]]; }

# Types `keys` into $window after Esc and then Ctrl+C; the clipboard must then hold `expected`.
# Until then it holds `before` (a sentinel text unless given): once it has changed, every key typed
# has been handled. A failure names the keys after $copy_context, when the script sets one.
copy_context=
check_copy() {
    local expected=$1 keys=$2 before=${3:-"clipboard before the copy"}
    local named="${copy_context:+$copy_context }[$keys]"
    set_clipboard "$before"
    # shellcheck disable=SC2086  # the keys are separate words on purpose
    type_into "$window" Escape $keys ctrl+c
    if ! wait_until clipboard_differs_from "$before"; then
        fail "$named: nothing was copied"
    elif [[ $(clipboard) != "$expected" ]]; then
        fail "$named: copied \"$(clipboard)\", expected \"$expected\""
    fi
}

# Stops the session's bus daemon $1, starts a copy with the command $2 (which leaves the copy's pid
# in $started), waits until `$3 PID` tells that its window shows, and checks that it showed within
# $4 ms of the start.
start_with_bus_stopped() {
    local started_at shown_ms
    kill -STOP "$1"
    started_at=$(date +%s%N)
    "$2"
    wait_until "$3" "$started" ||
        fail_now "no window within $WAIT_SECONDS s with the bus daemon stopped"
    shown_ms=$((($(date +%s%N) - started_at) / 1000000))
    echo "the window showed after $shown_ms ms with the bus daemon stopped"
    ((shown_ms <= $4)) ||
        fail "the window took $shown_ms ms to show with the bus daemon stopped (at most $4 ms)"
}
