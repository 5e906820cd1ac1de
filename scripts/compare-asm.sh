#!/usr/bin/env bash
# Compares two torvex-asm builds output by output, for speed work on the assembler and its
# output path: generates --sources sources (scripts/compare-asm-sources.py, the same bytes for
# the same --seed: every statement form, full tables, page reports, values out of range,
# hostile bytes and line ends, names and lines around 64 KiB and a few around 1 MiB, empty and
# blank files), runs both builds on each in every option set (--list-sets), and compares
# standard output, standard error, the exit status and any file written (the image, a report)
# byte for byte. Prints each difference (source, options, cmp and a diff excerpt) and a
# summary; exits 1 on any difference, 0 when the two builds gave the same bytes everywhere.
# The sources stay in WORK/src, and the outputs that differ in WORK/run/N (N the source). A
# check to run by hand before landing a change to the assembler's speed, not a test.
# Usage: scripts/compare-asm.sh [--sources N] [--seed S] [--jobs J] [--sets A,B,...]
#                               [--skip A,B,...] [--show N] OLD-TORVEX-ASM NEW-TORVEX-ASM [WORK]
#   OLD-TORVEX-ASM, NEW-TORVEX-ASM  the programs, or build trees holding src/cli/torvex-asm
#   --sources N   how many sources (default 3000)
#   --seed S      the generator's seed (default 1)
#   --jobs J      sources compared at once (default 4)
#   --sets LIST   only these option sets, by name (default all; --list-sets names them)
#   --skip LIST   all option sets but these
#   --show N      print at most N differences in full (default 40; all are in WORK/differences)
set -euo pipefail

# The option sets: a name, how the output is taken, and the arguments. sep: standard output
# and standard error into files of their own; merged: both into one file (2>&1), where the
# order of the buffers' writes shows; pipe: the source through a pipe as /dev/stdin; stdin:
# standard input is the source file, named /dev/stdin (the set stdin) or - (the set dash). @P is the source, @Q the next one, @C the case file,
# @S the set's name (for the files it writes, compared as well).
sets=(
    "plain sep @P"
    "W sep -W @P"
    "l sep -l @P"
    "lW sep -l -W @P"
    "json sep --json @P"
    "jsonW sep --json -W @P"
    "run sep --run @P"
    "trace sep --run --trace --max-instructions 25 @P"
    "image sep -o @S.img @P"
    "runimage sep --run --fill random --seed 7 -W --strict --max-instructions 3000 -o @S.img @P"
    "keys sep --keys @P"
    "two sep -W @P @Q"
    "twol sep -l @Q @P"
    "twojson sep --json -W --run --max-instructions 500 @P @Q"
    "pipe pipe -W /dev/stdin"
    "pipel pipe -l -W /dev/stdin"
    "stdin stdin -l -W /dev/stdin"
    "dash stdin -l -"
    "merged merged @P"
    "mergedl merged -l @P"
    "mergedlW merged -l -W @P @Q"
    "mergedrun merged -W --run --trace --max-instructions 40 @P"
    "cases sep --each --cases @C --report junit --report-file @S.xml @P @Q"
    "jsoncases sep --json -W --cases @C @P"
    "repfail sep --json --each --cases @C --report csv --report-file nodir/@S.csv @P"
)

