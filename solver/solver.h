// A solver for any variant of the rule model: a depth-first and a best-first
// search over Position values taking turns, each with a set of the positions
// seen and moves tried in a useful order, and limits on positions, time and
// memory. A deal is won (with the moves that win it), lost (every reachable
// position was tried) or unknown (a limit was reached first).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/legal_moves.h"

namespace marquell {

enum class Verdict { kWon, kLost, kUnknown };
const char* VerdictName(Verdict v);

struct SolveLimits {
  std::int64_t max_nodes = 0;  // positions generated; 0: no limit
  double seconds = 0;          // 0: no limit
  std::size_t max_bytes = std::size_t{1} << 30;
  // When set, the search stops soon after it turns true (limit "cancelled").
  const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
  Verdict verdict = Verdict::kUnknown;
  std::int64_t nodes = 0;  // positions generated (moves applied)
  double seconds = 0;
  std::size_t peak_bytes = 0;
  // Which limit stopped the search: "nodes", "time", "memory"
  // or "cancelled"; empty otherwise.
  const char* limit = "";
  // For a win: the moves from the start position.
  std::vector<PlayMove> solution;
};

// True when every card is on the foundations.
bool IsWon(const Rulebook& rules, const Position& pos);

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits);

}  // namespace marquell
