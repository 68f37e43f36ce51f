/*
 * Tests the coordinate arithmetic of VariantRules: stock creep, face-down overlap, centring on the
 * surface, pile orders and foundation offsets for game type 4. It also tests derived defaults and
 * what ConfigureVariant resets. Klondike() configures a fresh table and returns its rules by
 * value. Tests can then overwrite sections with Stock, Ext, Home and Goal without touching any
 * table.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "variants/games.h"

namespace marquell::test {
namespace {

VariantRules Klondike() {
  Table t;
  t.e().ConfigureVariant("Klondike");
  return t.e().Games();
}

// Positions 0 to 2 sit at the base point (1000, 500). Each later band moves the card 30 up and 30
// left, and the bands widen to 10, 18 and 26 positions. Position 20 falls in band 2 at (940, 440).
TEST(Geometry, StockCreepsUpAndLeftEverMoreSlowly) {
  VariantRules g = Klondike();
  g.Stock(StockArgs{1, 1, 1000, 500, 30, 2, 0});
  struct Case {
    int from, to, steps;
  };
  for (const Case& c : {Case{0, 2, 0}, Case{3, 12, 1}, Case{13, 30, 2}, Case{31, 56, 3}}) {
    for (int pos = c.from; pos <= c.to; ++pos) {
      const Point p = g.PilePosition(kStock, 0, pos, 0);
      EXPECT_EQ(p, (Point{1000 - 30 * c.steps, 500 - 30 * c.steps})) << "position " << pos;
    }
  }
}

// Each face-down card steps down 60. The first face-up card also sits 60 below the last face-down
// one, at 180. The next face-up card steps by PosWidth: 180 + 250 = 430.
TEST(Geometry, FaceDownCardsOverlapBySixtyTwips) {
  Table t;
  t.Empty("Klondike");  // tableau PosWidth 250, StartY 1640, BaseY 200
  Layout l(t);
  const int y0 = t.e().Games().GetCordY(kTableau, 0, 0, 0);
  std::vector<int> pics;
  for (int i = 0; i < 3; ++i) pics.push_back(l.Put(kTableau, 0, 12 - i, 0, true));
  pics.push_back(l.Put(kTableau, 0, 9, 1));
  pics.push_back(l.Put(kTableau, 0, 8, 0));
  const int want[] = {0, 60, 120, 180, 430};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.e().Views().cards[pics[i]].Top - y0, want[i]) << i;
}

// With BaseX 11550, the first tableau pile lands at x 1965. Its y of 1840 is StartY 1640 plus
// BaseY 200.
TEST(Geometry, LayoutIsCentredOnTheSurface) {
  VariantRules g = Klondike();
  g.Ext(ExtArgs{11550, 200, 52, -1, "", 0, 0, 0, 0, 0, 0});
  g.Home(HomeArgs{7, 4, 28, 0, 1, 1, 0, 1640, 1165, 250, 20, 0, 0, 1, 0, 2, 7});
  EXPECT_EQ(g.GetCordX(kTableau, 0, 0, 0), 1965);
  EXPECT_EQ(g.GetCordY(kTableau, 0, 0, 0), 1840);
  // Klondike's own BaseX 8055: (11900 - 8055) / 2 + 1790 = 3712.5, to even 3712.
  EXPECT_EQ(Klondike().GetCordX(kTableau, 0, 0, 0), 3712);
}

// With Div 3, order 0 puts pile 4 in the second block. Its x is 100 + (4 - 3) * 1000 = 1100, and
// its y is 200 + 5000 + 2 * 50 = 5300. A closed card adds 10. Pile 5 under order 4 and unknown
// order 9 both yield (0, 0).
TEST(Geometry, PileOrders) {
  VariantRules g = Klondike();
  struct Case {
    i16 pile_order;
    int pile, pos, closed;
    Point want;
  };
  // StartX 100, StartY 200, PileWidth 1000, PosWidth 50, Div 3, DivWidth 5000.
  const Case cases[] = {
      {0, 4, 2, 0, {1100, 5300}}, {0, 4, 2, 1, {1100, 5310}}, {1, 4, 2, 0, {6100, 300}},
      {2, 4, 2, 0, {1200, 5200}}, {2, 4, 3, 2, {1270, 5200}}, {3, 4, 2, 0, {5200, 1200}},
      {4, 0, 5, 0, {1665, 200}},  {4, 3, 0, 0, {3230, 2140}}, {4, 4, 0, 0, {1665, 4080}},
      {4, 5, 0, 0, {0, 0}},       {9, 1, 1, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    g.Home(HomeArgs{10, 4, 0, 0, 0, 1, 100, 200, 1000, 50, 3, 5000, c.pile_order, 0, 0, 2, 0});
    EXPECT_EQ(g.PilePosition(kTableau, c.pile, c.pos, c.closed), c.want)
        << "order " << c.pile_order << " pile " << c.pile << " pos " << c.pos;
  }
}

// Position 0 of foundation 1 stays at y 0, while position 5 lands at y 250.
TEST(Geometry, GameType4DropsFoundationCardsAboveTheFirst) {
  VariantRules g = Klondike();
  g.Ext(ExtArgs{8055, 200, 52, 0, "", 0, 0, 4, 0, 0, 0});
  EXPECT_EQ(g.PilePosition(kFoundation, 1, 0, 0).y, 0);
  EXPECT_EQ(g.PilePosition(kFoundation, 1, 5, 0).y, 250);
}

// g refers to the table's own rules, so each ConfigureVariant call shows through it. EmptyFillType
// maps to EmptyNum as 0 to -1, 1 to 12, 2 to -1, 3 to -10 and 4 to 0. A nonzero MultiOrder of 9 is
// kept as given.
TEST(Definition, DefaultsDerivedValuesAndResets) {
  Table t;
  VariantRules& g = t.e().Games();
  t.e().ConfigureVariant("Klondike");
  EXPECT_EQ(g.MultiOrder(), 4) << "MultiOrder 0 reads as the tableau Order";
  EXPECT_EQ(g.EmptyNum(), 12);
  for (auto [fill, num] : {std::pair{0, -1}, {1, 12}, {2, -1}, {3, -10}, {4, 0}}) {
    g.Home(HomeArgs{7, 4, 28, 0, static_cast<i16>(fill), 1, 0, 0, 0, 0, 20, 0, 0, 1, 9, 2, 0});
    EXPECT_EQ(g.EmptyNum(), num) << "EmptyFillType " << fill;
    EXPECT_EQ(g.MultiOrder(), 9);
  }
  // Foundation piles 0 to 3 get order 2 and piles 4 to 7 order 1.
  g.Goal(GoalArgs{8, 2, 0, 0, 0, 0, 0, 1165, 0, 20, 0, 0, -1});
  for (int pile = 0; pile < 8; ++pile) EXPECT_EQ(g.Order(kFoundation, pile), pile >= 4 ? 1 : 2);

  // A name no family knows leaves the reset parts reset and the rest as they were.
  t.e().ConfigureVariant("King Albert");
  g.SetGoalBase(5);
  g.SetHomeMaxCards(3);
  t.e().ConfigureVariant("No Such Game");
  EXPECT_EQ(g.Piles(kReserve), 0);
  EXPECT_FALSE(g.HasFreeCells());
  EXPECT_EQ(g.Piles(kWaste), 0);
  EXPECT_EQ(g.GoalBase(), 0);
  EXPECT_EQ(g.HomeMaxCards(), 0);
  EXPECT_EQ(g.Piles(kTableau), 9) << "the tableau keeps the previous variant's value";
}

}  // namespace
}  // namespace marquell::test
