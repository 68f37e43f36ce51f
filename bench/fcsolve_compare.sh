#!/usr/bin/env bash
# Our solver beside fc-solve on the same Freecell deals, in one run on one
# machine: both must give the same verdict for every deal, and we compare the
# mean wall-clock time per deal (one process per deal on both sides, so that
# start-up counts alike; our solver's own time is shown too).
#   bench/fcsolve_compare.sh [DEALS] [FIRST GAME NUMBER] [VARIANT]
#   bench/fcsolve_compare.sh FILE [VARIANT]   (game numbers from FILE, one a line)
# LIMIT (seconds a deal, default 60) stops both solvers alike: a deal either
# leaves unsolved counts as unknown, and only verdicts both reach are compared.
# AUTOPLAY=off solves ours with autoplay off, as fc-solve chooses every move
# to the foundations itself.
# Installs the Debian package freecell-solver-bin when fc-solve is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -f ${1:-} ]]; then
  deals=$1
  first=0
  variant=${2:-Freecell}
else
  deals=${1:-1000}
  first=${2:-1}
  variant=${3:-Freecell}
fi
cli=${BUILD_DIR:-build}/tools/marquell-cli
if ! command -v fc-solve >/dev/null; then
  apt-get install -y freecell-solver-bin >/dev/null 2>&1 ||
    { apt-get update >/dev/null && apt-get install -y freecell-solver-bin >/dev/null; }
fi
python3 - "$cli" "$variant" "$first" "$deals" "${LIMIT:-60}" "${AUTOPLAY:-}" <<'PY'
import json, re, statistics, subprocess, sys, time

cli, variant, first, deals = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
if first > 0:
    numbers = list(range(first, first + int(deals)))
    what = f"game numbers {first} to {first + int(deals) - 1}"
else:
    with open(deals) as f:
        numbers = [int(w) for w in f.read().split()]
    what = f"{len(numbers)} game numbers from {deals}"
limit, autoplay = float(sys.argv[5]), sys.argv[6]
# fc-solve's name of the game, and the presets to try (the fastest is compared).
games = {"Freecell": "freecell", "Baker's Game": "bakers_game", "Eight Off": "eight_off",
         "Beleaguered Castle": "beleaguered_castle", "Streets and Alleys": "streets_and_alleys",
         "Simple Simon": "simple_simon"}
presets = {"default": [], "lg": ["-l", "lg"], "as": ["-l", "as"]}
RANKS = "A23456789TJQK"
SUITS = "HSDC"  # our suit numbers 0 to 3

def card(c):
    return RANKS[c["rank"]] + SUITS[c["suit"]]

def board(dealt):
    cells = dealt["cells"]
    lines = []
    home = {s: 0 for s in SUITS}
    for pile in cells.get("foundation", []):
        for c in pile:
            home[SUITS[c["suit"]]] = max(home[SUITS[c["suit"]]], c["rank"] + 1)
    lines.append("Foundations: " + " ".join(
        f"{s}-{'0A23456789TJQK'[home[s]]}" for s in SUITS))
    reserve = cells.get("reserve", [])
    if reserve:
        lines.append("Freecells: " + " ".join(card(p[-1]) if p else "-" for p in reserve))
    for pile in cells["tableau"]:
        lines.append(": " + " ".join(card(c) for c in pile))
    return "\n".join(lines) + "\n", len(reserve), len(cells["tableau"])

def wall(cmd, stdin=None):
    t = time.perf_counter()
    try:
        out = subprocess.run(cmd, input=stdin, capture_output=True, text=True,
                             timeout=limit + 5).stdout
    except subprocess.TimeoutExpired:
        out = ""
    return out, time.perf_counter() - t

ours, fcs = [], {name: [] for name in presets}
# Positions: ours generated (every move made), fc-solve's states checked.
ours_nodes, checked = [], {name: [] for name in presets}
ours_solver = []
disagree = []
unknown = {"ours": 0, **{name: 0 for name in presets}}
for done, n in enumerate(numbers, 1):
    dealt = json.loads(subprocess.run([cli, "deal", variant, str(n), "--json"], capture_output=True,
                                      text=True, check=True).stdout)["dealt"]
    text, cells, piles = board(dealt)
    args = ["--autoplay", autoplay] if autoplay else []
    out, t = wall([cli, "solve", variant, str(n), "--json", "--timeout", str(limit)] + args)
    r = json.loads(out)
    unknown["ours"] += r["verdict"] == "unknown"
    ours.append(t)
    ours_solver.append(r["seconds"])
    ours_nodes.append(r["nodes"])
    for name, args in presets.items():
        cmd = ["fc-solve", "--game", games[variant], "--freecells-num", str(cells),
               "--stacks-num", str(piles)] + args + ["-"]
        out, t = wall(cmd, text)
        fcs[name].append(min(t, limit))
        states = re.search(r"states checked is (\d+)", out)
        if states:
            checked[name].append(int(states.group(1)))
        verdict = "won" if "This game is solveable" in out else (
            "lost" if "I could not solve" in out else "unknown")
        unknown[name] += verdict == "unknown"
        if "unknown" not in (verdict, r["verdict"]) and verdict != r["verdict"]:
            disagree.append((n, name, r["verdict"], verdict))
    if done % 50 == 0:
        print(f"{variant}: {done}/{len(numbers)} deals", file=sys.stderr, flush=True)

# fc-solve's own start-up: a board with every card home, many times.
done_board = "Foundations: H-K S-K D-K C-K\n" + ": \n" * 8
startup = statistics.mean(wall(["fc-solve", "-"], done_board)[1] for _ in range(50))

ms = lambda xs: f"{1000 * statistics.mean(xs):.1f} ms (median {1000 * statistics.median(xs):.1f})"
print(f"{variant}, {what}: mean wall time per deal")
print(f"  marquell-cli solve: {ms(ours)} (solver alone {ms(ours_solver)})")
for name in presets:
    print(f"  fc-solve {name}: {ms(fcs[name])}")
fastest = min(presets, key=lambda p: statistics.mean(fcs[p]))
per = lambda xs: f"mean {statistics.mean(xs):.0f}, median {statistics.median(xs):.0f}" if xs else "-"
print(f"positions a deal: ours {per(ours_nodes)} generated; fc-solve {fastest} "
      f"{per(checked[fastest])} checked")
search = statistics.mean(fcs[fastest]) - startup
print(f"fc-solve start-up (a board already won): {1000 * startup:.1f} ms")
print(f"fastest fc-solve preset: {fastest}, {1000 * search:.1f} ms a deal less its start-up")
print(f"whole processes: ours takes {statistics.mean(ours) / statistics.mean(fcs[fastest]):.2f}x "
      f"its time; solvers alone: ours takes {statistics.mean(ours_solver) / search:.2f}x its time")
print("unknown (limit reached): " + ", ".join(f"{k} {v}" for k, v in unknown.items()))
print(f"verdicts that differ: {len(disagree)}")
for d in disagree[:20]:
    print("  game %d, fc-solve %s: ours %s, fc-solve %s" % d)
sys.exit(1 if disagree else 0)
PY
