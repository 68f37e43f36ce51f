// Hint from the start of a deal: the time from the request to the move to
// show, with the table window's hint limits (0.9 s, 256 MB), over deals 1 to
// 100 of Klondike and Freecell. Reports the median and the 95th percentile of
// the per-deal times, and how many deals gave a move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "deal_solver.h"

namespace marquell {
namespace {

std::vector<DealtGame> Deals(const char* variant) {
  std::vector<DealtGame> out;
  for (int number = 1; number <= 100; ++number) {
    out.push_back(DealGame(variant, GameNo::Number(number), false));
  }
  return out;
}

void HintFromStart(benchmark::State& state, const char* variant) {
  const std::vector<DealtGame> deals = Deals(variant);
  SolveLimits limits;
  limits.seconds = 0.9;  // as the table window's hint
  limits.max_bytes = std::size_t{256} << 20;
  std::vector<double> ms;
  int moves = 0;
  for (auto _ : state) {
    ms.clear();
    moves = 0;
    for (const DealtGame& d : deals) {
      const auto t0 = std::chrono::steady_clock::now();
      const SolveResult r = Solve(d.rules, d.start, limits);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      moves += r.verdict == Verdict::kWon && !r.solution.empty();
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[(ms.size() * 95 + 99) / 100 - 1];  // nearest rank
  state.counters["with_move"] = moves;
}

BENCHMARK_CAPTURE(HintFromStart, Klondike, "Klondike")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HintFromStart, Freecell, "Freecell")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace marquell
