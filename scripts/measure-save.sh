#!/usr/bin/env bash
# Measures File > Save over a large source (kept as NAME~ first): elapsed time and peak
# resident memory, from /usr/bin/time -v. Figures for the record, not a test.
# Usage: scripts/measure-save.sh [SAVE_MEASURE] [MEGABYTES] [FOLDER]
set -euo pipefail

measure=$(realpath "${1:-build/release/bench/save_measure}")
megabytes=${2:-1024}
folder=$(mktemp -d "${3:-${TMPDIR:-/tmp}}/torvex-save-XXXXXX")
trap 'rm -rf "$folder"' EXIT

# A source of CLA lines, one megabyte at a time.
line=$'CLA\r\n'
block=$(printf "%0.s$line" $(seq 1 $((1048576 / ${#line}))))
for _ in $(seq "$megabytes"); do printf '%s' "$block"; done >"$folder/big.asm"
sync

/usr/bin/time -v "$measure" "$folder/big.asm" 2>"$folder/time.txt"
grep -E "Elapsed|Maximum resident" "$folder/time.txt"
ls -l "$folder"
