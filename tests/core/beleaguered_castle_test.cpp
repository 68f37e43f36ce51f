// Beleaguered Castle family: the deal of every variant, the foundation
// pre-fills and bases, the stock markers and the auto-fill after the deal.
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

// Game numbers for each deal test, so every layout is checked across several shuffles from small
// to large numbers.
constexpr std::int64_t kNumbers[] = {1, 77, 4711, 123456, 2000000};

// Expected layout of one variant right after the deal. Each row sums to its deck: Parliament's 8
// tableau + 88 stock + 8 foundation cards make 104.
struct Deal {
  const char* variant;
  int deck;
  std::vector<int> piles;
  int stock, foundation, waste_piles;
};

// clang-format off
const Deal kDeals[] = {
    // variant                deck  tableau pile sizes                stock found waste
    {"Beleaguered Castle",     52, {6, 6, 6, 6, 6, 6, 6, 6},             0, 4, 0},
    {"Congress",              104, {1, 1, 1, 1, 1, 1, 1, 1},            96, 0, 1},
    {"Diplomat",              104, {4, 4, 4, 4, 4, 4, 4, 4},            72, 0, 1},
    {"Fortress",               52, {6, 6, 5, 5, 5, 5, 5, 5, 5, 5},       0, 0, 0},
    {"Lady Palk",             104, {4, 4, 4, 4, 4, 4, 4, 4},            72, 0, 1},
    {"Parliament",            104, {1, 1, 1, 1, 1, 1, 1, 1},            88, 8, 1},
    {"Streets and Alleys",     52, {7, 7, 7, 7, 6, 6, 6, 6},             0, 0, 0},
    {"Twin Queens",           104, {1, 1, 1, 1, 1, 1, 1, 1},            96, 0, 1},
};
// clang-format on

class BeleagueredCastleDeal : public ::testing::TestWithParam<Deal> {};

TEST_P(BeleagueredCastleDeal, CardsInEveryCell) {
  // Each parameter is one variant; the inner loop deals it once per game number, and SCOPED_TRACE
  // tags any failure with that number.
  const Deal& d = GetParam();
  for (std::int64_t n : kNumbers) {
    SCOPED_TRACE(n);
    Table t;
    StartDeal(t, d.variant, n);
    // ASSERT ends the whole test on a wrong deck size, because every cell count below would be off
    // as well.
    ASSERT_EQ(t.e().Array().Size(), d.deck);
    EXPECT_EQ(Sizes(t, kTableau), d.piles);
    int tableau = 0;
    // The tableau total is the sum of the pile sizes, e.g. Fortress 2 × 6 + 8 × 5 = 52, its whole
    // deck.
    for (int s : d.piles) tableau += s;
    EXPECT_EQ(t.Count(kTableau), tableau);
    EXPECT_EQ(t.Count(kStock), d.stock);
    EXPECT_EQ(t.Count(kFoundation), d.foundation);
    // No variant in this family deals to the waste or has a reserve; a waste pile exists only
    // where waste_piles says so, and its marker is shown exactly then.
    EXPECT_EQ(t.Count(kWaste), 0);
    EXPECT_EQ(t.Count(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kReserve), 0);
    EXPECT_EQ(t.e().Games().Piles(kWaste), d.waste_piles);
    EXPECT_EQ(t.e().Views().waste_marker.Visible, d.waste_piles > 0);
    // Every tableau card is dealt face up; the stock lies face down.
    for (int p = 0; p < t.e().Games().Piles(kTableau); ++p) {
      for (int pic : t.Pile(kTableau, p)) EXPECT_TRUE(FaceUp(t, pic)) << "pile " << p;
    }
    for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
    // Check must report no inconsistency left by the deal.
    EXPECT_EQ(t.Check(), "");
  }
}

// gtest accepts only letters, digits and underscores in parameter names, so each variant name goes
// through TestName first.
INSTANTIATE_TEST_SUITE_P(BeleagueredCastle, BeleagueredCastleDeal, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return TestName(info.param.variant); });

// Aces leave the deck for the foundations: exactly one per foundation, of the suit pile matching
// its index, face up, and no card of Num 0 stays in any tableau pile.
TEST(BeleagueredCastleFoundations, AcesStartOnTheirRunsFoundations) {
  struct Case {
    const char* variant;
    int piles;
  };
  for (const Case& c : {Case{"Beleaguered Castle", 4}, Case{"Parliament", 8}}) {
    for (std::int64_t n : {std::int64_t{5}, std::int64_t{424242}}) {
      SCOPED_TRACE(std::string(c.variant) + " #" + std::to_string(n));
      Table t;
      StartDeal(t, c.variant, n);
      // ASSERT stops before the loop reads foundations that do not exist.
      ASSERT_EQ(t.e().Games().Piles(kFoundation), c.piles);
      EXPECT_EQ(t.e().Games().GoalBase(), 0);
      for (int f = 0; f < c.piles; ++f) {
        const std::vector<int> pile = t.Pile(kFoundation, f);
        ASSERT_EQ(pile.size(), 1u);
        EXPECT_EQ(Card(t, pile[0]).Num, 0);
        EXPECT_EQ(Card(t, pile[0]).Suitpile, f);
        EXPECT_TRUE(FaceUp(t, pile[0]));
      }
      // Both variants deal eight tableau piles, so the bound is fixed.
      for (int p = 0; p < 8; ++p) {
        for (int pic : t.Pile(kTableau, p)) EXPECT_NE(Card(t, pic).Num, 0);
      }
    }
  }
}

