# SPDX-License-Identifier: MIT
# Sourced by the screenshot scripts that drive the real program under Xvfb with openbox:
#   desktop_session SCRIPT [SCREEN]   builds vantorel and re-runs SCRIPT under Xvfb (SCREEN,
#                                     default 1280x1024), then starts openbox and the program;
#                                     sets $main to the main window and $build to the build.
# It also gives `tabs N` (N Tab keys) and `pick TEXT` (a list picks the first entry that
# starts with what is typed in quick succession).

build="${VANTOREL_BUILD_DIR:-build/default}"

desktop_session() {
    local script="$1" screen="${2:-1280x1024}"
    if [[ -z "${VANTOREL_ON_XVFB:-}" ]]; then
        scripts/install-deps.sh --desktop
        if [[ -n "${VANTOREL_BUILD_DIR:-}" ]]; then
            cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
        else
            cmake --preset default
        fi
        cmake --build "$build" --target vantorel
        export VANTOREL_ON_XVFB=1
        exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -nolisten tcp" \
            "$script"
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
}

tabs() { for ((i = 0; i < $1; i++)); do xdotool key Tab; done; }
pick() { xdotool type --delay 80 "$1"; sleep 0.6; }
