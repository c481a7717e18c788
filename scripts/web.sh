#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web page into build/web/ and serves it on http://127.0.0.1:8000 until Ctrl+C.
#   scripts/web.sh [port]
# build/web/ is the whole site: copy it to any static host, or open it from any local HTTP
# server (browsers load WebAssembly modules over HTTP, not from file:// addresses).
set -euo pipefail
cd "$(dirname "$0")/.."

port="${1:-8000}"
scripts/install-deps.sh
cmake --preset web
cmake --build --preset web
rm -rf build/web
cmake --install build/wasm --prefix build/web --component web
echo "Vantorel's web page: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
