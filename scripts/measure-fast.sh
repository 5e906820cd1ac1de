#!/usr/bin/env bash
# What FAST costs: the real panel running the counting loop (bench/counting-loop.asm) beside
# two reference programs, a bare 5 ms precise timer and a trivial widget repainting one 15 x 15
# square a tick. Figures for the record, not a test.
#
# Method. The machine is shared and noisy, so the configurations run side by side: in each
# round all of them start at once, each under an X server of its own (Xvfb, Qt's xcb platform;
# the offscreen platform flushes nothing to a display and would hide the cost). Each program
# measures itself with bench/TickMeter over the same window of wall-clock time, after settling:
#   cpu_pct      user + system time of all its threads / elapsed time, in % of one core
#   ticks_per_s  major states a second for the panel (must be 199.9 to 200.1), timer ticks
#                for the reference programs
#   ctxsw_per_s  voluntary + involuntary context switches a second of all its threads
#                (main_ctxsw_per_s: the main thread alone), and x_ctxsw_per_s, x_cpu_pct the
#                same for its X server
# The panel is keyed in, loaded and started through its own switches, and after the run it
# holds HALT until the machine stands stopped: then it counts the run clock's wake-ups and the
# process's context switches for a few seconds ("stopped": no run-clock wake-up at all, and
# about one context switch, the one that ends the window). The summary gives min and median
# over the rounds. panel-memory is the panel with View > Memory open and following the run:
# it also reports how long the window took to show its first frame, and its stopped wake-ups
# count the memory window's as well as the run clock's.
#
# --callgrind counts instructions instead. Each program runs under valgrind's callgrind, once
# a round, again side by side under its own Xvfb, with --ticks N: when its window opens it zeroes
# callgrind's counts (CALLGRIND_ZERO_STATS, all threads), when N ticks have come it dumps them
# (CALLGRIND_DUMP_STATS_AT, one file summed over the threads). That dump's total instructions
# divided by the ticks in the window is the cost of one tick (for the panel: of one major
# state), start-up and shut-down left out. The dumps stay in the output folder for
# callgrind_annotate. The client requests come from valgrind's callgrind.h: valgrind must be
# installed when the bench is built.
#
# --requests counts the X requests instead: each program runs once a round under xtrace (a
# proxy between it and its own Xvfb; Debian's package xtrace), for --seconds with no settling,
# and the image uploads (PutImage and ShmPutImage) and flushes (CopyArea) it sent are divided by
# the ticks it made. The panel's keying-in of the program adds a few dozen requests to its count.
#
# --x-callgrind counts the X server's instructions instead: each Xvfb runs under valgrind's
# callgrind, the program natively with --ticks N; when the program's window opens it has the
# server's counts zeroed, when N ticks have come dumped (callgrind_control, TickMeter's
# --x-callgrind). The dump's total over the ticks is what the server spends on one tick.
#
# The pointer. Xvfb draws the pointer itself, at the screen's centre until moved: a flush
# whose bounds meet it makes the server take the pointer off the screen and draw it again,
# which costs the server more than the flush. Every program therefore puts the pointer in
# the screen's bottom-right corner, outside every window, before it settles; panel-pointer-over
# leaves it where Xvfb put it, over the panel's lamps, as a mouse resting on them would be.
#
# The panel starts Qt as the emulator's main() does, with the display defaults main() sets
# where the user has not (panel/DisplayDefaults.h: QT_XCB_NO_MITSHM=1); panel-qt-defaults
# runs it without them, as Qt chooses. --before adds the panel of another build tree (an
# earlier commit, built with `make release` there), side by side in the same rounds.
#
# Usage: scripts/measure-fast.sh [--rounds N] [--seconds S] [--callgrind] [--ticks N] [--requests]
#                                [--x-callgrind] [--only NAME,...] [--build DIR] [--before DIR]
#                                [--out DIR]
#   --rounds N    rounds (default 5; 1 with --callgrind)
#   --seconds S   measured seconds per round (default 15)
#   --ticks N     ticks counted under callgrind (default 2000)
#   --requests    X requests a tick instead of CPU (needs xtrace)
#   --x-callgrind the X server's instructions a tick instead of CPU (needs valgrind)
#   --only LIST   only these configurations, of: panel, panel-memory, panel-qt-defaults,
#                 panel-pointer-over (the pointer left over the lamps),
#                 panel-noglib (and QT_NO_GLIB=1), timer, widget, widget-nomitshm
#                 (QT_XCB_NO_MITSHM=1), widget-nomitshm-noglib (and QT_NO_GLIB=1),
#                 widget-repaint (QT_XCB_NO_MITSHM=1, painting with repaint() as the panel
#                 does: the reference the panel is held against), and with
#                 --before: before-panel, before-panel-nomitshm, before-panel-nomitshm-noglib
#   --build DIR   build tree with bench/ and src/cli/ (default build/release, from `make release`)
#   --before DIR  another build tree whose panel runs beside (its fast_panel is the one it had;
#                 a tree from before TickMeter's --pointer needs bench/TickMeter.* and
#                 bench/CMakeLists.txt from this one, or its programs refuse the option)
#   --out DIR     where the raw outputs go (default a new folder under /tmp)
set -euo pipefail

