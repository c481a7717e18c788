#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up to the first Expose of a program's window under Xvfb with openbox, watched from outside
# (bench/startup/first_expose.cpp), for a bare Qt Widgets program, one that shows a line of text
# and one or more others: the programs take turns, each run on one core, and the medians are
# compared with both: the window with a line of text is the fair yardstick, as it loads the fonts
# that any window with text needs.
#   bench/startup.sh [-n runs] [-c core] BUILD-DIR [PROGRAM...]
# BUILD-DIR holds bench/first_expose and the two yardsticks; the programs default to
# BUILD-DIR/src/app/vantorel.
set -euo pipefail
runs=21
core=0
while getopts "n:c:" option; do
    case $option in
        n) runs=$OPTARG ;;
        c) core=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [[ $# -lt 1 ]]; then
    echo "usage: bench/startup.sh [-n runs] [-c core] BUILD-DIR [PROGRAM...]" >&2
    exit 2
fi
build=$1
shift
programs=("$build/bench/startup_bare_widget" "$build/bench/startup_label_widget" "$@")
if [[ $# -eq 0 ]]; then programs+=("$build/src/app/vantorel"); fi

work=$(mktemp -d)
server=""
manager=""
cleanup() {
    [[ -n $manager ]] && kill "$manager" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
manager=$!
sleep 1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One warm-up round, so that every program starts from the same page cache.
for program in "${programs[@]}"; do taskset -c "$core" "$build/bench/first_expose" "$program" >/dev/null; done
for ((i = 0; i < runs; ++i)); do
    for ((p = 0; p < ${#programs[@]}; ++p)); do
        taskset -c "$core" "$build/bench/first_expose" "${programs[p]}" >>"$work/times.$p"
    done
done
bare=$(median <"$work/times.0")
label=$(median <"$work/times.1")
for ((p = 0; p < ${#programs[@]}; ++p)); do
    us=$(median <"$work/times.$p")
    printf '%-55s median %6.1f ms  %.2fx the bare widget  %.2fx the line of text  (%d runs)\n' \
        "${programs[p]}" "$(echo "$us / 1000" | bc -l)" "$(echo "$us / $bare" | bc -l)" \
        "$(echo "$us / $label" | bc -l)" "$runs"
done
