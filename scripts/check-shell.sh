#!/usr/bin/env bash
# Checks every shell script of the tree with shellcheck, following the files they source. The
# tree may be a git checkout or an unpacked source release, so the scripts are found by name,
# outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

{
  find . \( -path './build*' -o -path ./.git -o -path './.readme-check.*' \) -prune -o \
    -name '*.sh' -print0
  printf '%s\0' ./test.sh ./run.sh ./.ci/run
} | sort -zu | xargs -0 shellcheck -x
