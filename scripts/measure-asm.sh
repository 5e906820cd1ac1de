#!/usr/bin/env bash
# Time and peak memory of torvex-asm on large inputs: 10 M label lines (every one after the
# 255th reported "Symbol table full"), a listing of 100 MB of CLA, and a 1 M-line mixed
# program as a listing and as JSON. Then the read path side by side: a mixed program of
# --lines lines (default 10 M; a quarter of them labels, so most of those are complaints) run
# --rounds times by torvex-asm and by bench/read_floor, which only reads the same file with
# a 64 KiB buffer and cuts it into lines with memchr (the floor), alternating in each round;
# with --before, the torvex-asm of another build tree as well. Figures for the record, not a
# test.
# Usage: scripts/measure-asm.sh [--rounds N] [--lines N] [--before DIR] [--only-read]
#                               [TORVEX-ASM] [WORK-FOLDER]
#   --before DIR  a build tree (make release) whose torvex-asm runs beside
#   --only-read   only the side-by-side read path
set -euo pipefail

rounds=7
lines=10000000
before=""
only_read=0
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --lines) lines=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --only-read) only_read=1; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
    esac
done
asm=$(realpath "${1:-build/release/src/cli/torvex-asm}")
floor=$(realpath "$(dirname "$asm")/../../bench/read_floor")
work=${2:-$(mktemp -d)}
mkdir -p "$work"
[ -x "$floor" ] || { echo "no $floor: run make release" >&2; exit 2; }
if [ -n "$before" ]; then
    before=$(realpath "$before/src/cli/torvex-asm")
    [ -x "$before" ] || { echo "no $before" >&2; exit 2; }
fi

[ -f "$work/labels.asm" ] || seq 1 10000000 | sed 's/^/L/; s/$/,/' > "$work/labels.asm"
# yes ends on SIGPIPE when head has its bytes, which pipefail would take for a failure.
[ -f "$work/cla.asm" ] || { yes CLA || true; } | head -c 100000000 > "$work/cla.asm"
# Every statement form, labels used before and after their definition, comments, text.
mixed() {
    awk -v lines="$1" 'BEGIN {
    srand(42)
    split("AND TAD ISZ DCA JMS JMP", mri, " ")
    split("SKF KRS RKF KRB SDF LDS RDF LDB", iot, " ")
    split("NOP IAC RAL CMA cma,iac CLA CLA,IAC CMA,CLA HLT RAR SMA SZA,SMA", opr, " ")
    for (i = 0; i < lines; i++) {
        line = (i % 4 == 0) ? "L" i ",\t" : "\t"
        fwd = "L" (int(i / 4) + 1 + int(rand() * 3)) * 4
        back = "L" int(i / 4) * 4
        m = mri[1 + int(rand() * 6)]
        k = int(rand() * 16)
        if (k == 0) line = line m " " fwd
        else if (k == 1) line = line m " I " back
        else if (k == 2) line = line m " .-" int(rand() * 4)
        else if (k == 3) line = line m " I .+" int(rand() * 4)
        else if (k == 4) line = line m " \"\x27A\x27\"  / character literal"
        else if (k == 5) line = line m " " sprintf("%o", int(rand() * 256))
        else if (k == 6) line = line iot[1 + int(rand() * 8)] " " int(rand() * 2)
        else if (k == 7) line = line iot[1 + int(rand() * 8)] " .+3"
        else if (k == 8) line = line opr[1 + int(rand() * 12)]
        else if (k == 9) line = line opr[1 + int(rand() * 12)] "\t/ operate"
        else if (k == 10) line = line sprintf("%o", int(rand() * 512))
        else if (k == 11) line = line fwd "   / whole value, completed later"
        else if (k == 12) line = line back
        else if (k == 13) line = line ".-" int(rand() * 8)
        else if (k == 14) line = line "\x27HELLO, WORLD\x27"
        else line = "/ a comment line, " i
        print line
    }
}'
}
[ -f "$work/mixed.asm" ] || mixed 1000000 > "$work/mixed.asm"

measure() {
    local name=$1
    shift
    /usr/bin/time -f "$name: %e s, peak %M KiB, status %x" "$asm" "$@" > /dev/null 2> "$work/err" ||
        true
    tail -n 1 "$work/err"
}

if [ "$only_read" = 0 ]; then
    measure "10 M label lines" "$work/labels.asm"
    measure "-l on 100 MB of CLA" -l "$work/cla.asm"
    measure "1 M mixed lines, -l" -l "$work/mixed.asm"
    if "$asm" --help | grep -q -- --json; then
        measure "1 M mixed lines, --json" --json "$work/mixed.asm"
    fi
fi

# The read path, side by side: each round runs every program once on the same file, which
# is in the page cache after the first round's floor.
source="$work/mixed-$lines.asm"
[ -f "$source" ] || mixed "$lines" > "$source"
programs=(floor asm)
[ -z "$before" ] || programs+=(before)
declare -A path=([floor]="$floor" [asm]="$asm" [before]="$before")
declare -A label=([floor]="read and split (floor)" [asm]="torvex-asm" [before]="torvex-asm before")
"$floor" "$source" > /dev/null  # into the page cache
for round in $(seq "$rounds"); do
    for p in "${programs[@]}"; do
        start=$EPOCHREALTIME
        /usr/bin/time -f "%M" -o "$work/peak" "${path[$p]}" "$source" > /dev/null 2>&1 || true
        end=$EPOCHREALTIME
        echo "$p $(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f", b - a}') $(tail -n 1 "$work/peak")"
    done
done > "$work/read-rounds"

# Median and best of one program's seconds, and its largest peak.
summary() {
    awk -v p="$1" '$1 == p {print $2, $3}' "$work/read-rounds" | sort -g | awk '
        {t[++n] = $1; if ($2 > m) m = $2}
        END {printf "%s %s %d\n", (n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2), t[1], m}'
}
read -r floor_median _ _ < <(summary floor)
echo
echo "$lines lines ($(stat -c %s "$source") bytes), $rounds rounds side by side:"
echo "| program | median s | best s | M lines/s median | M lines/s best | × floor (median) | peak KiB |"
echo "|---|---:|---:|---:|---:|---:|---:|"
for p in "${programs[@]}"; do
    read -r median best peak < <(summary "$p")
    awk -v l="${label[$p]}" -v m="$median" -v b="$best" -v n="$lines" -v f="$floor_median" \
        -v k="$peak" 'BEGIN {
            printf "| %s | %.3f | %.3f | %.1f | %.1f | %.2f | %d |\n", l, m, b, n / m / 1e6,
                n / b / 1e6, m / f, k }'
done
