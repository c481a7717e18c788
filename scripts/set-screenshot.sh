#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes docs/setdialog.png, the README's picture of a set pasted into the window: the real
# program under Xvfb with openbox, driven from the keyboard. Sets > Attacker's Set (Ctrl+1), a
# Marowak set typed in and applied; the picture shows the main window with the dialog over it.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/desktop-session.sh
desktop_session "$0"
xdotool windowmove --sync "$main" 0 0
sleep 1
xdotool windowactivate --sync "$main"
xdotool key ctrl+1

dialog=$(xdotool search --sync --onlyvisible --limit 1 --name "^Attacker's Set$")
xdotool windowactivate --sync "$dialog"
sleep 0.5
# The text box has the focus; each line typed, then Tab to "Apply" and Space.
while IFS= read -r line; do
    printf "%s" "$line" | xdotool type --delay 15 --file -
    xdotool key Return
done <<'SET'
Nickname (Marowak) (M) @ Thick Club
Level: 74
Happiness: 0
EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA
IVs: 26 Atk / 26 Def
- Earthquake
- Hidden Power [Bug]
- Frustration
- Swords Dance
SET
xdotool key Tab space
sleep 1

# The dialog opens over the main window: set it beside it and take the screen around both.
eval "$(xdotool getwindowgeometry --shell "$main")"
main_width=$WIDTH main_height=$HEIGHT
xdotool windowmove --sync "$dialog" "$((main_width + 8))" 60
sleep 1
eval "$(xdotool getwindowgeometry --shell "$dialog")"
right=$((X + WIDTH + 10))
bottom=$((Y + HEIGHT + 10 > main_height + 40 ? Y + HEIGHT + 10 : main_height + 40))
mkdir -p docs
import -window root -crop "${right}x${bottom}+0+0" -strip -define png:exclude-chunks=date,time \
    docs/setdialog.png
echo "wrote docs/setdialog.png"
