#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the shell scripts, and builds the calculator
# three times, each build compiling only the tests it runs (CALC_TEST_TIERS):
#   - GCC with warnings as errors: every tier, so each test that starts a display server, a
#     window manager or the package runs here and only here;
#   - clang under AddressSanitizer and UndefinedBehaviorSanitizer: the engine, window and fuzz
#     tiers, where the sanitizers have something to find;
#   - the release build of the README's install route (-O3), with no compiler warning allowed:
#     the engine tier, and the package.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh
scripts/check-shell.sh
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
# Every locale, font and tool the tests need is installed now: a test that finds one missing
# fails instead of skipping.
export CALC_TEST_REQUIRE_ALL=1

jobs=$(nproc)
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --no-tests=error "${@:2}"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_WERROR=ON \
  -DBUILD_TESTING=ON -DCALC_BUILD_TOOLS=ON -DCALC_BUILD_BENCH=ON
cmake --build build -j "$jobs"
run_tests build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALC_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCALC_SANITIZE=ON -DBUILD_TESTING=ON -DCALC_BUILD_FUZZER=ON \
  -DCALC_TEST_TIERS="engine;window;fuzz"
cmake --build build-sanitize -j "$jobs"
run_tests build-sanitize

# The README's own configuration, so that its check (scripts/check-readme-install.sh) finds the
# program's objects in the compiler cache; a warning fails this build as -Werror would.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
  -DCALC_TEST_TIERS=engine
cmake --build build-release -j "$jobs" | tee build-release/build.log
if grep -q "warning:" build-release/build.log; then
  echo "FAIL: the release build has compiler warnings" >&2
  exit 1
fi
run_tests build-release
(cd build-release && cpack -G DEB)
