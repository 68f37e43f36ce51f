// The solver on dealt games: for a variant of every family, a won deal whose
// solution the table itself plays to a win; losses it claims checked against
// a plain search of every reachable position; and its limits.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "deal_solver.h"
#include "solver/detail/best_first.h"
#include "solver/detail/depth_first.h"
#include "solver/detail/novelty.h"
#include "solver/detail/search_rules.h"

namespace marquell::test {
namespace {

struct Deal {
  const char* variant;
  int number;
};

std::string Name(const ::testing::TestParamInfo<Deal>& info) {
  std::string s;
  for (const char* c = info.param.variant; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) s += *c;
  }
  return s + "_" + std::to_string(info.param.number);
}

SolveLimits Limits() {
  SolveLimits l;
  l.max_nodes = 2'000'000;
  return l;
}

class WonDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(WonDeal, SolutionWinsOnTheTable) {
  const GameNo no = GameNo::Number(GetParam().number);
  const DealtGame game = DealGame(GetParam().variant, no, false);
  const SolveResult r = Solve(game.rules, game.start, Limits());
  ASSERT_EQ(r.verdict, Verdict::kWon) << r.nodes << " positions, limit " << SolveLimitName(r.limit);
  const std::vector<std::string> script = SolutionScript(game, r.solution);
  EXPECT_TRUE(ReplayWins(GetParam().variant, no, script));
  // The script without its last move does not win: the win is the script's.
  EXPECT_FALSE(ReplayWins(GetParam().variant, no, {script.begin(), script.end() - 1}));
}

// One variant of every family.
INSTANTIATE_TEST_SUITE_P(EveryFamily, WonDeal,
                         ::testing::Values(Deal{"Spanish Patience", 1},
                                           Deal{"Streets and Alleys", 2}, Deal{"Canfield", 1},
                                           Deal{"La Belle Lucie", 2}, Deal{"Lucas", 1},
                                           Deal{"Florentine Patience", 1}, Deal{"Freecell", 1},
                                           Deal{"Klondike", 1}, Deal{"Simple Simon", 1},
                                           Deal{"Yukon", 2}, Deal{"Sir Tommy", 40}),
                         Name);

// Canister builds runs up or down: a card lifted off may come back under the
// card it uncovered, so its runs are split in two freely (game 5 is won
// only so).
INSTANTIATE_TEST_SUITE_P(SplitRuns, WonDeal, ::testing::Values(Deal{"Canister", 5}), Name);
// A deal where every search led by the score gets lost (none wins within
// 3 million positions), and moves tried nearly at random soon win.
INSTANTIATE_TEST_SUITE_P(ScoreLeadsAstray, WonDeal,
                         ::testing::Values(Deal{"Beleaguered Castle", 44}), Name);

// With autoplay off the rules differ: the script switches autoplay off first
// and makes every foundation move itself.
TEST(Solver, WinsWithAutoplayOff) {
  for (const Deal d : {Deal{"Freecell", 1}, Deal{"Klondike", 1}}) {
    const GameNo no = GameNo::Number(d.number);
    const DealtGame game = DealGame(d.variant, no, true);
    ASSERT_FALSE(game.rules.autoplay);
    const SolveResult r = Solve(game.rules, game.start, Limits());
    ASSERT_EQ(r.verdict, Verdict::kWon) << d.variant;
    const std::vector<std::string> script = SolutionScript(game, r.solution);
    ASSERT_FALSE(script.empty());
    EXPECT_EQ(script.front(), "autoplay");
    EXPECT_TRUE(ReplayWins(d.variant, no, script)) << d.variant;
    EXPECT_TRUE(std::any_of(script.begin(), script.end(), [](const std::string& line) {
      return line.find(" to foundation ") != std::string::npos;
    })) << d.variant;
  }
}

// Deals lost from the start: Klondike 34 deals the jack of hearts on the
// ace of hearts, with both black queens beneath them, so the jack can never
// leave its pile and the ace never goes home; Klondike 90 deals the four of
// hearts on the ace of hearts, over the five of clubs and the seven of
// spades, and the six of hearts over the five of spades and the seven of
// clubs, so neither can leave before the other. The solver says so before
// it searches (a search of every move takes 68 and 16 million positions).
TEST(Solver, FindsDealsLostFromTheStart) {
  for (const int number : {34, 90}) {
    for (bool autoplay_off : {false, true}) {
      const DealtGame game = DealGame("Klondike", GameNo::Number(number), autoplay_off);
      const SolveResult r = Solve(game.rules, game.start, Limits());
      EXPECT_EQ(r.verdict, Verdict::kLost) << number << " autoplay off: " << autoplay_off;
      EXPECT_EQ(r.nodes, 0) << number << " autoplay off: " << autoplay_off;
    }
  }
}

// Every position reachable from the start, by exact position: true when one
// of them is won.
bool AnyWinReachable(const Rulebook& rules, const Position& start) {
  std::unordered_set<std::uint64_t> seen{start.Hash()};
  std::vector<Position> open{start};
  while (!open.empty()) {
    const Position p = open.back();
    open.pop_back();
    if (IsWon(rules, p)) return true;
    MoveList moves;
    LegalMoves(rules, p, moves);
    for (const PlayMove& m : moves) {
      Position next = Apply(rules, p, m);
      // Without a limit the redeals used tell positions apart for nothing.
      if (rules.redeals == kUnlimitedRedeals) next.SetRedealsUsed(0);
      if (seen.insert(next.Hash()).second) open.push_back(next);
    }
  }
  return false;
}

class LostDeal : public ::testing::TestWithParam<Deal> {};

// A loss is claimed only when no position reachable under the rules is won,
// for autoplay on and off alike.
TEST_P(LostDeal, NoReachablePositionIsWon) {
  for (bool autoplay_off : {false, true}) {
    const DealtGame game =
        DealGame(GetParam().variant, GameNo::Number(GetParam().number), autoplay_off);
    const SolveResult r = Solve(game.rules, game.start, Limits());
    ASSERT_NE(r.verdict, Verdict::kUnknown);
    EXPECT_EQ(r.verdict == Verdict::kWon, AnyWinReachable(game.rules, game.start))
        << "autoplay off: " << autoplay_off;
  }
}

INSTANTIATE_TEST_SUITE_P(SmallSpaces, LostDeal,
                         ::testing::Values(Deal{"Beleaguered Castle", 1},
                                           Deal{"Streets and Alleys", 1}, Deal{"Tam o 'Shanter", 6},
                                           Deal{"Simple Simon", 2}, Deal{"Fortress", 1},
                                           Deal{"Fan", 1}, Deal{"Klondike", 85}),
                         Name);

// Each search of the solver alone, of every move: a loss it claims holds.
TEST_P(LostDeal, EachSearchAloneClaimsOnlyTrueLosses) {
  const DealtGame game = DealGame(GetParam().variant, GameNo::Number(GetParam().number), false);
  const solving::SearchRules order(game.rules);
  const bool winnable = AnyWinReachable(game.rules, game.start);
  const solving::Stopwatch start;
  std::int64_t nodes = 0;
  solving::BestFirst best(game.rules, order, Limits(), false, start, nodes);
  EXPECT_EQ(best.Run(game.start, 0).verdict, winnable ? Verdict::kWon : Verdict::kLost);
  nodes = 0;
  solving::DepthFirst deep(game.rules, order, Limits(), false, start, nodes);
  EXPECT_EQ(deep.Run(game.start, 0).verdict, winnable ? Verdict::kWon : Verdict::kLost);
}

// Keys of positions cut to a few bits, so that thousands of positions share
// each one: a search that took a shared key for a position seen would leave
// winnable deals unsearched and claim them lost. The searches that prove
// losses check a second key, and every verdict stays true.
TEST_P(LostDeal, ForcedKeyCollisionsLeaveTheVerdictTrue) {
  const DealtGame game = DealGame(GetParam().variant, GameNo::Number(GetParam().number), false);
  SolveLimits limits = Limits();
  limits.key_bits = 10;
  const SolveResult r = Solve(game.rules, game.start, limits);
  ASSERT_NE(r.verdict, Verdict::kUnknown) << SolveLimitName(r.limit);
  EXPECT_EQ(r.verdict == Verdict::kWon, AnyWinReachable(game.rules, game.start));
  if (r.verdict == Verdict::kWon) {
    EXPECT_TRUE(ReplayWins(GetParam().variant, GameNo::Number(GetParam().number),
                           SolutionScript(game, r.solution)));
  }
}

// The same with won deals: cut to 10 bits, the first keys of the positions a
// win needs are taken by others (every search would stop within about a
// thousand positions and claim a loss), and the wins are found all the same.
TEST(Solver, ForcedKeyCollisionsLoseNoWin) {
  for (const Deal d :
       {Deal{"Freecell", 1}, Deal{"Klondike", 1}, Deal{"Spanish Patience", 1}, Deal{"Yukon", 2}}) {
    const GameNo no = GameNo::Number(d.number);
    const DealtGame game = DealGame(d.variant, no, false);
    SolveLimits limits = Limits();
    limits.key_bits = 10;
    const SolveResult r = Solve(game.rules, game.start, limits);
    ASSERT_EQ(r.verdict, Verdict::kWon) << d.variant << ": " << r.nodes << " positions";
    EXPECT_TRUE(ReplayWins(d.variant, no, SolutionScript(game, r.solution))) << d.variant;
  }
}

// The best-first search alone, keeping to the pruned moves: its winning
// lines play to a win, through stock presses and redeals of a cycling stock
// (Klondike with autoplay off) and rows dealt from the stock (Spiderette).
// A position is new only for a fact no position of its class (cards face
// down, cards home) showed before: the same cards again, or their cards in
// another order of piles, are not; a card on another card is, and so is any
// position of a class not seen.
TEST(Novelty, NewFactsWithinEachClassOfProgress) {
  const DealtGame game = DealGame("Spiderette", GameNo::Number(1), false);
  solving::Novelty novelty(game.rules);
  Position start = game.start;
  EXPECT_TRUE(novelty.Novel(start));
  EXPECT_FALSE(novelty.Novel(start));
  // The same piles in another order show the same facts.
  Position swapped = start;
  swapped.MoveRun(0, kWastePile, swapped.Size(0), false);
  swapped.MoveRun(1, 0, swapped.Size(1), false);
  swapped.SetFace(0, 0, true);
  swapped.MoveRun(kWastePile, 1, swapped.Size(kWastePile), false);
  ASSERT_EQ(swapped.Size(0), start.Size(1));
  EXPECT_FALSE(novelty.Novel(swapped));
  // The first pile's only card laid on the second pile's top: a new pair.
  Position moved = start;
  moved.MoveRun(0, 1, 1, false);
  EXPECT_TRUE(novelty.Novel(moved));
  EXPECT_FALSE(novelty.Novel(moved));
  // The start's facts with a card fewer face down (the last pile's bottom
  // card back in the stock): another class, so new.
  Position fewer = start;
  const int last = 6, above = fewer.Size(last) - 1;
  fewer.MoveRun(last, kWastePile, above, true);
  fewer.MoveRun(last, kStockPile, 1, true);
  fewer.MoveRun(kWastePile, last, above, true);
  fewer.SetFace(last, above - 1, false);
  ASSERT_EQ(fewer.Top(last).card, start.Top(last).card);
  EXPECT_TRUE(novelty.Novel(fewer));
  EXPECT_FALSE(novelty.Novel(fewer));
}

TEST(BestFirst, WinningLinesPlayToAWin) {
  for (const Deal d : {Deal{"Freecell", 1}, Deal{"Klondike", 1}, Deal{"Spiderette", 2}}) {
    for (bool autoplay_off : {false, true}) {
      const GameNo no = GameNo::Number(d.number);
      const DealtGame game = DealGame(d.variant, no, autoplay_off);
      const solving::SearchRules order(game.rules);
      std::int64_t nodes = 0;
      solving::BestFirst best(game.rules, order, Limits(), true, solving::Stopwatch(), nodes);
      const SolveResult r = best.Run(game.start, 0);
      ASSERT_EQ(r.verdict, Verdict::kWon) << d.variant << " autoplay off: " << autoplay_off;
      EXPECT_TRUE(ReplayWins(d.variant, no, SolutionScript(game, r.solution)))
          << d.variant << " autoplay off: " << autoplay_off;
    }
  }
}

// Where it drops open positions to stay within memory, the best-first
// search has not tried every move and claims no loss.
TEST(BestFirst, DroppingPositionsProvesNothing) {
  const DealtGame game = DealGame("Beleaguered Castle", GameNo::Number(41), false);
  const solving::SearchRules order(game.rules);
  const solving::Stopwatch start;
  std::int64_t nodes = 0;
  solving::BestFirst all(game.rules, order, Limits(), false, start, nodes);
  ASSERT_EQ(all.Run(game.start, 0).verdict, Verdict::kLost);
  EXPECT_FALSE(all.Pruned());
  nodes = 0;
  solving::BestFirst few(game.rules, order, Limits(), false, start, nodes, 64);
  few.Run(game.start, 0);
  EXPECT_TRUE(few.Dropped());
  EXPECT_TRUE(few.Pruned());
}

// Swaps two tableau piles, turning their cards face up.
Position Swapped(Position p, int a, int b) {
  const int size_a = p.Size(a), size_b = p.Size(b);
  p.MoveRun(a, kStockPile, size_a, false);
  p.MoveRun(b, a, size_b, false);
  p.MoveRun(kStockPile, b, size_a, false);
  return p;
}

// The search remembers positions by a key that treats free cells and
// foundations as sets, and tableau piles as a set unless the rules deal or
// fill them pile by pile.
TEST(SearchKey, PilesTheRulesTreatAlikeShareAKey) {
  struct Case {
    const char* variant;
    bool free_cells;
    bool tableau_alike;
  };
  // Baker's Game fills empty piles with kings only: still alike. Spiderette
  // deals a row from the stock pile by pile.
  for (const Case c : {Case{"Freecell", true, true}, Case{"Baker's Game", true, true},
                       Case{"Spiderette", false, false}}) {
    const DealtGame game = DealGame(c.variant, GameNo::Number(5), false);
    const solving::SearchRules order(game.rules);
    const Position& p = game.start;
    if (c.free_cells) {
      Position a = p, b = p;
      a.MoveRun(0, kFirstReservePile, 1, false);
      b.MoveRun(0, kFirstReservePile + 2, 1, false);
      EXPECT_NE(order.keys.Key(a), order.keys.Key(p)) << c.variant;
      EXPECT_EQ(order.keys.Key(a), order.keys.Key(b)) << c.variant;
      b.MoveRun(3, kFirstReservePile, 1, false);
      EXPECT_NE(order.keys.Key(a), order.keys.Key(b)) << c.variant;
    }
    // Two cards home, each on either foundation; completed runs go to the
    // foundation of their own deck.
    Position home_a = p, home_b = p;
    home_a.MoveRun(2, kFirstFoundationPile, 1, false);
    home_a.MoveRun(4, kFirstFoundationPile + 1, 1, false);
    home_b.MoveRun(2, kFirstFoundationPile + 1, 1, false);
    home_b.MoveRun(4, kFirstFoundationPile, 1, false);
    EXPECT_EQ(order.keys.Key(home_a) == order.keys.Key(home_b), c.free_cells) << c.variant;
    // Both with the two piles face up, in one order and in the other.
    const Position swapped = Swapped(p, 1, 6);
    const Position unswapped = Swapped(swapped, 1, 6);
    ASSERT_NE(swapped, unswapped);
    EXPECT_EQ(order.keys.Key(swapped) == order.keys.Key(unswapped), c.tableau_alike) << c.variant;
  }
}

// The keys of the positions one move leads to from pos, each move made.
std::unordered_set<std::uint64_t> ChildKeys(const Rulebook& r, const solving::SearchRules& order,
                                            const Position& pos) {
  MoveList legal;
  LegalMoves(r, pos, legal);
  std::unordered_set<std::uint64_t> keys;
  for (const PlayMove& m : legal) keys.insert(order.keys.Key(Apply(r, pos, m)));
  return keys;
}

// The same cards dropped on either of two empty piles that the key takes
// alike reach one position, and a whole pile moved to an empty pile taken
// alike (a free cell's card to another free cell, a one-card tableau pile to
// an empty one) reaches the position itself: the search makes the first drop
// once and the second never, and still reaches every other position a move
// leads to. Spiderette deals rows pile by pile, so its empty piles are told
// apart and every drop is made.
TEST(Children, DropsOnEmptyPilesTakenAlikeAreMadeOnce) {
  for (const char* variant : {"Freecell", "Spiderette"}) {
    const DealtGame game = DealGame(variant, GameNo::Number(3), false);
    const solving::SearchRules order(game.rules);
    const bool alike = std::string_view(variant) == "Freecell";
    Position p = game.start;
    p.MoveRun(0, 2, p.Size(0), false);
    p.MoveRun(1, 3, p.Size(1), false);
    p.MoveRun(5, 6, p.Size(5) - 1, false);
    if (alike) p.MoveRun(4, kFirstReservePile, 1, false);
    MoveList legal;
    LegalMoves(game.rules, p, legal);
    std::int64_t nodes = 0;
    solving::Children children(game.rules, order, SolveLimits{}, false, solving::Stopwatch(),
                               nodes);
    SolveResult out;
    std::unordered_set<std::uint64_t> kept;
    ASSERT_EQ(children.Of(p, IsSettled(game.rules, p), out,
                          [&](const solving::Child& c) { return kept.insert(c.key).second; }),
              solving::Children::Outcome::kGoOn);
    std::unordered_set<std::uint64_t> expected = ChildKeys(game.rules, order, p);
    EXPECT_EQ(expected.erase(order.keys.Key(p)) == 1, alike) << variant;
    EXPECT_EQ(kept, expected) << variant;
    // Freecell: each top card to one of three free cells, and each card or
    // run to one of two empty piles.
    EXPECT_EQ(nodes < legal.size(), alike) << variant << ": " << nodes << " of " << legal.size();
  }
}

// A drop that set off no automatic move and turned no card is undone by the
// drop back, which leads to the position it came from: the search does not
// make that drop, and makes every other. The first Freecell deal that deals
// a card that may go back onto the card it is lifted off.
TEST(Children, TheDropBackToWhereAPositionCameFromIsNotMade) {
  bool found = false;
  for (int number = 1; number <= 50 && !found; ++number) {
    const DealtGame game = DealGame("Freecell", GameNo::Number(number), false);
    const solving::SearchRules order(game.rules);
    const Position& start = game.start;
    std::int64_t nodes = 0;
    solving::Children children(game.rules, order, SolveLimits{}, false, solving::Stopwatch(),
                               nodes);
    SolveResult out;
    std::vector<solving::Child> kids;
    children.Of(start, true, out, [&](const solving::Child& c) {
      kids.push_back(c);
      return true;
    });
    for (const solving::Child& c : kids) {
      std::unordered_set<std::uint64_t> expected = ChildKeys(game.rules, order, c.pos);
      if (expected.erase(order.keys.Key(start)) == 0) continue;
      found = true;
      // A free cell's card moved to another free cell: the position itself.
      expected.erase(c.key);
      EXPECT_TRUE(c.undoable) << number;
      std::unordered_set<std::uint64_t> kept;
      solving::Children again(game.rules, order, SolveLimits{}, false, solving::Stopwatch(), nodes);
      again.Of(
          c.pos, true, out, [&](const solving::Child& k) { return kept.insert(k.key).second; },
          &c.via);
      EXPECT_EQ(kept, expected) << number;
      break;
    }
  }
  EXPECT_TRUE(found);
}

// The start position with every card gathered face down in the stock.
Position AllInStock(Position p) {
  for (int pile = 0; pile < kPositionPiles; ++pile) {
    if (pile != kStockPile) p.MoveRun(pile, kStockPile, p.Size(pile), true);
  }
  return p;
}

// The card of rank and suit (the first, where decks repeat).
int CardOf(const Rulebook& r, int rank, int suit) {
  int c = 0;
  while (r.faces[c].rank != rank || r.faces[c].suit != suit) ++c;
  return c;
}

// The position with card taken out of the stock onto pile.
void Take(Position& p, int card, int pile, bool face_down) {
  int at = p.Size(kStockPile) - 1;
  while (p.CardAt(kStockPile, at) != card) --at;
  const int above = p.Size(kStockPile) - 1 - at;
  p.MoveRun(kStockPile, kWastePile, above, true);
  p.MoveRun(kStockPile, pile, 1, face_down);
  p.MoveRun(kWastePile, kStockPile, above, true);
}

// A run split in two in Klondike: worth trying only while another card that
// the uncovered card takes can go onto it, from the tableau or the stock.
TEST(SearchRules, ASplitPaysOnlyWhenAnotherCardCanGoOntoTheCardItUncovers) {
  const DealtGame game = DealGame("Klondike", GameNo::Number(1), true);
  const Rulebook& r = game.rules;
  const solving::SearchRules order(r);
  // under takes lifted and other; beside is under's twin.
  int under = 0;
  while (r.faces[under].rank != 8) ++under;
  std::vector<int> takes, twins;
  for (int c = 0; c < r.cards; ++c) {
    if (r.FitsTableau(under, c)) takes.push_back(c);
  }
  ASSERT_EQ(takes.size(), 2u);
  const int lifted = takes[0], other = takes[1];
  for (int c = 0; c < r.cards; ++c) {
    if (c != under && r.FitsTableau(c, lifted)) twins.push_back(c);
  }
  ASSERT_EQ(twins.size(), 1u);
  const int beside = twins[0];
  // A card of beside's suit that must go home before it.
  int before = 0;
  while (r.faces[before].suit != r.faces[beside].suit ||
         r.faces[before].rank != r.faces[beside].rank - 2) {
    ++before;
  }
  // Every card in the stock; then under and lifted on pile 0, beside on 1,
  // other on 2 (face down or up, or left in the stock), the rest face down
  // on pile 6; before face down beneath under or beside, or with the rest.
  const auto table = [&](int other_pile, bool other_down, int before_pile = 6) {
    Position p = AllInStock(game.start);
    if (before_pile != 6) Take(p, before, before_pile, true);
    Take(p, under, 0, false);
    Take(p, lifted, 0, false);
    Take(p, beside, 1, false);
    if (other_pile >= 0) Take(p, other, other_pile, other_down);
    if (other_pile != kStockPile) p.MoveRun(kStockPile, 6, p.Size(kStockPile), true);
    return p;
  };
  const PlayMove split{PlayKind::kDrop, 0, 1, 1};
  struct Case {
    int other_pile;
    bool other_down;
    bool pays;
  };
  for (const Case c : {Case{2, true, false}, Case{2, false, true}, Case{kStockPile, true, true}}) {
    const Position p = table(c.other_pile, c.other_down);
    ASSERT_TRUE(order.pruning.SplitsRun(p, split));
    EXPECT_EQ(order.pruning.SplitPays(p, split), c.pays) << c.other_pile << " " << c.other_down;
  }
  // Where autoplay sends home every card that fits, a split keeps the card
  // it goes onto from going home, which no later split can undo: it pays
  // unless a card that must go home first lies beneath that card, or
  // beneath the split, which stays put until it is made.
  const DealtGame autoplayed = DealGame("Klondike", GameNo::Number(1), false);
  const solving::SearchRules autoplay_order(autoplayed.rules);
  EXPECT_TRUE(autoplay_order.pruning.RunsLiftWhole());
  EXPECT_TRUE(autoplay_order.pruning.SplitsMustPay());
  struct AutoplayCase {
    int before_pile;
    bool other_in_stock;
    bool pays;
  };
  for (const AutoplayCase c : {AutoplayCase{6, false, true}, AutoplayCase{1, false, false},
                               AutoplayCase{0, false, false}, AutoplayCase{1, true, true}}) {
    const Position p = table(c.other_in_stock ? kStockPile : 2, true, c.before_pile);
    ASSERT_TRUE(autoplay_order.pruning.SplitsRun(p, split));
    EXPECT_EQ(autoplay_order.pruning.SplitPays(p, split), c.pays)
        << c.before_pile << " " << c.other_in_stock;
  }
}

// Spiderette builds on any suit but lifts runs of one suit: a seven moved off
// an eight of another suit onto a third eight frees nothing unless another
// seven can come onto the eight it leaves, or that eight can go somewhere.
TEST(SearchRules, ARunMovedSidewaysFreesNothing) {
  const DealtGame game = DealGame("Spiderette", GameNo::Number(1), false);
  const Rulebook& r = game.rules;
  const solving::SearchRules order(r);
  const auto find = [&](int rank, int suit) { return CardOf(r, rank, suit); };
  const int eight = find(7, 0), seven = find(6, 1), target = find(7, 2);
  // The seven on the eight (or on an eight of its own suit) on pile 0, the
  // target on pile 1; piles 2 to 6 topped face up with kings and queens,
  // the rest of the cards face down beneath them, but pile 2 topped as the
  // case says (kings and queens take no seven, and no eight goes on them).
  struct Case {
    const char* what;
    std::vector<int> pile2;  // face-up cards, bottom first; empty: no pile
    int under_seven;
    int target;
    bool sideways;
  };
  const int king = find(12, 0);
  const Case cases[] = {
      {"nothing freed", {king}, eight, target, true},
      {"another seven could come", {find(6, 3)}, eight, target, false},
      {"another seven lies deep", {find(6, 3), find(12, 3)}, eight, target, true},
      {"another seven lies in a run", {find(7, 3), find(6, 3)}, eight, target, false},
      {"the eight could go onto a nine", {find(8, 1)}, eight, target, false},
      {"an empty pile", {}, eight, target, false},
      {"onto an eight of its suit", {king}, eight, find(7, 1), false},
      {"off an eight of its suit: a split", {king}, find(7, 1), target, false},
  };
  const int tops[] = {find(12, 1), find(12, 2), find(12, 3), find(11, 0)};
  for (const Case& c : cases) {
    Position p = AllInStock(game.start);
    Take(p, c.under_seven, 0, false);
    Take(p, seven, 0, false);
    Take(p, c.target, 1, false);
    for (int card : c.pile2) Take(p, card, 2, false);
    // Four face-down fillers and a top for each of piles 3 to 6.
    for (int pile = 3; pile < 7; ++pile) {
      for (int k = 0; k < 4; ++k) {
        int at = p.Size(kStockPile) - 1;
        while (std::find(std::begin(tops), std::end(tops), p.CardAt(kStockPile, at)) !=
               std::end(tops)) {
          --at;
        }
        Take(p, p.CardAt(kStockPile, at), pile, true);
      }
      Take(p, tops[pile - 3], pile, false);
    }
    const PlayMove move{PlayKind::kDrop, 0, 1, 1};
    EXPECT_EQ(order.pruning.MovesSideways(p, move), c.sideways) << c.what;
  }
}

// A card that must leave its pile before a card beneath it can go home, and
// that no card can come to take: the position is lost whatever is played.
TEST(SearchRules, ACardThatCanNeverLeaveItsPileLosesTheDeal) {
  const DealtGame game = DealGame("Klondike", GameNo::Number(1), false);
  const Rulebook& r = game.rules;
  const solving::SearchRules order(r);
  ASSERT_TRUE(order.dead_ends.FindsStuck());
  const auto find = [&](int rank, int suit) { return CardOf(r, rank, suit); };
  // The five must leave its pile before the two of its suit beneath it goes
  // home; it goes on either six of the other colour, each on either seven
  // of the five's colour.
  const int five = find(4, 0), two = find(1, 0);
  const auto on = [&](int card) {
    std::vector<int> targets;
    for (int c = 0; c < r.cards; ++c) {
      if (r.FitsTableau(c, card)) targets.push_back(c);
    }
    return targets;
  };
  const std::vector<int> sixes = on(five);
  ASSERT_EQ(sixes.size(), 2u);
  const std::vector<int> sevens = on(sixes[1]);
  ASSERT_EQ(sevens.size(), 2u);
  const int own_seven = r.faces[sevens[0]].suit == 0 ? sevens[0] : sevens[1];
  const int other_seven = sevens[0] + sevens[1] - own_seven;
  struct Down {
    int card;
    bool face_down;
  };
  struct Case {
    const char* table;
    std::vector<int> home;   // each card's suit goes home up to it
    std::vector<Down> pile;  // pile 0 bottom to top: the two, ..., the five
    bool lost;
    bool lost_without_autoplay;  // a card may come back off a foundation
    std::vector<Down> pile1{};   // pile 1 bottom to top
  };
  // Two cards each waiting for the other: the four of the five's suit on its
  // ace, and the six of its suit; each lies on one of the other's targets.
  const int ace = find(0, 0), four = find(3, 0), six = find(5, 0);
  const int suit1 = r.faces[sixes[0]].suit, suit2 = r.faces[sixes[1]].suit;
  const std::vector<Down> waits = {
      {ace, true}, {find(6, suit1), true}, {find(4, suit1), true}, {four, false}};
  const std::vector<Case> cases = {
      {"both sixes home", {sixes[0], sixes[1]}, {{two, true}, {five, false}}, true, false},
      {"a six still to come", {sixes[0]}, {{two, true}, {five, false}}, false, false},
      {"on a six that can go nowhere",
       {sixes[0], other_seven},
       {{two, true}, {own_seven, true}, {sixes[1], false}, {five, false}},
       true,
       false},
      {"on a six with a seven to come",
       {sixes[0]},
       {{two, true}, {own_seven, true}, {sixes[1], false}, {five, false}},
       false,
       false},
      {"both sixes beneath",
       {},
       {{two, true}, {sixes[0], true}, {sixes[1], true}, {five, false}},
       true,
       true},
      {"two each waiting for the other",
       {},
       waits,
       true,
       true,
       {{find(6, suit2), true}, {find(4, suit2), true}, {six, false}}},
      {"two, one with a seven to come",
       {},
       waits,
       false,
       false,
       {{find(4, suit2), true}, {six, false}}},
  };
  const DealtGame manual = DealGame("Klondike", GameNo::Number(1), true);
  const solving::SearchRules manual_order(manual.rules);
  for (const Case& c : cases) {
    Position p = AllInStock(game.start);
    for (std::size_t f = 0; f < c.home.size(); ++f) {
      for (int rank = 0; rank <= r.faces[c.home[f]].rank; ++rank) {
        Take(p, find(rank, r.faces[c.home[f]].suit), kFirstFoundationPile + static_cast<int>(f),
             false);
      }
    }
    for (const Down d : c.pile) Take(p, d.card, 0, d.face_down);
    for (const Down d : c.pile1) Take(p, d.card, 1, d.face_down);
    EXPECT_EQ(order.dead_ends.Stuck(p), c.lost) << c.table;
    EXPECT_EQ(manual_order.dead_ends.Stuck(p), c.lost_without_autoplay) << c.table;
  }
}

// Where only completed runs go home, an empty pile takes any card, so cards
// are stuck only while no pile can ever be emptied: each ace on a two of
// another suit, every two under an ace, each three on a four of another suit
// and the last four face down under a two, the rest of the cards face down
// beneath a three. No card can leave, and every pile holds one. The check
// waits until less than a row is left to deal, as the cards of a row give
// most cards somewhere to go.
TEST(SearchRules, CardsStuckWhereNoPileCanBeEmptied) {
  const DealtGame game = DealGame("Spiderette", GameNo::Number(1), false);
  const Rulebook& r = game.rules;
  const solving::SearchRules order(r);
  ASSERT_TRUE(order.dead_ends.FindsStuck());
  const auto find = [&](int rank, int suit) { return CardOf(r, rank, suit); };
  struct Case {
    const char* what;
    std::array<int, 4> ace_suits;  // of the aces on the twos of suits 0 to 3
    int rest_pile;   // where the rest of the cards lie, face down (-1: pile 6 but three)
    bool last_pile;  // pile 6 dealt, or its cards face down under the second two
    bool lost;
  };
  const Case cases[] = {
      {"stuck", {1, 2, 3, 0}, 6, true, true},
      {"an ace on its own two: lifted with it onto a three", {0, 2, 3, 1}, 6, true, false},
      {"rows still to deal", {1, 2, 3, 0}, kStockPile, true, false},
      {"three cards still to deal, none a two or a four", {1, 2, 3, 0}, -1, true, true},
      {"an empty pile", {1, 2, 3, 0}, 5, false, false},
  };
  for (const Case& c : cases) {
    Position p = AllInStock(game.start);
    Take(p, find(3, 3), 0, true);
    if (!c.last_pile) {
      Take(p, find(3, 2), 1, true);
      Take(p, find(2, 3), 1, true);
    }
    for (int suit = 0; suit < 4; ++suit) {
      Take(p, find(1, suit), suit, false);
      Take(p, find(0, c.ace_suits[suit]), suit, false);
    }
    // The fours and threes wait on the foundations while the rest goes down.
    const int fours = c.last_pile ? 3 : 2;
    for (int suit = 0; suit < fours; ++suit) {
      Take(p, find(3, suit), kFirstFoundationPile + suit, false);
      Take(p, find(2, suit + 1), kFirstFoundationPile + suit, false);
    }
    if (c.rest_pile < 0) {
      p.MoveRun(kStockPile, 6, p.Size(kStockPile) - 3, true);
    } else if (c.rest_pile != kStockPile) {
      p.MoveRun(kStockPile, c.rest_pile, p.Size(kStockPile), true);
    }
    for (int suit = 0; suit < fours; ++suit)
      p.MoveRun(kFirstFoundationPile + suit, 4 + suit, 2, false);
    EXPECT_EQ(order.dead_ends.Stuck(p), c.lost) << c.what;
  }
}

// A Spiderette table with the stock out, laid from one line per pile, bottom
// to top: "QH" face up, "[QH]" face down, and "*" for every card not named,
// face down.
Position SpideretteTable(const DealtGame& game, const std::array<const char*, 7>& piles) {
  const Rulebook& r = game.rules;
  struct Placed {
    int pile, card;
    bool face_down;
  };
  std::vector<Placed> placed;
  int rest = -1;
  for (int pile = 0; pile < 7; ++pile) {
    std::istringstream words(piles[pile]);
    for (std::string w; words >> w;) {
      if (w == "*") {
        rest = pile;
        continue;
      }
      const bool down = w.front() == '[';
      if (down) w = w.substr(1, 2);
      const int rank = static_cast<int>(std::string_view("A23456789TJQK").find(w[0]));
      const int suit = static_cast<int>(std::string_view("HSDC").find(w[1]));
      placed.push_back({pile, CardOf(r, rank, suit), down});
    }
  }
  Position p = AllInStock(game.start);
  const int aside = kFirstFoundationPile + kMaxFoundation - 1;
  for (const Placed& c : placed) Take(p, c.card, aside, true);
  if (rest >= 0) p.MoveRun(kStockPile, rest, p.Size(kStockPile), true);
  p.MoveRun(aside, kStockPile, p.Size(aside), true);
  for (const Placed& c : placed) Take(p, c.card, c.pile, c.face_down);
  return p;
}

// The stuck check where no pile can be emptied, more closely: a king goes
// home in place only if its run could come to it, and a pile is emptied only
// if each of its cards has an open card of its own to lie on.
TEST(SearchRules, PilesThatCannotBeEmptiedLeaveCardsStuck) {
  const DealtGame game = DealGame("Spiderette", GameNo::Number(1), false);
  const solving::SearchRules order(game.rules);
  // Every ace on a two of another suit, and the other twos beneath aces:
  // no ace can move while no pile is empty.
  const char* aces[] = {"2H AS", "2S AD", "2D AC", "2C AH"};
  struct Case {
    const char* what;
    std::array<const char*, 7> piles;
    bool lost;
  };
  const Case cases[] = {
      {"a king's run in place, but its ace stuck",
       {aces[0], aces[1], aces[2], aces[3], "KH QH JH", "* KS", "KD"},
       true},
      {"the two and the ace free to complete the run",
       {"2S AD", "2D AC", "2C AS", "AH", "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H", "* KS", "KD 2H"},
       false},
      {"two fives and one open six",
       {aces[0], aces[1], aces[2], aces[3], "KH QH JH", "5S 5C", "* 6D"},
       true},
      {"one five and one open six",
       {aces[0], aces[1], aces[2], aces[3], "KH QH JH", "5C", "* 6D"},
       false},
  };
  for (const Case& c : cases) {
    const Position p = SpideretteTable(game, c.piles);
    ASSERT_EQ(p.Size(kStockPile), 0) << c.what;
    EXPECT_EQ(order.dead_ends.Stuck(p), c.lost) << c.what;
  }
}

constexpr PlayMove press{PlayKind::kStockPress, kStockPile, 0, kStockPile};
constexpr PlayMove redeal{PlayKind::kRedeal, kStockPile, 0, kStockPile};

// Where one card turns at a press and the waste may be redealt without end,
// every split of the stock and waste can reach every other with nothing else
// changing, so the search keys them as one position, unless a card that
// turns up would go home on its own.
TEST(SearchKey, ATurnOneStockWithEndlessRedealsIsOneCycle) {
  const DealtGame game = DealGame("Klondike", GameNo::Number(1), true);
  const solving::SearchRules order(game.rules);
  ASSERT_TRUE(order.keys.StockCycles(game.start));
  Position p = game.start;
  for (const PlayMove m : {press, press, press, redeal, press}) {
    p = Apply(game.rules, p, m);
    p.SetRedealsUsed(0);
    EXPECT_EQ(order.keys.Key(p), order.keys.Key(game.start));
  }
  EXPECT_EQ(p.Size(kWastePile), 1);
}

// With autoplay on, a card the foundations take goes home as it turns up:
// the waste sizes short of it are one stretch, keyed alike and ranked by the
// presses from its first; the press that sends the card home leaves it.
TEST(SearchKey, ACardGoingHomeEndsTheStretchOfAStock) {
  const DealtGame game = DealGame("Klondike", GameNo::Number(1), false);
  const solving::SearchRules order(game.rules);
  // The deal leaves aces in the stock.
  ASSERT_FALSE(order.keys.StockCycles(game.start));
  int rank;
  const std::uint64_t start_key = order.keys.Key(game.start, rank);
  ASSERT_EQ(rank, 0);
  Position p = game.start;
  bool left = false;
  while (!left && !p.Empty(kStockPile)) {
    p = Apply(game.rules, p, press);
    left = solving::HomeCards(p) != solving::HomeCards(game.start);
    EXPECT_EQ(order.keys.Key(p, rank) == start_key, !left);
    if (!left) {
      EXPECT_EQ(rank, p.Size(kWastePile));
    }
  }
  ASSERT_TRUE(left);
  ASSERT_GT(p.Size(kWastePile), 0);
  // The stretch of a turned-back waste starts at its own waste size 0.
  p = Apply(game.rules, p, redeal);
  p.SetRedealsUsed(0);
  order.keys.Key(p, rank);
  EXPECT_EQ(rank, 0);
}

TEST(Solver, StopsAtItsLimits) {
  const DealtGame game = DealGame("Forty Thieves", GameNo::Number(1), false);
  SolveLimits nodes;
  nodes.max_nodes = 5000;
  SolveResult r = Solve(game.rules, game.start, nodes);
  EXPECT_EQ(r.verdict, Verdict::kUnknown);
  EXPECT_STREQ(SolveLimitName(r.limit), "nodes");
  EXPECT_GE(r.nodes, 5000);
  EXPECT_LT(r.nodes, 5000 + MoveList::kCapacity);
  EXPECT_TRUE(r.solution.empty());

  SolveLimits memory;
  memory.max_bytes = std::size_t{4} << 20;
  r = Solve(game.rules, game.start, memory);
  EXPECT_EQ(r.verdict, Verdict::kUnknown);
  EXPECT_STREQ(SolveLimitName(r.limit), "memory");
  EXPECT_LE(r.peak_bytes, memory.max_bytes);

  SolveLimits time;
  time.seconds = 0.05;
  r = Solve(game.rules, game.start, time);
  EXPECT_EQ(r.verdict, Verdict::kUnknown);
  EXPECT_STREQ(SolveLimitName(r.limit), "time");
  EXPECT_LT(r.seconds, 1.0);
}

// A search stopped by a limit names the line to the position that looked
// best of those it reached, move by move legal, and keeps it in the progress
// another thread reads; a won search keeps its winning line there, a lost
// one names none.
TEST(Solver, KeepsTheLineThatLooksBest) {
  struct Case {
    Deal deal;
    std::int64_t max_nodes;
    Verdict verdict;
  };
  for (const Case c :
       {Case{{"La Belle Lucie", 1}, 5000, Verdict::kUnknown},
        Case{{"Spider", 1}, 20000, Verdict::kUnknown},
        Case{{"Diplomat", 1}, 20000, Verdict::kUnknown}, Case{{"Freecell", 1}, 0, Verdict::kWon},
        Case{{"Fortress", 1}, 0, Verdict::kLost}}) {
    SCOPED_TRACE(c.deal.variant);
    const DealtGame game = DealGame(c.deal.variant, GameNo::Number(c.deal.number), false);
    SolveProgress progress;
    SolveLimits limits = Limits();
    if (c.max_nodes) limits.max_nodes = c.max_nodes;
    limits.progress = &progress;
    const SolveResult r = Solve(game.rules, game.start, limits);
    ASSERT_EQ(r.verdict, c.verdict);
    bool wins = false;
    const std::vector<PlayMove> kept = progress.Line(&wins);
    if (c.verdict == Verdict::kLost) {
      EXPECT_TRUE(r.best_line.empty());
      continue;
    }
    EXPECT_EQ(wins, c.verdict == Verdict::kWon);
    EXPECT_EQ(kept, wins ? r.solution : r.best_line);
    ASSERT_FALSE(kept.empty());
    const solving::SearchRules order(game.rules);
    Position p = game.start;
    for (const PlayMove& m : kept) {
      MoveList legal;
      LegalMoves(game.rules, p, legal);
      ASSERT_NE(std::find(legal.begin(), legal.end(), m), legal.end());
      p = Apply(game.rules, p, m);
    }
    if (!wins) {
      EXPECT_GT(order.order.Score(p), order.order.Score(game.start));
    }
  }
}

// The cancel flag stops a search with no other limit, whether it is set
// before the search or while it runs on another thread.
TEST(Solver, StopsWhenCancelled) {
  const DealtGame game = DealGame("Diplomat", GameNo::Number(1), false);
  std::atomic<bool> cancelled{true};
  SolveLimits limits;
  limits.cancel = &cancelled;
  SolveResult r = Solve(game.rules, game.start, limits);
  EXPECT_EQ(r.verdict, Verdict::kUnknown);
  EXPECT_STREQ(SolveLimitName(r.limit), "cancelled");
  EXPECT_LT(r.nodes, 1024 + MoveList::kCapacity);

  cancelled = false;
  std::thread search([&] { r = Solve(game.rules, game.start, limits); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  cancelled = true;
  search.join();
  EXPECT_EQ(r.verdict, Verdict::kUnknown);
  EXPECT_STREQ(SolveLimitName(r.limit), "cancelled");
}

}  // namespace
}  // namespace marquell::test
