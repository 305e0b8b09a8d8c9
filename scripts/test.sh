#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds, and runs every
# test: the normal build with all tests, then the engine and report tests (and
# the fuzz targets, for a bounded number of inputs) under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"

"$root/scripts/build.sh" -DVEXA_BUILD_BENCH=ON
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure --no-tests=error

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DVEXA_SANITIZE=ON -DVEXA_BUILD_UI=OFF -DVEXA_BUILD_FUZZ=ON >/dev/null
cmake --build "$root/build-sanitize" -j "$jobs"
ctest --test-dir "$root/build-sanitize" -j "$jobs" --output-on-failure --no-tests=error
