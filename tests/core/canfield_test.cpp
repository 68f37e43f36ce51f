/*
 * Checks the deal and rules of ten Canfield-family variants: cell counts and faces, the downward
 * fan of the single reserve, how the foundation base rank is fixed, stock presses and markers,
 * building rules, the Variegated Canfield layout, and refills from the reserve after autoplay.
 * Every test builds a fresh Table, deals with StartDeal or Start, and reads the resulting
 * VariantRules and TableViews. The autoplay test compares a StartDeal table with a Start table of
 * the same number, so both must shuffle identically for a given game number. PlayStock and
 * PlayRules replay a variant on their own and report counts and faults.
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

// Game numbers each deal is checked with.
const std::int64_t kNumbers[] = {1, 123, 31999, 1000000};

// Expected cards per cell after the deal; each row adds up to the deck, e.g. American Toad 8 + 75
// + 1 + 20 = 104.
struct DealCase {
  const char* name;
  int tableau, stock, foundation, reserve;
};

// Every variant: one card per tableau pile, one reserve pile, an empty waste.
const DealCase kDeals[] = {
    {"Acme", 4, 31, 4, 13},
    {"American Toad", 8, 75, 1, 20},
    {"Canfield", 4, 34, 1, 13},
    {"Chameleon", 3, 36, 1, 12},
    {"Demon", 8, 55, 1, 40},
    {"Double Canfield", 6, 57, 1, 40},
    {"Rainbow", 4, 34, 1, 13},
    {"Storehouse", 4, 31, 4, 13},
    {"Superior Canfield", 4, 34, 1, 13},
    {"Variegated Canfield", 5, 78, 8, 13},
};

TEST(CanfieldDeal, CardsPerCellPileAndFace) {
  for (const DealCase& c : kDeals) {
    for (std::int64_t number : kNumbers) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      const VariantRules& g = t.e().Games();
      EXPECT_EQ(CountCells(t), (CellCounts{c.tableau, c.stock, 0, c.foundation, c.reserve}));
      // The four counts must cover every card the variant uses, since the waste starts empty.
      EXPECT_EQ(c.tableau + c.stock + c.foundation + c.reserve, g.TotalCards());
      ASSERT_EQ(g.Piles(kTableau), c.tableau);
      // GetTop holds the index of the top card, so 0 means exactly one card per tableau pile.
      for (int p = 0; p < c.tableau; ++p) EXPECT_EQ(t.e().Array().GetTop(kTableau, p), 0);
      EXPECT_EQ(g.Piles(kReserve), 1);
      // GetTop plus one is the pile size: Canfield's 13 reserve cards give a top index of 12.
      EXPECT_EQ(t.e().Array().GetTop(kReserve, 0) + 1, c.reserve);
      for (int pic : t.Pile(kReserve, 0)) EXPECT_TRUE(FaceUp(t, pic));
      for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
      EXPECT_EQ(g.Piles(kWaste), 1);
      EXPECT_TRUE(t.e().Views().waste_marker.Visible);
      EXPECT_EQ(t.Check(), "");
    }
  }
}

// step is the vertical distance between fanned reserve cards, 50 for three variants and 250 for
// the other two.
TEST(CanfieldDeal, ReserveFansDownwardAndTakesNoDrops) {
  struct Case {
    const char* name;
    int step;
  };
  for (const Case& c : {Case{"Canfield", 50}, Case{"Demon", 50}, Case{"Chameleon", 50},
                        Case{"Superior Canfield", 250}, Case{"Variegated Canfield", 250}}) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 12);
    const std::vector<int> reserve = t.Pile(kReserve, 0);
    const CardView& first = t.e().Views().cards[reserve[0]];
    for (std::size_t k = 0; k < reserve.size(); ++k) {
      const CardView& card = t.e().Views().cards[reserve[k]];
      EXPECT_EQ(card.Left, first.Left);
      // Card k sits k steps below the first in the same column, e.g. with step 50 the fifth card
      // (k = 4) is 200 lower.
      EXPECT_EQ(card.Top, first.Top + c.step * static_cast<int>(k));
    }
    // No legal drop the model offers targets the reserve.
    for (const PlayMove& m : ModelDrops(t)) EXPECT_NE(PileOfIndex(m.to).cell, kReserve);
    EXPECT_EQ(t.e().Views().reserve_markers[0].Picture, kPicEmpty);
  }
}

TEST(CanfieldDeal, FoundationBases) {
  for (std::int64_t number : kNumbers) {
    // The first card of the pack starts foundation 0 and fixes the base rank.
    for (const char* name : {"Canfield", "American Toad", "Chameleon", "Demon", "Double Canfield",
                             "Rainbow", "Superior Canfield"}) {
      SCOPED_TRACE(std::string(name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, name, number);
      const i16 base = t.e().Views().cards[0].Num;
      EXPECT_EQ(t.Pile(kFoundation, 0), std::vector<int>{0});
      EXPECT_EQ(t.e().Games().GoalBase(), base);
      for (int f = 0; f < t.e().Games().Piles(kFoundation); ++f) {
        EXPECT_EQ(t.e().Views().goal_markers[f].Picture, base);
      }
    }
    // Aces (twos in "Storehouse") of the first runs start the foundations.
    struct Case {
      const char* name;
      int piles;
      i16 base;
    };
    for (const Case& c :
         {Case{"Acme", 4, 0}, Case{"Storehouse", 4, 1}, Case{"Variegated Canfield", 8, 0}}) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      EXPECT_EQ(t.e().Games().GoalBase(), c.base);
      ASSERT_EQ(t.e().Games().Piles(kFoundation), c.piles);
      for (int f = 0; f < c.piles; ++f) {
        const std::vector<int> pile = t.Pile(kFoundation, f);
        ASSERT_EQ(pile.size(), 1u);
        EXPECT_EQ(t.e().Views().cards[pile[0]].Num, c.base);
        EXPECT_EQ(t.e().Views().cards[pile[0]].Suitpile, f);
        EXPECT_EQ(t.e().Views().goal_markers[f].Picture, c.base);
      }
    }
  }
}

TEST(CanfieldDeal, StockPressesMarkersAndRedeals) {
  // stock_move picks how many cards a press turns, stock_num the marker type, redeals the expected
  // redeal count and marker the stock picture.
  struct Case {
    const char* name;
    i32 stock_move;
    i16 stock_num, redeals, marker;
  };
  const Case cases[] = {
      {"Acme", 1, 2, 1, kPicRedeal},
      {"American Toad", 1, 2, 1, kPicRedeal},
      {"Canfield", 4, 2, -1, kPicRedeal},
      {"Chameleon", 1, 1, 0, kPicStop},
      {"Demon", 4, 2, 2, kPicRedeal},
      {"Double Canfield", 4, 2, -1, kPicRedeal},
      {"Rainbow", 1, 2, 2, kPicRedeal},
      {"Storehouse", 1, 2, 2, kPicRedeal},
      {"Superior Canfield", 4, 2, -1, kPicRedeal},
      {"Variegated Canfield", 1, 2, 2, kPicRedeal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 6);
    // A press turns one card, or three; only the redeal marker redeals.
    const StockPlay stock = PlayStock(c.name, 6);
    // A first press turns three cards only for variants whose stock_move is kStockTurnThree,
    // otherwise one.
    EXPECT_EQ(stock.first_press, c.stock_move == kStockTurnThree ? 3 : 1);
    // Redeals are expected only when stock_num equals kMarkerRedeal; Chameleon, with a stop
    // marker, gets none.
    EXPECT_EQ(stock.redeals, c.stock_num == kMarkerRedeal ? c.redeals : 0);
    // Every variant here has a stock, so the marker is always shown.
    EXPECT_TRUE(t.e().Views().stock_marker.Visible);
    EXPECT_EQ(t.e().Views().stock_marker.Picture, c.marker);
  }
}

TEST(CanfieldDeal, BuildingRules) {
  // ak and goal_ak mark wrap-round building on tableau and foundations, and a nonzero multi_move
  // means groups may move; Acme is the only one with 0.
  struct Case {
    const char* name;
    i32 order;
    i16 ak, goal_ak, multi_move;
  };
  const Case cases[] = {
      {"Acme", 1, 0, 0, 0},        {"American Toad", 1, 1, 1, -1},
      {"Canfield", 4, 1, 1, -1},   {"Chameleon", 7, 1, 1, -1},
      {"Storehouse", 4, 1, 1, -1}, {"Variegated Canfield", 4, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 6);
    const VariantRules& g = t.e().Games();
    // Each flag passed to PlayRules follows from the case row, so the rules played must match the
    // configuration.
    const PlayedRules played = PlayRules(
        c.name, {.tableau = c.order, .tableau_wrap = c.ak != 0, .foundation_wrap = c.goal_ak != 0},
        30);
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_GT(played.foundation_drops, 0);
    EXPECT_EQ(played.group_moved, c.multi_move != 0);
    // Any card fills an empty pile, by hand only from the stock or the waste,
    // and the reserve refills it first.
    EXPECT_EQ(g.EmptyFillType(), 2);
    EXPECT_EQ(g.EmptyNum(), -1);
    // These three values are the same for all six variants.
    EXPECT_EQ(g.AutoFill(), 3);
  }
}

TEST(CanfieldDeal, VariegatedStandsStockOverWasteAndFoundationsInARowFromTheLeft) {
  Table t;
  StartDeal(t, "Variegated Canfield", 6);
  const TableViews& v = t.e().Views();
  // The waste shares the stock's column, 1640 units lower.
  EXPECT_EQ(v.waste_marker.Left, v.stock_marker.Left);
  EXPECT_EQ(v.waste_marker.Top - v.stock_marker.Top, 1640);
  EXPECT_EQ(v.goal_markers[0].Left, v.stock_marker.Left);
  for (int f = 1; f < 8; ++f) {
    // Foundations stand in one row, 1165 units apart from the stock column: foundation 3 sits 3495
    // right of foundation 0.
    EXPECT_EQ(v.goal_markers[f].Left, v.goal_markers[0].Left + 1165 * f);
    EXPECT_EQ(v.goal_markers[f].Top, v.goal_markers[0].Top);
  }
}

TEST(CanfieldDeal, AutoplayAfterTheDealRefillsFromTheReserve) {
  // Counts, over all variants and game numbers 1 to 40, the tableau piles whose card changed by
  // autoplay.
  int refills = 0;
  for (const DealCase& c : kDeals) {
    for (std::int64_t number = 1; number <= 40; ++number) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table off;
      StartDeal(off, c.name, number);
      Table on;
      on.Start(c.name, number);
      EXPECT_EQ(on.Check(), "");
      EXPECT_EQ(on.Count(kTableau), c.tableau);
      EXPECT_EQ(on.Count(kStock), c.stock);
      // Cards only move from tableau to foundation and from reserve to tableau, so tableau and
      // stock keep their counts and foundation plus reserve keep their sum.
      EXPECT_EQ(on.Count(kFoundation) + on.Count(kReserve), c.foundation + c.reserve);
      for (int p = 0; p < c.tableau; ++p) {
        // Each tableau pile holds one card, so index 0 is the whole pile.
        const int was = off.Pile(kTableau, p)[0];
        const int now = on.Pile(kTableau, p)[0];
        if (was == now) continue;
        // The dealt card went up and the reserve's top took its place.
        EXPECT_EQ(on.e().Views().cards[was].Cell, kFoundation);
        EXPECT_EQ(off.e().Views().cards[now].Cell, kReserve);
        ++refills;
      }
    }
  }
  // At least one of the 400 deals must take the refill path, or the checks inside the loop never
  // ran.
  EXPECT_GT(refills, 0);
}

}  // namespace
}  // namespace marquell::test
