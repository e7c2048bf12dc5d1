#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds the calculator three times with
# warnings as errors: with GCC and every test, tool and benchmark; with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzer; and as a release (-O3) with
# GCC. Runs every test of the first two builds, and the engine's and the package's of the third.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCALC_WERROR=ON \
  -DBUILD_TESTING=ON -DCALC_BUILD_TOOLS=ON -DCALC_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCALC_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCALC_SANITIZE=ON -DBUILD_TESTING=ON -DCALC_BUILD_FUZZER=ON \
  -DCALC_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The release build that the README's install route makes, and packages.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALC_WERROR=ON \
  -DCMAKE_CXX_COMPILER=g++ -DBUILD_TESTING=ON
cmake --build build-release -j "$jobs" \
  --target app/all packaging/all tools/all tests/engine/all tests/packaging/all
ctest --test-dir build-release/tests/engine --output-on-failure -j "$jobs"
ctest --test-dir build-release/tests/packaging --output-on-failure -j "$jobs"
