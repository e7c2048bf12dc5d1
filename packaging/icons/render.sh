#!/usr/bin/env bash
# Renders the program's icon into the PNG sizes of the hicolor theme. Run after editing the SVG
# and commit the PNGs: building the program needs no SVG renderer. Needs rsvg-convert (librsvg2-bin).
# The application id and the sizes are those named in cmake/CalcProject.cmake.
set -euo pipefail
cd "$(dirname "$0")"

facts=../../cmake/CalcProject.cmake
name=$(sed -n 's/^set(CALC_APP_ID \([^ )]*\))$/\1/p' "$facts")
read -r -a sizes <<<"$(sed -n 's/^set(CALC_ICON_SIZES \([0-9 ]*\))$/\1/p' "$facts")"
if [[ -z $name || ${#sizes[@]} -eq 0 ]]; then
  echo "render.sh: no CALC_APP_ID or CALC_ICON_SIZES in $facts" >&2
  exit 1
fi
for size in "${sizes[@]}"; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$name.svg" -o "hicolor/${size}x${size}/apps/$name.png"
done
