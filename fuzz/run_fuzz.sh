#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (MoravelCore
# instrumented too) and runs each for SECONDS (default 600).
#   fuzz_loader     a take export, read
#   fuzz_date       a date and time, parsed
#   fuzz_clip_list  a clip list, read, matched to takes timed on its clips,
#                   and written in both editorial forms, which read back
#
#   fuzz/run_fuzz.sh [SECONDS] [TARGET...]      targets: fuzz_loader fuzz_date fuzz_clip_list
#
# MORAVEL_FUZZ_PARALLEL=1 runs the targets side by side (one core each).
# MORAVEL_FUZZ_KEEP_GOING=1 goes on after a finding (libFuzzer fork mode), so
# one known fault does not hide the next; every crashing input is kept.
# MORAVEL_FUZZ_FLAGS adds compiler flags to the whole fuzz build, e.g.
# -fno-sanitize=signed-integer-overflow to look past a known overflow.
# The growing corpus stays in fuzz/corpus/TARGET, crashing inputs and each
# run's log in fuzz/artifacts/ (both git-ignored). Reproduce a crash with
#   build-fuzz/fuzz/TARGET fuzz/artifacts/TARGET/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_loader fuzz_date fuzz_clip_list)

cxx=${CXX:-$(command -v clang++ || command -v clang++-14)}
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build-fuzz "${generator[@]}" \
    -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer ${MORAVEL_FUZZ_FLAGS:-}" \
    -DMORAVEL_BUILD_FUZZ=ON -DMORAVEL_BUILD_TESTS=OFF -DMORAVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel 2 --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_one() {
    local target=$1 seeds options=()
    case $target in
    fuzz_loader) seeds=fuzz/seeds/loader options=(-dict=fuzz/json.dict -max_len=4096) ;;
    fuzz_date) seeds=fuzz/seeds/date options=(-max_len=64) ;;
    fuzz_clip_list) seeds=fuzz/seeds/clip_list options=(-dict=fuzz/clip_list.dict -max_len=4096) ;;
    *) echo "unknown target $target" >&2; return 2 ;;
    esac
    if [ "${MORAVEL_FUZZ_KEEP_GOING:-0}" = 1 ]; then
        options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    mkdir -p "fuzz/corpus/$target" "fuzz/artifacts/$target"
    "build-fuzz/fuzz/$target" "fuzz/corpus/$target" "$seeds" "${options[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="fuzz/artifacts/$target/" >"fuzz/artifacts/$target.log" 2>&1
}

failed=()
if [ "${MORAVEL_FUZZ_PARALLEL:-0}" = 1 ]; then
    declare -A pids
    for target in "${targets[@]}"; do
        run_one "$target" &
        pids[$target]=$!
    done
    for target in "${targets[@]}"; do
        wait "${pids[$target]}" || failed+=("$target")
    done
else
    for target in "${targets[@]}"; do
        run_one "$target" || failed+=("$target")
    done
fi

for target in "${targets[@]}"; do
    echo "== $target: $(grep -E '^#[0-9]+' "fuzz/artifacts/$target.log" | tail -1)"
    crashes=$(find "fuzz/artifacts/$target" -type f | wc -l)
    if [ "$crashes" -gt 0 ]; then
        echo "   $crashes crashing inputs in fuzz/artifacts/$target/"
        [[ " ${failed[*]} " == *" $target "* ]] || failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "findings in: ${failed[*]} (see fuzz/artifacts/<target>.log and fuzz/artifacts/<target>/)" >&2
    exit 1
fi
echo "no findings"
