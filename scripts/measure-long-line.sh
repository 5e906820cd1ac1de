#!/usr/bin/env bash
# Peak resident memory of torvex-asm on sources of one long line: a name (256 MiB of A), a label
# (the same name and a comma), junk (JMP and digits: a name of digits), a comment and a text (a
# quote and the rest), each run plain, with -l and with --json (outputs to files in the work
# folder). With --before, the torvex-asm of another build tree runs beside, and each output of
# the two is compared byte for byte. Figures for the record, not a test.
# Usage: scripts/measure-long-line.sh [--mib N] [--before DIR] [TORVEX-ASM] [WORK-FOLDER]
#   --mib N       the length of the line in MiB (default 256, the most the reader accepts)
#   --before DIR  a build tree (make release) whose torvex-asm runs beside
set -euo pipefail

mib=256
before=""
while [ $# -gt 0 ]; do
    case "$1" in
    --mib) mib=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
    esac
done
asm=$(realpath "${1:-build/release/src/cli/torvex-asm}")
work=${2:-$(mktemp -d)}
mkdir -p "$work"
[ -x "$asm" ] || { echo "no $asm: run make release" >&2; exit 2; }
if [ -n "$before" ]; then
    before=$(realpath "$before/src/cli/torvex-asm")
    [ -x "$before" ] || { echo "no $before" >&2; exit 2; }
fi

bytes=$((mib << 20))
[ -f "$work/name-$mib.asm" ] || head -c "$bytes" /dev/zero | tr '\0' A > "$work/name-$mib.asm"
[ -f "$work/label-$mib.asm" ] ||
    { head -c $((bytes - 1)) /dev/zero | tr '\0' A; printf ,; } > "$work/label-$mib.asm"
[ -f "$work/junk-$mib.asm" ] ||
    { printf 'JMP '; head -c $((bytes - 4)) /dev/zero | tr '\0' 9; } > "$work/junk-$mib.asm"
[ -f "$work/comment-$mib.asm" ] ||
    { printf /; head -c $((bytes - 1)) /dev/zero | tr '\0' A; } > "$work/comment-$mib.asm"
[ -f "$work/text-$mib.asm" ] ||
    { printf "'"; head -c $((bytes - 1)) /dev/zero | tr '\0' A; } > "$work/text-$mib.asm"

# Peak KiB of one run; its standard output and error go to the file named last.
peak() {
    local out=$1
    shift
    /usr/bin/time -f %M -o "$work/peak" "$@" > "$out" 2> "$out.err" || true
    cat "$work/peak"
}

echo "| source | options | peak KiB${before:+ | before peak KiB | same output}|"
echo "|---|---|---:${before:+|---:|---}|"
for source in name label junk comment text; do
    for options in "" "-l" "--json"; do
        file="$work/$source-$mib.asm"
        # shellcheck disable=SC2086
        row="| $source-$mib.asm | ${options:-(none)} | $(peak "$work/after" "$asm" $options "$file")"
        if [ -n "$before" ]; then
            # shellcheck disable=SC2086
            row+=" | $(peak "$work/before" "$before" $options "$file")"
            if cmp -s "$work/after" "$work/before" && cmp -s "$work/after.err" "$work/before.err"; then
                row+=" | yes"
            else
                row+=" | NO"
            fi
        fi
        echo "$row |"
    done
done
rm -f "$work/after" "$work/after.err" "$work/before" "$work/before.err" "$work/peak"
