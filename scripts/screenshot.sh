#!/usr/bin/env bash
# Builds the calculator in an existing build folder (default: build), starts it on a virtual X
# display, types a small sum and writes a picture of the window to docs/screenshot.png.
# Needs xvfb (xvfb-run), xdotool and imagemagick (import).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake --build "$build" --target calculator
program="$build/app/calculator"

title_pattern=$(scripts/window-title.sh --pattern)

xvfb-run -a -s "-screen 0 640x600x24" bash -s "$program" docs/screenshot.png "$title_pattern" <<'SESSION'
set -euo pipefail
program=$1
picture=$2
title_pattern=$3
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name "$title_pattern" | head -n 1)
xdotool windowfocus --sync "$window"
xdotool key --window "$window" --delay 60 1 2 plus 3 0 Return
sleep 0.5
import -window "$window" "$picture"
SESSION
echo "wrote docs/screenshot.png"
