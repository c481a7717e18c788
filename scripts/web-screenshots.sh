#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the web page, docs/web-desktop.png and docs/web-phone.png, in
# headless Chromium from the freshly built page.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset web
cmake --build --preset web
VANTOREL_SITE=build/wasm/web/site node tests/web/screenshots.mjs
