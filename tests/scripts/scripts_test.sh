#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The set-up scripts, run in a copy of the tree whose tools are stubs that write down how they
# were called: scripts/run.sh installs only what the desktop program needs, and scripts/web.sh
# on a busy port says so instead of failing in Python.
#   tests/scripts/scripts_test.sh SOURCE_DIR
set -euo pipefail

source_dir="$1"
work="$(mktemp -d)"
listener=""
cleanup() {
    if [[ -n "$listener" ]]; then kill "$listener" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The tree: the scripts and the npm lock files of the tests, and no node_modules yet.
mkdir -p "$work/tree/build/default/src/app" "$work/bin"
cp -r "$source_dir/scripts" "$work/tree/"
for lock in "$source_dir"/tests/*/package-lock.json; do
    folder="$work/tree/tests/$(basename "$(dirname "$lock")")"
    mkdir -p "$folder"
    cp "$lock" "$folder/"
done
log="$work/calls"
for tool in npm cmake apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >> "%s"\n' "$tool" "$log" > "$work/bin/$tool"
done
echo 'mkdir -p node_modules' >> "$work/bin/npm"
# Nothing is installed, so every package the script wants is asked of apt-get.
printf '#!/bin/sh\nexit 1\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho "vantorel $*" >> "%s"\n' "$log" > "$work/tree/build/default/src/app/vantorel"
chmod +x "$work/bin/"* "$work/tree/build/default/src/app/vantorel"
stubbed=(env "PATH=$work/bin:$PATH")

: > "$log"
"${stubbed[@]}" "$work/tree/scripts/run.sh" --version > /dev/null
grep -q '^vantorel --version$' "$log" || fail "run.sh did not start the program"
if grep -q '^npm ' "$log"; then fail "run.sh ran npm: $(grep '^npm ' "$log")"; fi
for package in chromium emscripten node-acorn; do
    if grep '^apt-get install' "$log" | grep -qw "$package"; then
        fail "run.sh installs $package"
    fi
done
grep '^apt-get install' "$log" | grep -qw qt6-base-dev || fail "run.sh does not install Qt"

# The whole set-up still installs the browser tests' packages: the stubs see it.
: > "$log"
"${stubbed[@]}" "$work/tree/scripts/install-deps.sh" > /dev/null
grep -q '^npm ci' "$log" || fail "install-deps.sh did not install the tests' npm packages"

# A port something answers on, held by a listener of our own.
port=""
for candidate in $(seq 47800 47899); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
        port=$candidate
        break
    fi
done
[[ -n "$port" ]] || { echo "no free port to test with" >&2; exit 1; }
python3 -c '
import socket, sys, time
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen()
time.sleep(60)
' "$port" &
listener=$!
for _ in $(seq 50); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
    sleep 0.1
done
: > "$log"
status=0
err="$("${stubbed[@]}" "$work/tree/scripts/web.sh" "$port" 2>&1 > /dev/null)" || status=$?
[[ $status -eq 1 ]] || fail "web.sh on a busy port exited with $status"
[[ "$err" == "port $port is in use; give another: scripts/web.sh PORT" ]] ||
    fail "web.sh on a busy port said: $err"
[[ ! -s "$log" ]] || fail "web.sh built before finding the port busy: $(cat "$log")"

status=0
err="$("${stubbed[@]}" "$work/tree/scripts/web.sh" 8o8o 2>&1 > /dev/null)" || status=$?
[[ $status -eq 2 && "$err" == 'scripts/web.sh: "8o8o" is not a port (1 to 65535)' ]] ||
    fail "web.sh with a bad port: $status, $err"

if [[ $failures -gt 0 ]]; then exit 1; fi
echo "scripts: all checks passed"
