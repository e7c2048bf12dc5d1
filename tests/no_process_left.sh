#!/usr/bin/env bash
# Runs after every other test of a run and fails when a process that a test started is still
# there: any process that carries the run's mark (see with_run_mark.sh). Such processes are
# listed and ended, so that they do not outlive the run either.
set -uo pipefail
# The run's mark: the test runner's process, as with_run_mark.sh takes it. This script and
# what it starts must not carry the mark themselves.
if [[ -v CALC_TEST_RUN ]]; then exec env -u CALC_TEST_RUN "$0" "$CALC_TEST_RUN"; fi
readonly mark="CALC_TEST_RUN=${1:-$PPID}"

# The marked processes, but not those that have ended and wait only to be reaped.
marked_processes() {
    local environment pid
    grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | while read -r environment; do
        pid=${environment#/proc/}
        pid=${pid%/environ}
        [[ $(ps -o stat= -p "$pid" 2>/dev/null) == [^Z]* ]] && echo "$pid"
    done
}

# Processes that are ending as the last tests finish get a moment.
deadline=$((SECONDS + 5))
left=$(marked_processes)
while [[ -n $left ]] && ((SECONDS < deadline)); do
    sleep 0.2
    left=$(marked_processes)
done
if [[ -n $left ]]; then
    echo "FAIL: processes of the tests are still running:" >&2
    # shellcheck disable=SC2086  # one pid a word
    ps -o pid,ppid,etime,args -p "$(echo $left | tr ' ' ',')" >&2
    for pid in $left; do kill "$pid" 2>/dev/null || true; done
    exit 1
fi
echo "no process of the tests is left"
