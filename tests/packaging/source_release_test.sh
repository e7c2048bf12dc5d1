#!/usr/bin/env bash
# Makes the source release from a build tree, twice, and checks what it holds: one file,
# calculator-<version>.tar.gz, the same both times, with every member under calculator-<version>/;
# of a git checkout exactly the files git tracks, so no build folder and no .git; of an unpacked
# source release, the sources without the build folders.
# Usage: source_release_test.sh SOURCE_DIR BUILD_DIR OUT_DIR
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

[[ -n ${CALC_VERSION-} ]] || fail_now "CALC_VERSION is not set"
source_dir=$1 build_dir=$2 out=$3
rm -rf "$out"
mkdir -p "$out"

make_release() {
    cpack --config "$build_dir/CPackSourceConfig.cmake" -B "$1" >"$1.log" 2>&1 ||
        { cat "$1.log"; fail_now "cpack could not make the source release"; }
    local made=("$1"/*.tar.gz)
    [[ ${#made[@]} -eq 1 && ${made[0]##*/} == "calculator-$CALC_VERSION.tar.gz" ]] ||
        fail_now "expected calculator-$CALC_VERSION.tar.gz, cpack made: ${made[*]##*/}"
}
make_release "$out/first"
make_release "$out/second"
tarball=$out/first/calculator-$CALC_VERSION.tar.gz
cmp -s "$tarball" "$out/second/${tarball##*/}" ||
    fail "the source release differs from one run to the next"

prefix=calculator-$CALC_VERSION/
members=$(tar -tzf "$tarball")
outside=$(grep -v "^$prefix" <<<"$members" || true)
[[ -z $outside ]] || fail "members outside $prefix: $outside"
# The files, without the folders' own entries.
files=$(grep -v '/$' <<<"$members" | sed "s|^$prefix||" | LC_ALL=C sort)
grep -qx "CMakeLists.txt" <<<"$files" || fail "the release has no CMakeLists.txt at its top"
if grep -E '(^|/)(\.git|CMakeCache\.txt)(/|$)' <<<"$files"; then
    fail "the release holds a .git or a build folder (above)"
fi
if is_git_checkout "$source_dir"; then
    tracked=$(git -C "$source_dir" ls-files | LC_ALL=C sort)
    diff <(echo "$tracked") <(echo "$files") ||
        fail "the release's files are not the tracked ones (< tracked only, > packed only)"
fi
end_checks
echo "${tarball##*/}: $(wc -l <<<"$files") files under $prefix"
