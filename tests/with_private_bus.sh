#!/usr/bin/env bash
# Runs a test command on a D-Bus session bus of its own, which ends with the command. Without one,
# a program that looks for the session bus on an X display may start a bus of its own (D-Bus
# autolaunch) that outlives the test.
set -euo pipefail
exec dbus-run-session -- "$@"
