#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per iteration of the knock-out and details benchmarks, counted by callgrind:
# deterministic, unlike times on a shared machine. Collects the benchmark's loop and divides by
# the calls it makes of the function that one iteration calls once.
#   bench/chance_instructions.sh BUILD_DIR [benchmark names, default the chain and details ones]
set -euo pipefail
build="$1"
shift
names=("$@")
[[ ${#names[@]} -gt 0 ]] || names=(BM_KoTwoToFiveStrikesGSC BM_KoTwoToFiveStrikesLeftovers
    BM_KoOneStrikeBetweenUses BM_DetailsMewtwoAgainstChansey BM_DetailsMewtwoAgainstChanseyBetweenUses)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for name in "${names[@]}"; do
    case "$name" in
        BM_Ko*) loop='*BM_Ko*' once='KnockOutCounter::Chances' ;;
        *) loop='*RunDetails*' once='RunResult::CountDetails' ;;
    esac
    valgrind --tool=callgrind --dump-instr=no --toggle-collect="$loop" \
        --callgrind-out-file="$out" "$build/bench/calculation_run_bench" \
        --benchmark_filter="^$name\$" --benchmark_min_time=0.3 >/dev/null 2>&1
    python3 - "$name" "$out" "$once" <<'PY'
import re, sys
name, path, once = sys.argv[1:]
lines = open(path).read().split("\n")
names, calls = {}, 0
for i, line in enumerate(lines):
    m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line)
    if not m:
        continue
    if m.group(2):
        names[m.group(1)] = m.group(2)
    if line.startswith("cfn=") and once in names.get(m.group(1), ""):
        calls += int(lines[i + 1].split()[0][len("calls="):])
cost = next(int(l.split()[1]) for l in lines if l.startswith(("summary:", "totals:")))
print(f"{name}: {cost / max(calls, 1):.0f} instructions per iteration ({calls} iterations)")
PY
done
