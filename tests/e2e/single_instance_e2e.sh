#!/usr/bin/env bash
# Starts copies of the calculator side by side and answers their start-up question with real key
# events. Every window mapped meanwhile is watched, so that a copy that ends after No is known to
# have shown nothing but its question, however briefly.
# Usage: single_instance_e2e.sh CALCULATOR MAP_WATCH (under an X server).
set -uo pipefail
readonly CALCULATOR=$1 MAP_WATCH=$2
# shellcheck source=tests/x_session_lib.sh
source "$(dirname "$0")/../x_session_lib.sh"

coproc MAPS { "$MAP_WATCH"; }
helper_pids+=("$MAPS_PID")
if ! read -r -t "$WAIT_SECONDS" -u "${MAPS[0]}" line || [[ $line != ready ]]; then
    fail_now "the map watch did not start"
fi
# The windows mapped so far, one "WINDOW CLIENT" a line; CLIENT is the same for every window of
# one program.
mapped=()
read_maps() {
    echo >&"${MAPS[1]}"
    while read -r -t "$WAIT_SECONDS" -u "${MAPS[0]}" line; do
        [[ $line == synced ]] && return 0
        mapped+=("${line#mapped }")
    done
    fail_now "the map watch did not answer"
}
client_of() {
    local entry
    for entry in "${mapped[@]}"; do
        [[ ${entry% *} == "$1" ]] && echo "${entry#* }" && return 0
    done
    return 1
}

# Answers the question shown in `window`: n for No, Return for the default, Yes.
answer() { type_into "$1" "$2"; }

# A copy that was answered No ends with status 0, and of its windows only its questions (the
# given ids, space-separated) were ever mapped.
expect_ended_without_window() {
    local pid=$1 questions=" $2 "
    if ! wait_until process_ended "$pid"; then
        fail "copy $pid went on after No"
        return
    fi
    wait "$pid"
    local status=$?
    ((status == 0)) || fail "copy $pid ended with status $status after No"
    read_maps
    local client entry
    client=$(client_of "${2%% *}") || fail_now "the map watch did not see the question of copy $pid"
    for entry in "${mapped[@]}"; do
        if [[ ${entry#* } == "$client" && $questions != *" ${entry% *} "* ]]; then
            fail "copy $pid showed window ${entry% *} besides its question"
        fi
    done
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
    expect_ended_without_window "$refused" "$question"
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
    first_question=$question
    answer "$question" Return
    if await_question "$third" "$question"; then
        answer "$question" n
        expect_ended_without_window "$third" "$first_question $question"
    fi
fi

process_ended "$first" && fail "the first copy ended"
process_ended "$second" && fail "the second copy ended"
end_checks
echo "all single-instance checks passed"
