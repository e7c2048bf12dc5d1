#!/usr/bin/env bash
# Runs a test command on a D-Bus session bus of its own, which ends with the command. Without one,
# a program that looks for the session bus on an X display may start a bus of its own (D-Bus
# autolaunch) that outlives the test. Every process of the test carries the mark of the test run
# in its environment, by which no_process_left.sh finds what is left once every test has run.
set -euo pipefail
# The test runner's process: one mark for all the tests of one run.
export CALC_TEST_RUN=${CALC_TEST_RUN:-$PPID}
exec dbus-run-session -- "$@"
