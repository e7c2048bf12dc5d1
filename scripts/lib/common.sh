# shellcheck shell=bash
# Helpers shared by the project's scripts, its test scripts and its benchmarks. A script sources
# it by its path relative to the script itself:
#   source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"

failures=0
# A failed check: reported and counted, and the script goes on with the next one.
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# A failed check that the rest of the script cannot do without.
fail_now() {
    fail "$@"
    exit 1
}
# The end of a script of checks: status 1 when any of them failed.
end_checks() {
    ((failures == 0)) || exit 1
}

# Milliseconds since the epoch, for the times that checks report.
now_ms() { date +%s%3N; }

# $1 digits, 1234567890 over and over: a long text that reads as a number.
digits() { yes 1234567890 | tr -d '\n' | head -c "$1" || true; }
# A fraction of $1 characters: "0." and digits.
fraction() {
    printf '0.'
    digits $(($1 - 2))
}

# is_git_checkout DIR: DIR is the top of a git checkout, rather than a source release unpacked
# (perhaps inside another checkout).
is_git_checkout() {
    local top
    top=$(git -C "$1" rev-parse --show-toplevel 2>/dev/null) &&
        [[ $(realpath "$top") == "$(realpath "$1")" ]]
}
