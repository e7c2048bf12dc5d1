#!/usr/bin/env bash
# Renders the program's icon into the PNG sizes of the hicolor theme. Run after editing the SVG
# and commit the PNGs: building the program needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

name=io.github.calculator.Calculator
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$name.svg" -o "hicolor/${size}x${size}/apps/$name.png"
done
