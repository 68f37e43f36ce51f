// Fan family: the deal of every variant, the empty-fan rules, the redeal
// marker, the Shamrocks pile limit and the sinking of its kings.
#include <gtest/gtest.h>

#include <algorithm>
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

// Sixteen fans of three and two of two: card k of the deal goes to fan k mod 18.
const std::vector<int> kEighteenFans = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2};

struct Deal {
  const char* variant;
  std::vector<int> piles;
  int foundation;
};

const Deal kDeals[] = {
    {"Fan", kEighteenFans, 0},
    {"La Belle Lucie", kEighteenFans, 0},
    {"Scotch Patience", kEighteenFans, 0},
    {"Shamrocks", kEighteenFans, 0},
    {"Super Flower Garden", kEighteenFans, 0},
    {"Trefoil", std::vector<int>(16, 3), 4},
};

class FanDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(FanDeal, CardsInEveryCell) {
  const Deal& d = GetParam();
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, d.variant, n);
    ASSERT_EQ(t.e().Array().Size(), 52);
    EXPECT_EQ(Sizes(t, kTableau), d.piles);
    EXPECT_EQ(t.Count(kTableau), 52 - d.foundation);
    EXPECT_EQ(t.Count(kFoundation), d.foundation);
    // The whole pack is dealt: no stock, no waste, no reserve.
    EXPECT_EQ(t.Count(kStock), 0);
    EXPECT_EQ(t.Count(kWaste), 0);
    EXPECT_EQ(t.Count(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kWaste), 0);
    EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kFoundation), 4);
    for (int p = 0; p < t.e().Games().Piles(kTableau); ++p) {
      for (int pic : t.Pile(kTableau, p)) EXPECT_TRUE(FaceUp(t, pic)) << "fan " << p;
    }
    EXPECT_EQ(t.Check(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Fan, FanDeal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return TestName(info.param.variant); });

TEST(FanFoundations, TrefoilAcesStartOnTheFoundations) {
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, "Trefoil", n);
    for (int f = 0; f < 4; ++f) {
      const std::vector<int> pile = t.Pile(kFoundation, f);
      ASSERT_EQ(pile.size(), 1u);
      EXPECT_EQ(Card(t, pile[0]).Num, 0);
      EXPECT_EQ(Card(t, pile[0]).Suit, f);
    }
    for (int p = 0; p < 16; ++p) {
      for (int pic : t.Pile(kTableau, p)) EXPECT_NE(Card(t, pic).Num, 0);
    }
  }
}

// Which card may fill an empty fan, shown by the fan markers, and the redeal
// marker of the variants that gather and re-deal the fans.
TEST(FanRules, EmptyFansAndRedeals) {
  struct Case {
    const char* variant;
    int empty_num, stock_num, redeals, game_type, redeal_type, home_order, goal_order;
  };
  const Case cases[] = {
      {"Fan", 12, 0, 0, 0, 0, 1, 2},
      {"La Belle Lucie", -10, 2, 2, 5, 1, 1, 2},
      {"Scotch Patience", -10, 0, 0, 0, 0, 7, 5},
      {"Shamrocks", -10, 0, 0, 0, 0, 12, 2},
      {"Super Flower Garden", -10, 2, 2, 5, 1, 7, 2},
      {"Trefoil", -10, 2, 2, 5, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.Start(c.variant, 21);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.EmptyNum(), c.empty_num);
    const int fan_picture = c.empty_num >= 0 ? c.empty_num : int{kPicEmpty};
    for (int p = 0; p < g.Piles(kTableau); ++p) {
      EXPECT_TRUE(t.e().Views().tableau_markers[p].Visible);
      EXPECT_EQ(t.e().Views().tableau_markers[p].Picture, fan_picture);
    }
    // No stock to press; the marker gathers and deals the fans again.
    const StockPlay stock = PlayStock(c.variant, 21);
    EXPECT_EQ(stock.first_press, 0);
    EXPECT_EQ(stock.redeals, c.stock_num == kMarkerRedeal ? c.redeals : 0);
    EXPECT_EQ(g.GameType(), c.game_type);
    EXPECT_EQ(g.RedealType(), c.redeal_type);
    EXPECT_EQ(t.e().Views().stock_marker.Visible, c.stock_num > 0);
    if (c.stock_num > 0) {
      EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicRedeal);
    }
    const PlayedRules played =
        PlayRules(c.variant, {.tableau = c.home_order,
                              .max_cards = std::string(c.variant) == "Shamrocks" ? 3 : 0,
                              .foundation = c.goal_order});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_GT(played.foundation_drops, 0);
    EXPECT_FALSE(played.group_moved);
  }
}

// Cards move from fan to fan; only Shamrocks refuses a card on a fan that
// already holds three.
TEST(FanRules, OnlyShamrocksLimitsFansToThreeCards) {
  for (const VariantRecord& r : FanFamily().variants) {
    SCOPED_TRACE(r.name);
    const bool shamrocks = std::string(r.name) == "Shamrocks";
    int fan_to_fan = 0, onto_three = 0;
    for (std::int64_t n : kNumbers) {
      Table t;
      StartDeal(t, r.name, n);
      const Position pos = ModelPosition(t);
      for (const PlayMove& m : ModelDrops(t)) {
        if (PileOfIndex(m.from).cell != kTableau || PileOfIndex(m.to).cell != kTableau) continue;
        ++fan_to_fan;
        onto_three += pos.Size(m.to) >= 3 ? 1 : 0;
      }
    }
    if (shamrocks) {
      EXPECT_EQ(onto_three, 0);
    } else {
      EXPECT_GT(fan_to_fan, 0);
      EXPECT_GT(onto_three, 0);
    }
  }
}

// Shamrocks and Scotch Patience lay the same pack out the same way; Shamrocks
// then sinks its kings. Each fan keeps its cards, the kings go to the bottom
// and the other cards keep their order above them.
TEST(FanKings, ShamrocksSinksKingsToTheBottomOfTheirFans) {
  bool any_moved = false;
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table plain;
    StartDeal(plain, "Scotch Patience", n);
    Table sunk;
    StartDeal(sunk, "Shamrocks", n);
    for (int p = 0; p < 18; ++p) {
      const std::vector<int> before = plain.Pile(kTableau, p);
      const std::vector<int> after = sunk.Pile(kTableau, p);
      std::vector<int> kings, others;
      for (int pic : before) (Card(plain, pic).Num == 12 ? kings : others).push_back(pic);
      std::vector<int> expected_ranks;
      for (std::size_t k = 0; k < kings.size(); ++k) expected_ranks.push_back(12);
      for (int pic : others) expected_ranks.push_back(Card(plain, pic).Num);
      std::vector<int> ranks;
      for (int pic : after) ranks.push_back(Card(sunk, pic).Num);
      EXPECT_EQ(ranks, expected_ranks) << "fan " << p;
      // The non-kings are the same cards in the same order.
      std::vector<int> after_others;
      for (int pic : after) {
        if (Card(sunk, pic).Num != 12) after_others.push_back(pic);
      }
      EXPECT_EQ(after_others, others) << "fan " << p;
      for (int pic : after) EXPECT_TRUE(FaceUp(sunk, pic));
      any_moved = any_moved || after != before;
    }
    EXPECT_EQ(sunk.Check(), "");
  }
  EXPECT_TRUE(any_moved) << "no deal had a king to sink";
}

}  // namespace
}  // namespace marquell::test
