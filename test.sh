#!/usr/bin/env bash
# Installs what is missing, builds the calculator twice with warnings as errors (with every test,
# tool and benchmark; and with AddressSanitizer and UndefinedBehaviorSanitizer under clang, with
# the fuzzer), and runs every test of both builds.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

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
