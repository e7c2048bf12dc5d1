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

runs=7
idle=60
while getopts "r:i:" option; do
    case $option in
        r) runs=$OPTARG ;;
        i) idle=$OPTARG ;;
        *) sed -n '2,9p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build=$(cd "${1:-$repo/build}" && pwd)

calculator=$build/app/calculator
floor=$build/bench/window/window_floor
probe=$build/bench/window/window_startup_probe
for program in "$calculator" "$floor" "$probe"; do
    [[ -x $program ]] || { echo "missing $program: build it first" >&2; exit 1; }
done

# Runs itself again on a private X server, so that no desktop disturbs the figures.
if [[ -z ${STARTUP_ON_XVFB:-} ]]; then
    STARTUP_ON_XVFB=1 exec "$repo/tests/instance/with_xvfb.sh" "$0" -r "$runs" -i "$idle" "$build"
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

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
