#!/usr/bin/env bash
# Starts copies of the calculator side by side and answers their start-up question with real key
# events. Usage: single_instance_e2e.sh CALCULATOR (under an X server).
set -uo pipefail
readonly CALCULATOR=$1
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

# Answers the question shown in `window`: n for No, Return for the default, Yes.
answer() { type_into "$1" "$2"; }

expect_ended_without_window() {
    local pid=$1
    if ! wait_until process_ended "$pid"; then
        fail "copy $pid went on after No"
        return
    fi
    wait "$pid"
    local status=$?
    ((status == 0)) || fail "copy $pid ended with status $status after No"
}

# With no other copy running the window opens at once.
start_copy
first=$started
wait_until has_main_window "$first" || fail "the first copy never showed its window"
[[ $(shown_windows_of "$first" | wc -l) -eq 1 ]] || fail "the first copy showed more than its window"

# With one copy running, No ends the new copy before any window of it is shown.
start_copy
refused=$started
if await_question "$refused"; then
    answer "$question" n
    expect_ended_without_window "$refused"
fi

# Yes, the default answer, starts it.
start_copy
second=$started
if await_question "$second"; then
    answer "$question" Return
    wait_until has_main_window "$second" || fail "the second copy did not start after Yes"
fi

# With two copies running the question comes twice, and a No at the second still ends the copy.
start_copy
third=$started
if await_question "$third"; then
    answer "$question" Return
    if await_question "$third" "$question"; then
        answer "$question" n
        expect_ended_without_window "$third"
    fi
fi

process_ended "$first" && fail "the first copy ended"
process_ended "$second" && fail "the second copy ended"
end_checks
echo "all single-instance checks passed"
