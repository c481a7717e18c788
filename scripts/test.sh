#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything from nothing and runs every test suite: the optimised build and its Debian
# package, the web page (WebAssembly, in its own build directory) in headless Chromium against
# that build's vantorel-calc, the npm package installed from its tarball against the same, then
# the same native suites under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
scripts/install-deps.sh

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
scripts/check-package.sh build/default

cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

cmake --preset npm
cmake --build --preset npm -j "$jobs"
ctest --preset npm -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [[ -x scripts/fuzz.sh ]]; then
    scripts/fuzz.sh "${VANTOREL_FUZZ_SECONDS:-30}"
fi
