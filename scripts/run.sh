#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --program  # not the web page's nor the browser tests' tools
cmake --preset default
cmake --build --preset default --target vantorel
exec build/default/src/app/vantorel "$@"
