#!/usr/bin/env bash
# Builds Moravel (installing what is missing) and starts the desktop app.
# A take export given as argument is opened at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -f package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
scripts/build.sh
if [ "$(uname -s)" = Darwin ]; then
    exec build/src/Moravel_Desktop.app/Contents/MacOS/Moravel_Desktop "$@"
fi
exec build/src/Moravel_Desktop "$@"
