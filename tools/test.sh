#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
# the unit tests offscreen and the end-to-end suite under Xvfb, then the unit tests once more
# in a build with the address and undefined-behaviour sanitizers. Last, the program alone is
# built as a packager builds it: plain CMake with its default generator, Make.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORV_WARNINGS_AS_ERRORS=ON \
    -DZORV_BUILD_BENCH=ON
cmake --build build
(cd build && ctest --output-on-failure)

cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_WARNINGS_AS_ERRORS=ON \
    -DENABLE_SANITIZERS=ON
cmake --build build-sanitizers
(cd build-sanitizers && ctest --output-on-failure --label-exclude e2e)

cmake -S . -B build-make -DCMAKE_BUILD_TYPE=Release -DZORV_BUILD_TESTS=OFF
cmake --build build-make --parallel "$(nproc)"
