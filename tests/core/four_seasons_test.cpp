// Four Seasons family: the deal of every variant, the three ways the
// foundations are started, the stock markers and what autoplay and auto-fill
// do right after the deal.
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

struct Deal {
  const char* variant;
  int stock, foundation;
};

const Deal kDeals[] = {
    {"Corners", 43, 4},
    {"Florentine Patience", 46, 1},
    {"Four Seasons", 46, 1},
    {"Little Windmill", 46, 1},
};

class FourSeasonsDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(FourSeasonsDeal, CardsInEveryCell) {
  const Deal& d = GetParam();
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, d.variant, n);
    ASSERT_EQ(t.e().Array().Size(), 52);
    // One face-up card on each of the five places of the cross.
    ASSERT_EQ(t.e().Games().Piles(kTableau), 5);
    for (int p = 0; p < 5; ++p) {
      const std::vector<int> pile = t.Pile(kTableau, p);
      ASSERT_EQ(pile.size(), 1u) << "place " << p;
      EXPECT_TRUE(FaceUp(t, pile[0]));
    }
    EXPECT_EQ(t.Count(kStock), d.stock);
    EXPECT_EQ(t.Count(kFoundation), d.foundation);
    EXPECT_EQ(t.Count(kWaste), 0);
    EXPECT_EQ(t.Count(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kWaste), 1);
    EXPECT_TRUE(t.e().Views().waste_marker.Visible);
    EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kFoundation), 4);
    for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
    for (int f = 0; f < 4; ++f) {
      for (int pic : t.Pile(kFoundation, f)) EXPECT_TRUE(FaceUp(t, pic));
    }
    EXPECT_EQ(t.Check(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(FourSeasons, FourSeasonsDeal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return TestName(info.param.variant); });

// The first card of the pack goes to the first foundation and its rank is the
// base of all four; the foundations wrap from king to ace.
TEST(FourSeasonsFoundations, FirstCardOfThePackSetsTheBase) {
  for (const char* variant : {"Four Seasons", "Florentine Patience"}) {
    for (std::int64_t n : kNumbers) {
      SCOPED_TRACE(std::string(variant) + " #" + std::to_string(n));
      Table t;
      StartDeal(t, variant, n);
      const i16 base = Card(t, 0).Num;
      EXPECT_EQ(t.Pile(kFoundation, 0), std::vector<int>{0});
      EXPECT_EQ(t.e().Games().GoalBase(), base);
      for (int f = 1; f < 4; ++f) EXPECT_TRUE(t.Pile(kFoundation, f).empty());
      for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(t.e().Views().goal_markers[f].Visible);
        EXPECT_EQ(t.e().Views().goal_markers[f].Picture, base);
      }
      EXPECT_NE(t.e().Games().AK(kFoundation), 0);
    }
  }
}

// Game 55 starts a king on the first foundation and deals the ace of the same
// suit to the cross: autoplay after the deal puts the ace on the king.
TEST(FourSeasonsFoundations, FoundationWrapsFromKingToAce) {
  Table dealt;
  StartDeal(dealt, "Four Seasons", 55);
  const CardView& first = Card(dealt, 0);
  ASSERT_EQ(first.Num, 12);
  int ace = -1;
  for (int p = 0; p < 5; ++p) {
    const int pic = dealt.Pile(kTableau, p)[0];
    if (Card(dealt, pic).Num == 0 && Card(dealt, pic).Suit == first.Suit) ace = pic;
  }
  ASSERT_GE(ace, 0) << "the ace of the king's suit should be on the cross";

  Table t;
  t.Start("Four Seasons", 55);
  const std::vector<int> pile = t.Pile(kFoundation, 0);
  ASSERT_GE(pile.size(), 2u);
  EXPECT_EQ(pile[0], 0);
  EXPECT_EQ(pile[1], ace);
}

TEST(FourSeasonsFoundations, LittleWindmillStartsWithTheAceOfHearts) {
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, "Little Windmill", n);
    const std::vector<int> pile = t.Pile(kFoundation, 0);
    ASSERT_EQ(pile.size(), 1u);
    EXPECT_EQ(Card(t, pile[0]).Num, 0);
    EXPECT_EQ(Card(t, pile[0]).Suit, 0);
    EXPECT_EQ(t.e().Games().GoalBase(), 0);
    for (int f = 1; f < 4; ++f) EXPECT_TRUE(t.Pile(kFoundation, f).empty());
    for (int f = 0; f < 4; ++f) {
      EXPECT_TRUE(t.e().Views().goal_markers[f].Visible);
      EXPECT_EQ(t.e().Views().goal_markers[f].Picture, 0);
    }
    EXPECT_EQ(t.e().Games().AK(kFoundation), 0);
  }
}

