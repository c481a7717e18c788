#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web page into build/web/ and serves it on http://127.0.0.1:8000 until Ctrl+C.
#   scripts/web.sh [port]
# build/web/ is the whole site: copy it to any static host, or open it from any local HTTP
# server (browsers load WebAssembly modules over HTTP, not from file:// addresses).
set -euo pipefail
cd "$(dirname "$0")/.."

port="${1:-8000}"
if ! [[ "$port" =~ ^[0-9]+$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
    echo "scripts/web.sh: \"$port\" is not a port (1 to 65535)" >&2
    exit 2
fi
port=$((10#$port))
# Something answering on the port: before the build, so that it is not waited for in vain,
# and again before serving, since the build takes a while.
check_port() {
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        echo "port $port is in use; give another: scripts/web.sh PORT" >&2
        exit 1
    fi
}
check_port
scripts/install-deps.sh
cmake --preset web
cmake --build --preset web
rm -rf build/web
cmake --install build/wasm --prefix build/web --component web
check_port
echo "Vantorel's web page: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