cd "$(dirname "$0")/.."

# name | environment added | program and its first arguments | tree (empty: --build; before:
# --before). The variables named here are cleared for every configuration before its own are
# added, so that the caller's environment does not leak into them.
configs=(
    "panel||fast_panel|"
    "panel-memory||fast_panel --memory-window 1|"
    "panel-qt-defaults||fast_panel --qt-defaults|"
    "panel-noglib|QT_NO_GLIB=1|fast_panel|"
    "panel-pointer-over||fast_panel|"
    "timer||fast_ref_timer|"
    "widget||fast_ref_widget|"
    "widget-nomitshm|QT_XCB_NO_MITSHM=1|fast_ref_widget|"
    "widget-nomitshm-noglib|QT_XCB_NO_MITSHM=1 QT_NO_GLIB=1|fast_ref_widget|"
    "widget-repaint|QT_XCB_NO_MITSHM=1|fast_ref_widget --repaint|"
)
before_configs=(
    "before-panel||fast_panel|before"
    "before-panel-nomitshm|QT_XCB_NO_MITSHM=1|fast_panel|before"
    "before-panel-nomitshm-noglib|QT_XCB_NO_MITSHM=1 QT_NO_GLIB=1|fast_panel|before"
)
cleared=(-u QT_XCB_NO_MITSHM -u QT_NO_GLIB -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR)

rounds=""
seconds=15
ticks=2000
callgrind=0
requests=0
x_callgrind=0
only=""
build=build/release
before=""
out=""
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --ticks) ticks=$2; shift 2 ;;
    --callgrind) callgrind=1; shift ;;
    --requests) requests=1; shift ;;
    --x-callgrind) x_callgrind=1; shift ;;
    --only) only=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --before) before=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done
[ -n "$rounds" ] || rounds=$((callgrind || requests || x_callgrind ? 1 : 5))

bench=$build/bench
asm=$build/src/cli/torvex-asm
for program in fast_panel fast_ref_timer fast_ref_widget; do
    [ -x "$bench/$program" ] || { echo "no $bench/$program: run make release" >&2; exit 2; }
done
if [ -n "$before" ]; then
    [ -x "$before/bench/fast_panel" ] || { echo "no $before/bench/fast_panel" >&2; exit 2; }
    configs+=("${before_configs[@]}")
fi

# The bench folder of a configuration's tree.
bench_of() {
    if [ "$1" = before ]; then echo "$before/bench"; else echo "$bench"; fi
}
[ "$callgrind$x_callgrind" = 00 ] || command -v valgrind >/dev/null ||
    { echo "needs valgrind" >&2; exit 2; }
[ "$requests" = 0 ] || command -v xtrace >/dev/null ||
    { echo "needs xtrace (apt-get install xtrace)" >&2; exit 2; }

