#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vantorel-calc --jsonl throughput and peak memory, for one or more programs side by side: each
# run on one core, the programs taking turns, medians of the wall times.
#   bench/jsonl_speed.sh [-r runs] [-c core] PROGRAM...
# Lines: bench/make_jsonl.py's 100,000 (default mix and --heavy); peak RSS on 1,000 and on
# 1,000,000 lines of the default mix.
set -euo pipefail
runs=9
core=0
while getopts "r:c:" option; do
    case $option in
        r) runs=$OPTARG ;;
        c) core=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [[ $# -eq 0 ]]; then
    echo "usage: bench/jsonl_speed.sh [-r runs] [-c core] PROGRAM..." >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make_jsonl.py" 100000 >"$work/default.jsonl"
"$here/make_jsonl.py" 100000 --heavy >"$work/heavy.jsonl"
"$here/make_jsonl.py" 1000 >"$work/small.jsonl"
"$here/make_jsonl.py" 1000000 >"$work/million.jsonl"

seconds() {  # one timed run: program, input
    local start end
    start=$(date +%s%N)
    taskset -c "$core" "$1" --jsonl <"$2" >/dev/null || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for mix in default heavy; do
    for ((i = 0; i < runs; ++i)); do
        for ((p = 1; p <= $#; ++p)); do
            seconds "${!p}" "$work/$mix.jsonl" >>"$work/times.$mix.$p"
        done
    done
    for ((p = 1; p <= $#; ++p)); do
        us=$(median <"$work/times.$mix.$p")
        printf '%-8s %-50s %8.3f s %9d lines/s\n' "$mix" "${!p}" "$(echo "$us / 1000000" | bc -l)" \
            "$((100000 * 1000000 / us))"
    done
done

peak() {  # peak resident set in kB: program, input
    /usr/bin/time -f '%M' taskset -c "$core" "$1" --jsonl <"$2" 2>&1 >/dev/null | tail -n 1
}
for ((p = 1; p <= $#; ++p)); do
    printf 'peak RSS %-50s %6d kB on 1,000 lines, %6d kB on 1,000,000\n' "${!p}" \
        "$(peak "${!p}" "$work/small.jsonl")" "$(peak "${!p}" "$work/million.jsonl")"
done
