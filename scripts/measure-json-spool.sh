#!/usr/bin/env bash
# Peak memory and the status torvex-asm --json reports for 3.7 M warnings when the temporary
# file that holds them works, cannot be made (TMPDIR=/nonexistent) or fills up (a 1 MiB file
# size limit stands in for a full disk). Each torvex-asm given is measured in turn, so that a
# build before a change and one after it are compared in one run. Figures for the record.
# Usage: scripts/measure-json-spool.sh [TORVEX-ASM...]
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# "0 x": the text after the statement is ignored, one warning a line.
awk 'BEGIN { for (i = 0; i < 3700000; i++) print "0 x" }' > "$work/warnings.asm"

measure() {
    local asm=$1 name=$2
    shift 2
    # Through a pipe, which no file size limit touches.
    local status
    set +e
    /usr/bin/time -f "%M" -o "$work/time" "$@" "$asm" --json "$work/warnings.asm" \
        2> "$work/err" | cat > "$work/out.json"
    status=${PIPESTATUS[0]}
    set -e
    local said
    said=$(python3 -c 'import json, sys
j = json.load(open(sys.argv[1]))
print("json status %s, %d of %d warnings, error: %s" % (j["status"], len(j["warnings"]),
      j["warning_count"], j.get("error", "-")))' "$work/out.json" 2>/dev/null || echo "no JSON")
    printf '  %-22s peak %7s KiB, exit %s, %s\n' "$name:" "$(tail -n 1 "$work/time")" "$status" "$said"
}

for asm in "${@:-build/release/src/cli/torvex-asm}"; do
    echo "$asm"
    measure "$asm" "temporary file works" env
    measure "$asm" "TMPDIR=/nonexistent" env TMPDIR=/nonexistent
    measure "$asm" "temporary file full" bash -c 'trap "" XFSZ; ulimit -f 1024; exec "$@"' full
done
