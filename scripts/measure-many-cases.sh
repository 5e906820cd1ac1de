#!/usr/bin/env bash
# Grading's cost in the number of cases: case files of --cases N cases each (default 25000,
# 100000, 200000), read and graded by each torvex-asm named, side by side, with
# /usr/bin/time -v's wall time and peak memory (maximum resident set size) of the whole
# process. Three runs a file and build, the median quoted:
#   read     the case file alone: its last line is malformed, so the whole file is read and
#            checked and nothing runs (status 2);
#   zero     every case graded on zero fill, against "PROD <- A x B";
#   seeds    every case graded on a random fill of a seed of its own (--fill random --seed K).
# Prints one line a file, build and kind: cases, seconds, cases a second, peak MB. Figures for
# the record, not a test.
# Usage: scripts/measure-many-cases.sh [--cases N,N,...] [--runs R] TORVEX-ASM... [WORK]
#   (a WORK folder is told apart from a program by not being executable)
set -euo pipefail

counts=25000,100000,200000
runs=3
while [ $# -gt 0 ]; do
    case "$1" in
    --cases) counts=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
    esac
done
programs=()
work=""
for arg in "$@"; do
    if [ -f "$arg" ] && [ -x "$arg" ]; then
        programs+=("$(realpath "$arg")")
    else
        work=$arg
    fi
done
[ ${#programs[@]} -gt 0 ] || { echo "name at least one torvex-asm (see --help)" >&2; exit 2; }
work=${work:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"

printf '        CLA\n        TAD B\n        CMA,IAC\n        DCA CNT\nLOOP,   TAD A\n        ISZ CNT\n        JMP LOOP\n        DCA PROD\n        HLT\nA,      0\nB,      0\nCNT,    0\nPROD,   0\n' > prod.asm

IFS=, read -r -a sizes <<< "$counts"
for n in "${sizes[@]}"; do
    awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "c%d --set A=%o --set B=3 --expect PROD=%o\n", i, i % 64, (i % 64) * 3 % 256 }' > "zero-$n.cases"
    { cat "zero-$n.cases"; echo "bad --sett A=1"; } > "read-$n.cases"
    awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "c%d --fill random --seed %d --set A=2 --set B=3 --expect PROD=6\n", i, i + 1 }' > "seeds-$n.cases"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-8s %-40s %-6s %10s %9s %12s %9s\n' cases program kind status seconds "cases/s" "peak MB"
for n in "${sizes[@]}"; do
    for kind in read zero seeds; do
        for asm in "${programs[@]}"; do
            : > times
            : > peaks
            for _ in $(seq "$runs"); do
                status=0
                /usr/bin/time -v -o time.txt "$asm" --cases "$kind-$n.cases" prod.asm \
                    > /dev/null 2> err.txt || status=$?
                awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0;
                    for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' time.txt >> times
                awk -F': ' '/Maximum resident set size/ { printf "%.1f\n", $2 / 1024 }' time.txt >> peaks
            done
            seconds=$(median < times)
            peak=$(median < peaks)
            rate=$(awk -v n="$n" -v s="$seconds" 'BEGIN { printf "%d", (s > 0 ? n / s : 0) }')
            printf '%-8s %-40s %-6s %10s %9s %12s %9s\n' "$n" "$asm" "$kind" "$status" "$seconds" "$rate" "$peak"
        done
    done
done
