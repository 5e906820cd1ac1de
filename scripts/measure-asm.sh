#!/usr/bin/env bash
# Time and peak memory of torvex-asm on large inputs: 10 M label lines (every one after the
# 255th reported "Symbol table full"), a listing of 100 MB of CLA, and a 1 M-line mixed
# program as a listing and as JSON. Figures for the record, not a test.
# Usage: scripts/measure-asm.sh [TORVEX-ASM] [WORK-FOLDER]
set -euo pipefail

asm=$(realpath "${1:-build/release/src/cli/torvex-asm}")
work=${2:-$(mktemp -d)}
mkdir -p "$work"

[ -f "$work/labels.asm" ] || seq 1 10000000 | sed 's/^/L/; s/$/,/' > "$work/labels.asm"
[ -f "$work/cla.asm" ] || yes CLA | head -c 100000000 > "$work/cla.asm"
# Every statement form, labels used before and after their definition, comments, text.
[ -f "$work/mixed.asm" ] || awk 'BEGIN {
    srand(42)
    split("AND TAD ISZ DCA JMS JMP", mri, " ")
    split("SKF KRS RKF KRB SDF LDS RDF LDB", iot, " ")
    split("NOP IAC RAL CMA cma,iac CLA CLA,IAC CMA,CLA HLT RAR SMA SZA,SMA", opr, " ")
    for (i = 0; i < 1000000; i++) {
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
}' > "$work/mixed.asm"

measure() {
    local name=$1
    shift
    /usr/bin/time -f "$name: %e s, peak %M KiB, status %x" "$asm" "$@" > /dev/null 2> "$work/err" ||
        true
    tail -n 1 "$work/err"
}

measure "10 M label lines" "$work/labels.asm"
measure "-l on 100 MB of CLA" -l "$work/cla.asm"
measure "1 M mixed lines, -l" -l "$work/mixed.asm"
if "$asm" --help | grep -q -- --json; then
    measure "1 M mixed lines, --json" --json "$work/mixed.asm"
fi
