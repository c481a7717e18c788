#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vantorel-calc --jsonl throughput and peak memory, for one or more programs side by side, the
# programs taking turns, medians of the wall times.
#   bench/jsonl_speed.sh [-r runs] [-c core] [-j "1 2 4 8"] [-n lines] [-p] PROGRAM...
# Without -j each run is on one core (the program's default of one job). With -j each program
# also runs with --jobs N for each N given, pinned to N cores from the first one, and the table
# shows each figure beside N x its program's one-job figure.
# Lines: bench/make_jsonl.py's 100,000 (default mix and --heavy; -n for another count, e.g.
# 1000000 for the scaling of --jobs); peak RSS on 1,000 and on 1,000,000 lines of the default mix.
# With -p the lines come through a pipe (cat on the core after the program's) instead of from
# the file.
set -euo pipefail
runs=9
core=0
jobs=""
lines=100000
pipe=0
while getopts "r:c:j:n:p" option; do
    case $option in
        r) runs=$OPTARG ;;
        c) core=$OPTARG ;;
        j) jobs=$OPTARG ;;
        n) lines=$OPTARG ;;
        p) pipe=1 ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [[ $# -eq 0 ]]; then
    echo "usage: bench/jsonl_speed.sh [-r runs] [-c core] [-j \"1 2 4 8\"] [-n lines] [-p] PROGRAM..." >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make_jsonl.py" "$lines" >"$work/default.jsonl"
"$here/make_jsonl.py" "$lines" --heavy >"$work/heavy.jsonl"
"$here/make_jsonl.py" 1000 >"$work/small.jsonl"
"$here/make_jsonl.py" 1000000 >"$work/million.jsonl"

# The configurations: "program" or "program jobs".
configs=()
for program in "$@"; do
    if [[ -z $jobs ]]; then
        configs+=("$program")
    else
        for n in $jobs; do configs+=("$program $n"); done
    fi
done

cores() {  # the cores of a configuration's run
    local n=${2:-1}
    echo "$core-$((core + n - 1))"
}

command_of() {  # the command line of a configuration
    if [[ $# -eq 1 ]]; then echo "$1 --jsonl"; else echo "$1 --jsonl --jobs $2"; fi
}

seconds() {  # one timed run: input, configuration
    local input=$1 start end
    shift
    start=$(date +%s%N)
    if [[ $pipe -eq 1 ]]; then
        # shellcheck disable=SC2046
        taskset -c $((core + ${2:-1})) cat "$input" |
            taskset -c "$(cores "$@")" $(command_of "$@") >/dev/null || true
    else
        # shellcheck disable=SC2046
        taskset -c "$(cores "$@")" $(command_of "$@") <"$input" >/dev/null || true
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for mix in default heavy; do
    for ((i = 0; i < runs; ++i)); do
        for c in "${!configs[@]}"; do
            # shellcheck disable=SC2086
            seconds "$work/$mix.jsonl" ${configs[$c]} >>"$work/times.$mix.$c"
        done
    done
    declare -A single=()
    for c in "${!configs[@]}"; do
        read -r program n <<<"${configs[$c]}"
        us=$(median <"$work/times.$mix.$c")
        rate=$((lines * 1000000 / us))
        if [[ -z ${n:-} ]]; then
            printf '%-8s %-50s %8.3f s %9d lines/s\n' "$mix" "$program" \
                "$(echo "$us / 1000000" | bc -l)" "$rate"
        else
            [[ $n -eq 1 ]] && single[$program]=$rate
            one=${single[$program]:-0}
            ratio=$([[ $one -gt 0 ]] && echo "scale=2; $rate / ($n * $one)" | bc || echo "?")
            printf '%-8s %-50s --jobs %-2s on cores %-5s %8.3f s %9d lines/s  %s x (%s x one job)\n' \
                "$mix" "$program" "$n" "$(cores "$program" "$n")" \
                "$(echo "$us / 1000000" | bc -l)" "$rate" "$ratio" "$n"
        fi
    done
done

peak() {  # peak resident set in kB: input, configuration
    local input=$1
    shift
    # shellcheck disable=SC2046
    /usr/bin/time -f '%M' taskset -c "$(cores "$@")" $(command_of "$@") <"$input" 2>&1 \
        >/dev/null | tail -n 1
}
for c in "${!configs[@]}"; do
    # shellcheck disable=SC2086
    printf 'peak RSS %-58s %6d kB on 1,000 lines, %6d kB on 1,000,000\n' "$(command_of ${configs[$c]})" \
        "$(peak "$work/small.jsonl" ${configs[$c]})" "$(peak "$work/million.jsonl" ${configs[$c]})"
done
