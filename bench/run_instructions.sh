#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per "Calculate Damage" run, counted by callgrind: deterministic, unlike times on a
# shared machine. Counts the benchmark loop, per run (each checks its battle once).
#   bench/run_instructions.sh BUILD_DIR [benchmark names, default the two run benchmarks]
# e.g. bench/run_instructions.sh build-perf BM_TwoMovesEveryCondition BM_OneMove
set -euo pipefail
build="$1"
shift
names=("$@")
[[ ${#names[@]} -gt 0 ]] || names=(BM_TwoMovesEveryCondition BM_OneMove)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for name in "${names[@]}"; do
    valgrind --tool=callgrind --dump-instr=no --toggle-collect='*RunOnce*' \
        --callgrind-out-file="$out" "$build/bench/calculation_run_bench" \
        --benchmark_filter="^$name\$" --benchmark_min_time=0.01 >/dev/null 2>&1
    python3 - "$name" "$out" <<'PY'
import re, sys
name, path = sys.argv[1], sys.argv[2]
lines = open(path).read().split("\n")
# Everything collected is the benchmark's loop; each run checks its battle once (the run itself
# may be inlined into the loop).
names, calls = {}, 0
for i, line in enumerate(lines):
    m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line)
    if not m:
        continue
    if m.group(2):
        names[m.group(1)] = m.group(2)
    if line.startswith("cfn=") and "CheckBattle" in names.get(m.group(1), ""):
        calls += int(lines[i + 1].split()[0][len("calls="):])
cost = next(int(l.split()[1]) for l in lines if l.startswith(("summary:", "totals:")))
print(f"{name}: {cost / calls:.0f} instructions per run ({calls} runs)")
PY
done
