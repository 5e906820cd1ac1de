#!/usr/bin/env bash
# Runs every fuzz target for a bounded time with a fixed seed, from its seed corpus.
set -euo pipefail
build=$1
seconds=${FUZZ_SECONDS:-30}
shopt -s nullglob
targets=()
for t in "$build"/fuzz/fuzz_*; do
    [ -f "$t" ] && [ -x "$t" ] && targets+=("$t")
done
# A fuzz run with nothing to run has tested nothing: that is a failure, not a pass.
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets in $build/fuzz" >&2
    exit 1
fi
for t in "${targets[@]}"; do
    name=$(basename "$t")
    corpus=$(mktemp -d)
    # Seeds: the target's own corpus, and for the readers of sources the golden sources and
    # examples.
    area=${name#fuzz_}
    [ -d "fuzz/corpus/$area" ] && cp -r "fuzz/corpus/$area"/. "$corpus"/
    if [[ "$area" =~ ^(assembler|line_splitter|memory_image)$ ]]; then
        for f in tests/assembler/golden/*.asm examples/*.asm; do
            [ -f "$f" ] && cp "$f" "$corpus/$(basename "$(dirname "$f")")-$(basename "$f")"
        done
    fi
    echo "== $name for ${seconds}s"
    "$t" -seed=1 -max_total_time="$seconds" -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
    rm -rf "$corpus"
done
