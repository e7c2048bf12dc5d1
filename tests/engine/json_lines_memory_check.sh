#!/usr/bin/env bash
# calc-keys --jsonl under a memory limit: a line whose third key puts 16 MiB on the clipboard
# cannot be answered in 180 MB (each answer repeats the clipboard), while the first two answers
# and the line after it fit. The tool writes the answers it has, ends the line with an error of its
# own and goes on with the next line. Usage: json_lines_memory_check.sh CALC_KEYS
set -euo pipefail
readonly TOOL=$1
readonly LIMIT_KB=180000
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

{
    printf '["1","+","clip:'
    digits $((16 * 1024 * 1024))
    printf '","Ins","Copy"]\n'
    printf '["1","+","2","="]\n'
} >"$workdir/input"
printf '["1","+"]\n["1","+","2","="]\n' >"$workdir/small"

"$TOOL" --jsonl <"$workdir/small" >"$workdir/expected"
status=0
(ulimit -v "$LIMIT_KB" && exec "$TOOL" --jsonl) <"$workdir/input" >"$workdir/answer" || status=$?

((status == 0)) || fail_now "calc-keys --jsonl exited with $status"
[[ $(wc -l <"$workdir/answer") == 2 ]] || fail_now "expected two answers, got $(wc -l <"$workdir/answer")"

# The first line: the answers to its first two keys, then the error, as one JSON array.
first=$(sed -n 1p "$workdir/answer")
two_keys=$(sed -n 1p "$workdir/expected")
error='{"error":"key 3: out of memory; the rest of the line is not replayed"}'
[[ $first == "${two_keys%]},$error]" ]] ||
    fail_now "first line: expected the two answers and the error, got: ${first:0:300}"
# The next line is answered as without the limit.
[[ $(sed -n 2p "$workdir/answer") == "$(sed -n 2p "$workdir/expected")" ]] ||
    fail_now "second line differs: $(sed -n 2p "$workdir/answer" | head -c 300)"
echo "the line that ran out of memory got its error; the next line was answered"
