#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders src/app/vantorel.svg into the PNG icons committed beside it (src/app/icons/): the
# window's icon (Qt here reads no SVG) and the web page's install icons. Needs Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 64 192 512; do
  printf '<html><body style="margin:0"><img src="file://%s" width="%d" height="%d" style="display:block"></body></html>\n' \
    "$PWD/src/app/vantorel.svg" "$size" "$size" > "$work/icon.html"
  chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars \
    --default-background-color=00000000 --window-size="$size,$size" \
    --screenshot="$PWD/src/app/icons/vantorel-$size.png" "file://$work/icon.html" 2>/dev/null
done
