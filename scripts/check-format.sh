#!/usr/bin/env bash
# Checks that every C++ source follows the checked-in .clang-format; `clang-format -i FILE`
# formats a file that does not.
set -euo pipefail
cd "$(dirname "$0")/.."

find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  sort -z | xargs -0 clang-format --dry-run -Werror
