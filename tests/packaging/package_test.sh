#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, checks what it holds and starts the installed
# program, whose window must appear. Needs an X display (run it under tests/with_xvfb.sh).
# Usage: package_test.sh PACKAGE_DIR (the folder that make_package.sh made)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

# CTest passes what the build names: the release, the window's title, the application id, the
# sizes of the icon's pictures and the package's time.
for fact in CALC_VERSION CALC_WINDOW_TITLE CALC_APP_ID CALC_ICON_SIZES CALC_SOURCE_DATE_EPOCH; do
  [[ -n ${!fact-} ]] || { echo "FAIL: $fact is not set" >&2; exit 1; }
done
deb=$(echo "$1"/*.deb)
[[ -f $deb ]] || { echo "FAIL: no package in $1" >&2; exit 1; }
app_id=$CALC_APP_ID
read -r -a icon_sizes <<<"$CALC_ICON_SIZES"
work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6widgets6 libqt6gui6 libc6 fonts-liberation2; do
  [[ $depends == *"$dependency"* ]] || fail_now "Depends lacks $dependency: $depends"
done
[[ $(dpkg-deb -f "$deb" Package) == calculator ]] || fail_now "package name"

root=$work/root
dpkg-deb -x "$deb" "$root"
expected=(
  usr/bin/calculator
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/calculator.1.gz
  usr/share/doc/calculator/copyright
  usr/share/doc/calculator/changelog.gz
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [[ -s $root/$file ]] || fail_now "the package does not install $file"
done
[[ -x $root/usr/bin/calculator ]] || fail_now "the program is not executable"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
  fail_now "installed desktop entry"
grep -qx "Exec=calculator" "$root/usr/share/applications/$app_id.desktop" ||
  fail_now "the desktop entry does not start the installed program"

# "man calculator" finds the installed page and shows it.
manual=$(MANPATH=$root/usr/share/man MANWIDTH=80 man calculator 2>&1) ||
  fail_now "man calculator: $manual"
[[ $manual == *KEYBOARD*"Ctrl+Ins"* ]] || fail_now "man calculator shows no keyboard map: $manual"
# The licence the project is under, in Debian's machine-readable form.
grep -qx "License: GPL-3+" "$root/usr/share/doc/calculator/copyright" ||
  fail_now "the copyright file names no GPL-3+ licence"
[[ ${deb##*/} == "calculator_${CALC_VERSION}_"*.deb ]] ||
  fail_now "the package ${deb##*/} is not named for release $CALC_VERSION"
grep -q "<release version=\"$CALC_VERSION\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail_now "the AppStream metadata does not name release $CALC_VERSION"
newest=$(zcat "$root/usr/share/doc/calculator/changelog.gz" | sed -n 1p)
[[ $newest == "calculator ($(dpkg-deb -f "$deb" Version)) "* ]] ||
  fail_now "the changelog's newest entry is not the package's version: $newest"

# Every member of the package's archives carries the package's time: the one the packer gave, or
# the one the build took from the changelog.
epoch=${SOURCE_DATE_EPOCH:-$CALC_SOURCE_DATE_EPOCH}
package_time=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
for part in --fsys-tarfile --ctrl-tarfile; do
  other_times=$(dpkg-deb "$part" "$deb" | TZ=UTC tar -tv --full-time |
    awk -v time="$package_time" '$4 " " $5 != time')
  [[ -z $other_times ]] || fail_now "members of $part not of $package_time: $other_times"
done

# The installed program, on the system's Qt: its window must appear. timeout only keeps a
# missing window from hanging the test.
QT_QPA_PLATFORM=xcb "$root/usr/bin/calculator" &
program_pid=$!
title_pattern=$("$(dirname "$0")/../../scripts/window-title.sh" --pattern "$CALC_WINDOW_TITLE")
timeout 60 xdotool search --sync --onlyvisible --name "$title_pattern" >/dev/null ||
  fail_now "the installed program showed no window titled \"$CALC_WINDOW_TITLE\""
kill -0 "$program_pid" 2>/dev/null || fail_now "the installed program ended"
echo "installed package: ${deb##*/} starts and shows its window"
