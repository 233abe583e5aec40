#!/bin/sh
# Runs a command under a private X server: shader effects (blur, shadows,
# gradients) render only with one, and CI has no display.
set -eu
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=xcb
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$@" || status=$?
exit "$status"
