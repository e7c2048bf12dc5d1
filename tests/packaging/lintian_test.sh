#!/usr/bin/env bash
# Makes the Debian package from a build tree and runs Debian's package checker on it: no error and
# no warning may remain. The informational tags are shown too; of a hardened build's package, no
# tag about hardening may remain either. Usage: lintian_test.sh BUILD_DIR [hardened]
set -euo pipefail

build_dir=$1 hardened=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack could not make the package" >&2; exit 1; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: expected one .deb: ${debs[*]}" >&2; exit 1; }

echo "lintian ${debs[0]##*/}:"
# Lintian warns that it runs as root, which the test command does; that is not about the package.
status=0
lintian --fail-on error,warning --display-level ">=info" --tag-display-limit 0 "${debs[0]}" \
  >"$work/lintian.txt" 2> >(grep -v "running with root privileges is not recommended" >&2) ||
  status=$?
cat "$work/lintian.txt"
((status == 0)) || { echo "FAIL: lintian reported errors or warnings" >&2; exit 1; }
if [[ $hardened == hardened ]] && grep -q ': hardening-' "$work/lintian.txt"; then
  echo "FAIL: the program of a hardened build lacks some of the hardening" >&2
  exit 1
fi
