#!/usr/bin/env bash
# Whole-process timings, side by side in one run (single figures on this kind
# of machine swing by a third; ratios taken within one run hold much better):
#   simdjson_baseline   read + bare On-Demand walk, no model
#   load_only           TaveroExport::fromFile, nothing else
#   export_csv          moravel-export --format csv (load + filter + CSV)
#   jq_csv              the same CSV, sorted, with jq
# plus the peak resident memory of each Moravel process against the file size.
#
#   bench/run_whole_process.sh [FILE.json]
#
# Build first:  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
#                   -DMORAVEL_BUILD_BENCH=ON && cmake --build build-bench
# Environment: MORAVEL_BENCH_BUILD (default build-bench), RUNS (default 5),
# JQ_RUNS (default 3), SKIP_JQ=1 to leave jq out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${MORAVEL_BENCH_BUILD:-$root/build-bench}
file=${1:-$here/data/takes_1m.json}
runs=${RUNS:-5}
jq_runs=${JQ_RUNS:-3}

bin=$build/bench
cli=$build/src/moravel-export
for tool in "$bin/generate_takes" "$bin/simdjson_baseline" "$bin/load_only" "$cli"; do
    [ -x "$tool" ] || { echo "missing $tool: build with -DMORAVEL_BUILD_BENCH=ON (see the top of $0)" >&2; exit 2; }
done
for tool in hyperfine jq; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

if [ ! -f "$file" ]; then
    mkdir -p "$(dirname "$file")"
    echo "generating 1,000,000 takes into $file"
    "$bin/generate_takes" 1000000 "$file"
fi
file_bytes=$(stat -c %s "$file")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same takes must come out of both readers.
baseline_takes=$("$bin/simdjson_baseline" "$file" | sed -n 's/.*takes \([0-9]*\),.*/\1/p')
loaded_takes=$("$bin/load_only" "$file" | sed -n 's/^takes //p')
if [ "$baseline_takes" != "$loaded_takes" ]; then
    echo "take counts differ: baseline $baseline_takes, load_only $loaded_takes" >&2
    exit 1
fi

# moravel-export writes to standard output, which hyperfine sends to /dev/null.
jq_program='.takes | sort_by(.scene, .take) | .[] | [.title, .scene, .take, (if .is_good then "GOOD" else "DISCARDED" end), .notes, .created_at] | @csv'
commands=(-n simdjson_baseline "$bin/simdjson_baseline $file")
if [ -x "$bin/simdjson_baseline_avx2" ] && "$bin/simdjson_baseline_avx2" "$file" >/dev/null 2>&1; then
    commands+=(-n simdjson_baseline_avx2 "$bin/simdjson_baseline_avx2 $file")
fi
commands+=(-n load_only "$bin/load_only $file"
           -n export_csv "$cli --format csv --lang en $file")
hyperfine -N --style basic --warmup 1 --runs "$runs" --export-json "$work/fast.json" "${commands[@]}"
if [ "${SKIP_JQ:-0}" != 1 ]; then
    hyperfine -N --style basic --runs "$jq_runs" --export-json "$work/jq.json" \
        -n jq_csv "jq -r '$jq_program' $file"
fi

median() { jq -r --arg name "$1" '.results[] | select(.command == $name) | .median' "$work"/*.json; }
peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

base=$(median simdjson_baseline)
load=$(median load_only)
csv=$(median export_csv)
jqm=$( [ "${SKIP_JQ:-0}" != 1 ] && median jq_csv || echo "")

echo
echo "file: $file ($(awk -v b="$file_bytes" 'BEGIN { printf "%.1f MB", b / 1e6 }'), $loaded_takes takes)"
printf '%-26s %10s %12s\n' "process" "median s" "vs baseline"
for name in simdjson_baseline simdjson_baseline_avx2 load_only export_csv jq_csv; do
    m=$(median "$name")
    [ -n "$m" ] || continue
    printf '%-26s %10.3f %11.2fx\n' "$name" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN { print a / b }')"
done

echo
verdict() { awk -v v="$1" -v t="$2" -v op="$3" 'BEGIN { ok = op == "<" ? v < t : v >= t; print ok ? "ok" : "MISSED" }'; }
ratio=$(awk -v a="$load" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
echo "load / baseline:        ${ratio}x   (target < 3x)   $(verdict "$ratio" 3 '<')"
if [ -n "$jqm" ]; then
    speedup=$(awk -v a="$jqm" -v b="$csv" 'BEGIN { printf "%.1f", a / b }')
    echo "jq csv / export csv:    ${speedup}x   (target >= 10x) $(verdict "$speedup" 10 '>=')"
fi

echo
printf '%-26s %10s %12s\n' "process" "peak MiB" "vs file"
self_kib=$("$bin/load_only" "$file" | sed -n 's/^peak_rss_kib //p')
rows=("load_only (getrusage)" "$self_kib")
if [ -x /usr/bin/time ]; then
    rows+=("simdjson_baseline" "$(peak_kib "$bin/simdjson_baseline" "$file")"
           "load_only" "$(peak_kib "$bin/load_only" "$file")"
           "export_csv" "$(peak_kib "$cli" --format csv --lang en "$file")")
fi
for ((i = 0; i < ${#rows[@]}; i += 2)); do
    printf '%-26s %10.0f %11.2fx\n' "${rows[i]}" "$(awk -v k="${rows[i + 1]}" 'BEGIN { print k / 1024 }')" \
        "$(awk -v k="${rows[i + 1]}" -v b="$file_bytes" 'BEGIN { print k * 1024 / b }')"
done
rss_ratio=$(awk -v k="$self_kib" -v b="$file_bytes" 'BEGIN { printf "%.2f", k * 1024 / b }')
echo "load_only peak / file:  ${rss_ratio}x   (target < 2x)   $(verdict "$rss_ratio" 2 '<')"
