#!/usr/bin/env bash
# Runs the README's install block word for word in a fresh clone of this repository's current
# commit, as a new user would: the release build, the Debian package and its installation. Only
# the system is spared: `apt install` is checked with apt's simulation, and a package file is
# unpacked into a scratch root instead. The installed program must then start on a private X
# display and show its window, and its manual page must show.
# Usage: scripts/check-readme-install.sh
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/readme.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/readme.sh"
repo=$(cd "$(dirname "$0")/.." && pwd)

# Inside this tree, so that the compiler cache (scripts/compiler-cache.sh) takes the clone's
# compiler commands for those of the test command's release build.
work=$(mktemp -d -p "$repo" .readme-check.XXXXXX)
trap 'rm -rf "$work"' EXIT

git clone --quiet "$repo" "$work/calculator"
block=$(readme_install_block "$work/calculator/README.md")
[[ -n $block ]] || fail_now "the README has no install block"

mkdir "$work/bin" "$work/root"
cat >"$work/bin/apt" <<'SHIM'
#!/usr/bin/env bash
# apt as the README's install block uses it, without changing the system: apt-get simulates the
# installation, which checks that the packages and their dependencies can be installed; package
# files are then unpacked into the scratch root.
set -euo pipefail
[[ ${1-} == install ]] || { echo "apt stand-in: only apt install is known" >&2; exit 2; }
shift
apt-get install --simulate --quiet "$@" >"$CALC_SCRATCH_ROOT.apt.log" ||
  { cat "$CALC_SCRATCH_ROOT.apt.log" >&2; exit 1; }
for package in "$@"; do
  if [[ $package == *.deb ]]; then dpkg-deb -x "$package" "$CALC_SCRATCH_ROOT"; fi
done
SHIM
chmod +x "$work/bin/apt"

echo "--- the README's install block, in a fresh clone:"
echo "$block"
(cd "$work/calculator" && PATH="$work/bin:$PATH" CALC_SCRATCH_ROOT="$work/root" \
  bash -euo pipefail -c "$block") || fail_now "the README's install block failed"

program=$work/root/usr/bin/calculator
[[ -x $program ]] || fail_now "the package installed no program"
MANPATH=$work/root/usr/share/man man calculator >"$work/manual" 2>&1 ||
  fail_now "man calculator: $(cat "$work/manual")"
grep -q "^KEYBOARD" "$work/manual" || fail_now "man calculator showed no keyboard map"

# The installed program on a display of its own; timeout keeps a missing window from hanging.
cat >"$work/window-check" <<'CHECK'
#!/usr/bin/env bash
QT_QPA_PLATFORM=xcb "$1" &
program=$!
timeout 60 xdotool search --sync --onlyvisible --name "$2" >/dev/null
shown=$?
kill "$program" 2>/dev/null
exit "$shown"
CHECK
chmod +x "$work/window-check"
title=$("$repo/scripts/window-title.sh")
"$repo/tests/with_xvfb.sh" "$work/window-check" "$program" \
  "$("$repo/scripts/window-title.sh" --pattern "$title")" ||
  fail_now "the installed program showed no window titled \"$title\""
echo "the README's install block builds, packages and installs a calculator that starts"
