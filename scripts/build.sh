#!/usr/bin/env bash
# Configures and builds into build/ (Release), or into $MORAVEL_BUILD_DIR.
# Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ "$(uname -s)" = Darwin ]; then
    export CMAKE_PREFIX_PATH="${CMAKE_PREFIX_PATH:-$(brew --prefix qt)}"
fi
build=${MORAVEL_BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
else
    cmake -S . -B "$build" "$@" >/dev/null
fi
cmake --build "$build" --parallel
