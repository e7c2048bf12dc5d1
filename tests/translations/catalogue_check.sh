#!/usr/bin/env bash
# Checks that every shipped catalogue is complete for the window's present sources: lupdate brings
# a copy of each .ts file up to date (a new text comes in unfinished, a text gone from the
# sources is marked vanished), and lrelease must then report every text finished.
# Usage: catalogue_check.sh LUPDATE LRELEASE SOURCE_LIST TS_FILE... (SOURCE_LIST: one file a line)
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3
shift 3
(($# > 0)) || { echo "FAIL: no catalogue given" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  [[ -f $ts ]] || { echo "FAIL: $name is missing" >&2; status=1; continue; }
  cp "$ts" "$work/$name"
  "$lupdate" -locations none -no-ui-lines "@$sources" -ts "$work/$name" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; echo "FAIL: lupdate failed on $name" >&2; status=1; continue; }
  for kind in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$kind\"" "$work/$name" || true)
    if ((count > 0)); then
      echo "FAIL: $name has $count $kind text(s):" >&2
      grep -B2 "type=\"$kind\"" "$work/$name" | grep "<source>" >&2 || true
      status=1
    fi
  done
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
    grep -q 'Ignored' <<<"$report"; then
    echo "FAIL: lrelease on $name: $report" >&2
    status=1
  fi
done
((status == 0)) && echo "every catalogue is complete: $*"
exit "$status"
