// Headless StartGame: configure, shuffle, assign, deal and the first autoplay
// on a surface that draws nothing.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/headless.h"

namespace marquell {
namespace {

struct Bench : HeadlessEngine {
  Bench() {
    engine.InitEngine();
    dialogs.on_game_over = [this] { engine.EndGame(1); };
  }
};

void StartGames(benchmark::State& state, const char* variant) {
  Bench b;
  std::int64_t no = 1;
  for (auto _ : state) {
    // A running game is replaced and recorded, as when the player deals again.
    b.engine.StartGame(variant, GameNo::Number(no++));
    benchmark::DoNotOptimize(b.engine.Array().GetTop(kStock, 0));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(StartGames, Klondike, "Klondike");
BENCHMARK_CAPTURE(StartGames, DoubleKlondike, "Double Klondike");

}  // namespace
}  // namespace marquell
