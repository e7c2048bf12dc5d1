# shellcheck shell=bash
# Steps the benchmark scripts share: their options and build folder, the check that what they run
# is built, the run on a private X server, and the figures they print. Sourced once $repo, the
# repository's folder, is set.

# Reads the script's options: each LETTER=VARIABLE before `--` names the variable an option's
# value goes to; any other option prints the script's header lines FIRST,LAST as usage. The
# argument after the options, the build folder (default build), goes to $build as an absolute path.
# shellcheck disable=SC2034  # $build is the script's
read_options() {
    local usage_lines=$1 letters='' option
    local -A variables=()
    shift
    while [[ $1 != -- ]]; do
        variables[${1%%=*}]=${1#*=}
        letters+=${1%%=*}:
        shift
    done
    shift
    bench_arguments=("$@")
    local OPTIND=1
    while getopts "$letters" option; do
        if [[ -z ${variables[$option]:-} ]]; then
            sed -n "${usage_lines}p" "$0" >&2
            exit 2
        fi
        printf -v "${variables[$option]}" '%s' "$OPTARG"
    done
    shift $((OPTIND - 1))
    build=$(cd "${1:-$repo/build}" && pwd)
}

# Exits unless every given program is built.
require_built() {
    local program
    for program in "$@"; do
        [[ -x $program ]] || { echo "missing $program: build it first" >&2; exit 1; }
    done
}

# Runs the script again with its arguments on a private X server, so that no desktop disturbs the
# figures; returns once the script runs there.
run_on_private_x_server() {
    if [[ -z ${BENCH_ON_XVFB:-} ]]; then
        BENCH_ON_XVFB=1 exec "$repo/tests/with_xvfb.sh" "$0" "${bench_arguments[@]}"
    fi
}

# The value of the field `name=value` in each line read.
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
# The median of the figures read, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# A process's resident memory (VmRSS) in MiB.
resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
