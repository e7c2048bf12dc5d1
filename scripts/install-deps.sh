#!/usr/bin/env bash
# Installs what building, running and testing the calculator need on Debian 12 (run as root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xauth xdotool x11-utils xclip trayer imagemagick
  fonts-dejavu-core fonts-liberation2 locales
  desktop-file-utils appstream file
  clang-format lintian man-db mandoc git
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The status line is tested in a day.month.year locale, 12-hour locales and one that pads the day.
for l in ru_RU en_US bg_BG en_IN; do
  locale -a | grep -qx "$l.utf8" || localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
