#!/usr/bin/env bash
# Compares the panel's picture, pixel by pixel, between two builds at device pixel ratios 1,
# 1.5 and 2 on the offscreen platform: the grab() of the whole window, what the window puts on
# the screen, and the lamps' area in two lamp patterns (bench/panel_picture.cpp). The newer
# build also checks that what a run's ticks leave on the screen is what a full repaint gives.
# A check to run by hand when the painting changes, not a test.
#
# Usage: scripts/compare-panel-picture.sh BEFORE [AFTER]
#   BEFORE, AFTER  build trees with bench/panel_picture (AFTER defaults to build/release). For
#                  a tree from before the program existed, copy bench/panel_picture.cpp,
#                  tests/driver/LampArea.h and its bench/CMakeLists.txt entry into its sources.
set -euo pipefail

cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2; }
before=$1
after=${2:-build/release}
for tree in "$before" "$after"; do
    [ -x "$tree/bench/panel_picture" ] || { echo "no $tree/bench/panel_picture" >&2; exit 2; }
done

pictures=$(mktemp -d /tmp/panel-picture.XXXXXX)
trap 'rm -rf "$pictures"' EXIT
status=0
for ratio in 1 1.5 2; do
    run() {
        env -u QT_XCB_NO_MITSHM QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$ratio \
            XDG_RUNTIME_DIR="$pictures" "$@" 2>/dev/null
    }
    run "$before/bench/panel_picture" --write "$pictures"
    run "$after/bench/panel_picture" --compare "$pictures" || status=1
done
exit $status
