#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the shell scripts, and builds the calculator
# twice, each build compiling only the tests it runs (CALC_TEST_TIERS):
#   - the release build of the README's install route, with GCC (-O3): the engine's tests, and
#     every test that starts a display server, a window manager or the package, here and only
#     here; it makes the package;
#   - clang under AddressSanitizer and UndefinedBehaviorSanitizer: the engine, window and fuzz
#     tiers, where the sanitizers have something to find. The window's offscreen tests and the
#     fuzzer's run only here.
# No compiler warning is allowed in either.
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
# Each test program runs its GoogleTest cases in one process (CALC_TEST_EACH_CASE): a process for
# each case took most of the sanitizer stage's time.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --no-tests=error
}

# The README's own configuration, so that its check (scripts/check-readme-install.sh) finds the
# program's objects in the compiler cache. -Werror would change the compiler commands, so a
# warning fails the build from its log instead.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=ON -DCALC_BUILD_TOOLS=ON -DCALC_BUILD_BENCH=ON -DCALC_TEST_TIERS="engine;x11;desktop;package" \
  -DCALC_TEST_EACH_CASE=OFF
cmake --build build -j "$jobs" | tee build/build.log
if grep -q "warning:" build/build.log; then
  echo "FAIL: the build has compiler warnings" >&2
  exit 1
fi
run_tests build

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALC_WERROR=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCALC_SANITIZE=ON \
  -DBUILD_TESTING=ON -DCALC_BUILD_FUZZER=ON \
  -DCALC_TEST_TIERS="engine;window;fuzz" -DCALC_TEST_EACH_CASE=OFF
cmake --build build-sanitize -j "$jobs"
run_tests build-sanitize
