/*
 * Proves deals winnable by dealing each one in a windowless engine and running the solver from its
 * start position. DrawWinnable repeats the proof on game numbers drawn from a seeded generator.
 */
#include "ui/hint/winnable_deal.h"

#include <random>

#include "engine/commands.h"
#include "engine/headless.h"
#include "solver/solver.h"

namespace marquell::ui {

bool ProvedWinnable(const std::string& variant, std::int64_t number, double seconds,
                    const std::atomic<bool>* cancel) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  e.StartGame(variant, GameNo::Number(number));
  // The rules take the engine's autoplay setting, so the search plays the deal as the table would.
  const Rulebook rules = Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0);
  const Position start = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  SolveLimits limits;
  limits.seconds = seconds;
  limits.max_bytes = std::size_t{256} << 20;
  limits.cancel = cancel;
  // Only a won verdict counts; running out of time or memory, a cancel, or a lost verdict all give
  // false.
  return Solve(rules, start, limits).verdict == Verdict::kWon;
}

WinnableDraw DrawWinnable(const std::string& variant, int range_index, std::uint64_t seed,
                          double seconds_per_deal, int tries, const std::atomic<bool>& cancel) {
  // The same seed gives the same sequence of numbers, so a draw can be repeated.
  std::mt19937_64 draws(seed);
  WinnableDraw out;
  // The cancel flag is checked before each try. With tries at 0, or with the flag already set, the
  // result is number 0, not proved. When every try fails, number holds the last number drawn.
  for (int i = 0; i < tries && !cancel.load(); ++i) {
    out.number = RandomGameNumber(range_index, draws());
    if (ProvedWinnable(variant, out.number, seconds_per_deal, &cancel)) {
      out.proved = true;
      return out;
    }
  }
  return out;
}

}  // namespace marquell::ui
