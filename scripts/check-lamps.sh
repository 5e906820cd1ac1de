#!/usr/bin/env bash
# Checks what the lamps show on a real screen against the machine, tick by tick, under Xvfb on
# Qt's xcb platform (bench/lamp_check.cpp): at device pixel ratios 1, 1.5 and 2, with the
# display defaults main() sets and with Qt's own (--qt-defaults), and then checks the check:
# lamps left out of a tick's paint on purpose must all be found. A check to run by hand when
# the painting changes, not a test.
#
# Usage: scripts/check-lamps.sh [--ticks N] [--drops N] [--build DIR]
#   --ticks N    ticks checked a run (default 1200: 52,800 lamp readings)
#   --drops N    lamps left out on purpose in each drop run (default 1000)
#   --build DIR  build tree with bench/lamp_check (default build/release)
set -euo pipefail

cd "$(dirname "$0")/.."
ticks=1200
drops=1000
build=build/release
while [ $# -gt 0 ]; do
    case "$1" in
    --ticks) ticks=$2; shift 2 ;;
    --drops) drops=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done
check=$build/bench/lamp_check
[ -x "$check" ] || { echo "no $check: run make release" >&2; exit 2; }

work=$(mktemp -d /tmp/check-lamps.XXXXXX)
server=""
finish() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# Room for the window at ratio 2, so that no lamp falls off the screen.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
display=$(head -n 1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

status=0
run() {
    local ratio=$1
    shift
    env -u QT_XCB_NO_MITSHM -u QT_NO_GLIB DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR="$ratio" XDG_RUNTIME_DIR="$work" "$check" "$@" 2>"$work/err" ||
        { status=1; cat "$work/err" >&2; }
}
for ratio in 1 1.5 2; do
    run "$ratio" --ticks "$ticks"
    run "$ratio" --qt-defaults --ticks "$ticks"
    run "$ratio" --drop "$drops"
done
exit $status
