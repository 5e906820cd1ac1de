#!/usr/bin/env bash
# Grading a class against assembling it: a folder of --files submissions (default 1000) of
# "PROD <- A x B" in several spellings, most of them right and one in 12 with a wrong result,
# graded by one torvex-asm --each --cases run of five cases, side by side with one
# torvex-asm --each run that only assembles the same files (the reference), the two
# alternating in each of --rounds rounds. The cases run from the memory assembly left, so
# grading should cost little more than the assembly. Then the same with one submission in
# --loops (default 50) that never halts, each of its cases run to --max-instructions 10000.
# Last, for scale, the way grading went before --each: one torvex-asm process for each file,
# assembling it once (three rounds). Figures for the record, not a test.
# With --before OTHER-TORVEX-ASM (a build of another tree, say main's), each round runs both
# builds' assembly and grading in turn, so the two builds are measured side by side under the
# same load, and the ratios of each build are printed, and the one of this build's grading to
# the other's assembly. With --callgrind, the instructions each command executes, counted by
# valgrind's callgrind (one run each: the counts repeat), follow the times.
# Usage: scripts/measure-grading.sh [--rounds N] [--files N] [--loops N]
#                                   [--before OTHER-TORVEX-ASM] [--callgrind] [TORVEX-ASM]
#                                   [WORK-FOLDER]
set -euo pipefail

rounds=7
files=1000
loops=50
before=""
callgrind=no
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --loops) loops=$2; shift 2 ;;
    --before) before=$(realpath "$2"); shift 2 ;;
    --callgrind) callgrind=yes; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    *) break ;;
    esac
done
asm=$(realpath "${1:-build/release/src/cli/torvex-asm}")
work=${2:-$(mktemp -d)}
[ -x "$asm" ] || { echo "no $asm: run make release" >&2; exit 2; }
[ -z "$before" ] || [ -x "$before" ] || { echo "no $before" >&2; exit 2; }
builds=("$asm")
[ -z "$before" ] || builds=("$before" "$asm")
# A class in folder $1: submission n has names and comments of its own; one in 12 adds A once
# too often and, with $2 above 0, one in $2 waits for ever instead of halting.
make_class() {
    local folder=$1 every=$2 n extra stop
    mkdir -p "$folder"
    rm -f "$folder"/*.asm
    for ((n = 0; n < files; n++)); do
        extra="" stop="        HLT"
        ((n % 12 == 5)) && extra="        TAD A"
        ((every > 0 && n % every == 7)) && stop="DONE$n,  JMP DONE$n"
        cat > "$folder/s$(printf %04d "$n").asm" <<ASM
/ Submission $n: PROD <- A x B by repeated addition
/ Adds A to AC, B times, counting the passes with ISZ.
START,  CLA             / clear AC
        TAD B           / AC <- B
        CMA,IAC         / AC <- -B
        DCA C$n         / the counter holds -B
L$n,    TAD A           / one more A
        ISZ C$n         / skip the jump after the last pass
        JMP L$n
$extra
        DCA PROD        / store the product
$stop
A,      0
B,      0
C$n,    0
PROD,   0
ASM
    done
}
make_class "$work/halting" 0
make_class "$work/looping" "$loops"
cat > "$work/five.cases" <<'CASES'
# PROD <- A x B
one     --set A=1 --set B=1 --expect PROD=1
small   --set A=2 --set B=3 --expect PROD=6
answer  --set A=6 --set B=7 --expect PROD=52
wrap    --set A=100 --set B=4 --expect PROD=0
random  --fill random --seed 11 --set A=3 --set B=5 --expect PROD=17
CASES

# The recommended grading options, in both runs.
common=(--each --fill random --seed 7 -W)

# Wall and CPU seconds (user and system, from the kernel's accounting of the child) of each
# command, one after another in each round, the median of each; the outputs are thrown away.
# The commands come in pairs, assembling and grading, one pair for each build.
compare() {
    python3 - "$rounds" "$@" <<'PY'
import resource, statistics, subprocess, sys, time
rounds = int(sys.argv[1])
commands, names, current = [], [], []
for arg in sys.argv[2:] + ["--"]:
    if arg == "--":
        names.append(current[0])
        commands.append(current[1:])
        current = []
    else:
        current.append(arg)
wall = [[] for _ in commands]
cpu = [[] for _ in commands]
for _ in range(rounds):
    for i, command in enumerate(commands):
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wall[i].append(time.perf_counter() - start)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu[i].append(after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime)
w = [statistics.median(x) for x in wall]
c = [statistics.median(x) for x in cpu]
for b in range(0, len(commands), 2):
    label = names[b] + ":" if len(commands) > 2 else ""
    if label:
        print(f"  {label}")
    print(f"  wall {w[b]:9.4f} {w[b + 1]:9.4f}  ratio {w[b + 1] / w[b]:5.2f}")
    print(f"  cpu  {c[b]:9.4f} {c[b + 1]:9.4f}  ratio {c[b + 1] / c[b]:5.2f}")
if len(commands) > 2:
    print(f"  {names[-1]}'s grading against {names[0]}'s assembly: "
          f"wall ratio {w[-1] / w[0]:5.2f}, cpu ratio {c[-1] / c[0]:5.2f}")
PY
}

# The instructions the command executes, as callgrind counts them.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p' || true  # grading's own status is 4
}

label() {
    if [ -z "$before" ]; then echo this; elif [ "$1" = "$before" ]; then echo before; else echo after; fi
}

echo "median of $rounds rounds, seconds: assemble, grade"
for class in halting looping; do
    pairs=()
    for build in "${builds[@]}"; do
        [ ${#pairs[@]} -eq 0 ] || pairs+=(--)
        pairs+=("$(label "$build")" "$build" "${common[@]}" "$work/$class"/*.asm --
                "$(label "$build")" "$build" "${common[@]}" --cases "$work/five.cases"
                --max-instructions 10000 "$work/$class"/*.asm)
    done
    echo "$files files, $class: $("$asm" "${common[@]}" --cases "$work/five.cases" \
        --max-instructions 10000 "$work/$class"/*.asm 2>/dev/null | tail -n 1 || true)"
    compare "${pairs[@]}"
    [ "$callgrind" = yes ] || continue
    for build in "${builds[@]}"; do
        a=$(instructions "$build" "${common[@]}" "$work/$class"/*.asm)
        g=$(instructions "$build" "${common[@]}" --cases "$work/five.cases" \
            --max-instructions 10000 "$work/$class"/*.asm)
        python3 -c "import sys; a, g = int(sys.argv[2]), int(sys.argv[3]); \
print(f'  {sys.argv[1]}: callgrind instructions {a:,} {g:,}  ratio {g / a:5.2f}')" \
            "$(label "$build")" "$a" "$g"
    done
done

# Scale: one process a file, assembling it once, as a shell loop did before --each.
python3 - "$asm" "$work/halting" <<'PY'
import glob, statistics, subprocess, sys, time
asm, folder = sys.argv[1], sys.argv[2]
files = sorted(glob.glob(folder + "/*.asm"))
runs = []
for _ in range(3):
    start = time.perf_counter()
    for f in files:
        subprocess.run([asm, "--fill", "random", "--seed", "7", "-W", f],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runs.append(time.perf_counter() - start)
print(f"{len(files)} files, one process each, assembling once: wall {statistics.median(runs):.4f}")
PY
