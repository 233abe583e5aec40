#!/usr/bin/env bash
# Builds Moravel (installing what is missing) and starts it on the sample take export.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/src/moravel-export "${@:-examples/sample_takes.json}"
