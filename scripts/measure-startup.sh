#!/usr/bin/env bash
# Measures, under a virtual X server, how long torvex takes from its start until its window is
# mapped and viewable, and its resident memory once it stands idle. Figures for the record,
# not a test. Usage: scripts/measure-startup.sh [TORVEX] [RUNS]
set -euo pipefail

torvex=$(realpath "${1:-build/release/src/torvex}")
runs=${2:-10}

if [ -z "${TORVEX_MEASURING:-}" ]; then
    TORVEX_MEASURING=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$torvex" "$runs"
fi

for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$torvex" &
    pid=$!
    until xwininfo -name Torvex 2>/dev/null | grep -q IsViewable; do
        sleep 0.002
    done
    shown=$(date +%s%N)
    sleep 2
    echo "first frame $(((shown - start) / 1000000)) ms," \
        "idle resident $(awk '/^VmRSS/ {print $2, $3}' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
