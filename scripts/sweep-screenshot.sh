#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/sweep.png, the README's picture of the window against every defender: the real
# program under Xvfb with openbox, driven from the keyboard. Tauros at level 100 ("Max Stat"),
# "Body Slam" and "Earthquake", then Sets > Against Every Defender (Ctrl+3).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/desktop-session.sh
desktop_session "$0" 1600x1024
sleep 1
xdotool windowactivate --sync "$main"

pick Tauros
tabs 2 && xdotool key space      # "Max Stat" of the attacker, level 100
tabs 15 && pick Body
tabs 1 && pick Earthquake
xdotool key ctrl+3

sweep=$(xdotool search --sync --onlyvisible --limit 1 --name '^Against Every Defender$')
xdotool windowmove --sync "$sweep" 0 0
sleep 1.5
mkdir -p docs
import -window "$sweep" -frame -strip -define png:exclude-chunks=date,time docs/sweep.png
echo "wrote docs/sweep.png"
