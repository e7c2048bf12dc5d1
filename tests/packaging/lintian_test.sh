#!/usr/bin/env bash
# Runs Debian's package checker on the package: no error and no warning may remain. The
# informational tags are shown too; of a hardened build's package, no tag about hardening may
# remain either. Usage: lintian_test.sh PACKAGE_DIR [hardened] (the folder that make_package.sh
# made)
set -euo pipefail

deb=$(echo "$1"/*.deb) hardened=${2:-}
[[ -f $deb ]] || { echo "FAIL: no package in $1" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "lintian ${deb##*/}:"
# Lintian warns that it runs as root, which the test command does; that is not about the package.
status=0
lintian --fail-on error,warning --display-level ">=info" --tag-display-limit 0 "$deb" \
  >"$work/lintian.txt" 2> >(grep -v "running with root privileges is not recommended" >&2) ||
  status=$?
cat "$work/lintian.txt"
((status == 0)) || { echo "FAIL: lintian reported errors or warnings" >&2; exit 1; }
if [[ $hardened == hardened ]] && grep -q ': hardening-' "$work/lintian.txt"; then
  echo "FAIL: the program of a hardened build lacks some of the hardening" >&2
  exit 1
fi
