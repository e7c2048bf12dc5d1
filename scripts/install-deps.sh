#!/usr/bin/env bash
# Installs what building, running and testing the calculator need on Debian 12 (run as root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xdotool x11-utils xclip trayer
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream file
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
