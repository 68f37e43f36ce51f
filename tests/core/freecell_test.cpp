/*
 * Tests the deal and rules of the Freecell family: how many cards each cell and pile gets, which
 * reserve cells start filled, how foundations are started, marker pictures and positions,
 * empty-pile rules and what autoplay does right after the deal. Each test builds a fresh Table and
 * deals a variant by name and number, with StartDeal for the plain deal or Table::Start for the
 * deal followed by autoplay. It then reads piles through the fixture helpers and the engine's
 * views and rules. Move checks run on a model: ModelRules and ModelPosition copy the table into a
 * Rulebook and Position that Apply and LegalMoves work on. An empty string from Check() means the
 * card store is consistent.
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

// Deal numbers the deal tests loop over, from small to large, so several different shuffles are
// checked per variant.
const std::int64_t kNumbers[] = {1, 123, 31999, 1000000};

// One row per variant: expected card counts for tableau, stock, foundation and reserve after the
// deal, and the size of every tableau pile in order.
struct DealCase {
  const char* name;
  int tableau, stock, foundation, reserve;
  std::vector<int> piles;  // cards per tableau pile
};

// The waste count is fixed at 0 as the third CellCounts entry, and the four counts must add up to
// TotalCards. A row that sums wrong therefore fails on its own. Bastion gives 50 + 2 = 52, dealt
// as ten piles of five. Milligan Cell gives 8 + 96 = 104.
TEST(FreecellDeal, CardsPerCellAndPile) {
  // 52 cards over eight piles with the first four one card longer: 4 * 7 + 4 * 6 = 52.
  const std::vector<int> eight_of_52 = {7, 7, 7, 7, 6, 6, 6, 6};
  // Four Colors deals all 52 cards onto four of its seven piles, 13 each, and leaves the other
  // three empty.
  const DealCase cases[] = {
      {"Baker's Game", 52, 0, 0, 0, eight_of_52},
      {"Bastion", 50, 0, 0, 2, std::vector<int>(10, 5)},
      {"Double Baker's Game", 96, 0, 8, 0, std::vector<int>(6, 16)},
      {"Double Freecell", 96, 0, 8, 0, std::vector<int>(6, 16)},
      {"Eight Off", 48, 0, 0, 4, std::vector<int>(8, 6)},
      {"Four Colors", 52, 0, 0, 0, {13, 13, 13, 13, 0, 0, 0}},
      {"Freecell", 52, 0, 0, 0, eight_of_52},
      {"Milligan Cell", 8, 96, 0, 0, std::vector<int>(8, 1)},
      {"Penguin", 49, 0, 3, 0, std::vector<int>(7, 7)},
      {"SeaTowers", 50, 0, 0, 2, std::vector<int>(10, 5)},
      {"Spidercells", 52, 0, 0, 0, eight_of_52},
      {"Stalactites", 48, 0, 4, 0, std::vector<int>(8, 6)},
      {"Tuxedo", 52, 0, 0, 0, {8, 8, 8, 7, 7, 7, 7}},
  };
  for (const DealCase& c : cases) {
    for (std::int64_t number : kNumbers) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(number));
      Table t;
      StartDeal(t, c.name, number);
      EXPECT_EQ(CountCells(t), (CellCounts{c.tableau, c.stock, 0, c.foundation, c.reserve}));
      EXPECT_EQ(c.tableau + c.stock + c.foundation + c.reserve, t.e().Games().TotalCards());
      EXPECT_EQ(Sizes(t, kTableau), c.piles);
      EXPECT_EQ(t.Check(), "");
    }
  }
}

// Runs every variant the family registers on deal 77. Every dealt card on tableau, foundation and
// reserve must be face up and any stock face down. There must be no waste pile, its marker must be
// hidden and MultiMove must be on.
TEST(FreecellDeal, EveryDealtCardFaceUpNoWasteAndCellsTakeCards) {
  for (const VariantRecord& r : FreecellFamily().variants) {
    SCOPED_TRACE(r.name);
    Table t;
    StartDeal(t, r.name, 77);
    for (int cell : {kTableau, kFoundation, kReserve}) {
      for (int p = 0; p < t.e().Games().Piles(cell); ++p) {
        for (int pic : t.Pile(cell, p)) EXPECT_TRUE(FaceUp(t, pic)) << "cell " << cell;
      }
    }
    for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
    EXPECT_EQ(t.e().Games().Piles(kWaste), 0);
    EXPECT_FALSE(t.e().Views().waste_marker.Visible);
    // An empty cell takes a card.
    const Position pos = ModelPosition(t);
    // empty_cell is set when any reserve pile of the model is empty, and drop_on_empty_cell when
    // any legal drop targets a reserve pile. Their equality means a reserve drop is offered
    // exactly when a cell is free.
    bool empty_cell = false, drop_on_empty_cell = false;
    for (int r = 0; r < t.e().Games().Piles(kReserve); ++r) {
      empty_cell = empty_cell || pos.Empty(kFirstReservePile + r);
    }
    for (const PlayMove& m : ModelDrops(t)) {
      drop_on_empty_cell = drop_on_empty_cell || (PileOfIndex(m.to).cell == kReserve);
    }
    EXPECT_EQ(drop_on_empty_cell, empty_cell);
    EXPECT_TRUE(t.e().Games().MultiMove());
  }
}

// Cards in each reserve cell after deal 9. The vector's length also fixes how many cells the
// variant has: Eight Off has eight with the first four filled, and Milligan Cell has three, all
// empty.
TEST(FreecellDeal, CellsThatStartWithACard) {
  struct Case {
    const char* name;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {"Freecell", {0, 0, 0, 0}},
      {"Bastion", {1, 1}},
      {"SeaTowers", {1, 1, 0, 0}},
      {"Eight Off", {1, 1, 1, 1, 0, 0, 0, 0}},
      {"Penguin", std::vector<int>(7, 0)},
      {"Milligan Cell", {0, 0, 0}},
      {"Double Freecell", std::vector<int>(8, 0)},
  };
  for (const Case& c : cases) {
    Table t;
    StartDeal(t, c.name, 9);
    EXPECT_EQ(Sizes(t, kReserve), c.cells) << c.name;
  }
}

// Each of the eight foundations must hold exactly one ace, and its Suitpile must equal the
// foundation index. Every goal marker shows the ace, so GoalBase is 0.
TEST(FreecellDeal, DoubleDecksStartWithTheEightAcesOnTheirRunsFoundations) {
  for (const char* name : {"Double Freecell", "Double Baker's Game"}) {
    for (std::int64_t number : kNumbers) {
      Table t;
      StartDeal(t, name, number);
      for (int f = 0; f < 8; ++f) {
        const std::vector<int> pile = t.Pile(kFoundation, f);
        ASSERT_EQ(pile.size(), 1u) << name << " foundation " << f;
        EXPECT_EQ(t.e().Views().cards[pile[0]].Num, 0);
        EXPECT_EQ(t.e().Views().cards[pile[0]].Suitpile, f);
        EXPECT_EQ(t.e().Views().goal_markers[f].Picture, 0);
      }
      EXPECT_EQ(t.e().Games().GoalBase(), 0);
    }
  }
}

// Coordinates share the units of kCardWidth. The last two checks place the second reserve column
// left of the first tableau pile, and the foundations right of the sixth and last tableau pile.
TEST(FreecellDeal, DoubleFreecellStandsCellsLeftAndFoundationsRightInColumnsOfFour) {
  Table t;
  StartDeal(t, "Double Freecell", 5);
  const TableViews& v = t.e().Views();
  // Piles 0 to 3 form the first column, 4 to 7 the second, one pile width apart.
  auto two_columns = [](const auto& m) {
    // m[0] is the anchor. Row k of both columns lies 1490 * k below it, and the second column is
    // offset 1165 to the right.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(m[k].Left, m[0].Left);
      EXPECT_EQ(m[k].Top, m[0].Top + 1490 * k);
      EXPECT_EQ(m[k + 4].Left, m[0].Left + 1165);
      EXPECT_EQ(m[k + 4].Top, m[k].Top);
    }
  };
  two_columns(v.goal_markers);
  two_columns(v.reserve_markers);
  EXPECT_LT(v.reserve_markers[4].Left + kCardWidth, v.tableau_markers[0].Left);
  EXPECT_GT(v.goal_markers[0].Left, v.tableau_markers[5].Left + kCardWidth);
}

// All four foundations share one Left and step 1540 down. The column starts beyond the right edge
// of the eighth and last tableau pile.
TEST(FreecellDeal, EightOffFoundationsStandInOneColumnRightOfTheTableau) {
  Table t;
  StartDeal(t, "Eight Off", 5);
  const TableViews& v = t.e().Views();
  for (int f = 1; f < 4; ++f) {
    EXPECT_EQ(v.goal_markers[f].Left, v.goal_markers[0].Left);
    EXPECT_EQ(v.goal_markers[f].Top, v.goal_markers[0].Top + 1540 * f);
  }
  EXPECT_GT(v.goal_markers[0].Left, v.tableau_markers[7].Left + kCardWidth);
}

// Only piles 0 to 3 are checked, because the deal table leaves the three other piles empty. Each
// must hold only cards whose Suit equals the pile index.
TEST(FreecellDeal, FourColorsDealsEachSuitOntoItsOwnPile) {
  for (std::int64_t number : kNumbers) {
    Table t;
    StartDeal(t, "Four Colors", number);
    for (int p = 0; p < 4; ++p) {
      for (int pic : t.Pile(kTableau, p)) EXPECT_EQ(t.e().Views().cards[pic].Suit, p);
    }
  }
}

// Two decks: 8 cards are dealt and 96 stay in the stock. Twelve presses of eight use the stock up
// exactly: 96 - 8 * 12 = 0.
TEST(FreecellDeal, MilliganCellDealsEightFromAStockWithoutRedeal) {
  Table t;
  StartDeal(t, "Milligan Cell", 31);
  const VariantRules& g = t.e().Games();
  EXPECT_EQ(g.TotalCards(), 104);
  // Each press deals one card onto each of the eight piles; once the stock is
  // used up it offers no press and no redeal.
  const Rulebook book = ModelRules(t);
  Position p = ModelPosition(t);
  // Each press is compared with the position before it. The stock shrinks by 8, and each of the
  // eight tableau piles grows by one.
  for (int k = 1; k <= 12; ++k) {
    const Position before = p;
    p = Apply(book, p, PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
    EXPECT_EQ(p.Size(kStockPile), 96 - 8 * k);
    for (int pile = 0; pile < 8; ++pile) EXPECT_EQ(p.Size(pile), before.Size(pile) + 1);
  }
  // With the stock used up, every legal move must be a drop, so no press or redeal is offered. The
  // marker then shows kPicStop.
  MoveList moves;
  LegalMoves(book, p, moves);
  for (const PlayMove& m : moves) EXPECT_TRUE(m.kind == PlayKind::kDrop);
  EXPECT_TRUE(t.e().Views().stock_marker.Visible);
  EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicStop);
  EXPECT_EQ(g.Piles(kReserve), 3);
  // The other variants keep no stock and show no stock marker.
  Table f;
  StartDeal(f, "Freecell", 31);
  EXPECT_FALSE(f.e().Views().stock_marker.Visible);
}

// Card 0 of the pack sets the base rank. It and two more of that rank start the first three
// foundations, and the fourth card of that rank lies on the tableau. Deals 1 to 60 must include at
// least one ace base, so the wrap below the ace is covered.
TEST(FreecellDeal, PenguinStartsThreeFoundationsWithTheFirstCardsRank) {
  bool saw_ace_base = false;
  for (std::int64_t number = 1; number <= 60; ++number) {
    SCOPED_TRACE(number);
    Table t;
    StartDeal(t, "Penguin", number);
    const TableViews& v = t.e().Views();
    const VariantRules& g = t.e().Games();
    const i16 base = v.cards[0].Num;
    EXPECT_EQ(g.GoalBase(), base);
    EXPECT_EQ(t.Pile(kFoundation, 0), std::vector<int>{0});
    EXPECT_EQ(Sizes(t, kFoundation), (std::vector<int>{1, 1, 1, 0}));
    int on_tableau = 0;
    for (int p = 0; p < 7; ++p) {
      for (int pic : t.Pile(kTableau, p)) on_tableau += v.cards[pic].Num == base ? 1 : 0;
    }
    for (int f = 0; f < 3; ++f) EXPECT_EQ(v.cards[t.Pile(kFoundation, f)[0]].Num, base);
    EXPECT_EQ(on_tableau, 1);  // the fourth card of the base rank
    for (int f = 0; f < 4; ++f) EXPECT_EQ(v.goal_markers[f].Picture, base);
    // An empty pile takes the rank below the base, a king when the base is the ace.
    const i16 below = base == 0 ? 12 : static_cast<i16>(base - 1);
    EXPECT_EQ(g.EmptyNum(), below);
    for (int p = 0; p < 7; ++p) EXPECT_EQ(v.tableau_markers[p].Picture, below);
    saw_ace_base = saw_ace_base || base == 0;
  }
  EXPECT_TRUE(saw_ace_base);
}

// The rule that no earlier pack index has the suit proves the foundation holds the first card of
// its suit in pack order. The marker shows that card's rank.
TEST(FreecellDeal, StalactitesStartsEachFoundationWithTheFirstCardOfItsSuit) {
  for (std::int64_t number : kNumbers) {
    Table t;
    StartDeal(t, "Stalactites", number);
    const TableViews& v = t.e().Views();
    for (int u = 0; u < 4; ++u) {
      const std::vector<int> pile = t.Pile(kFoundation, u);
      ASSERT_EQ(pile.size(), 1u);
      EXPECT_EQ(v.cards[pile[0]].Suit, u);
      for (int earlier = 0; earlier < pile[0]; ++earlier) EXPECT_NE(v.cards[earlier].Suit, u);
      EXPECT_EQ(v.goal_markers[u].Picture, v.cards[pile[0]].Num);
    }
  }
}

// A rank of 12 makes the first tableau marker show that rank, while -1 and -10 both show
// kPicEmpty.
TEST(FreecellDeal, EmptyPileRules) {
  struct Case {
    const char* name;
    i16 empty_num;
    i16 marker;
  };
  for (const Case& c :
       {Case{"Baker's Game", 12, 12}, Case{"Tuxedo", 12, 12}, Case{"Eight Off", 12, 12},
        Case{"Freecell", -1, kPicEmpty}, Case{"SeaTowers", -1, kPicEmpty},
        Case{"Four Colors", -1, kPicEmpty}, Case{"Stalactites", -10, kPicEmpty}}) {
    Table t;
    StartDeal(t, c.name, 3);
    EXPECT_EQ(t.e().Games().EmptyNum(), c.empty_num) << c.name;
    EXPECT_EQ(t.e().Views().tableau_markers[0].Picture, c.marker) << c.name;
  }
}

// Spidercells takes no card onto its foundations by hand, where Freecell takes
// an ace lying on top; Stalactites fans each foundation pile downwards.
TEST(FreecellRules, RunFoundationsTakeNoDropsAndStalactitesFansItsFoundations) {
  // Counts legal drops onto foundations after the deal, for deals 1 to 20. Spidercells must have
  // none in every deal. Freecell must have at least one overall, so the zero for Spidercells is
  // not just a deal with nothing playable.
  int freecell_foundation_drops = 0;
  for (std::int64_t number = 1; number <= 20; ++number) {
    for (const char* name : {"Freecell", "Spidercells"}) {
      Table t;
      StartDeal(t, name, number);
      int to_foundation = 0;
      for (const PlayMove& m : ModelDrops(t)) {
        to_foundation += PileOfIndex(m.to).cell == kFoundation ? 1 : 0;
      }
      if (std::string(name) == "Spidercells") {
        EXPECT_EQ(to_foundation, 0) << "#" << number;
      } else {
        freecell_foundation_drops += to_foundation;
      }
    }
  }
  EXPECT_GT(freecell_foundation_drops, 0);
  // Spidercells' goal markers show kPicRun instead of a rank.
  Table t;
  StartDeal(t, "Spidercells", 3);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(t.e().Views().goal_markers[f].Picture, kPicRun);

  // step is the vertical gap between positions 0 and 1 of foundation 0. It is 250 where
  // Stalactites fans its piles and 0 where Freecell stacks them.
  for (const char* name : {"Stalactites", "Freecell"}) {
    Table s;
    StartDeal(s, name, 3);
    const VariantRules& g = s.e().Games();
    const int step = g.GetCordY(kFoundation, 0, 1, 0) - g.GetCordY(kFoundation, 0, 0, 0);
    EXPECT_EQ(step, std::string(name) == "Stalactites" ? 250 : 0) << name;
  }
}

// Deals the same number with StartDeal and with Start. For these two variants every tableau,
// foundation and reserve pile must match card for card, so autoplay moved nothing.
TEST(FreecellDeal, AutoplayAfterTheDealLeavesBlockedVariantsAsDealt) {
  for (const char* name : {"Spidercells", "Stalactites"}) {
    for (std::int64_t number : kNumbers) {
      Table off;
      StartDeal(off, name, number);
      Table on;
      on.Start(name, number);
      for (int cell : {kTableau, kFoundation, kReserve}) {
        for (int p = 0; p < off.e().Games().Piles(cell); ++p) {
          EXPECT_EQ(on.Pile(cell, p), off.Pile(cell, p)) << name << " #" << number;
        }
      }
    }
  }
}

// After Start, Check must still pass and the cards in tableau, stock, foundation and reserve must
// still total TotalCards.
TEST(FreecellDeal, AutoplayAfterTheDealKeepsTheStoreConsistent) {
  int moved = 0;
  for (const VariantRecord& r : FreecellFamily().variants) {
    for (std::int64_t number : kNumbers) {
      Table t;
      t.Start(r.name, number);
      EXPECT_EQ(t.Check(), "") << r.name << " #" << number;
      EXPECT_EQ(t.Count(kTableau) + t.Count(kStock) + t.Count(kFoundation) + t.Count(kReserve),
                t.e().Games().TotalCards());
      // Foundation cards beyond Cards(kFoundation) were added by autoplay. At least one deal
      // across the family must have some.
      moved += t.Count(kFoundation) - t.e().Games().Cards(kFoundation);
    }
  }
  EXPECT_GT(moved, 0);  // some deal left a playable card on top
}

}  // namespace
}  // namespace marquell::test
