#!/bin/sh
# Renders the main window in its main states to BUILD/screenshots/*.png
# (BUILD defaults to build/) under a private X server.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-"$here/../../build"}
cmake --build "$build" --target moravel_screenshots
"$here/run_with_xvfb.sh" "$build/tests/gui/moravel_screenshots" "$build/screenshots"
