// The game numbers shipped as known wins: each deal is solved again within
// the position limit it was listed under, and the solution, played through
// the table's own handlers, wins.
#include "variants/known_wins.h"

#include <gtest/gtest.h>

#include "deal_solver.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

TEST(KnownWins, EveryListedDealIsWonByReplayingItsSolution) {
  const Catalogue& cat = GameCatalogue();
  int listed = 0;
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string name = cat.GetGame(sid);
    for (std::int64_t number : KnownWins(name)) {
      SCOPED_TRACE(name + " " + std::to_string(number));
      ++listed;
      const GameNo no = GameNo::Number(number);
      const DealtGame game = DealGame(name, no, false);
      SolveLimits limits;
      limits.max_nodes = kKnownWinNodes;
      const SolveResult r = Solve(game.rules, game.start, limits);
      ASSERT_EQ(r.verdict, Verdict::kWon);
      EXPECT_TRUE(ReplayWins(name, no, SolutionScript(game, r.solution)));
    }
  }
  EXPECT_GT(listed, 0);
}

}  // namespace
}  // namespace marquell::test
