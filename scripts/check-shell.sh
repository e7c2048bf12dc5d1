#!/usr/bin/env bash
# Checks every shell script of the tree with shellcheck, following the files they source.
set -euo pipefail
cd "$(dirname "$0")/.."

{
  git ls-files -z -- '*.sh'
  printf '%s\0' test.sh run.sh .ci/run
} | sort -zu | xargs -0 shellcheck -x
