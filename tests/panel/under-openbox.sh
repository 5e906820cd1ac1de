#!/bin/sh
# Runs a test under a real window manager, openbox, on an Xvfb screen of the size given, so
# that the windows get the frames a student's desktop gives them.
# usage: under-openbox.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# Exits 77 (skipped) where xvfb-run or openbox is missing.
size=$1
shift
command -v xvfb-run >/dev/null && command -v openbox >/dev/null || exit 77
exec xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1  # until it manages the screen
    QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill "$wm"
    exit "$status"' sh "$@"
