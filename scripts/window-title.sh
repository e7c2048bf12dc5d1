#!/usr/bin/env bash
# Prints the program window's title as cmake/CalcProject.cmake makes it from the project's version,
# for the scripts run by hand (CTest gives its tests CALC_WINDOW_TITLE). With --pattern, prints
# instead the anchored regular expression that xdotool's --name matches that title with; a TITLE
# given after --pattern is used in place of the one read.
# Usage: scripts/window-title.sh [--pattern [TITLE]]
set -euo pipefail

title_from_cmake() {
  local top facts version template
  top=$(dirname "$0")/../CMakeLists.txt
  facts=$(dirname "$0")/../cmake/CalcProject.cmake
  version=$(sed -n 's/^project(Calculator VERSION \([0-9.]*\) .*/\1/p' "$top")
  template=$(sed -n 's/^set(CALC_WINDOW_TITLE "\(.*\)")$/\1/p' "$facts")
  if [[ -z $version || -z $template ]]; then
    echo "window-title.sh: no project version in $top or no window title in $facts" >&2
    exit 1
  fi
  # CMake's variable, replaced here as CMake would.
  # shellcheck disable=SC2016
  local placeholder='${PROJECT_VERSION}'
  echo "${template//"$placeholder"/$version}"
}

if [[ ${1-} == --pattern ]]; then
  title=${2-$(title_from_cmake)}
  # Every character that is special in an extended regular expression stands for itself.
  # shellcheck disable=SC2001  # one character class; bash's pattern substitution has no \&
  printf '^%s$\n' "$(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$title")"
else
  title_from_cmake
fi
