#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots, docs/mainform.png, docs/damageform.png and docs/tooltip.png
# (the tooltip of the first move's RBY minimum): the real program
# under Xvfb, driven from the keyboard as a user would drive it, through one two-move run.
# "Max Stat" for Mewtwo at level 100 against Chansey at level 100, "Psychic" and "Ice Beam".
set -euo pipefail
cd "$(dirname "$0")/.."

# VANTOREL_BUILD_DIR: build there instead of in the default preset's directory.
build="${VANTOREL_BUILD_DIR:-build/default}"

if [[ -z "${VANTOREL_ON_XVFB:-}" ]]; then
    scripts/install-deps.sh --desktop
    if [[ -n "${VANTOREL_BUILD_DIR:-}" ]]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    else
        cmake --preset default
    fi
    cmake --build "$build" --target vantorel
    export VANTOREL_ON_XVFB=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" "$0"
fi

# There is no window manager: windows have no title bar and take the focus when told to.
export QT_QPA_PLATFORM=xcb
"$build/src/app/vantorel" &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT

main=$(xdotool search --sync --onlyvisible --name '^Vantorel$' | head -n 1)
sleep 1
xdotool windowfocus --sync "$main"

tabs() { for ((i = 0; i < $1; i++)); do xdotool key Tab; done; }
# A drop-down list picks the first entry that starts with what is typed in quick succession.
pick() { xdotool type --delay 80 "$1"; sleep 0.6; }

# The focus starts on the attacker's species; the Tab order leads through both frames.
pick Mewtwo
tabs 2 && xdotool key space      # level left empty: "Max Stat" writes 100
tabs 7 && pick Chansey
tabs 1 && xdotool type 100
tabs 1 && xdotool key space      # "Max Stat" of the defender
tabs 6 && pick Psychic
tabs 1 && pick Ice               # "Ice Beam"
tabs 12 && xdotool key space     # "Calculate Damage"

results=$(xdotool search --sync --onlyvisible --name ' vs\. ' | head -n 1)
title=$(xdotool getwindowname "$results")
expected="Mewtwo's Psychic & Ice Beam vs. Chansey"
if [[ "$title" != "$expected" ]]; then
    echo "the run went wrong: results window \"$title\", expected \"$expected\"" >&2
    exit 1
fi

# Both windows open centred, one over the other: set them apart before taking each.
xdotool windowmove --sync "$main" 20 20
xdotool windowmove --sync "$results" 20 520
sleep 1

mkdir -p docs
shot() { import -window "$1" -strip -define png:exclude-chunks=date,time "$2"; }
shot "$main" docs/mainform.png
shot "$results" docs/damageform.png

# The tooltip is a window of its own: rest the pointer on the cell, then take the screen
# around both. Label1_11 spans 152 ... 241 x 40 ... 57 pixels of the results window.
xdotool mousemove --sync 216 568
sleep 2
import -window root -crop 640x200+20+520 -strip -define png:exclude-chunks=date,time \
    docs/tooltip.png
echo "wrote docs/mainform.png, docs/damageform.png and docs/tooltip.png"
