/*
 * Exercises the card array's MoveCard on hand-built tables: the move kind it returns and logs,
 * turning up an uncovered card, and carrying the cards above along. It also covers kinds that skip
 * the log or the pile tops, the animation path the test surface records for the tracked card, and
 * the foundation limits. Layouts are placed with Layout::Put, and RestToStock finishes them before
 * Run starts play.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace marquell::test {
namespace {

// A small Klondike table: pile 0 holds a face-down 9 of hearts under a face-up
// 5 of spades and 4 of hearts; pile 1 a 6 of hearts.
class MoveCardTest : public ::testing::Test {
 protected:
  // Autoplay is off so that no automatic move alters the layout the tests read.
  void SetUp() override {
    t.e().Data().SetAutoplay(0);
    t.Empty("Klondike");
    Layout l(t);
    down = l.Put(kTableau, 0, 8, 0, true);
    five = l.Put(kTableau, 0, 4, 1);
    four = l.Put(kTableau, 0, 3, 0);
    six = l.Put(kTableau, 1, 5, 0);
    l.RestToStock();
    t.Run();
  }
  Engine& e() { return t.e(); }
  Table t;
  int down, five, four, six;
};

TEST_F(MoveCardTest, MovingARunUncoversAndLogsKind3) {
  i32 kind = -1;
  // run = 1 carries the four along with the five: both land on the six at positions 1 and 2. The
  // face-down card is left on top of pile 0 and is turned up, which gives kMoveUncovered with
  // run_size 1.
  kind = e().Array().MoveCard({.card = five, .cell = kTableau, .pile = 1, .pos = 1, .run = 1});
  EXPECT_EQ(kind, kMoveUncovered);
  EXPECT_EQ(t.Pile(kTableau, 0), std::vector<int>{down});
  EXPECT_EQ(t.Pile(kTableau, 1), (std::vector<int>{six, five, four}));
  EXPECT_FALSE(e().Views().cards[down].face_down);
  EXPECT_EQ(e().Trans().AppliedMoves(), 1);
  EXPECT_EQ(e().Trans().Entry(1).kind, kMoveUncovered);
  EXPECT_EQ(e().Trans().Entry(1).run_size, 1);
  EXPECT_EQ(t.Check(), "");
  // The follower lies in front of the moved card.
  EXPECT_GT(e().Views().cards[four].Z, e().Views().cards[five].Z);
}

// The six is alone on pile 1, so moving it uncovers no card.
TEST_F(MoveCardTest, BottomCardTurnsNothingUp) {
  e().Array().MoveCard({.card = six, .cell = kTableau, .pile = 0, .pos = 3});
  EXPECT_EQ(e().Trans().Entry(1).kind, kMovePlain);
}

// kMoveRepeat moves the four onto pile 1 without a log entry. Pile 0 then holds the face-down card
// and the five, with top 1, and kMoveRearrange writes the five into slot 0 without changing that
// top.
TEST_F(MoveCardTest, RepeatAndRearrangeKinds) {
  e().Array().MoveCard({.card = four, .cell = kTableau, .pile = 1, .pos = 1, .kind = kMoveRepeat});
  EXPECT_EQ(e().Trans().AppliedMoves(), 0) << "kind 4 is not logged";
  EXPECT_EQ(e().Array().GetTop(kTableau, 1), 1);
  // Kind 6 writes the slots but leaves both tops alone.
  e().Array().MoveCard(
      {.card = five, .cell = kTableau, .pile = 0, .pos = 0, .kind = kMoveRearrange, .speed = 0});
  EXPECT_EQ(e().Array().GetTop(kTableau, 0), 1);
  EXPECT_EQ(e().Array().CardAt(kTableau, 0, 0), five);
  EXPECT_TRUE(e().Views().cards[down].face_down) << "kind 6 turns nothing up";
}

// Speed 4 records the points i/4 of the way for i = 1 to 4, rounded half to even, then the slot
// itself, for five points in all. From x 100 to 110 that gives 102, 105, 108, 110, then 110.
TEST_F(MoveCardTest, AnimationStepsAreEqualAndEndOnTheSlot) {
  t.surface.track = four;
  const CardView& c = e().Views().cards[four];
  const Point from{c.Left, c.Top};
  const Point to{e().Array().SlotX(kTableau, 1, 1), e().Array().SlotY(kTableau, 1, 1)};
  e().Array().MoveCard({.card = four, .cell = kTableau, .pile = 1, .pos = 1, .speed = 4});
  ASSERT_EQ(t.surface.track_path.size(), 5u);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(t.surface.track_path[i - 1].x, RoundHalfEven(from.x + (to.x - from.x) * i / 4.0));
    EXPECT_EQ(t.surface.track_path[i - 1].y, RoundHalfEven(from.y + (to.y - from.y) * i / 4.0));
  }
  EXPECT_EQ(t.surface.track_path.back(), to);
}

// A move onto the slot the card already holds, at speed 3, gives three equal steps plus the slot.
TEST_F(MoveCardTest, SpeedZeroSetsTheCardDownAtOnce) {
  t.surface.track = four;
  e().Array().MoveCard({.card = four, .cell = kTableau, .pile = 1, .pos = 1, .speed = 0});
  EXPECT_EQ(t.surface.track_path.size(), 1u);
  t.surface.track_path.clear();
  // Start and end coincide: Speed identical positions, then the slot.
  e().Array().MoveCard(
      {.card = four, .cell = kTableau, .pile = 1, .pos = 1, .kind = kMoveRepeat, .speed = 3});
  ASSERT_EQ(t.surface.track_path.size(), 4u);
  for (const Point& p : t.surface.track_path) EXPECT_EQ(p, t.surface.track_path.front());
}

// Ranks 0 to 12 fill foundation 0. A fourteenth card sent to position 13 is refused: it stays in
// the tableau and nothing is logged.
TEST(FoundationLimit, ThirteenCardsRefuseUnlessRunsCollect) {
  for (const char* variant : {"Klondike"}) {
    Table t;
    t.e().Data().SetAutoplay(0);
    t.Empty(variant);
    Layout l(t);
    for (int r = 0; r < 13; ++r) l.Put(kFoundation, 0, r, 0);
    const int extra = l.Put(kTableau, 0, 0, 0);
    l.RestToStock();
    t.Run();
    t.e().Array().MoveCard({.card = extra, .cell = kFoundation, .pile = 0, .pos = 13});
    EXPECT_EQ(t.e().Array().GetTop(kFoundation, 0), 12);
    EXPECT_EQ(t.e().Views().cards[extra].Cell, kTableau);
    EXPECT_EQ(t.e().Trans().AppliedMoves(), 0);
  }
}

// Piles 0 and 7 count and pile 8 does not, giving 2.
TEST(TotalGoalCards, CountsOnlyTheEightFoundationPiles) {
  Table t;
  t.Empty("Klondike");
  Layout l(t);
  l.Put(kFoundation, 0, 0, 0);
  l.Put(kFoundation, 7, 0, 1);
  l.Put(kFoundation, 8, 0, 2);
  EXPECT_EQ(t.e().Array().TotalGoalCards(), 2);
}

}  // namespace
}  // namespace marquell::test
