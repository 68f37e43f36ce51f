// The rule model: every legal move of a position applied (with its automatic
// moves) and undone, on positions reached by seeded random play.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/headless.h"
#include "model/legal_moves.h"

namespace marquell {
namespace {

struct Sample {
  Rulebook book;
  std::vector<Position> positions;
};

Sample Positions(const char* variant) {
  HeadlessEngine h;
  h.engine.InitEngine();
  h.engine.StartGame(variant, GameNo::Number(2026));
  Engine& e = h.engine;
  Sample s{Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0), {}};
  Position p = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  std::mt19937 rng(7);
  for (int i = 0; i < 64; ++i) {
    s.positions.push_back(p);
    MoveList moves;
    LegalMoves(s.book, p, moves);
    if (moves.size() == 0) break;
    p = Apply(s.book, p, moves[std::uniform_int_distribution<int>(0, moves.size() - 1)(rng)]);
  }
  return s;
}

void MovesAppliedAndUndone(benchmark::State& state, const char* variant) {
  const Sample s = Positions(variant);
  std::int64_t applied = 0;
  std::size_t at = 0;
  for (auto _ : state) {
    Position p = s.positions[at];
    at = at + 1 == s.positions.size() ? 0 : at + 1;
    MoveList moves;
    LegalMoves(s.book, p, moves);
    for (const PlayMove& m : moves) {
      const Position undo = p;  // undo is the position kept before the move
      p = Apply(s.book, p, m);
      benchmark::DoNotOptimize(p);
      p = undo;
    }
    applied += moves.size();
  }
  state.SetItemsProcessed(applied);
}

BENCHMARK_CAPTURE(MovesAppliedAndUndone, Freecell, "Freecell");
BENCHMARK_CAPTURE(MovesAppliedAndUndone, Klondike, "Klondike");
BENCHMARK_CAPTURE(MovesAppliedAndUndone, Spider, "Spider");

}  // namespace
}  // namespace marquell
