// A solver for any variant of the rule model: a depth-first and a best-first
// search over Position values taking turns, each with a set of the positions
// seen and moves tried in a useful order, and limits on positions, time and
// memory. A deal is won (with the moves that win it), lost (every reachable
// position was tried) or unknown (a limit was reached first).
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "model/legal_moves.h"

namespace marquell {

enum class Verdict { kWon, kLost, kUnknown };
const char* VerdictName(Verdict v);

// What a search has found so far, for another thread to read while it runs:
// the moves from the start to the position that looks best of those reached
// (by the search's own score: cards home, cards wanted lying shallow, few
// cards out of sequence or face down), or, once the deal is won, the winning
// line. It keeps what it holds when the search stops. One per search.
class SolveProgress {
 public:
  // A copy of the line; wins (when given) says whether it wins.
  std::vector<PlayMove> Line(bool* wins = nullptr) const {
    std::lock_guard<std::mutex> hold(lock_);
    if (wins) *wins = wins_;
    return line_;
  }

  // For the search's thread: a position of the given score was reached;
  // make_line(out) appends the moves to it, and is called only when the
  // position beats every one offered before.
  template <class MakeLine>
  void Offer(int score, MakeLine&& make_line) {
    if (score <= best_score_ || wins_) return;
    best_score_ = score;
    std::vector<PlayMove> line;
    make_line(line);
    std::lock_guard<std::mutex> hold(lock_);
    line_.swap(line);
  }

  // For the search's thread: the deal is won by line.
  void Won(std::vector<PlayMove> line) {
    std::lock_guard<std::mutex> hold(lock_);
    line_ = std::move(line);
    wins_ = true;
  }

 private:
  mutable std::mutex lock_;
  std::vector<PlayMove> line_;
  bool wins_ = false;
  int best_score_ = INT_MIN;  // read and written by the search's thread only
};

// What a search's time limit counts.
enum class TimeMeasure {
  kWallClock,
  kThreadCpu,  // the CPU time of the thread that runs the search
};

struct SolveLimits {
  std::int64_t max_nodes = 0;  // positions generated; 0: no limit
  double seconds = 0;          // 0: no limit
  TimeMeasure time_measure = TimeMeasure::kWallClock;
  std::size_t max_bytes = std::size_t{1} << 30;
  // When set, the search stops soon after it turns true (SolveLimit::kCancelled).
  const std::atomic<bool>* cancel = nullptr;
  // When set, the search keeps there what it has found so far.
  SolveProgress* progress = nullptr;
  // For tests: the searches keep only this many high bits of their keys of
  // positions, so that many positions share a key.
  int key_bits = 64;
};

// Which limit of SolveLimits stopped a search.
enum class SolveLimit { kNone, kNodes, kTime, kMemory, kCancelled };
// "nodes", "time", "memory" or "cancelled"; empty for kNone.
const char* SolveLimitName(SolveLimit limit);

struct SolveResult {
  Verdict verdict = Verdict::kUnknown;
  std::int64_t nodes = 0;  // positions generated (moves applied)
  double seconds = 0;      // as SolveLimits::time_measure counts them
  std::size_t peak_bytes = 0;
  // Which limit stopped the search, if any.
  SolveLimit limit = SolveLimit::kNone;
  // For a win: the moves from the start position.
  std::vector<PlayMove> solution;
  // Otherwise, unless lost: the moves to the position that looked best of
  // those reached (see SolveProgress); its first move is the one to try.
  std::vector<PlayMove> best_line;
};

// True when every card is on the foundations.
bool IsWon(const Rulebook& rules, const Position& pos);

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits);

}  // namespace marquell
