#!/usr/bin/env bash
# Time and peak memory of the window on sources that strain it: "JMP 20" repeated to 1, 16 and
# 64 MiB (one complaint a line, about 150,000 a MiB), and eight lines "L, TAD L" with labels of
# 200,000 and 400,000 letters opened in View > Memory. Each open_measure given (a build before
# a change and one after it) runs every source in turn, headless. Figures for the record.
# Usage: scripts/measure-open.sh [SIZES-MIB] [OPEN-MEASURE...]
#   e.g. scripts/measure-open.sh "1 16" old/bench/open_measure build/release/bench/open_measure
set -euo pipefail

sizes=${1:-1 16 64}
shift || true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mib in $sizes; do
    awk -v bytes=$((mib * 1048576)) 'BEGIN { line = "JMP 20"; n = int(bytes / (length(line) + 1))
        for (i = 0; i < n; i++) print line }' > "$work/jmp-$mib.asm"
done
for letters in 200000 400000; do
    name=$(head -c "$letters" /dev/zero | tr '\0' L)
    for i in 0 1 2 3 4 5 6 7; do
        echo "$name$i, TAD $name$i"
    done > "$work/label-$letters.asm"
done

for measure in "${@:-build/release/bench/open_measure}"; do
    echo "$measure"
    for source in "$work"/jmp-*.asm "$work"/label-*.asm; do
        echo "  $(basename "$source") ($(du -h "$source" | cut -f1)):"
        QT_QPA_PLATFORM=offscreen "$measure" "$source" 2>/dev/null | sed 's/^/    /'
    done
done
