/*
 * Checks the Yukon family on real deals: card counts per cell and pile, face-down cards at pile
 * bottoms, the tableau rules, the stock and waste, Double Yukon's foundation positions, and
 * autoplay after the deal. Each case builds a fresh Table and starts it with StartDeal, or with
 * Start in the autoplay test. Where a case checks the table as a whole, it expects Check() to
 * return an empty string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_checks.h"
#include "fixture.h"
#include "variants/catalogue.h"
#include "variants/family.h"

namespace marquell::test {
namespace {

// Deal numbers from small to large; counts per pile must hold for every one of them.
const std::int64_t kNumbers[] = {1, 123, 31999, 1000000};

// One variant's expected deal; tableau and stock are card totals, and every other cell must be
// empty.
struct DealCase {
  const char* name;
  int tableau, stock;
  std::vector<int> piles;   // cards per tableau pile
  std::vector<int> closed;  // face-down cards at the bottom of each pile
};

TEST(YukonDeal, CardsPerCellPileAndFace) {
  // Worked: 1 + 6 + 7 + 8 + 9 + 10 + 11 = 52 cards; pile i has i cards face down, so pile 3 holds
  // 8 cards with 5 face up.
  const std::vector<int> stair = {1, 6, 7, 8, 9, 10, 11};
  const std::vector<int> stair_closed = {0, 1, 2, 3, 4, 5, 6};
  const DealCase cases[] = {
      {"Aunt Mary", 36, 16, std::vector<int>(6, 6), {0, 1, 2, 3, 4, 5}},
      {"Double Yukon", 104, 0, {4, 9, 10, 11, 12, 13, 14, 15, 16}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"Russian Solitaire", 52, 0, stair, stair_closed},
      {"Yukon", 52, 0, stair, stair_closed},
  };
  for (const DealCase& c : cases) {
    for (std::int64_t number : kNumbers) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      EXPECT_EQ(CountCells(t), (CellCounts{c.tableau, c.stock, 0, 0, 0}));
      EXPECT_EQ(c.tableau + c.stock, t.e().Games().TotalCards());
      EXPECT_EQ(Sizes(t, kTableau), c.piles);
      EXPECT_EQ(ClosedAtBottom(t), c.closed);
      EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
      for (int pic : t.Pile(kStock, 0)) EXPECT_TRUE(t.e().Views().cards[pic].face_down);
      EXPECT_EQ(t.Check(), "");
    }
  }
}

TEST(YukonDeal, AnyFaceUpCardLiftsWithItsPileAndOnlyKingsFillEmptyPiles) {
  struct Case {
    const char* name;
    i32 order;
  };
  // Worked totals: Aunt Mary has 6 × 6 = 36 cards on the tableau plus 16 in the stock; Double
  // Yukon has 4 + (9 + … + 16) = 104.
  for (const Case& c : {Case{"Aunt Mary", 4}, Case{"Double Yukon", 4}, Case{"Russian Solitaire", 1},
                        Case{"Yukon", 4}}) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 3);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.MultiOrder(), 9);
    // Play must report no fault, at least one drop on the tableau, and a group moved as one.
    const PlayedRules played = PlayRules(c.name, {.tableau = c.order});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_TRUE(played.group_moved);
    EXPECT_EQ(g.EmptyNum(), 12);
    for (int p = 0; p < g.Piles(kTableau); ++p) {
      // Every empty tableau marker shows picture 12, the same value as EmptyNum.
      EXPECT_EQ(t.e().Views().tableau_markers[p].Picture, 12);
    }
    EXPECT_EQ(g.GoalBase(), 0);
  }
}

TEST(YukonDeal, OnlyAuntMaryKeepsAStockAndAWaste) {
  struct Case {
    const char* name;
    i16 waste_piles;
    bool marker;
  };
  for (const Case& c : {Case{"Aunt Mary", 1, true}, Case{"Double Yukon", 0, false},
                        Case{"Russian Solitaire", 0, false}, Case{"Yukon", 0, false}}) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 3);
    EXPECT_EQ(t.e().Games().Piles(kWaste), c.waste_piles);
    EXPECT_EQ(t.e().Views().waste_marker.Visible, c.waste_piles > 0);
    EXPECT_EQ(t.e().Views().stock_marker.Visible, c.marker);
    // None of the four variants allows a redeal.
    EXPECT_EQ(PlayStock(c.name, 3).redeals, 0);
  }
  Table t;
  StartDeal(t, "Aunt Mary", 3);
  // A press turns one card onto the waste.
  const Position before = ModelPosition(t);
  const Position after =
      Apply(ModelRules(t), before, PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
  EXPECT_EQ(after.Size(kWastePile), 1);
  EXPECT_EQ(after.Size(kStockPile), before.Size(kStockPile) - 1);
  EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicStop);
}

TEST(YukonDeal, DoubleYukonFoundationsStartHalfACardRightOfTheTableau) {
  Table t;
  StartDeal(t, "Double Yukon", 3);
  const TableViews& v = t.e().Views();
  ASSERT_EQ(t.e().Games().Piles(kFoundation), 8);
  // 582 is half the 1165 spacing between piles, rounded down from 582.5.
  EXPECT_EQ(v.goal_markers[0].Left - v.tableau_markers[0].Left, 582);
  // The layout is 10385 twips wide, so every pile starts on a half twip and
  // rounds to the even neighbour: the piles lie 1165 twips apart give or take one.
  for (int f = 1; f < 8; ++f) {
    EXPECT_NEAR(v.goal_markers[f].Left, v.goal_markers[0].Left + 1165 * f, 1);
  }
}

TEST(YukonDeal, AutoplayAfterTheDealKeepsTopsFaceUp) {
  int moved = 0;
  // Start runs autoplay after each deal; cards must stay conserved across the tableau, stock and
  // foundations, and over all deals at least one card must reach a foundation.
  for (const VariantRecord& r : YukonFamily().variants) {
    for (std::int64_t number = 1; number <= 30; ++number) {
      Table t;
      t.Start(r.name, number);
      EXPECT_EQ(t.Check(), "") << r.name << " #" << number;
      EXPECT_EQ(t.Count(kTableau) + t.Count(kStock) + t.Count(kFoundation),
                t.e().Games().TotalCards());
      moved += t.Count(kFoundation);
    }
  }
  EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace marquell::test
