// The solver's speed: positions generated per second on one core, solving a
// fixed set of deals (each to its verdict or 200,000 positions).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/headless.h"
#include "solver/solver.h"

namespace marquell {
namespace {

struct Deal {
  Rulebook rules;
  Position start;
};

std::vector<Deal> Deals(const char* variant) {
  std::vector<Deal> out;
  for (int number = 1; number <= 20; ++number) {
    HeadlessEngine h;
    Engine& e = h.engine;
    e.InitEngine();
    e.StartGame(variant, GameNo::Number(number));
    out.push_back({Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0),
                   Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount)});
  }
  return out;
}

void PositionsPerSecond(benchmark::State& state, const char* variant) {
  const std::vector<Deal> deals = Deals(variant);
  SolveLimits limits;
  limits.max_nodes = 200'000;
  std::int64_t nodes = 0, won = 0;
  for (auto _ : state) {
    for (const Deal& d : deals) {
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