if [ -n "$only" ]; then
    chosen=()
    for c in "${configs[@]}"; do
        [[ ",$only," == *",${c%%|*},"* ]] && chosen+=("$c")
    done
    [ ${#chosen[@]} -gt 0 ] || { echo "no configuration in '$only'" >&2; exit 2; }
    configs=("${chosen[@]}")
fi

[ -n "$out" ] || out=$(mktemp -d /tmp/measure-fast.XXXXXX)
mkdir -p "$out/runtime"
chmod 700 "$out/runtime"

# The panels must run the words the assembler makes of the counting loop.
listed=$("$asm" --listing bench/counting-loop.asm | awk '/^[0-7][0-7][0-7] [0-7][0-7][0-7] / {print $2}')
for tree in "$bench" ${before:+"$before/bench"}; do
    if [ "$listed" != "$("$tree/fast_panel" --words)" ]; then
        echo "$tree/fast_panel's words differ from bench/counting-loop.asm" >&2
        exit 1
    fi
done

servers=()
programs=()
stop_all() {
    local pid
    for pid in "${programs[@]}" "${servers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${programs[@]}" "${servers[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    programs=()
    servers=()
}
trap stop_all EXIT

# Where every program puts the pointer: the bottom-right corner of the 1280 x 1024 screen.
parked=1279,1023

# Starts an X server on a display it chooses itself (under callgrind, with counts out to the
# file given second); sets display and server.
start_x() {
    local file=$1 counts=${2:-}
    local -a under=()
    [ -z "$counts" ] || under=(valgrind --tool=callgrind --callgrind-out-file="$counts")
    : >"$file"
    "${under[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" 2>"$file.log" &
    server=$!
    servers+=("$server")
    for _ in $(seq 600); do
        display=$(head -n 1 "$file")
        [ -n "$display" ] && return 0
        sleep 0.05
    done
    echo "Xvfb did not start (see $file.log)" >&2
    exit 1
}

# Runs every configuration once, side by side; outputs go to $out/<round>.<name>.out.
run_round() {
    local round=$1 c name extra program tree pid i=0 failed=0
    local -a pids=() words=()
    for c in "${configs[@]}"; do
        IFS='|' read -r name extra program tree <<<"$c"
        if [ "$x_callgrind" = 1 ]; then
            start_x "$out/$round.$name.display" "$out/xcallgrind.$name.%p"
        else
            start_x "$out/$round.$name.display"
        fi
        echo "$server" >"$out/$round.$name.xpid"
        read -r -a words <<<"$program"
        local -a command=("$(bench_of "$tree")/${words[0]}" "${words[@]:1}" --x-pid "$server")
        [[ $name == *-pointer-over ]] || command+=(--pointer "$parked")
        if [ "$x_callgrind" = 1 ]; then
            command+=(--x-callgrind 1 --ticks "$ticks" --settle 3000 --stopped 0)
        elif [ "$requests" = 1 ]; then
            # The proxy's display number, beside the server's own.
            command=(xtrace -n -b -d ":$display" -D ":$((display + 100))"
                -o "$out/$round.$name.xtrace" -- "${command[@]}" --seconds "$seconds"
                --settle 0 --stopped 0)
        elif [ "$callgrind" = 1 ]; then
            command=(valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.$name.%p"
                "${command[@]}" --ticks "$ticks" --settle 3000 --stopped 0)
        else
            command+=(--seconds "$seconds")
        fi
        # shellcheck disable=SC2086 # extra holds NAME=VALUE words
        env "${cleared[@]}" DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
            XDG_RUNTIME_DIR="$out/runtime" $extra "${command[@]}" \
            >"$out/$round.$name.out" 2>"$out/$round.$name.err" &
        pids+=($!)
        programs+=($!)
        echo $! >"$out/$round.$name.pid"  # valgrind runs the program in this same process
    done
    for c in "${configs[@]}"; do
        if ! wait "${pids[$i]}"; then
            echo "round $round: ${c%%|*} failed (see $out/$round.${c%%|*}.err)" >&2
            failed=1
        fi
        i=$((i + 1))
    done
    stop_all
    return $failed
}

# One line per measured value: name label key value.
values() {
    local c name
    for c in "${configs[@]}"; do
        name=${c%%|*}
        cat "$out"/*."$name".out 2>/dev/null | awk -v name="$name" '
            $1 == "run" || $1 == "stopped" || $1 == "callgrind" || $1 == "xcallgrind" ||
            $1 == "open" {
                for (i = 2; i <= NF; ++i) { split($i, kv, "="); print name, $1, kv[1], kv[2] }
            }'
    done
}

# The values of one name, label and key, sorted.
sorted() {
    values | awk -v n="$1" -v l="$2" -v k="$3" '$1 == n && $2 == l && $3 == k {print $4}' |
        sort -g
}

# min and median of one name, label and key, as "min median" ("- -" if none), with the
# printf format given (default %.2f).
stats() {
    sorted "$1" "$2" "$3" | awk -v f="${4:-%.2f}" '{v[NR] = $1}
        END {
            if (NR == 0) { print "- -"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf f " " f "\n", v[1], m
        }'
}

# min and max of one name, label and key, as "min–max".
range() {
    sorted "$1" "$2" "$3" | awk -v f="${4:-%.2f}" 'NR == 1 {lo = $1} {hi = $1}
        END {if (NR) printf f "–" f "\n", lo, hi; else print "-"}'
}

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -r)," \
    "Xvfb $(dpkg-query -W -f '${Version}' xvfb 2>/dev/null || echo '?')," \
    "Qt $(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || echo '?')"
echo "# load average before: $(cut -d ' ' -f 1-3 /proc/loadavg); raw outputs in $out"
if [ "$requests" = 1 ]; then
    echo "# X requests under xtrace, $rounds round(s) of ${seconds} s, configurations side by side"
elif [ "$callgrind" = 1 ]; then
    echo "# callgrind, $ticks ticks, $rounds round(s), configurations side by side"
elif [ "$x_callgrind" = 1 ]; then
    echo "# the X servers under callgrind, $ticks ticks, $rounds round(s), side by side"
else
    echo "# $rounds rounds of ${seconds} s, configurations side by side"
fi

for round in $(seq "$rounds"); do
    run_round "$round" || exit 1
    echo "# round $round done, load average $(cut -d ' ' -f 1 /proc/loadavg)"
done

if [ "$requests" = 1 ]; then
    echo
    echo "| configuration | image uploads a tick | flushes a tick | ticks |"
    echo "|---|---:|---:|---:|"
    for c in "${configs[@]}"; do
        name=${c%%|*}
        for round in $(seq "$rounds"); do
            counted=$(sed -nE 's/^run .* ticks=([0-9]+) .*/\1/p' "$out/$round.$name.out")
            awk -v n="$name" -v t="$counted" '
                / (Shm)?PutImage/ && /Request\(/ {u++}
                / CopyArea/ && /Request\(/ {f++}
                END {printf "| %s | %.2f | %.2f | %d |\n", n, u / t, f / t, t}' \
                "$out/$round.$name.xtrace"
        done
    done
    exit 0
fi

if [ "$x_callgrind" = 1 ]; then
    echo
    echo "| configuration | X server instructions a tick min | median |"
    echo "|---|---:|---:|"
    for c in "${configs[@]}"; do
        name=${c%%|*}
        for round in $(seq "$rounds"); do
            dump="$out/xcallgrind.$name.$(cat "$out/$round.$name.xpid").1"
            [ -f "$dump" ] || { echo "no dump of $name's X server ($dump)" >&2; exit 1; }
            counted=$(sed -nE 's/^run .* ticks=([0-9]+) .*/\1/p' "$out/$round.$name.out")
            total=$(awk '/^(summary|totals):/ {print $2; exit}' "$dump")
            echo "xcallgrind instructions=$total ir_per_tick=$((total / counted))" \
                >>"$out/$round.$name.out"
        done
        read -r ir_min ir_med < <(stats "$name" xcallgrind ir_per_tick %.0f)
        echo "| $name | $ir_min | $ir_med |"
    done
    echo
    echo "# dumps of the windows: $out/xcallgrind.<name>.<pid>.1 (callgrind_annotate FILE)"
    exit 0
fi

if [ "$callgrind" = 1 ]; then
    # Each round's figure joins that round's output, as a line the summary reads like the others.
    for c in "${configs[@]}"; do
        name=${c%%|*}
        for round in $(seq "$rounds"); do
            dump="$out/callgrind.$name.$(cat "$out/$round.$name.pid").1"
            if [ ! -f "$dump" ]; then
                echo "no dump of the window from $name: build the bench with valgrind installed" \
                    "(its valgrind/callgrind.h)" >&2
                exit 1
            fi
            counted=$(sed -nE 's/^run .* ticks=([0-9]+) .*/\1/p' "$out/$round.$name.out")
            total=$(awk '/^(summary|totals):/ {print $2; exit}' "$dump")
            echo "callgrind instructions=$total ir_per_tick=$((total / counted))" \
                >>"$out/$round.$name.out"
        done
    done
    echo
    echo "| configuration | instructions a tick min | median | ticks/s under callgrind median |"
    echo "|---|---:|---:|---:|"
    for c in "${configs[@]}"; do
        name=${c%%|*}
        read -r ir_min ir_med < <(stats "$name" callgrind ir_per_tick %.0f)
        read -r _ rate < <(stats "$name" run ticks_per_s %.1f)
        echo "| $name | $ir_min | $ir_med | $rate |"
    done
    echo
    echo "# dumps of the windows: $out/callgrind.<name>.<pid>.1 (callgrind_annotate FILE)"
    exit 0
fi

echo
echo "| configuration | CPU % min | CPU % median | ticks/s min–max | ticks/s median |" \
    "ctx sw/s min | ctx sw/s median | main thread ctx sw/s median | X ctx sw/s median |" \
    "X CPU % median |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
for c in "${configs[@]}"; do
    name=${c%%|*}
    read -r cpu_min cpu_med < <(stats "$name" run cpu_pct)
    read -r _ ticks_med < <(stats "$name" run ticks_per_s %.3f)
    read -r sw_min sw_med < <(stats "$name" run ctxsw_per_s %.0f)
    read -r _ main_med < <(stats "$name" run main_ctxsw_per_s %.0f)
    read -r _ xsw_med < <(stats "$name" run x_ctxsw_per_s %.0f)
    read -r _ xcpu_med < <(stats "$name" run x_cpu_pct)
    echo "| $name | $cpu_min | $cpu_med | $(range "$name" run ticks_per_s %.3f) | $ticks_med |" \
        "$sw_min | $sw_med | $main_med | $xsw_med | $xcpu_med |"
done

echo
echo "CPU % per round:"
header="| round |"
rule="|---:|"
for c in "${configs[@]}"; do
    header+=" ${c%%|*} |"
    rule+="---:|"
done
echo "$header"
echo "$rule"
for round in $(seq "$rounds"); do
    row="| $round |"
    for c in "${configs[@]}"; do
        row+=" $(sed -nE 's/^run .* cpu_pct=([0-9.]+) .*/\1/p' "$out/$round.${c%%|*}.out") |"
    done
    echo "$row"
done

echo
echo "Stopped (panel, after HALT), over the rounds:"
echo "| configuration | run-clock (and memory window) wake-ups | ctx sw/s min–max | CPU % min–max |"
echo "|---|---:|---:|---:|"
for c in "${configs[@]}"; do
    name=${c%%|*}
    [ "$(stats "$name" stopped ticks)" = "- -" ] && continue
    echo "| $name | $(range "$name" stopped ticks %d) | $(range "$name" stopped ctxsw_per_s %.1f) |" \
        "$(range "$name" stopped cpu_pct %.3f) |"
done

for c in "${configs[@]}"; do
    name=${c%%|*}
    [ "$(stats "$name" open memory_window_ms)" = "- -" ] && continue
    read -r open_min open_med < <(stats "$name" open memory_window_ms %.1f)
    echo
    echo "$name: View > Memory to the window's first frame, ms: min $open_min, median" \
        "$open_med, max $(sorted "$name" open memory_window_ms | tail -n 1)"
done

# The panel's major states must keep time. A round the machine's load slowed shows as a
# warning (the bare timer's range beside it tells whether the machine lost ticks everywhere);
# a median outside the range is a fault.
echo
values | awk '$2 == "run" && $3 == "ticks_per_s" && ($4 < 199.9 || $4 > 200.1) {
    print "# warning: " $1 " made " $4 " ticks a second in one round" }'
status=0
for c in "${configs[@]}"; do
    name=${c%%|*}
    [[ $name == *panel* ]] || continue
    read -r _ median < <(stats "$name" run ticks_per_s %.3f)
    if awk -v m="$median" 'BEGIN {exit !(m < 199.9 || m > 200.1)}'; then
        echo "$name: median of $median major states a second, outside 199.9–200.1" >&2
        status=3
    fi
done
echo "# load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
exit $status
