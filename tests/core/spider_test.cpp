/*
 * Tests the Spider family on a fixture Table: each variant is dealt for fixed game numbers and
 * checked for cards per cell, pile sizes, face-down cards and an empty Check(). Further tests read
 * the shared variant rules, press the stock on a model Position through Apply, count suits, play
 * the lifting rules through PlayRules, build a run by hand to see which foundation takes it, and
 * compare a deal with one followed by autoplay. Each check builds its own Table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "family_checks.h"
#include "fixture.h"
#include "variants/catalogue.h"
#include "variants/family.h"

namespace marquell::test {
namespace {

// Game numbers every deal check is repeated over.
const std::int64_t kNumbers[] = {1, 123, 31999, 1000000};

// tableau plus stock must equal the variant's total cards; piles and closed list the tableau piles
// from pile 0.
struct DealCase {
  const char* name;
  int tableau, stock, foundation_piles;
  std::vector<int> piles;   // cards per tableau pile
  std::vector<int> closed;  // face-down cards at the bottom of each pile
};

TEST(SpiderDeal, CardsPerCellPileAndFace) {
  const std::vector<int> spider_piles = {5, 5, 5, 5, 4, 4, 4, 4, 4, 4};
  const std::vector<int> spider_closed = {4, 4, 4, 4, 3, 3, 3, 3, 3, 3};
  // Spider: 5+5+5+5+4×6 = 44 on the tableau and 60 in the stock make 104, one face-up card per
  // pile; Beetle deals the same shape all face up. Double Scorpion: 5×12+4×11 = 104 with no stock;
  // Scorpion: 7×7+3 = 52.
  const DealCase cases[] = {
      {"Beetle", 44, 60, 8, spider_piles, std::vector<int>(10, 0)},
      {"Double Scorpion",
       104,
       0,
       4,
       {12, 12, 12, 12, 12, 11, 11, 11, 11},
       {3, 3, 3, 3, 0, 0, 0, 0, 0}},
      {"Scorpion", 49, 3, 1, std::vector<int>(7, 7), {3, 3, 3, 3, 0, 0, 0}},
      {"Simple Simon", 52, 0, 4, {8, 8, 8, 7, 6, 5, 4, 3, 2, 1}, std::vector<int>(10, 0)},
      {"Spider", 44, 60, 8, spider_piles, spider_closed},
      {"Spiderette", 28, 24, 4, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6}},
      {"Spider One Suit", 44, 60, 8, spider_piles, spider_closed},
      {"Spider Two Suit", 44, 60, 8, spider_piles, spider_closed},
  };
  for (const DealCase& c : cases) {
    for (std::int64_t number : kNumbers) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      // Only the tableau and stock hold cards after the deal; the other three counted cells are
      // empty.
      EXPECT_EQ(CountCells(t), (CellCounts{c.tableau, c.stock, 0, 0, 0}));
      EXPECT_EQ(c.tableau + c.stock, t.e().Games().TotalCards());
      EXPECT_EQ(Sizes(t, kTableau), c.piles);
      EXPECT_EQ(ClosedAtBottom(t), c.closed);
      EXPECT_EQ(t.e().Games().Piles(kFoundation), c.foundation_piles);
      EXPECT_EQ(t.e().Games().Piles(kWaste), 0);
      EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
      for (int pic : t.Pile(kStock, 0)) EXPECT_TRUE(t.e().Views().cards[pic].face_down);
      EXPECT_EQ(t.Check(), "");
    }
  }
}

TEST(SpiderDeal, EveryVariantCollectsRunsAndNeverAutoplaysSingleCards) {
  // Every variant in the family must report the same game type, autoplay, redeal and multi-move
  // values and mark each foundation with the run picture.
  for (const VariantRecord& r : SpiderFamily().variants) {
    SCOPED_TRACE(r.name);
    Table t;
    StartDeal(t, r.name, 8);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.GameType(), 2);
    EXPECT_EQ(g.DisAutoPlay(), -1);
    EXPECT_EQ(g.Redeals(), 0);
    EXPECT_TRUE(g.MultiMove());
    for (int f = 0; f < g.Piles(kFoundation); ++f) {
      EXPECT_EQ(t.e().Views().goal_markers[f].Picture, kPicRun);
    }
  }
}

// A press on the stock deals one card onto each tableau pile from the left
// while the stock lasts; the variants whose deal empties the stock keep none.
TEST(SpiderDeal, StockMarkersAndPresses) {
  struct Case {
    const char* name;
    bool stock;  // cards stay in the stock after the deal
    bool marker;
  };
  for (const Case& c : {Case{"Spider", true, true}, Case{"Spiderette", true, true},
                        Case{"Beetle", true, true}, Case{"Scorpion", true, true},
                        Case{"Double Scorpion", false, true}, Case{"Simple Simon", false, false}}) {
    Table t;
    StartDeal(t, c.name, 4);
    const int stock = t.Count(kStock);
    EXPECT_EQ(stock > 0, c.stock) << c.name;
    if (stock > 0) {
      const Position before = ModelPosition(t);
      const Position after =
          Apply(ModelRules(t), before, PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
      const int piles = t.e().Games().Piles(kTableau);
      for (int p = 0; p < piles; ++p) {
        // Scorpion's stock of 3 over 7 piles: piles 0 to 2 gain a card, 3 to 6 none, and the stock
        // ends at max(0, 3−7) = 0; Spider's 60 gives each of its 10 piles one and leaves 50.
        EXPECT_EQ(after.Size(p), before.Size(p) + (p < stock ? 1 : 0)) << c.name << " pile " << p;
      }
      EXPECT_EQ(after.Size(kStockPile), std::max(0, stock - piles)) << c.name;
    }
    // The marker does not follow the stock: Double Scorpion shows it with nothing left to deal,
    // Simple Simon shows none.
    EXPECT_EQ(t.e().Views().stock_marker.Visible, c.marker) << c.name;
    if (c.marker) {
      EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicStop) << c.name;
    }
  }
}

TEST(SpiderDeal, SuitsPerVariant) {
  struct Case {
    const char* name;
    std::map<int, int> suits;  // suit -> cards of that suit
  };
  const Case cases[] = {
      {"Spider", {{0, 26}, {1, 26}, {2, 26}, {3, 26}}},
      {"Spider Two Suit", {{0, 52}, {1, 52}}},
      {"Spider One Suit", {{0, 104}}},
      {"Scorpion", {{0, 13}, {1, 13}, {2, 13}, {3, 13}}},
  };
  for (const Case& c : cases) {
    Table t;
    StartDeal(t, c.name, 2024);
    std::map<int, int> suits;
    // Counts every card on the table by suit: Spider's 104 cards split evenly over four suits, the
    // two-suit variant 52 each over two, the one-suit variant all in suit 0.
    for (int pic = 0; pic < t.e().Array().Size(); ++pic) ++suits[t.e().Views().cards[pic].Suit];
    EXPECT_EQ(suits, c.suits) << c.name;
  }
}

TEST(SpiderDeal, RunRulesForLifting) {
  struct Case {
    const char* name;
    i32 order, multi_order, empty_num;
  };
  // Spider builds any suit but lifts one-suit runs; the Scorpions lift anything
  // on a face-up card and fill empty piles with kings only.
  for (const Case& c :
       {Case{"Spider", 7, 1, -1}, Case{"Spider One Suit", 1, 1, -1}, Case{"Simple Simon", 7, 1, -1},
        Case{"Scorpion", 1, 9, 12}, Case{"Double Scorpion", 1, 9, 12}}) {
    Table t;
    StartDeal(t, c.name, 4);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.MultiOrder(), c.multi_order) << c.name;
    // Playing with c.order as the tableau order must report no fault and drop at least one card
    // onto the tableau.
    const PlayedRules played = PlayRules(c.name, {.tableau = c.order, .foundation_drops = false});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_EQ(g.EmptyNum(), c.empty_num) << c.name;
  }
}

TEST(SpiderDeal, ScorpionRunsGoToSuitpileModuloGoalDiv) {
  struct Case {
    const char* name;
    i16 suitpile;  // of the run's ace
    int foundation;
  };
  for (const Case& c : {Case{"Scorpion", 3, 3}, Case{"Double Scorpion", 5, 1},
                        Case{"Double Scorpion", 2, 2}, Case{"Spider", 5, 5}}) {
    SCOPED_TRACE(std::string(c.name) + " suitpile " + std::to_string(c.suitpile));
    constexpr int kSpades = 1;
    Table t;
    t.Empty(c.name);
    t.e().Data().SetAutoplay(0);
    Layout l(t);
    // Spades from rank 12 down to 1 fill pile 0; the ace sits alone on pile 1 with its Suitpile
    // set by hand before Run.
    for (int rank = 12; rank >= 1; --rank) l.Put(kTableau, 0, rank, kSpades);
    const int ace = l.Put(kTableau, 1, 0, kSpades);
    t.e().Views().cards[ace].Suitpile = c.suitpile;
    t.Run();
    // Moving the ace to position 12 completes a 13-card run on pile 0, which must land whole on
    // the expected foundation: Double Scorpion sends suitpile 5 to 1 and 2 to 2, Scorpion 3 to 3,
    // Spider 5 to 5.
    t.e().Array().MoveCard({.card = ace, .cell = kTableau, .pile = 0, .pos = 12});
    EXPECT_EQ(t.Pile(kFoundation, c.foundation).size(), 13u);
    EXPECT_EQ(t.Count(kFoundation), 13);
  }
  // Scorpion draws every foundation pile a run can reach at the same place.
  Table t;
  StartDeal(t, "Scorpion", 4);
  const VariantRules& g = t.e().Games();
  for (int f = 1; f < 4; ++f) {
    EXPECT_EQ(g.GetCordX(kFoundation, f, 0, 0), g.GetCordX(kFoundation, 0, 0, 0));
    EXPECT_EQ(g.GetCordY(kFoundation, f, 0, 0), g.GetCordY(kFoundation, 0, 0, 0));
  }
  // Double Scorpion stands its four foundations in one column.
  Table d;
  StartDeal(d, "Double Scorpion", 4);
  const TableViews& v = d.e().Views();
  for (int f = 1; f < 4; ++f) {
    EXPECT_EQ(v.goal_markers[f].Left, v.goal_markers[0].Left);
    // Each foundation marker stands 1540 below the one before it, so pile 3 sits at Top + 4620.
    EXPECT_EQ(v.goal_markers[f].Top, v.goal_markers[0].Top + 1540 * f);
  }
}

TEST(SpiderDeal, AutoplayAfterTheDealLeavesTheDealAlone) {
  for (const VariantRecord& r : SpiderFamily().variants) {
    for (std::int64_t number : kNumbers) {
      Table off;
      StartDeal(off, r.name, number);
      Table on;
      // Start deals the same number as StartDeal; afterwards no card may be on a foundation and
      // every tableau pile must match the other table's.
      on.Start(r.name, number);
      EXPECT_EQ(on.Count(kFoundation), 0) << r.name << " #" << number;
      for (int p = 0; p < off.e().Games().Piles(kTableau); ++p) {
        EXPECT_EQ(on.Pile(kTableau, p), off.Pile(kTableau, p)) << r.name << " #" << number;
      }
      EXPECT_EQ(on.Check(), "");
    }
  }
}

}  // namespace
}  // namespace marquell::test
