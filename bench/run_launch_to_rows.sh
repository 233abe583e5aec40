#!/usr/bin/env bash
# Launch to first rows, side by side in one run (single figures on this kind
# of machine swing by a third; ratios taken within one run hold much better):
#   window      the application without a file, from exec to its first frame
#   load_only   TaveroExport::fromFile of FILE and nothing else
#   app         the application with FILE, from exec to the first frame
#               that shows take rows
# The three alternate, ROUNDS times, under one private X server; the script
# prints their medians, app / (window + load_only) and the peak resident
# memory of app against load_only's.
#
#   bench/run_launch_to_rows.sh [FILE.json]   # default bench/data/takes_1m.json
#
# Build first as for run_whole_process.sh. Environment: MORAVEL_BENCH_BUILD
# (default build-bench), ROUNDS (default 7), MORAVEL_APP (the application,
# default $MORAVEL_BENCH_BUILD/bench/moravel_launch_probe).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${MORAVEL_BENCH_BUILD:-$root/build-bench}
file=${1:-$here/data/takes_1m.json}
rounds=${ROUNDS:-7}
app=${MORAVEL_APP:-$build/bench/moravel_launch_probe}
load_only=$build/bench/load_only

if [ -z "${MORAVEL_BENCH_UNDER_X:-}" ]; then
    for tool in "$app" "$load_only" /usr/bin/time "$(command -v xvfb-run)"; do
        [ -x "$tool" ] || { echo "missing $tool (see the top of $0)" >&2; exit 2; }
    done
    if [ ! -f "$file" ]; then
        mkdir -p "$(dirname "$file")"
        echo "generating 1,000,000 takes into $file"
        "$build/bench/generate_takes" 1000000 "$file"
    fi
    MORAVEL_BENCH_UNDER_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings of their own: no welcome wizard over the first frame, and the
# user's recent files stay untouched.
mkdir -p "$work/config/Moravel" "$work/runtime"
printf '[General]\nonboarding_shown=true\n' >"$work/config/Moravel/Moravel Desktop.conf"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb

# Appends "seconds peak_kib" of one run of the command to $1.
measure() {
    local out=$1
    shift
    local start end
    start=$EPOCHREALTIME
    /usr/bin/time -o "$work/peak" -f %M "$@" >/dev/null
    end=$EPOCHREALTIME
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }') $(tail -1 "$work/peak")" >>"$out"
}

cat "$file" >/dev/null # in the page cache for every run alike
for ((round = 0; round <= rounds; ++round)); do
    # Round 0 warms up and is not counted.
    dest=$work; [ "$round" -eq 0 ] && dest=$work/warmup && mkdir -p "$dest"
    measure "$dest/window" "$app"
    measure "$dest/load_only" "$load_only" "$file"
    measure "$dest/app" "$app" "$file"
done

median() { sort -n -k"$2" "$work/$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
window_s=$(median window 1)
load_s=$(median load_only 1)
app_s=$(median app 1)
load_kib=$(median load_only 2)
app_kib=$(median app 2)

echo "file: $file ($(stat -c %s "$file") bytes), $rounds rounds, load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %10s %10s\n' "process" "median s" "peak MiB"
for name in window load_only app; do
    printf '%-12s %10.3f %10.0f\n' "$name" "$(median "$name" 1)" "$(awk -v k="$(median "$name" 2)" 'BEGIN { print k / 1024 }')"
done
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print v <= t ? "ok" : "MISSED" }'; }
time_ratio=$(awk -v a="$app_s" -v w="$window_s" -v l="$load_s" 'BEGIN { printf "%.2f", a / (w + l) }')
rss_ratio=$(awk -v a="$app_kib" -v l="$load_kib" 'BEGIN { printf "%.2f", a / l }')
echo "app / (window + load_only):  ${time_ratio}x   (target <= 1.3x)   $(verdict "$time_ratio" 1.3)"
echo "app peak / load_only peak:   ${rss_ratio}x   (target <= 1.5x)   $(verdict "$rss_ratio" 1.5)"
