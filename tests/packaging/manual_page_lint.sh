#!/usr/bin/env bash
# Checks the manual page with both formatters' strictest warnings, groff's at the width of a
# terminal and mandoc's lint, and shows the installed, compressed page through man with groff's
# warnings on. Any message fails. Usage: manual_page_lint.sh PAGE.1 INSTALLED_PAGE.1.gz
set -euo pipefail

page=$1
installed=$2
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
report() {
  if [[ -s $work/messages ]]; then
    echo "$1 says:" >&2
    cat "$work/messages" >&2
    status=1
  fi
}

groff -t -man -Tutf8 -ww -z "$page" >"$work/messages" 2>&1 || echo "(exit status $?)" >>"$work/messages"
report groff
mandoc -Tlint "$page" >"$work/messages" 2>&1 || echo "(exit status $?)" >>"$work/messages"
report mandoc
MANWIDTH=80 man --warnings=w -l "$installed" >"$work/shown" 2>"$work/messages" ||
  echo "(exit status $?)" >>"$work/messages"
report man
grep -q "^KEYBOARD" "$work/shown" || { echo "man showed no KEYBOARD section" >&2; status=1; }
exit "$status"
