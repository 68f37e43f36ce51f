// Baker's Dozen family: the deal of every variant, the sinking of the kings,
// the aces that start on the foundations and the empty-pile rules.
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

bool IsKing(Table& t, int pic) { return Card(t, pic).Num == 12; }

// Every variant deals whole rows; the first closed_rows rows lie face down.
struct Deal {
  const char* variant;
  int piles, rows, closed_rows, foundation;
};

const Deal kDeals[] = {
    {"Baker's Dozen", 13, 4, 0, 0},
    {"Castles in Spain", 13, 4, 3, 0},
    {"Good Measure", 10, 5, 0, 2},
    {"Spanish Patience", 13, 4, 0, 0},
};

class BakersDozenDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(BakersDozenDeal, CardsInEveryCell) {
  const Deal& d = GetParam();
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, d.variant, n);
    ASSERT_EQ(t.e().Array().Size(), 52);
    ASSERT_EQ(t.e().Games().Piles(kTableau), d.piles);
    for (int p = 0; p < d.piles; ++p) {
      const std::vector<int> pile = t.Pile(kTableau, p);
      ASSERT_EQ(static_cast<int>(pile.size()), d.rows) << "pile " << p;
      for (int k = 0; k < d.rows; ++k) {
        EXPECT_EQ(FaceUp(t, pile[k]), k >= d.closed_rows) << "pile " << p << " card " << k;
      }
    }
    EXPECT_EQ(t.Count(kTableau), d.piles * d.rows);
    EXPECT_EQ(t.Count(kFoundation), d.foundation);
    // The whole pack is dealt: no stock, no waste, no reserve.
    EXPECT_EQ(t.Count(kStock), 0);
    EXPECT_EQ(t.Count(kWaste), 0);
    EXPECT_EQ(t.Count(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kWaste), 0);
    EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kFoundation), 4);
    EXPECT_FALSE(t.e().Views().stock_marker.Visible);
    EXPECT_EQ(t.Check(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(BakersDozen, BakersDozenDeal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return TestName(info.param.variant); });

// Castles in Spain lays the same pack out in the same thirteen piles without
// sinking; Baker's Dozen and Spanish Patience then sink their kings. A pile
// keeps its cards; with up to two kings, the kings lie at its bottom and the
// other cards keep their order above them.
TEST(BakersDozenKings, KingsSinkToTheBottomOfTheirPiles) {
  for (const char* variant : {"Baker's Dozen", "Spanish Patience"}) {
    int moved = 0;
    for (std::int64_t n : kNumbers) {
      SCOPED_TRACE(std::string(variant) + " #" + std::to_string(n));
      Table plain;
      StartDeal(plain, "Castles in Spain", n);
      Table sunk;
      StartDeal(sunk, variant, n);
      for (int p = 0; p < 13; ++p) {
        const std::vector<int> before = plain.Pile(kTableau, p);
        const std::vector<int> after = sunk.Pile(kTableau, p);
        std::vector<int> others;
        int kings = 0;
        for (int pic : before) {
          if (IsKing(plain, pic)) {
            ++kings;
          } else {
            others.push_back(pic);
          }
        }
        std::vector<int> after_others;
        for (int pic : after) {
          if (!IsKing(sunk, pic)) after_others.push_back(pic);
        }
        ASSERT_EQ(after.size(), before.size());
        if (kings <= 2) {
          EXPECT_EQ(after_others, others) << "pile " << p;
          for (int k = 0; k < kings; ++k) EXPECT_TRUE(IsKing(sunk, after[k])) << "pile " << p;
        }
        for (int pic : after) EXPECT_TRUE(FaceUp(sunk, pic));
        moved += after != before ? 1 : 0;
      }
      EXPECT_EQ(sunk.Check(), "");
    }
    EXPECT_GT(moved, 0) << variant << ": no deal had a king to sink";
  }
}

TEST(BakersDozenKings, GoodMeasureKingsLieUnderTheOtherCards) {
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, "Good Measure", n);
    for (int p = 0; p < 10; ++p) {
      const std::vector<int> pile = t.Pile(kTableau, p);
      int kings = 0;
      for (int pic : pile) kings += IsKing(t, pic) ? 1 : 0;
      if (kings > 2) continue;  // two passes bring only two kings down
      for (int k = 0; k < kings; ++k) EXPECT_TRUE(IsKing(t, pile[k])) << "pile " << p;
    }
  }
}

// Good Measure: the aces of hearts and spades start on the first two
// foundations; the other two start empty and show the ace marker.
TEST(BakersDozenFoundations, GoodMeasureStartsWithTwoAces) {
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, "Good Measure", n);
    for (int f = 0; f < 2; ++f) {
      const std::vector<int> pile = t.Pile(kFoundation, f);
      ASSERT_EQ(pile.size(), 1u);
      EXPECT_EQ(Card(t, pile[0]).Num, 0);
      EXPECT_EQ(Card(t, pile[0]).Suit, f);  // 0 hearts, 1 spades
    }
    for (int f = 2; f < 4; ++f) EXPECT_TRUE(t.Pile(kFoundation, f).empty());
    for (int f = 0; f < 4; ++f) EXPECT_EQ(t.e().Views().goal_markers[f].Picture, 0);
    int aces = 0;
    for (int p = 0; p < 10; ++p) {
      for (int pic : t.Pile(kTableau, p)) {
        if (Card(t, pic).Num == 0) {
          ++aces;
          EXPECT_GE(Card(t, pic).Suit, 2);
        }
      }
    }
    EXPECT_EQ(aces, 2);
  }
}

TEST(BakersDozenRules, EmptyPilesAndBuilding) {
  struct Case {
    const char* variant;
    int empty_num, home_order, goal_order;
  };
  const Case cases[] = {
      {"Baker's Dozen", -10, 7, 2},
      {"Castles in Spain", -1, 4, 2},
      {"Good Measure", -10, 7, 2},
      {"Spanish Patience", -10, 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.Start(c.variant, 3);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.EmptyNum(), c.empty_num);
    for (int p = 0; p < g.Piles(kTableau); ++p) {
      EXPECT_EQ(t.e().Views().tableau_markers[p].Picture, kPicEmpty);
    }
    const PlayedRules played =
        PlayRules(c.variant, {.tableau = c.home_order, .foundation = c.goal_order});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_GT(played.foundation_drops, 0);
    EXPECT_FALSE(played.group_moved);
    EXPECT_EQ(g.GoalBase(), 0);
  }
}

}  // namespace
}  // namespace marquell::test
