#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; does nothing when all are present.
#   scripts/install-deps.sh            build and test dependencies
#   scripts/install-deps.sh --desktop  also what taking screenshots under Xvfb needs
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev nlohmann-json3-dev libcli11-dev libfast-float-dev
    clang-14 libclang-rt-14-dev
    fonts-dejavu-core
    help2man dpkg-dev file lintian desktop-file-utils appstream
)
if [[ "${1:-}" == "--desktop" ]]; then
    packages+=(xvfb xauth imagemagick x11-utils xdotool)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
