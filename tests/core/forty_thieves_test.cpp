// Forty Thieves family: the deal of every variant, the foundation pre-fills,
// the stock markers and what autoplay does right after the deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_checks.h"
#include "fixture.h"
#include "variants/catalogue.h"
#include "variants/family.h"
#include "variants/games.h"

namespace marquell::test {
namespace {

constexpr std::int64_t kNumbers[] = {1, 77, 4711, 123456, 2000000};

TEST(FortyThievesTable, OtherNamesConfigureNothing) {
  VariantRules g;
  EXPECT_FALSE(FortyThievesFamily().Configure("forty thieves", g));
  EXPECT_FALSE(FortyThievesFamily().Configure("Klondike", g));
  // Through the engine: no family takes the lower-case name, so the tableau
  // keeps the piles of the variant configured before.
  Table t;
  t.e().ConfigureVariant("Forty Thieves");
  EXPECT_EQ(t.e().Games().Piles(kTableau), 10);
  t.e().ConfigureVariant("Klondike");
  t.e().ConfigureVariant("forty thieves");
  EXPECT_EQ(t.e().Games().Piles(kTableau), 7);
}

// Every variant deals whole rows across its piles; the first closed_rows rows
// lie face down.
struct Deal {
  const char* variant;
  int deck, piles, rows, closed_rows, stock, foundation, waste_piles;
};

// clang-format off
const Deal kDeals[] = {
    // variant             deck piles rows closed stock found waste
    {"Ali Baba",            52, 10, 4, 0,  8, 4, 1},
    {"Big Forty",           52, 10, 4, 0, 12, 0, 1},
    {"Blockade",           104, 10, 1, 0, 94, 0, 0},
    {"Busy Aces",          104, 12, 1, 0, 92, 0, 1},
    {"Corona",             104, 12, 3, 0, 68, 0, 1},
    {"Deuces",             104, 10, 1, 0, 86, 8, 1},
    {"Dieppe",             104,  8, 3, 0, 80, 0, 1},
    {"Double Rail",        104,  5, 1, 0, 99, 0, 1},
    {"Famous Fifty",       104, 10, 5, 0, 54, 0, 1},
    {"Fortune's Favor",     52, 12, 1, 0, 36, 4, 1},
    {"Forty and Eight",    104,  8, 5, 0, 64, 0, 1},
    {"Forty Thieves",      104, 10, 4, 0, 64, 0, 1},
    {"Indian",             104, 10, 3, 1, 74, 0, 1},
    {"Josephine",          104, 10, 4, 0, 64, 0, 1},
    {"Limited",            104, 12, 3, 0, 68, 0, 1},
    {"Little Forty",       104, 10, 4, 0, 64, 0, 1},
    {"Little Napoleon",    104,  8, 4, 3, 72, 0, 1},
    {"Lucas",              104, 13, 3, 0, 57, 8, 1},
    {"Maria",              104,  9, 4, 0, 68, 0, 1},
    {"Number Ten",         104, 10, 4, 2, 64, 0, 1},
    {"Quadrangle",         104, 12, 3, 0, 67, 1, 1},
    {"Rank and File",      104, 10, 4, 3, 64, 0, 1},
    {"Red and Black",      104,  8, 1, 0, 88, 8, 1},
    {"Waning Moon",        104, 13, 3, 0, 65, 0, 1},
};
// clang-format on

class FortyThievesDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(FortyThievesDeal, CardsInEveryCell) {
  const Deal& d = GetParam();
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, d.variant, n);
    ASSERT_EQ(t.e().Array().Size(), d.deck);
    ASSERT_EQ(t.e().Games().Piles(kTableau), d.piles);
    for (int p = 0; p < d.piles; ++p) {
      const std::vector<int> pile = t.Pile(kTableau, p);
      ASSERT_EQ(static_cast<int>(pile.size()), d.rows) << "pile " << p;
      for (int k = 0; k < d.rows; ++k) {
        EXPECT_EQ(FaceUp(t, pile[k]), k >= d.closed_rows) << "pile " << p << " card " << k;
      }
    }
    EXPECT_EQ(t.Count(kTableau), d.piles * d.rows);
    EXPECT_EQ(t.Count(kStock), d.stock);
    EXPECT_EQ(t.Count(kFoundation), d.foundation);
    // Nothing is dealt to the waste, and no variant has a reserve.
    EXPECT_EQ(t.Count(kWaste), 0);
    EXPECT_EQ(t.Count(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kWaste), d.waste_piles);
    EXPECT_EQ(t.e().Views().waste_marker.Visible, d.waste_piles > 0);
    for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
    for (int f = 0; f < t.e().Games().Piles(kFoundation); ++f) {
      for (int pic : t.Pile(kFoundation, f)) EXPECT_TRUE(FaceUp(t, pic));
    }
    EXPECT_EQ(t.Check(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(FortyThieves, FortyThievesDeal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return TestName(info.param.variant); });

// Cards of one rank that start on the foundations: pile f gets the card of
// that rank from run f of the deck.
TEST(FortyThievesFoundations, PrefilledBaseCards) {
  struct Case {
    const char* variant;
    int rank, filled, piles;
  };
  const Case cases[] = {
      {"Ali Baba", 0, 4, 4},  {"Fortune's Favor", 0, 4, 4}, {"Deuces", 1, 8, 8},
      {"Lucas", 0, 8, 8},     {"Red and Black", 0, 8, 8},   {"Forty Thieves", 0, 0, 8},
      {"Big Forty", 0, 0, 4},
  };
  for (const Case& c : cases) {
    for (std::int64_t n : {std::int64_t{3}, std::int64_t{98765}}) {
      SCOPED_TRACE(std::string(c.variant) + " #" + std::to_string(n));
      Table t;
      StartDeal(t, c.variant, n);
      ASSERT_EQ(t.e().Games().Piles(kFoundation), c.piles);
      EXPECT_EQ(t.e().Games().GoalBase(), c.rank);
      for (int f = 0; f < c.piles; ++f) {
        const std::vector<int> pile = t.Pile(kFoundation, f);
        if (f < c.filled) {
          ASSERT_EQ(pile.size(), 1u) << "foundation " << f;
          EXPECT_EQ(Card(t, pile[0]).Num, c.rank);
          EXPECT_EQ(Card(t, pile[0]).Suitpile, f);
        } else {
          EXPECT_TRUE(pile.empty()) << "foundation " << f;
        }
        EXPECT_TRUE(t.e().Views().goal_markers[f].Visible);
        EXPECT_EQ(t.e().Views().goal_markers[f].Picture, c.rank);
      }
      // Every card of the base rank is on the foundations when all runs are
      // pre-filled.
      if (c.filled > 0) {
        for (int p = 0; p < t.e().Games().Piles(kTableau); ++p) {
          for (int pic : t.Pile(kTableau, p)) EXPECT_NE(Card(t, pic).Num, c.rank);
        }
        for (int pic : t.Pile(kStock, 0)) EXPECT_NE(Card(t, pic).Num, c.rank);
      }
    }
  }
}

TEST(FortyThievesFoundations, QuadrangleBaseIsTheFirstCardOfThePack) {
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, "Quadrangle", n);
    const i16 base = Card(t, 0).Num;
    EXPECT_EQ(t.Pile(kFoundation, 0), std::vector<int>{0});
    EXPECT_EQ(t.e().Games().GoalBase(), base);
    for (int f = 1; f < 8; ++f) EXPECT_TRUE(t.Pile(kFoundation, f).empty());
    for (int f = 0; f < 8; ++f) EXPECT_EQ(t.e().Views().goal_markers[f].Picture, base);
    // Foundations and tableau both wrap from king to ace.
    EXPECT_NE(t.e().Games().AK(kFoundation), 0);
    EXPECT_NE(t.e().Games().AK(kTableau), 0);
  }
}

TEST(FortyThievesRules, BuildingAndWrapFlags) {
  struct Case {
    const char* variant;
    int home_order, home_ak;
    bool group_moves;
    int goal_order, goal_ak;
  };
  const Case cases[] = {
      {"Forty Thieves", 1, 0, false, 2, 0}, {"Josephine", 1, 0, true, 2, 0},
      {"Deuces", 1, 1, true, 2, 1},         {"Indian", 15, 0, false, 2, 0},
      {"Little Forty", 7, 0, true, 2, 0},   {"Maria", 4, 0, false, 2, 0},
      {"Red and Black", 4, 0, true, 5, 0},  {"Quadrangle", 1, 1, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.e().ConfigureVariant(c.variant);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.MultiOrder(), c.home_order);
    EXPECT_EQ(g.EmptyNum(), -1);  // any card fills an empty pile
    const PlayedRules played = PlayRules(c.variant, {.tableau = c.home_order,
                                                     .tableau_wrap = c.home_ak != 0,
                                                     .foundation = c.goal_order,
                                                     .foundation_wrap = c.goal_ak != 0});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_GT(played.foundation_drops, 0);
    EXPECT_EQ(played.group_moved, c.group_moves);
  }
}

TEST(FortyThievesStock, MarkersRedealsAndStockMoves) {
  struct Case {
    const char* variant;
    int stock_move, stock_num, redeals;
  };
  const Case cases[] = {
      {"Forty Thieves", 1, 1, 0}, {"Ali Baba", 1, 2, -1},    {"Big Forty", 1, 2, -1},
      {"Double Rail", 1, 0, 1},   {"Little Forty", 4, 2, 3}, {"Lucas", 1, 2, 1},
      {"Blockade", 2, 1, 0},      {"Busy Aces", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.Start(c.variant, 31);
    // A press turns one card or three, or deals a row; only the redeal marker
    // redeals.
    const StockPlay stock = PlayStock(c.variant, 31);
    const int row = t.e().Games().Piles(kTableau);
    EXPECT_EQ(stock.first_press, c.stock_move == kStockDealRow     ? row
                                 : c.stock_move == kStockTurnThree ? 3
                                                                   : 1);
    EXPECT_EQ(stock.redeals, c.stock_num == kMarkerRedeal ? c.redeals : 0);
    const MarkerView& marker = t.e().Views().stock_marker;
    EXPECT_EQ(marker.Visible, c.stock_num > 0);
    if (c.stock_num > 0) {
      EXPECT_EQ(marker.Picture, c.stock_num == 2 ? kPicRedeal : kPicStop);
    }
  }
}

// Deuces refills a tableau pile emptied by autoplay from the stock at once.
TEST(FortyThievesAutoplay, DeucesRefillsEmptiedPilesFromTheStock) {
  Table t;
  t.Start("Deuces", 2);
  ASSERT_GT(t.Count(kFoundation), 8) << "this deal should send a card up";
  for (int p = 0; p < 10; ++p) EXPECT_EQ(t.Pile(kTableau, p).size(), 1u) << "pile " << p;
  EXPECT_EQ(t.Count(kStock) + t.Count(kFoundation), 94);
  EXPECT_EQ(t.Count(kWaste), 0);
  EXPECT_EQ(t.Check(), "");
}

// Blockade's auto-fill code is not acted on: a pile emptied by autoplay stays
// empty until the next deal from the stock.
TEST(FortyThievesAutoplay, BlockadeLeavesEmptiedPilesEmpty) {
  Table t;
  t.Start("Blockade", 1);
  const int up = t.Count(kFoundation);
  ASSERT_GT(up, 0) << "this deal should send a card up";
  int empty = 0;
  for (int p = 0; p < 10; ++p) empty += t.Pile(kTableau, p).empty() ? 1 : 0;
  EXPECT_EQ(empty, up);  // every card sent up was alone on its pile
  EXPECT_EQ(t.Count(kStock), 94);
  EXPECT_EQ(t.Check(), "");
}

}  // namespace
}  // namespace marquell::test
