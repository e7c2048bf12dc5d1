#!/usr/bin/env bash
# Installs what building, running and testing the calculator need on Debian 12 (run as root).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-xfixes0-dev
  # The window's Wayland side: the client library, the protocols, Qt's native handles.
  libwayland-dev wayland-protocols qt6-base-private-dev
  # The catalogues: lupdate and lrelease, and Qt's own translations of its standard buttons.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  googletest libgtest-dev libbenchmark-dev nlohmann-json3-dev
  # A stand-in session manager for the tests of a log-out (XSMP).
  libsm-dev
  xvfb xauth xdotool x11-utils xclip trayer imagemagick
  fonts-dejavu-core fonts-liberation2 locales
  # Glyphs for the status line's locale tests: CJK with Hangul, Devanagari, Thai, Burmese (DejaVu
  # has Arabic, Persian and Hebrew).
  fonts-wqy-microhei fonts-lohit-deva fonts-tlwg-loma-otf fonts-sil-padauk
  desktop-file-utils appstream file
  openbox dbus-daemon weston xwayland qt6-wayland
  # A Wayland desktop as users run it (sway, as an unprivileged user), its screenshots, keys and
  # clipboard.
  sway grim wtype wl-clipboard
  # The sockets a program holds (ss), and the layout of a test tool's virtual keyboard.
  iproute2 libxkbcommon-dev
  # A D-Bus notification area (StatusNotifierWatcher and a host) and gdbus to talk to the icon.
  haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils libglib2.0-bin dbus-bin
  clang-format shellcheck ccache lintian man-db mandoc git
  # The screen reader's side of the accessibility bus, and keyboard layouts set on the X server.
  at-spi2-core python3-pyatspi python3-gi x11-xkb-utils
  # The key-to-display benchmark's probe: keys through XTEST, the display's repaint through DAMAGE.
  libxcb-xtest0-dev libxcb-damage0-dev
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

# The locales the tests run in, one a line in tests/locales.txt.
while read -r l _; do
  [[ -z $l || $l == \#* ]] && continue
  locale -a | grep -qx "$l.utf8" || localedef -i "$l" -f UTF-8 "$l.UTF-8"
done <"$(dirname "$0")/../tests/locales.txt"
