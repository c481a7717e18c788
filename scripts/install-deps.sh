#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and testing need, and the browser tests' npm
# packages (tests/web and tests/js, from their lock files); does nothing when all are present.
#   scripts/install-deps.sh            build and test dependencies
#   scripts/install-deps.sh --desktop  also what taking screenshots under Xvfb needs
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev nlohmann-json3-dev libcli11-dev libfast-float-dev libsimdjson-dev
    clang-14 libclang-rt-14-dev
    fonts-dejavu-core
    help2man dpkg-dev file lintian desktop-file-utils appstream
    emscripten node-acorn chromium
)
# Any node will do for the browser tests; Debian's npm only where none came with it.
if ! command -v npm >/dev/null; then packages+=(npm); fi
if [[ "${1:-}" == "--desktop" ]]; then
    packages+=(xvfb xauth imagemagick x11-utils xdotool openbox libx11-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# A copy of the lock file that was installed marks node_modules as up to date: the browser
# tests' packages and the npm package tests' TypeScript.
for tests in web js; do
    folder="$(dirname "$0")/../tests/$tests"
    if ! cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"; then
        echo "Installing the npm packages of tests/$tests"
        (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error &&
            cp package-lock.json node_modules/.installed-lock.json)
    fi
done
