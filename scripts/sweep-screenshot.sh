#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/sweep.png, the README's picture of the window against every defender: the real
# program under Xvfb with openbox, driven from the keyboard. Tauros at level 100 ("Max Stat"),
# "Body Slam" and "Earthquake", then Sets > Against Every Defender (Ctrl+3).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${VANTOREL_BUILD_DIR:-build/default}"

if [[ -z "${VANTOREL_ON_XVFB:-}" ]]; then
    scripts/install-deps.sh --desktop
    command -v openbox >/dev/null || sudo apt-get install -y openbox
    if [[ -n "${VANTOREL_BUILD_DIR:-}" ]]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    else
        cmake --preset default
    fi
    cmake --build "$build" --target vantorel
    export VANTOREL_ON_XVFB=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$0"
fi

[[ -n "${VANTOREL_TRACE:-}" ]] && set -x
export QT_QPA_PLATFORM=xcb
openbox &
wm=$!
sleep 1
"$build/src/app/vantorel" &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true' EXIT

main=$(xdotool search --sync --onlyvisible --name '^Vantorel$' | head -n 1)
sleep 1
xdotool windowactivate --sync "$main"

tabs() { for ((i = 0; i < $1; i++)); do xdotool key Tab; done; }
pick() { xdotool type --delay 80 "$1"; sleep 0.6; }

pick Tauros
tabs 2 && xdotool key space      # "Max Stat" of the attacker, level 100
tabs 15 && pick Body
tabs 1 && pick Earthquake
xdotool key ctrl+3

sweep=$(xdotool search --sync --onlyvisible --limit 1 --name '^Against Every Defender$')
xdotool windowmove --sync "$sweep" 0 0
xdotool windowsize --sync "$sweep" 1180 560
sleep 1.5
mkdir -p docs
import -window "$sweep" -frame -strip -define png:exclude-chunks=date,time docs/sweep.png
echo "wrote docs/sweep.png"
