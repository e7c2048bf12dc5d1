#!/usr/bin/env bash
# Makes the Debian package from a build tree into a folder of its own, which the package tests
# share: one package per build. Usage: make_package.sh BUILD_DIR OUT_DIR
set -euo pipefail

build_dir=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; echo "FAIL: cpack could not make the package" >&2; exit 1; }
debs=("$out"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] ||
  { echo "FAIL: expected one .deb, found: ${debs[*]}" >&2; exit 1; }
echo "made ${debs[0]##*/}"
