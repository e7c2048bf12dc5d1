#!/usr/bin/env bash
# Installs what building, running and testing the calculator need on Debian 12 (run as root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xauth xdotool x11-utils xclip trayer imagemagick
  fonts-dejavu-core fonts-liberation2 locales
  # Glyphs for the status line's locale tests: CJK with Hangul, Devanagari, Thai, Burmese (DejaVu
  # has Arabic, Persian and Hebrew).
  fonts-wqy-microhei fonts-lohit-deva fonts-tlwg-loma-otf fonts-sil-padauk
  desktop-file-utils appstream file
  openbox dbus-daemon weston xwayland qt6-wayland
  # The screen reader's side of the accessibility bus, and keyboard layouts set on the X server.
  at-spi2-core python3-pyatspi python3-gi x11-xkb-utils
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

# The status line is tested in a day.month.year locale, 12-hour locales and one that pads the day,
# and fitted to its field in locales of every kind of date, time and script; the engine where the
# decimal point is two bytes long (ps_AF) and where it is the comma (de_DE).
for l in ru_RU en_US bg_BG en_IN de_DE ja_JP zh_CN ko_KR ar_SA ar_EG ps_AF fa_IR hi_IN th_TH \
    my_MM he_IL; do
  locale -a | grep -qx "$l.utf8" || localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
