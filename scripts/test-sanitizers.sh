#!/usr/bin/env bash
# Builds every target with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs every test there, the GUI tests included. The
# first report of either ends the test that made it. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
MORAVEL_BUILD_DIR=build-asan scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORAVEL_SANITIZE=ON -DMORAVEL_BUILD_TESTS=ON "$@"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-asan
ctest --output-on-failure --parallel 2
