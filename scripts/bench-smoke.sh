#!/usr/bin/env bash
# Builds the benchmarks and runs each of them once, briefly, on small data:
# CI catches a benchmark that no longer builds or runs. The figures say
# nothing here; bench/README.md tells how to measure. Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DMORAVEL_BUILD_BENCH=ON "$@"
bench="${MORAVEL_BUILD_DIR:-build}/bench"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs one benchmark program; its output shows only when it fails.
run() {
    local name=$1
    shift
    echo "bench-smoke: $name"
    if ! "$bench/$name" "$@" >"$out/$name.log" 2>&1; then
        cat "$out/$name.log"
        echo "bench-smoke: $name failed" >&2
        exit 1
    fi
}

export QT_QPA_PLATFORM=offscreen
run generate_takes 2000 "$out/takes.json"
run load_only "$out/takes.json"
run simdjson_baseline "$out/takes.json"
MORAVEL_BENCH_TAKES=2000 run bench_core --benchmark_min_time=0.01
run bench_clip_match --benchmark_filter='/2(/|$)' --benchmark_min_time=0.01
run bench_report --benchmark_filter='Content|Pdf/10000/|LongWord/65536' --benchmark_min_time=0.01
if [ -x "$bench/bench_home_screen" ]; then
    run bench_home_screen --benchmark_filter='takes:100000/query:0' --benchmark_min_time=0.01
fi
if [ -x "$bench/moravel_launch_probe" ]; then
    # Settings of its own: no welcome wizard, the user's recent files untouched.
    mkdir -p "$out/config/Moravel"
    printf '[General]\nonboarding_shown=true\n' >"$out/config/Moravel/Moravel Desktop.conf"
    echo "bench-smoke: moravel_launch_probe"
    XDG_CONFIG_HOME=$out/config timeout 120 tests/gui/run_with_xvfb.sh "$bench/moravel_launch_probe" \
        examples/sample_takes.json >"$out/probe.log" 2>&1 || {
        cat "$out/probe.log"
        echo "bench-smoke: moravel_launch_probe did not end at its first rows" >&2
        exit 1
    }
fi
if [ -x "$bench/bench_window" ]; then
    echo "bench-smoke: bench_window"
    timeout 300 tests/gui/run_with_xvfb.sh "$bench/bench_window" "$out/takes.json" 1 >"$out/window.log" 2>&1 || {
        cat "$out/window.log"
        echo "bench-smoke: bench_window failed" >&2
        exit 1
    }
fi
echo "bench-smoke: every benchmark ran"
