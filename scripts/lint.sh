#!/usr/bin/env bash
# The checks CI holds the code to beyond the tests: clang-format's layout of
# every C++ file, and clang-tidy's checks (.clang-tidy) on the program's own
# sources. Builds first: clang-tidy reads the build's compile commands and
# its generated headers. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh lint
if [ "$(uname -s)" = Darwin ]; then
    PATH="$(brew --prefix llvm)/bin:$PATH" # Homebrew keeps its LLVM off the PATH
fi
scripts/build.sh "$@"
build="${MORAVEL_BUILD_DIR:-build}"

mapfile -t cxx < <(git ls-files '*.cpp' '*.h' ':!:node_modules')
echo "lint: clang-format, ${#cxx[@]} files"
clang-format --dry-run --Werror "${cxx[@]}"

mapfile -t sources < <(git ls-files 'src/*.cpp')
echo "lint: clang-tidy, ${#sources[@]} files"
printf '%s\0' "${sources[@]}" |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet 2> >(grep -v '^[0-9]* warnings\? generated' >&2)
echo "lint: clean"