// Corners: foundation u starts with the first card of suit u in the pack and
// shows its rank; autoplay is off for the variant, so nothing more goes up
// even with the Autoplay option on.
TEST(FourSeasonsFoundations, CornersStartsEachSuitWithItsFirstCard) {
  bool any_would_fit = false;
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    ASSERT_EQ(t.e().Data().Autoplay(), 1);
    t.Start("Corners", n);
    EXPECT_EQ(t.Count(kFoundation), 4);
    for (int u = 0; u < 4; ++u) {
      const std::vector<int> pile = t.Pile(kFoundation, u);
      ASSERT_EQ(pile.size(), 1u);
      int first = -1;
      for (int pic = 0; pic < 52 && first < 0; ++pic) {
        if (Card(t, pic).Suit == u) first = pic;
      }
      EXPECT_EQ(pile[0], first) << "suit " << u;
      EXPECT_TRUE(t.e().Views().goal_markers[u].Visible);
      EXPECT_EQ(t.e().Views().goal_markers[u].Picture, Card(t, first).Num);
      for (int p = 0; p < 5; ++p) {
        const CardView& c = Card(t, t.Pile(kTableau, p)[0]);
        if (c.Suit == u && c.Num == (Card(t, first).Num + 1) % 13) any_would_fit = true;
      }
    }
    EXPECT_EQ(t.Count(kTableau), 5);
  }
  EXPECT_TRUE(any_would_fit) << "no deal had a cross card that autoplay could have sent up";
}

TEST(FourSeasonsRules, CrossAndStock) {
  struct Case {
    const char* variant;
    int home_order, home_ak, empty_num, stock_num, redeals, auto_fill;
  };
  const Case cases[] = {
      {"Corners", 0, 0, -1, 2, 2, 1},
      {"Florentine Patience", 7, 1, -1, 2, 1, 1},
      {"Four Seasons", 7, 1, -1, 1, 0, 0},
      {"Little Windmill", 7, 1, -1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.Start(c.variant, 9);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.EmptyNum(), c.empty_num);
    const PlayedRules played = PlayRules(
        c.variant,
        {.tableau = c.home_order, .tableau_wrap = c.home_ak != 0, .foundation_wrap = true});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.foundation_drops, 0);
    if (c.home_order != kBuildNothing) {
      EXPECT_GT(played.tableau_drops, 0);
    }
    const StockPlay stock = PlayStock(c.variant, 9);
    EXPECT_EQ(stock.first_press, 1);
    EXPECT_EQ(stock.redeals, c.stock_num == kMarkerRedeal ? c.redeals : 0);
    EXPECT_EQ(g.AutoFill(), c.auto_fill);
    EXPECT_TRUE(t.e().Views().stock_marker.Visible);
    EXPECT_EQ(t.e().Views().stock_marker.Picture, c.stock_num == 2 ? kPicRedeal : kPicStop);
  }
  // Corners fills an empty place only from the stock or the waste.
  Table t;
  StartDeal(t, "Corners", 1);
  const Rulebook book = ModelRules(t);
  Position p =
      Apply(book, ModelPosition(t), PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
  ASSERT_FALSE(p.Empty(kWastePile));
  p.MoveRun(0, 1, 1, false);  // empties the first place of the cross
  EXPECT_FALSE(AcceptsDrop(book, p, 1, 1, 0)) << "a card from the cross";
  EXPECT_TRUE(AcceptsDrop(book, p, kWastePile, 1, 0)) << "the waste's top card";
}

// Game 1 deals a card of the base rank to the cross; autoplay sends it up.
// Florentine Patience refills the place from the stock at once, Four Seasons
// leaves it empty.
TEST(FourSeasonsAutoplay, EmptiedCrossPlaces) {
  Table four;
  four.Start("Four Seasons", 1);
  const int up = four.Count(kFoundation) - 1;
  ASSERT_GT(up, 0) << "this deal should send a cross card up";
  EXPECT_EQ(four.Count(kTableau), 5 - up);
  EXPECT_EQ(four.Count(kStock), 46);

  Table florentine;
  florentine.Start("Florentine Patience", 1);
  EXPECT_EQ(florentine.Count(kTableau), 5);
  EXPECT_EQ(florentine.Count(kStock) + florentine.Count(kFoundation), 47);
  EXPECT_GT(florentine.Count(kFoundation), 1);
  EXPECT_EQ(florentine.Count(kWaste), 0);
  EXPECT_EQ(four.Check(), "");
  EXPECT_EQ(florentine.Check(), "");
}

}  // namespace
}  // namespace marquell::test
