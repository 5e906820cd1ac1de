#!/usr/bin/env bash
# Compares two torvex-asm builds on grading: the class folder of the tests (tests/cli/class)
# and every example program with its case file (examples/), graded in each report format
# (the text lines, --json, --report csv and --report junit, to standard output and to a
# file) with and without --each, and standard output, standard error, the exit status and the
# report file compared byte for byte. Prints each difference and a summary; exits 1 on any
# difference. A check to run by hand before landing a change to grading, not a test.
# Usage: scripts/compare-grading.sh OLD-TORVEX-ASM NEW-TORVEX-ASM [WORK]
set -euo pipefail

[ $# -ge 2 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2; }
old=$(realpath "$1")
new=$(realpath "$2")
work=${3:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$work"
rm -rf "$work/class"
cp -r "$root/tests/cli/class" "$work/class"
mkdir -p "$work/class/unreadable.asm"

runs=0
differences=0
# compare NAME FOLDER ARGS...: both builds in FOLDER, their outputs side by side.
compare() {
    local name=$1 folder=$2
    shift 2
    runs=$((runs + 1))
    for which in old new; do
        local asm=$old
        [ "$which" = new ] && asm=$new
        rm -f "$folder/r.out"
        local status=0
        (cd "$folder" && "$asm" "$@" > "$work/$which.out" 2> "$work/$which.err") || status=$?
        echo "$status" > "$work/$which.status"
        if [ -f "$folder/r.out" ]; then cp "$folder/r.out" "$work/$which.file"; else : > "$work/$which.file"; fi
    done
    for part in out err status file; do
        if ! cmp -s "$work/old.$part" "$work/new.$part"; then
            differences=$((differences + 1))
            echo "== $name: $part differs ($*)"
            diff "$work/old.$part" "$work/new.$part" | head -10 || true
        fi
    done
}

formats=("" "--json" "--report csv" "--report junit" "--report csv --report-file r.out"
         "--report junit --report-file r.out" "--json --report junit --report-file r.out")
class=(complaints.asm loop.asm "o'neil & co, v2.asm" right.asm unreadable.asm wrong.asm)
for format in "${formats[@]}"; do
    # shellcheck disable=SC2086
    compare "class --each $format" "$work/class" --each --cases lab.cases \
        --max-instructions 2000 $format "${class[@]}"
    for file in "${class[@]}"; do
        # shellcheck disable=SC2086
        compare "class $file $format" "$work/class" --cases lab.cases --max-instructions 2000 \
            --fill random --seed 3 -W $format "$file"
    done
    for cases in "$root"/examples/*.cases; do
        source=${cases%.cases}.asm
        [ -f "$source" ] || continue
        # shellcheck disable=SC2086
        compare "example $(basename "$cases") $format" "$work" --cases "$cases" -W \
            --fill random --seed 7 --max-instructions 10000 $format "$source"
        # shellcheck disable=SC2086
        compare "example --each $(basename "$cases") $format" "$work" --each --cases "$cases" \
            --max-instructions 10000 $format "$root"/examples/*.asm
    done
done
echo "runs: $runs, differences: $differences"
[ "$differences" -eq 0 ]
