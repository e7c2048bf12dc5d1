#!/usr/bin/env bash
# Start-up time, resident memory and idle CPU of the calculator beside the floor, the smallest Qt
# Widgets program that shows a window of the same size; both run on a private Xvfb server.
# Prints the medians of the runs and the calculator's ratios to the floor.
#
# Usage: bench/window/startup.sh [-r RUNS] [-i IDLE_SECONDS] [BUILD_DIR]
#   RUNS          starts of each program (default 7)
#   IDLE_SECONDS  how long each started program is left alone for the CPU figure (default 60)
#   BUILD_DIR     the build folder with the calculator and the bench targets (default build)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/bench_lib.sh
source "$repo/bench/bench_lib.sh"

runs=7
idle=60
read_options 2,9 r=runs i=idle -- "$@"
calculator=$build/app/calculator
floor=$build/bench/window/window_floor
probe=$build/bench/window/window_startup_probe
require_built "$calculator" "$floor" "$probe"
run_on_private_x_server

declare -A results
for ((run = 1; run <= runs; run++)); do
    for name in calculator floor; do
        program=$calculator
        [[ $name == floor ]] && program=$floor
        line=$("$probe" "$idle" "$program" 2>/dev/null)
        echo "run $run $name: $line" >&2
        results[$name]+="$line"$'\n'
    done
done

echo
echo "medians of $runs runs, idle CPU over $idle s"
printf '%-22s %12s %12s %8s %8s\n' "" calculator floor ratio goal
for metric in startup_ms rss_kb idle_cpu_ms; do
    calc=$(field "$metric" <<<"${results[calculator]}" | median)
    base=$(field "$metric" <<<"${results[floor]}" | median)
    case $metric in
        startup_ms) label="start-up to map (ms)"; goal="1.30" ;;
        rss_kb) label="resident memory (kB)"; goal="1.15" ;;
        idle_cpu_ms) label="idle CPU (ms)"; goal="-" ;;
    esac
    ratio=$(awk -v a="$calc" -v b="$base" 'BEGIN { print (b > 0) ? sprintf("%.2f", a / b) : "-" }')
    printf '%-22s %12s %12s %8s %8s\n' "$label" "$calc" "$base" "$ratio" "$goal"
done
