/*
 * Checks the three Sir Tommy variants on their deal, the rule values VariantRules reports, and
 * what happens right after the deal. Each test builds a fresh Table, deals a variant by name and
 * game number, and reads back piles, card views and rules. The autoplay tests compare a table
 * dealt by StartDeal ("off") with one started by Table::Start ("on"), deal for deal. Any
 * difference between the two tables must come from the cards Start moves after the deal.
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

// Game numbers from small to large; every variant in kDeals is dealt with each of them.
const std::int64_t kNumbers[] = {1, 123, 31999, 1000000};

struct DealCase {
  const char* name;
  int stock, foundation;
  bool stock_face_up;
};

// The cards add up to the whole deck for each case: 4 + 44 + 4 = 52 for Auld Lang Syne and 4 + 48
// + 0 = 52 for the others. The test checks that sum against TotalCards.
const DealCase kDeals[] = {
    {"Auld Lang Syne", 44, 4, false},
    {"Sir Tommy", 48, 0, true},
    {"Tam o 'Shanter", 48, 0, false},
};

TEST(SirTommyDeal, OneFaceUpCardPerPileAndTheRestInTheStock) {
  for (const DealCase& c : kDeals) {
    for (std::int64_t number : kNumbers) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      const VariantRules& g = t.e().Games();
      EXPECT_EQ(CountCells(t), (CellCounts{4, c.stock, 0, c.foundation, 0}));
      EXPECT_EQ(4 + c.stock + c.foundation, g.TotalCards());
      ASSERT_EQ(g.Piles(kTableau), 4);
      for (int p = 0; p < 4; ++p) {
        const std::vector<int> pile = t.Pile(kTableau, p);
        ASSERT_EQ(pile.size(), 1u);
        EXPECT_TRUE(FaceUp(t, pile[0]));
      }
      // Only Sir Tommy deals its stock face up, so every stock card's face must match that case's
      // flag.
      for (int pic : t.Pile(kStock, 0)) EXPECT_EQ(FaceUp(t, pic), c.stock_face_up);
      EXPECT_EQ(g.Piles(kWaste), 0);
      EXPECT_EQ(g.Piles(kReserve), 0);
      EXPECT_EQ(t.Check(), "");
    }
  }
}

TEST(SirTommyDeal, AuldLangSyneStartsWithTheAcesOnTheirRunsFoundations) {
  for (std::int64_t number : kNumbers) {
    Table t;
    StartDeal(t, "Auld Lang Syne", number);
    for (int f = 0; f < 4; ++f) {
      const std::vector<int> pile = t.Pile(kFoundation, f);
      ASSERT_EQ(pile.size(), 1u);
      // Num 0 is the ace, and Suitpile ties each ace to a foundation. Foundation f must therefore
      // hold exactly the ace whose Suitpile is f.
      EXPECT_EQ(t.e().Views().cards[pile[0]].Num, 0);
      EXPECT_EQ(t.e().Views().cards[pile[0]].Suitpile, f);
    }
  }
}

TEST(SirTommyDeal, StockNeverTurnsOver) {
  for (const DealCase& c : kDeals) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 8);
    // Playing out the stock of deal 8 must use no redeal. The stock marker must then show kPicStop
    // rather than a turn-over picture.
    EXPECT_EQ(PlayStock(c.name, 8).redeals, 0);
    EXPECT_TRUE(t.e().Views().stock_marker.Visible);
    EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicStop);
  }
}

TEST(SirTommyDeal, RulesPerVariant) {
  struct Case {
    const char* name;
    i32 order, stock_move, stock_type;
    i16 empty_num, empty_marker, dis_autoplay, no_h2h;
  };
  const Case cases[] = {
      // Nothing builds on the piles, a press deals four, an empty pile waits
      // for the next press.
      {"Auld Lang Syne", 0, 2, 0, -10, kPicEmpty, -1, 0},
      {"Tam o 'Shanter", 0, 2, 0, -10, kPicEmpty, -1, 0},
      // Any card on any card from the face-up stock, never pile to pile.
      {"Sir Tommy", 9, 3, 1, -1, kPicEmpty, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    StartDeal(t, c.name, 8);
    const VariantRules& g = t.e().Games();
    EXPECT_EQ(g.StockMove(), c.stock_move);
    EXPECT_EQ(g.StockType(), c.stock_type);
    EXPECT_EQ(g.EmptyNum(), c.empty_num);
    EXPECT_EQ(t.e().Views().tableau_markers[0].Picture, c.empty_marker);
    EXPECT_EQ(g.DisAutoPlay(), c.dis_autoplay);
    // Foundations build up from the ace regardless of suit.
    const PlayedRules played = PlayRules(
        c.name,
        {.tableau = c.order, .tableau_to_tableau = c.no_h2h == 0, .foundation = kBuildUpAnySuit});
    EXPECT_EQ(played.fault, "");
    // Cards are expected to land on the tableau exactly when the case's order is not
    // kBuildNothing.
    EXPECT_EQ(played.tableau_drops > 0, c.order != kBuildNothing);
    EXPECT_GT(played.foundation_drops, 0);
    // No variant lets a group of cards move together.
    EXPECT_FALSE(played.group_moved);
    EXPECT_EQ(g.GoalBase(), 0);
  }
}

// The same Table deals twice. Sir Tommy's pile-to-pile ban and face-up stock type must not carry
// over into the next variant's rules.
TEST(SirTommyDeal, NoH2HMoveIsResetForTheNextVariant) {
  Table t;
  StartDeal(t, "Sir Tommy", 8);
  ASSERT_TRUE(t.e().Games().NoH2HMove());
  StartDeal(t, "Tam o 'Shanter", 8);
  EXPECT_FALSE(t.e().Games().NoH2HMove());
  EXPECT_EQ(t.e().Games().StockType(), 0);
}

TEST(SirTommyDeal, AutoplayAfterTheDealLeavesBlockedVariantsAsDealt) {
  // Only the variants where nothing builds on the piles. Here the started table must match the
  // dealt one in every tableau, foundation and stock pile.
  for (const char* name : {"Auld Lang Syne", "Tam o 'Shanter"}) {
    for (std::int64_t number : kNumbers) {
      Table off;
      StartDeal(off, name, number);
      Table on;
      on.Start(name, number);
      for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(on.Pile(kTableau, p), off.Pile(kTableau, p)) << name << " #" << number;
        EXPECT_EQ(on.Pile(kFoundation, p), off.Pile(kFoundation, p)) << name << " #" << number;
      }
      EXPECT_EQ(on.Pile(kStock, 0), off.Pile(kStock, 0));
    }
  }
}

TEST(SirTommyDeal, AutoplayAfterTheDealPlaysAcesFromThePilesAndTheFaceUpStock) {
  int stock_aces = 0;
  for (std::int64_t number = 1; number <= 100; ++number) {
    SCOPED_TRACE(number);
    Table off;
    StartDeal(off, "Sir Tommy", number);
    Table on;
    on.Start("Sir Tommy", number);
    const TableViews& v = on.e().Views();
    // An ace always finds an empty foundation; its pile stays empty.
    for (int p = 0; p < 4; ++p) {
      const int dealt = off.Pile(kTableau, p)[0];
      // Only dealt aces are checked; other cards stay where they were dealt.
      if (v.cards[dealt].Num != 0) continue;
      EXPECT_EQ(v.cards[dealt].Cell, kFoundation);
      EXPECT_EQ(on.e().Array().GetTop(kTableau, p), -1);
    }
    // back() is the stock's top card, which is face up in Sir Tommy and so open to autoplay.
    const int stock_top = off.Pile(kStock, 0).back();
    if (v.cards[stock_top].Num == 0) {
      EXPECT_EQ(v.cards[stock_top].Cell, kFoundation);
      ++stock_aces;
    }
    // Whatever autoplay moved, all 52 cards stay within the tableau, stock and foundations.
    EXPECT_EQ(on.Count(kTableau) + on.Count(kStock) + on.Count(kFoundation), 52);
    EXPECT_EQ(on.Check(), "");
  }
  // Over the 100 deals, at least one must start with an ace on top of the stock. Without one, the
  // stock branch above would never be exercised.
  EXPECT_GT(stock_aces, 0);
}

}  // namespace
}  // namespace marquell::test
