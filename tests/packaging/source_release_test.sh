#!/usr/bin/env bash
# Makes the source release from a build tree, twice, and checks what it holds: one file,
# calculator-<version>.tar.gz, the same both times, with every member under calculator-<version>/
# and every member's time the release's, whatever the times of the checkout's files; of a git
# checkout exactly the files git tracks, so no build folder and no .git. The release is then
# unpacked, configured with a build folder inside it, and released again: of an unpacked source
# release, the sources without the build folders, the same archive byte for byte.
# Usage: source_release_test.sh SOURCE_DIR BUILD_DIR OUT_DIR (with CALC_VERSION and
# CALC_SOURCE_DATE_EPOCH, the release's time, in the environment)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

[[ -n ${CALC_VERSION-} ]] || fail_now "CALC_VERSION is not set"
[[ -n ${CALC_SOURCE_DATE_EPOCH-} ]] || fail_now "CALC_SOURCE_DATE_EPOCH is not set"
source_dir=$1 build_dir=$2 out=$3
rm -rf "$out"
mkdir -p "$out"

# make_release OUT [BUILD_DIR]: the release made from the build BUILD_DIR (by default the one
# given) into the folder OUT.
make_release() {
    cpack --config "${2:-$build_dir}/CPackSourceConfig.cmake" -B "$1" >"$1.log" 2>&1 ||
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

# The members whose time is not the release's, one a line.
python3 - "$tarball" "$CALC_SOURCE_DATE_EPOCH" <<'PYTHON' >"$out/times" ||
import sys, tarfile
with tarfile.open(sys.argv[1]) as release:
    for member in release.getmembers():
        if member.mtime != int(sys.argv[2]):
            print(member.name, member.mtime)
PYTHON
    fail_now "the source release cannot be read"
[[ ! -s $out/times ]] ||
    fail "$(wc -l <"$out/times") members have a time other than the release's" \
        "($CALC_SOURCE_DATE_EPOCH), such as: $(head -n 3 "$out/times" | paste -sd,)"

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

# The release unpacked, with a configured build folder inside, gives the same release again.
unpacked=$out/unpacked/calculator-$CALC_VERSION
mkdir -p "$unpacked"
tar -xzf "$tarball" -C "$out/unpacked"
is_git_checkout "$unpacked" && fail_now "the unpacked release is taken for a git checkout"
cmake -S "$unpacked" -B "$unpacked/build" -G Ninja >"$out/unpacked.log" 2>&1 ||
    { cat "$out/unpacked.log"; fail_now "the unpacked release does not configure"; }
make_release "$out/from-unpacked" "$unpacked/build"
again=$out/from-unpacked/${tarball##*/}
if ! cmp -s "$tarball" "$again"; then
    diff <(tar -tvzf "$tarball") <(tar -tvzf "$again") || true
    fail "the release made from the unpacked release differs from it (above)"
fi
end_checks
echo "${tarball##*/}: $(wc -l <<<"$files") files under $prefix, made again from itself unpacked"
