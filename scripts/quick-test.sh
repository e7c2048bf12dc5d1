#!/usr/bin/env bash
# The quick loop for a change: rebuilds what the engine and window tests need, incrementally, in
# a build folder of its own (build-quick), and runs those two tiers, the window's on Qt's
# offscreen platform. Needs the packages of scripts/install-deps.sh; ./test.sh runs everything.
# Arguments go to ctest, e.g. scripts/quick-test.sh -R Hex
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh

if [[ ! -f build-quick/build.ninja ]]; then
  # Unoptimised: compiling is most of the loop.
  cmake -S . -B build-quick -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALC_WERROR=ON \
    -DBUILD_TESTING=ON -DCALC_TEST_TIERS="engine;window"
fi
cmake --build build-quick -j "$(nproc)"
ctest --test-dir build-quick --output-on-failure -j "$(nproc)" --no-tests=error "$@"
