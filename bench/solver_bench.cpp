// The solver's speed: positions generated per second on one core, solving a
// fixed set of deals (each to its verdict or 200,000 positions).
#include <benchmark/benchmark.h>

#include <vector>

#include "deal_solver.h"

namespace marquell {
namespace {

std::vector<DealtGame> Deals(const char* variant) {
  std::vector<DealtGame> out;
  for (int number = 1; number <= 20; ++number) {
    out.push_back(DealGame(variant, GameNo::Number(number), false));
  }
  return out;
}

void PositionsPerSecond(benchmark::State& state, const char* variant) {
  const std::vector<DealtGame> deals = Deals(variant);
  SolveLimits limits;
  limits.max_nodes = 200'000;
  std::int64_t nodes = 0, won = 0;
  for (auto _ : state) {
    for (const DealtGame& d : deals) {
      const SolveResult r = Solve(d.rules, d.start, limits);
      nodes += r.nodes;
      won += r.verdict == Verdict::kWon;
    }
  }
  state.SetItemsProcessed(nodes);
  state.counters["won"] = benchmark::Counter(static_cast<double>(won) / state.iterations());
}

BENCHMARK_CAPTURE(PositionsPerSecond, Freecell, "Freecell")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PositionsPerSecond, Klondike, "Klondike")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PositionsPerSecond, Spiderette, "Spiderette")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marquell
