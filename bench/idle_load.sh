#!/usr/bin/env bash
# Idle load: the share of one core that the table window uses with a game
# dealt and nothing happening, measured from the process's own CPU time over
# SECONDS (default 30) under a private Xvfb screen of 1920x1080, after a few
# seconds to settle. The window is the one marquell-shots opens (the program's
# table window with its timers, on an in-memory settings store), with
# Klondike game 12345 dealt. When KDE Patience (kpat) is installed, the same
# measurement is made of it with a Klondike game dealt, for comparison.
#
#   bench/idle_load.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
SECONDS_IDLE=${2:-30}
SETTLE=5
SHOTS="$BUILD_DIR/ui/marquell-shots"
[ -x "$SHOTS" ] || { echo "build $SHOTS first (cmake --build $BUILD_DIR --target marquell-shots)" >&2; exit 2; }

TMP=$(mktemp -d)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$TMP"
}
trap cleanup EXIT

# A display number nobody uses.
for n in $(seq 91 140); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { DISPLAY_NO=$n; break; }
done
Xvfb ":$DISPLAY_NO" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
export DISPLAY=":$DISPLAY_NO"
unset QT_QPA_PLATFORM

# The time each thread of a process has run, in nanoseconds: "TID NS" lines
# from the first field of /proc/PID/task/TID/schedstat. (The utime and stime
# of /proc/PID/stat count in clock ticks of 10 ms, a third of the 0.1% aimed
# at over 30 s: too coarse here.)
thread_ns() {
  for t in /proc/"$1"/task/*; do
    read -r ns _ <"$t/schedstat" 2>/dev/null && echo "${t##*/} $ns"
  done
}

# measure NAME PID: settles, then prints the percentage of one core used: the
# time run meanwhile by the threads alive at the end, those started meanwhile
# counted whole. A thread that ends meanwhile (a pool's spare thread, which
# ran before) is left out; an idle program's do not run before they end.
measure() {
  sleep "$SETTLE"
  kill -0 "$2" 2>/dev/null || { echo "$1: the program ended early" >&2; return 1; }
  thread_ns "$2" >"$TMP/before"
  sleep "$SECONDS_IDLE"
  thread_ns "$2" >"$TMP/after"
  awk -v n="$1" -v s="$SECONDS_IDLE" '
    NR == FNR { was[$1] = $2; next }
    { d += $2 - ($1 in was ? was[$1] : 0) }
    END { printf "%-28s %6.3f%% of a core (%.1f ms of CPU in %d s)\n", n, 100 * d / (1e9 * s), d / 1e6, s }
  ' "$TMP/before" "$TMP/after"
}

"$SHOTS" "$TMP/shot.png" Klondike 12345 1007 1 1 $((SETTLE + SECONDS_IDLE + 5)) >/dev/null 2>&1 &
PIDS+=($!)
measure "Marquell (Klondike 12345)" "${PIDS[-1]}"
kill "${PIDS[-1]}" 2>/dev/null || true

KPAT=$(command -v kpat || true)
if [ -z "$KPAT" ] && [ -x /usr/games/kpat ]; then KPAT=/usr/games/kpat; fi
if [ -n "$KPAT" ]; then
  HOME="$TMP" XDG_CONFIG_HOME="$TMP/config" XDG_RUNTIME_DIR="$TMP" "$KPAT" --gametype klondike \
    >/dev/null 2>&1 &
  PIDS+=($!)
  measure "KDE Patience (Klondike)" "${PIDS[-1]}"
else
  echo "KDE Patience (kpat) is not installed: no comparison."
fi
