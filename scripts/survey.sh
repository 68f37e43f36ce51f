#!/usr/bin/env bash
# Solves a range of game numbers of every variant with marquell-cli survey and
# writes the winnability table, docs/winnability.md, and its figures as data,
# docs/winnability.tsv (what the rules pages read). Long: never run in CI.
#   scripts/survey.sh [FROM] [TO] [SECONDS PER DEAL] [JOBS]
# The records of the deals go to RECORDS (default survey-FROM-TO-SECONDS.jsonl):
# run the script again to resume an interrupted survey. With MERGE="FILE ..."
# (the records of the shards of a job array, say) nothing is solved and the
# table is made from those files.
# Needs a built marquell-cli (BUILD_DIR, default build).
set -euo pipefail
cd "$(dirname "$0")/.."
from=${1:-1}
to=${2:-100}
timeout=${3:-1}
jobs=${4:-$(nproc)}
cli=${BUILD_DIR:-build}/tools/marquell-cli
out=docs/winnability.md
data=docs/winnability.tsv
records=${RECORDS:-survey-$from-$to-$timeout.jsonl}
table=$(mktemp)
trap 'rm -f "$table"' EXIT

commit=$(git rev-parse --short HEAD)
start=$(date +%s)
if [ -z "${MERGE:-}" ]; then
  "$cli" survey all "$from" "$to" --timeout "$timeout" --cpu-time --jobs "$jobs" --out "$records" >/dev/null
  MERGE=$records
fi
# shellcheck disable=SC2086 # MERGE is a list of files
"$cli" survey --merge $MERGE >"$table"
minutes=$(( ($(date +%s) - start + 59) / 60 ))

# The table's rows as tab-separated data with a header line: counts, then the
# won rate and its 95% Wilson interval in percent, then the mean and
# 95th-percentile seconds.
table_data() {
  printf 'variant\tdeals\twon\tlost\tunknown\twon_pct\tlow_pct\thigh_pct\tmean_s\tp95_s\n'
  awk -F'|' '$3 ~ /^ [0-9]+ $/ {
    for (i = 2; i <= 9; i++) { sub(/^ /, "", $i); sub(/ $/, "", $i) }
    rate = $7; gsub(/%|\)/, "", rate); sub(/ \(/, "\t", rate); sub(/–/, "\t", rate)
    print $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 "\t" rate "\t" $8 "\t" $9
  }' "$1"
}

# Our row of a variant: won, deals, unknown, the rate with its interval.
row() { grep -F "| $1 |" "$table" | head -1; }
ours() {
  row "$1" | awk -F'|' '{gsub(/ /, "", $3); gsub(/ /, "", $6); sub(/^ /, "", $7); sub(/ $/, "", $7);
                          print $7 " (" $6 " unknown of " $3 ")"}'
}

{
  echo "# Winnability of the 100 variants"
  echo
  echo "Made by \`scripts/survey.sh $from $to $timeout $jobs\` on $(date -u +%Y-%m-%d) with commit"
  echo "$commit, on $(nproc) cores of"
  echo "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //') (shared with other work"
  echo "while it ran; $minutes minutes in all)."
  echo "Each variant's game numbers $from to $to were solved by \`marquell-cli survey\` with"
  echo "at most $timeout s of CPU time per deal, 1 GB per search, $jobs deals at a time, with the"
  echo "game's default autoplay (on, except where the variant disables it). Every"
  echo "face-down card is known to the solver. Every deal reported won was replayed"
  echo "through the table's own handlers (as \`marquell-cli play\` does) and won."
  echo
  echo "A deal is *won* when the solver found a winning line, *lost* when every position"
  echo "reachable under the rules was tried, and *unknown* when the time or memory"
  echo "limit came first. The rate is won / deals with its 95% Wilson interval; the"
  echo "true rate lies between the won and the won-plus-unknown shares. Times are the"
  echo "solver's CPU time per deal (mean and 95th percentile). The same figures are in"
  echo "[winnability.tsv](winnability.tsv), tab-separated, which the rules pages read."
  echo
  cat "$table"
  echo
  echo "## Beside the published rates"
  echo
  echo "The published rates come from solvers that also see every card. Where our"
  echo "variant's rules differ from the study's, the note says what that should do."
  echo
  echo "| Variant | Published | Ours | Rules |"
  echo "|---|---:|---|---|"
  while IFS='|' read -r name published note; do
    echo "| $name | $published | $(ours "$name") | $note |"
  done <<'ROWS'
Freecell|99.999%|Same deal rules. Our autoplay (on) sends every card that fits home, not only the safe ones; this can only lower the rate, by very little.
Baker's Game|75.1%|Freecell building in suit, but our empty piles take only kings where the study's take any card: this lowers the rate, by much. The same autoplay note.
Eight Off|99.88%|Eight cells, four filled by the deal, building in suit, only kings to empty piles, as in the study.
Beleaguered Castle|68.2%|Aces start on the foundations, building down regardless of suit, one card at a time, any card to an empty pile, as in the study.
Streets and Alleys|51.2%|Beleaguered Castle with the aces dealt into the piles.
Fan|48.8%|Eighteen fans of three, building down in suit, one card at a time, only kings to empty piles, as in the study.
Canfield|71.2%|Thirteen-card reserve, four piles built down in alternate colours round the corner, stock turned by three, unlimited redeals, as in the study.
Klondike|90.5%|Our Klondike turns one card with unlimited redeals: compare with the turn-one study. Autoplay (on) sends every card that fits home, which can only lower the rate.
Spiderette|99.6%|One deck, seven piles, rows dealt from the stock (onto empty piles too), runs in suit move together. A completed run goes home at once wherever it lies, and its top card may be taken back; in the study's rules only a pile made of the run alone (the king at its foot) goes home, when the solver chooses. Ours frees the cards beneath a run at once but cannot keep one in play: which way that moves the rate is not known, and our rate is lower.
Simple Simon|97.5%|Ten piles, no stock, runs in suit move together. Some of our deals have no move at all at the start (game 3): our deals are not the study's.
ROWS
  echo
  table_data "$table" | awk -F'\t' '
    function n(x, s, o) {  # with thousands separators
      s = sprintf("%d", x); o = ""
      while (length(s) > 3) { o = "," substr(s, length(s) - 2) o; s = substr(s, 1, length(s) - 3) }
      return s o
    }
    NR > 1 { d += $2; w += $3; l += $4; u += $5 }
    END { printf "Over all %s deals of the table: %s won, %s lost and %s unknown.\n", n(d), n(w), n(l), n(u) }'
} >"$out"
table_data "$table" >"$data"
echo "wrote $out and $data"