// Twin Queens starts its foundations with kings and builds them round the
// corner: king, ace, two ... queen.
TEST(BeleagueredCastleFoundations, TwinQueensStartsFromKings) {
  Table t;
  StartDeal(t, "Twin Queens", 8);
  // GoalBase 12 makes kings the foundation base, and a nonzero AK lets the foundations wrap from
  // king to ace.
  const VariantRules& g = t.e().Games();
  EXPECT_EQ(g.GoalBase(), 12);
  EXPECT_NE(g.AK(kFoundation), 0);
  EXPECT_EQ(g.Order(kTableau, 0), 1);  // down in suit
  // At the deal all eight foundations are empty and only their markers show the king rank.
  for (int f = 0; f < 8; ++f) {
    EXPECT_TRUE(t.Pile(kFoundation, f).empty());
    EXPECT_TRUE(t.e().Views().goal_markers[f].Visible);
    EXPECT_EQ(t.e().Views().goal_markers[f].Picture, 12);
  }
}

// With autoplay on, the kings dealt to the tableau go up at once and the piles
// they leave are refilled from the stock.
TEST(BeleagueredCastleAutoplay, TwinQueensSendsKingsUp) {
  // Start, unlike StartDeal, is what this test uses to get autoplay after the deal; game number 8
  // is one that deals a king to the tableau.
  Table t;
  t.Start("Twin Queens", 8);
  ASSERT_GT(t.Count(kFoundation), 0) << "this deal should send a king up";
  for (int f = 0; f < 8; ++f) {
    const std::vector<int> pile = t.Pile(kFoundation, f);
    if (!pile.empty()) {
      // A king, rank 12, must lie at the bottom of any foundation that received cards.
      EXPECT_EQ(Card(t, pile[0]).Num, 12) << "foundation " << f;
    }
  }
  // Every emptied pile was refilled, so the tableau still holds one card per pile, and the other
  // 104 − 8 = 96 cards split between stock and foundation only; a card left in the waste would
  // break the sum.
  EXPECT_EQ(Sizes(t, kTableau), std::vector<int>(8, 1));
  EXPECT_EQ(t.Count(kStock) + t.Count(kFoundation), 96);
  EXPECT_EQ(t.Check(), "");
}

TEST(BeleagueredCastleRules, BuildingRules) {
  struct Case {
    const char* variant;
    int order;
    bool group_moves;
  };
  const Case cases[] = {
      {"Beleaguered Castle", 7, false}, {"Streets and Alleys", 7, false}, {"Fortress", 3, false},
      {"Diplomat", 7, false},           {"Lady Palk", 7, true},           {"Twin Queens", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    // Reading EmptyNum needs only the configured rules, not a deal.
    t.e().ConfigureVariant(c.variant);
    EXPECT_EQ(t.e().Games().EmptyNum(), -1);
    // PlayRules plays the variant expecting the given tableau order; only Twin Queens is told its
    // foundations wrap round from king to ace.
    const PlayedRules played =
        PlayRules(c.variant,
                  {.tableau = c.order, .foundation_wrap = std::string(c.variant) == "Twin Queens"});
    EXPECT_EQ(played.fault, "");
    EXPECT_GT(played.tableau_drops, 0);
    EXPECT_GT(played.foundation_drops, 0);
    // Lady Palk is the only variant here where a group of cards may move at once.
    EXPECT_EQ(played.group_moved, c.group_moves);
  }
}

TEST(BeleagueredCastleStock, MarkersAndRedeals) {
  // stock_num 0 means no stock marker, 1 shows kPicStop and 2 shows kPicRedeal; auto_fill is the
  // expected AutoFill value.
  struct Case {
    const char* variant;
    int stock_num, redeals, auto_fill;
  };
  const Case cases[] = {
      {"Beleaguered Castle", 0, 0, 0}, {"Fortress", 0, 0, 0},    {"Streets and Alleys", 0, 0, 0},
      {"Congress", 1, 0, 1},           {"Diplomat", 1, 0, 0},    {"Lady Palk", 1, 0, 0},
      {"Parliament", 1, 0, 1},         {"Twin Queens", 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Table t;
    t.Start(c.variant, 12);
    // Congress, Parliament and Twin Queens expect AutoFill 1, the others 0.
    EXPECT_EQ(t.e().Games().AutoFill(), c.auto_fill);
    // A press turns one card; only the redeal marker redeals.
    const StockPlay stock = PlayStock(c.variant, 12);
    EXPECT_EQ(stock.first_press, c.stock_num > 0 ? 1 : 0);
    // Redeals are compared only when stock_num equals kMarkerRedeal; otherwise none may happen.
    EXPECT_EQ(stock.redeals, c.stock_num == kMarkerRedeal ? c.redeals : 0);
    const MarkerView& marker = t.e().Views().stock_marker;
    EXPECT_EQ(marker.Visible, c.stock_num > 0);
    if (c.stock_num > 0) {
      // The picture depends on stock_num: 2 gives kPicRedeal, any other positive value kPicStop.
      EXPECT_EQ(marker.Picture, c.stock_num == 2 ? kPicRedeal : kPicStop);
    }
  }
}

// Parliament refills a pile emptied by autoplay right after the deal from the
// stock (the waste is still empty).
TEST(BeleagueredCastleAutoplay, ParliamentRefillsEmptiedPiles) {
  Table t;
  t.Start("Parliament", 1);
  // Eight aces are placed by the deal, so a count above 8 means autoplay moved a two up with game
  // number 1.
  ASSERT_GT(t.Count(kFoundation), 8) << "this deal should send a two up";
  EXPECT_EQ(Sizes(t, kTableau), std::vector<int>(8, 1));
  // As in Twin Queens, the 96 cards outside the tableau stay in stock or foundation, so the refill
  // drew from the stock.
  EXPECT_EQ(t.Count(kStock) + t.Count(kFoundation), 96);
  EXPECT_EQ(t.Check(), "");
}

}  // namespace
}  // namespace marquell::test
