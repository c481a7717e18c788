#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (AddressSanitizer + UndefinedBehaviorSanitizer) and runs each for
# a bounded time on a copy of its seed corpus in the build directory, so that the committed
# corpus in fuzz/corpus never grows. Fails on the first finding; the input that caused it is
# kept in build/fuzz/artifacts/<target>/.
#   scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
build=build/fuzz

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "fuzz.sh: no fuzz targets were built" >&2
    exit 1
fi

for exe in "${targets[@]}"; do
    target=$(basename "$exe")
    corpus="$build/corpus/$target"
    artifacts="$build/artifacts/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    cp -R "fuzz/corpus/$target/." "$corpus/"

    echo "== $target: ${seconds}s"
    if ! "$exe" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz.sh: $target found a problem; see $log and $artifacts" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
done