# One batch of sources, run by xargs: both programs on each source in every set, into
# WORK/run/N/old and WORK/run/N/new; the folder stays only when the two differ. Prints
# "N PAIRS DIFFERENCES" a source; the differences go to WORK/differences.d/N.
if [ "${1:-}" = --worker ]; then
    old=$2 new=$3 work=$4 count=$5
    shift 5
    # A pipe's status is the program's, not that of a cat it left unread.
    set +o pipefail
    IFS=, read -r -a wanted <<< "${COMPARE_ASM_SETS:-}"
    # A run that spins is stopped by its CPU time, and compared as its status.
    ulimit -t 300
    chosen=()
    for set in "${sets[@]}"; do
        name=${set%% *}
        if [ ${#wanted[@]} -eq 0 ] || [[ " ${wanted[*]} " == *" $name "* ]]; then
            chosen+=("$set")
        fi
    done
    for n in "$@"; do
        src=$work/src/$n.asm
        next=$work/src/$(((n + 1) % count)).asm
        dir=$work/run/$n
        mkdir -p "$dir/old" "$dir/new" "$dir/tmp-old" "$dir/tmp-new"
        for set in "${chosen[@]}"; do
            name=${set%% *}
            rest=${set#* }
            mode=${rest%% *}
            rest=${rest#* }
            args=()
            for word in $rest; do
                case "$word" in
                @P) args+=("$src") ;;
                @Q) args+=("$next") ;;
                @C) args+=("$work/src/cases.txt") ;;
                *) args+=("${word//@S/$name}") ;;
                esac
            done
            for side in old new; do
                exe=${!side}
                cd "$dir/$side"
                export TMPDIR=$dir/tmp-$side
                # shellcheck disable=SC2002 # pipe: a pipe, not the file, on standard input
                case "$mode" in
                sep) "$exe" "${args[@]}" > "$name.out" 2> "$name.err" && rc=0 || rc=$? ;;
                merged) "$exe" "${args[@]}" > "$name.all" 2>&1 && rc=0 || rc=$? ;;
                pipe) cat -- "$src" | "$exe" "${args[@]}" > "$name.out" 2> "$name.err" && rc=0 || rc=$? ;;
                stdin) "$exe" "${args[@]}" < "$src" > "$name.out" 2> "$name.err" && rc=0 || rc=$? ;;
                esac
                echo "$rc" > "$name.status"
            done
        done
        pairs=${#chosen[@]}
        cd "$dir"
        if diff -r -q old new > differ 2>&1; then
            cd "$work/run"
            rm -rf "$n"
            echo "$n $pairs 0"
            continue
        fi
        # One entry for each set whose outputs differ: its options, the statuses, and for
        # each file that differs cmp's first difference and a few lines of diff, made
        # printable and cut short, since sources hold control bytes and lines of megabytes.
        differences=0
        same=()
        for set in "${chosen[@]}"; do
            name=${set%% *}
            rest=${set#* }
            mode=${rest%% *}
            rest=${rest#* }
            files=$(sed -n "s|^Files old/\($name\.[a-z]*\) and .*|\1|p" differ)
            alone=$(sed -n "s#^Only in \(old\|new\): \($name\.[a-z]*\)\$#  \2 only from \1#p" differ)
            if [ -z "$files$alone" ]; then
                same+=(old/"$name".* new/"$name".*)
                continue
            fi
            differences=$((differences + 1))
            {
                echo "DIFFERENCE in $src, set $name ($mode): ${rest//@S/$name}"
                echo "  @P = $src, @Q = $next, @C = $work/src/cases.txt; outputs in $dir"
                echo "  exit status: old $(cat "old/$name.status"), new $(cat "new/$name.status")"
                [ -z "$alone" ] || echo "$alone"
                for file in $files; do
                    said=$(cmp "old/$file" "new/$file" 2>&1 | sed 's|^old/[^ ]* new/[^ ]* ||')
                    echo "  $file: $said"
                    # The bytes around the first difference, also inside a line of megabytes.
                    at=$(sed -n 's/.*byte \([0-9]*\).*/\1/p' <<< "$said")
                    at=$((${at:-0} > 40 ? ${at:-0} - 40 : 1))
                    for side in old new; do
                        echo "    $side from byte $at: $(tail -c "+$at" "$side/$file" | head -c 100 | cat -v | sed -z 's/\n/\\n/g')"
                    done
                    diff -a "old/$file" "new/$file" | head -n 8 | cut -c 1-160 | cat -v | sed 's/^/    /'
                done
            } >> "$work/differences.d/$n"
        done
        # Only the outputs that differ stay, so that a difference in every source fills no disk.
        rm -rf "${same[@]}" tmp-old tmp-new
        echo "$n $pairs $differences"
    done
    exit 0
fi

count=3000
seed=1
jobs=4
show=40
only=""
skip=""
while [ $# -gt 0 ]; do
    case "$1" in
    --sources) count=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --sets) only=$2; shift 2 ;;
    --skip) skip=$2; shift 2 ;;
    --show) show=$2; shift 2 ;;
    --list-sets) printf '%s\n' "${sets[@]}"; exit 0 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 [OPTION]... OLD-TORVEX-ASM NEW-TORVEX-ASM [WORK] (see --help)" >&2
    exit 2
fi
program() {
    local path=$1
    [ ! -d "$path" ] || path=$path/src/cli/torvex-asm
    [ -x "$path" ] || { echo "no program $path" >&2; exit 2; }
    realpath "$path"
}
old=$(program "$1")
new=$(program "$2")
work=$(realpath "${3:-$(mktemp -d)}")
for name in ${only//,/ } ${skip//,/ }; do
    printf '%s\n' "${sets[@]}" | grep -q "^$name " || { echo "no option set $name" >&2; exit 2; }
done
if [ -n "$skip" ]; then
    names=${only:-$(printf '%s,' "${sets[@]%% *}")}
    only=$(tr , '\n' <<< "$names" | grep -v -x -F -e "${skip//,/$'\n'}" | paste -s -d ,)
fi
export COMPARE_ASM_SETS=$only

rm -rf "$work/src" "$work/run" "$work/differences.d" "$work/differences"
mkdir -p "$work/src" "$work/run" "$work/differences.d"
start=$SECONDS
python3 "$(dirname "$0")/compare-asm-sources.py" "$count" "$seed" "$work/src"
echo "old: $old"
echo "new: $new"
echo "$count sources (seed $seed, $(du -sh "$work/src" | cut -f 1)) in $work/src, $jobs at a time"

seq 0 $((count - 1)) | xargs -P "$jobs" -n 20 "$0" --worker "$old" "$new" "$work" "$count" \
    > "$work/results"
for n in $(seq 0 $((count - 1))); do
    [ ! -f "$work/differences.d/$n" ] || cat "$work/differences.d/$n"
done > "$work/differences"
rm -rf "$work/differences.d"
read -r compared pairs differences sources < <(awk '
    {n++; p += $2; d += $3; if ($3 > 0) s++}
    END {printf "%d %d %d %d\n", n, p, d, s}' "$work/results")

if [ "$differences" -gt 0 ]; then
    awk -v show="$show" '/^DIFFERENCE/ {n++} n <= show' "$work/differences"
    [ "$differences" -le "$show" ] || echo "... $((differences - show)) more in $work/differences"
fi
echo "sources: $compared of $count, runs: $((2 * pairs)) ($pairs pairs), differences: $differences" \
    "(in $sources sources), $((SECONDS - start)) s"
[ "$compared" -eq "$count" ] || { echo "some sources were not compared" >&2; exit 2; }
[ "$differences" -eq 0 ]
