#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the answers of two vantorel-calc programs line by line on the benchmark lines (both
# mixes, and the first asking for the details), the JSON reader's edge lines with random edits
# of them, and the fuzz corpus of the line reader. Every answer must be byte for byte the same,
# except that a line both programs call malformed JSON may be described differently. With -j
# the new program answers with --jobs N (several -j: each in turn).
#   bench/compare_cli.sh [-j N]... OLD NEW
set -euo pipefail
jobs=()
while getopts "j:" option; do
    case $option in
        j) jobs+=("$OPTARG") ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [[ $# -ne 2 ]]; then
    echo "usage: bench/compare_cli.sh [-j N]... OLD-vantorel-calc NEW-vantorel-calc" >&2
    exit 2
fi
[[ ${#jobs[@]} -gt 0 ]] || jobs=("")
old=$1
new=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/make_jsonl.py" 100000 >"$work/default.jsonl"
"$here/make_jsonl.py" 100000 --heavy >"$work/heavy.jsonl"
"$here/make_jsonl.py" 20000 | sed 's/^{"/{"Details":true,"/' >"$work/details.jsonl"
"$here/edge_lines.py" 200000 >"$work/edges.jsonl"
# Each corpus file is one input; as a stream its line breaks split it into several lines.
for file in "$here"/../fuzz/corpus/fuzz_cli_line/*; do
    cat "$file"
    echo
done >"$work/corpus.jsonl"

status=0
for set in default heavy details edges corpus; do
    "$old" --jsonl <"$work/$set.jsonl" >"$work/$set.old" || true
    for n in "${jobs[@]}"; do
        "$new" --jsonl ${n:+--jobs "$n"} <"$work/$set.jsonl" >"$work/$set.new" || true
        python3 - "$work/$set.jsonl" "$work/$set.old" "$work/$set.new" \
            "$set${n:+ (--jobs $n)}" <<'EOF' || status=1
import sys

lines_path, old_path, new_path, name = sys.argv[1:]
requests = open(lines_path, "rb").read().split(b"\n")
old = open(old_path, "rb").read().split(b"\n")
new = open(new_path, "rb").read().split(b"\n")
malformed = b'{"error":"malformed JSON: '
same = reworded = 0
different = []
if len(old) != len(new):
    different.append((-1, b"", b"%d answers" % len(old), b"%d answers" % len(new)))
for i, (a, b) in enumerate(zip(old, new)):
    if a == b:
        same += 1
    elif a.startswith(malformed) and b.startswith(malformed):
        reworded += 1
    else:
        different.append((i, requests[i] if i < len(requests) else b"", a, b))
print(f"{name}: {len(old) - 1} answers, {same - 1} the same, {reworded} malformed-JSON texts "
      f"reworded, {len(different)} different")
for i, request, a, b in different[:10]:
    print(f"  line {i + 1}: {request[:200]!r}\n    old {a[:300]!r}\n    new {b[:300]!r}")
sys.exit(1 if different else 0)
EOF
    done
done
exit $status
