#!/usr/bin/env bash
# Builds and packages the calculator twice with the README's steps, in two fresh copies of the
# sources at two different folders, one after the other, and compares the two packages byte for
# byte. The copies are clones of the current commit; in a tree that is no git checkout (an
# unpacked source release), they are unpacked from the source release that BUILD_DIR makes.
# The first build may take its objects from the compiler cache (scripts/compiler-cache.sh): inside
# the tree, it finds those of the test command's release build. The second one, outside the tree,
# compiles everything itself (a cache that ignores the folders would hide the very differences
# looked for), under another umask and time zone, so that a time, a folder name or a permission
# that reaches the package makes the two differ.
# Usage: scripts/check-reproducible-package.sh [BUILD_DIR] (a configured build of this tree, by
# default build; the work is done in a folder inside it)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/readme.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/readme.sh"

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
work=$build_dir/reproducible-check
rm -rf "$work"
mkdir -p "$work"
# The second copy's folder: elsewhere, and of another length.
outside=$(mktemp -d)
trap 'rm -rf "$work" "$outside"' EXIT

steps=$(readme_package_steps "$source_dir/README.md")
[[ $steps == *cpack* ]] || fail_now "the README's install block makes no package: $steps"

if is_git_checkout "$source_dir"; then
    commit=$(git -C "$source_dir" rev-parse HEAD)
    echo "sources: clones of commit $commit"
    copy_sources() { git clone --quiet "$source_dir" "$1"; }
else
    cpack --config "$build_dir/CPackSourceConfig.cmake" -B "$work/release" \
        >"$work/release.log" 2>&1 ||
        { cat "$work/release.log"; fail_now "cpack could not make the source release"; }
    tarball=$(echo "$work"/release/*.tar.gz)
    [[ -f $tarball ]] || fail_now "no source release in $work/release"
    echo "sources: ${tarball##*/} (this tree is no git checkout)"
    copy_sources() {
        mkdir -p "$1"
        tar -xzf "$tarball" -C "$1" --strip-components=1
    }
fi

# build_package DIR UMASK [ENV...]: copies the sources to DIR, runs the README's steps there
# under UMASK with the environment ENV, and prints the package file.
build_package() {
    local dir=$1 mask=$2
    shift 2
    copy_sources "$dir"
    local started=$SECONDS
    (cd "$dir" && umask "$mask" && env "$@" bash -euo pipefail -c "$steps") >"$dir.log" 2>&1 ||
        { tail -n 40 "$dir.log" >&2; fail_now "the README's steps failed in $dir"; }
    echo "built and packaged in $dir in $((SECONDS - started)) s" >&2
    local debs=("$dir"/build/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail_now "no package in $dir/build: ${debs[*]}"
    echo "${debs[0]}"
}

first=$(build_package "$work/first/calculator" 0022)
second=$(build_package "$outside/another/folder/for/the/calculator" 0002 \
    -u CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DISABLE=1 TZ=XYZ-14)

first_sum=$(sha256sum <"$first" | cut -d' ' -f1)
second_sum=$(sha256sum <"$second" | cut -d' ' -f1)
echo "SHA-256 ${first_sum}  $first"
echo "SHA-256 ${second_sum}  $second"
if [[ $first_sum != "$second_sum" ]]; then
    # Where they differ: the members' names, modes, owners and times, then the files' contents.
    diff <(dpkg-deb --info "$first") <(dpkg-deb --info "$second") || true
    diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
    for deb in "$first" "$second"; do dpkg-deb -x "$deb" "$deb.tree"; done
    diff -r "$first.tree" "$second.tree" || true
    fail_now "the two builds made different packages"
fi
echo "both builds made the same package, ${first##*/}"
