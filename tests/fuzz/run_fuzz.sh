#!/bin/sh
# Fuzzes the engine from a copy of the checked-in corpus, so the corpus in the source tree does
# not grow; what the run adds stays in WORK/corpus, findings go to WORK/findings.
#   run_fuzz.sh FUZZER CORPUS WORK SECONDS [libFuzzer options...]
# SECONDS 0 sets no time limit, for a run bounded by -runs=N instead: with a fixed seed, such a run
# tries the same inputs however busy the machine is, so what it finds is found again.
set -eu
fuzzer=$1
corpus=$2
work=$3
seconds=$4
shift 4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp "$corpus"/* "$work/corpus/"
exec "$fuzzer" -max_total_time="$seconds" -dict="$(dirname "$0")/keys.dict" \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$@" "$work/corpus"
