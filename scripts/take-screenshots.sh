#!/usr/bin/env bash
# Takes the pictures in docs/ again: the panel, the panel with its memory window, the panel
# with its memory and messages windows, and the panel with its Source window, under an Xvfb of 1366 x 768 with no window
# manager, from the build tree given (by default the release build, which `make release`
# makes).
#
#   scripts/take-screenshots.sh [BUILD_DIR]
set -euo pipefail

build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build/bench/screenshots"
if [ ! -x "$program" ]; then
    echo "take-screenshots: no $program; build it with: cmake --build $build --target screenshots" >&2
    exit 2
fi
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" "$program" "$root/docs"
echo "take-screenshots: wrote panel.png, memory-window.png, messages.png and source-window.png in $root/docs"
