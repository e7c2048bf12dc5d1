#!/usr/bin/env bash
# Runs a test command with the mark of the test run in its environment, which every process it
# starts inherits, whatever starts it (a private display, a bus, a compositor, the test itself):
# no_process_left.sh finds by it what is left once every test has run. CTest starts this script
# for every test declared PROCESSES.
set -euo pipefail
# The test runner's process: one mark for all the tests of one run.
export CALC_TEST_RUN=${CALC_TEST_RUN:-$PPID}
exec "$@"
