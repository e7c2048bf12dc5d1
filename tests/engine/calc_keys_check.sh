#!/usr/bin/env bash
# calc-keys as a person runs it, one case of the table below: its exit status, what it prints and
# what it says on standard error, each compared whole, so that a tool that fails to load (127),
# crashes or writes an error among the display lines fails the case.
# Usage: calc_keys_check.sh CALC_KEYS CASE
set -uo pipefail
readonly TOOL=$1 CASE=$2
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

# Each case: the key tokens, then the status, standard output and standard error expected.
case $CASE in
    readable_lines)
        tokens=(1 2 + 3 "=")
        status=0
        stdout='1        |                    1| lime
2        |                   12| lime
+        |                   12| green
3        |                    3| lime
=        |                   15| lime'
        stderr=
        ;;
    error_text)
        tokens=(- 4 Sqrt)
        status=0
        stdout='-        |                    -| lime
4        |                   -4| lime
Sqrt     |                   -4| lime  error: Invalid floating point operation.'
        stderr=
        ;;
    unknown_token)
        tokens=(1 Frobnicate)
        status=2
        stdout=
        stderr='calc-keys: unknown key token: Frobnicate'
        ;;
    tape)
        tokens=(--tape 2 + 3 x 4 "=" 1 / 0 "=")
        status=0
        stdout='2 + 3 = 5
5 × 4 = 20

1 / 0: Floating point division by zero.'
        stderr=
        ;;
    *) fail_now "no case $CASE" ;;
esac

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
"$TOOL" "${tokens[@]}" >"$workdir/out" 2>"$workdir/err"
got=$?
((got == status)) || fail "calc-keys ${tokens[*]}: exit status $got, expected $status"
[[ $(<"$workdir/out") == "$stdout" ]] ||
    fail "calc-keys ${tokens[*]} printed:"$'\n'"$(<"$workdir/out")"$'\n'"expected:"$'\n'"$stdout"
[[ $(<"$workdir/err") == "$stderr" ]] ||
    fail "calc-keys ${tokens[*]} said on standard error: \"$(<"$workdir/err")\", expected \"$stderr\""
end_checks
echo "calc-keys ${tokens[*]}: status, output and messages as expected"
