#!/usr/bin/env bash
# Builds Moravel with its tests (installing what is missing) and runs every test.
# Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -f package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
scripts/build.sh -DMORAVEL_BUILD_TESTS=ON "$@"
cd build
ctest --output-on-failure --parallel 2
