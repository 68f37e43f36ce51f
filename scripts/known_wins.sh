#!/usr/bin/env bash
# Writes variants/known_wins.inc: for every variant, the first game numbers
# (from 1 on) whose deal the solver proves winnable within a fixed number of
# positions, at most WINS of them from the first TRIES numbers. A fixed
# number of positions, not a time, makes the list the same on any machine and
# lets the test solve each listed deal again and replay its solution.
#
#   scripts/known_wins.sh [BUILD_DIR] [WINS] [TRIES]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
WINS=${2:-3}  # at most 4 (the size of a line in known_wins.cpp)
TRIES=${3:-40}
NODES=300000  # the same limit as KnownWins' test (kKnownWinNodes)
CLI="$BUILD_DIR/tools/marquell-cli"
[ -x "$CLI" ] || { echo "build $CLI first" >&2; exit 2; }
OUT=variants/known_wins.inc
{
  echo "// Written by scripts/known_wins.sh (at most $WINS wins from game numbers 1 to $TRIES,"
  echo "// $NODES positions a deal); one line per variant with a known win."
  "$CLI" variants | cut -f6 | while IFS= read -r variant; do
    [ -n "$variant" ] || continue
    found=()
    for ((n = 1; n <= TRIES && ${#found[@]} < WINS; n++)); do
      out=$("$CLI" solve "$variant" "$n" --max-nodes "$NODES" </dev/null)
      if [ "${out%%$'\n'*}" = "# won" ]; then found+=("$n"); fi
    done
    if [ ${#found[@]} -gt 0 ]; then
      list=$(IFS=,; echo "${found[*]}" | sed 's/,/, /g')
      echo "{\"${variant//\"/\\\"}\", {$list}},"
    fi
  done
} > "$OUT.tmp"
mv "$OUT.tmp" "$OUT"
echo "wrote $OUT: $(grep -c '^{' "$OUT") variants with known wins"
