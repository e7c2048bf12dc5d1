#!/usr/bin/env bash
# Measures the calculator's CPU use while it sits idle with its status-line timer ticking: the
# user and system time (utime + stime of /proc/PID/stat) spent over a span, as a percentage of
# one core. Starts its own X display when none is set.
# Usage: bench/idle/idle_cpu.sh [PROGRAM] [SECONDS]   (defaults: build/app/calculator, 60)
set -euo pipefail

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=${1:-build/app/calculator}
seconds=${2:-60}
[[ -x $program ]] || { echo "no program at $program (build it first)" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# utime + stime in clock ticks; the fields after the parenthesised command name.
cpu_ticks() {
  local stat
  stat=$(<"/proc/$pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

timeout 60 xdotool search --sync --onlyvisible --name "$("$(dirname "$0")/../../scripts/window-title.sh" --pattern)" >/dev/null
sleep 2  # let start-up work finish before the span begins

start_ticks=$(cpu_ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_ns=$(date +%s%N)

hz=$(getconf CLK_TCK)
awk -v ticks=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) 'BEGIN {
  cpu = ticks / hz; wall = ns / 1e9
  printf "idle CPU: %.3f %% of one core (%.2f s of CPU in %.1f s)\n", 100 * cpu / wall, cpu, wall
}'
