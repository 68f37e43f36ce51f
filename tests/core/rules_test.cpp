// Pick-up, drag and drop on small hand-made tables.
#include <gtest/gtest.h>

#include "fixture.h"

namespace marquell::test {
namespace {

// Suit argument values for Layout::Put. Ranks passed to Put run from 0 (ace) to 12 (king).
enum Suit { kH = 0, kS = 1, kD = 2, kC = 3 };

class RulesTest : public ::testing::Test {
 protected:
  void Empty(const char* variant) {
    // Autoplay is set to 0 before the table is emptied, so hand-laid cards move only when a test
    // drags them.
    t.e().Data().SetAutoplay(0);
    t.Empty(variant);
  }
  Engine& e() { return t.e(); }
  // Gives the tests direct access to the engine's play rules, such as press, move, release,
  // dragging and ExtraCards.
  Rules& r() { return t.e().Play(); }
  // Presses the card at its centre; true when it was lifted.
  bool Lift(int pic) {
    r().PressCard(pic, 532, 720);
    const bool lifted = r().dragging;
    // A press that lifted nothing leaves no drag, so no release is sent then.
    if (lifted) r().ReleaseCard(pic);  // drops it back where it lies
    return lifted;
  }
  // Drags pic so that its left and top land at (x, y), then releases.
  void DragTo(int pic, int x, int y) {
    r().PressCard(pic, 532, 720);
    const CardView& v = e().Views().cards[pic];
    // The card was pressed at offset (532, 720), so the pointer goes to x - Left + 532. For
    // example, with Left 1000 and x 3000 the pointer moves to 2532.
    r().MoveOverCard(pic, x - v.Left + 532, y - v.Top + 720);
    r().ReleaseCard(pic);
  }
  // Drags pic onto the next slot of a pile.
  void DragOnto(int pic, int cell, int pile) {
    // Targets the slot just above the pile's current top card.
    const int next = e().Array().GetTop(cell, pile) + 1;
    DragTo(pic, e().Array().SlotX(cell, pile, next), e().Array().SlotY(cell, pile, next));
  }
  int Cell(int pic) { return e().Views().cards[pic].Cell; }
  int PileOf(int pic) { return e().Views().cards[pic].Pile; }
  Table t;
};

TEST_F(RulesTest, TopCardsLiftRunsOnlyWhereAllowed) {
  // Only the top card may be lifted here: the seven lifts, while the eight beneath it does not.
  Empty("Somerset");  // MultiMove 0
  Layout l(t);
  const int eight = l.Put(kTableau, 0, 7, kS);
  const int seven = l.Put(kTableau, 0, 6, kH);
  l.RestToStock();
  t.Run();
  EXPECT_TRUE(Lift(seven));
  EXPECT_FALSE(Lift(eight));

  Empty("Klondike");
  Layout k(t);
  const int down = k.Put(kTableau, 0, 9, kS, true);
  std::vector<int> run;
  // Nine cards from rank 8 down to rank 0 in alternating hearts and spades sit on a face-down rank
  // 9. Lifting the bottom one carries 8 cards.
  for (int i = 0; i < 9; ++i) run.push_back(k.Put(kTableau, 0, 8 - i, i % 2 == 0 ? kH : kS));
  // Rank 5 hearts under rank 4 diamonds is not a run, so only the top card lifts.
  const int bad = k.Put(kTableau, 1, 5, kH);
  const int bad_top = k.Put(kTableau, 1, 4, kD);  // same colour: no run
  k.RestToStock();
  t.Run();
  EXPECT_FALSE(Lift(down)) << "a face-down card lifts nothing";
  EXPECT_TRUE(Lift(run[0])) << "Klondike has no count limit";
  EXPECT_EQ(r().ExtraCards, 8);
  EXPECT_FALSE(Lift(bad));
  EXPECT_TRUE(Lift(bad_top));
}

TEST_F(RulesTest, FreecellGroupLimit) {
  // Pile 0 holds a 6-card alternating run, and piles 1–7 each get a club ace. That leaves four
  // free cells and no empty pile, which allows (4 + 1) × 1 = 5 cards. FreeMoveLimit() is expected
  // to be one below that card count.
  Empty("Freecell");
  Layout l(t);
  std::vector<int> run;
  for (int i = 0; i < 6; ++i) run.push_back(l.Put(kTableau, 0, 11 - i, i % 2 == 0 ? kS : kH));
  for (int p = 1; p < 8; ++p) l.Put(kTableau, p, 0, kC);
  l.RestToStock();
  t.Run();
  EXPECT_EQ(r().FreeMoveLimit(), 4);
  EXPECT_TRUE(Lift(run[1])) << "five cards with four free cells";
  EXPECT_FALSE(Lift(run[0])) << "six cards are too many";

  // One free cell and two empty piles: up to (2 + 1) x (1 + 1) = 6 cards.
  Empty("Freecell");
  Layout m(t);
  run.clear();
  for (int i = 0; i < 7; ++i) run.push_back(m.Put(kTableau, 0, 11 - i, i % 2 == 0 ? kS : kH));
  for (int p = 1; p < 6; ++p) m.Put(kTableau, p, 0, kC);
  // Club twos fill reserve cells 0–2, and piles 6 and 7 stay empty. That allows 6 cards, so
  // FreeMoveLimit() is 5: run[1] lifts six cards and run[0] lifts seven, which is too many.
  for (int c = 0; c < 3; ++c) m.Put(kReserve, c, 1, kC);
  m.RestToStock();
  t.Run();
  EXPECT_EQ(r().FreeMoveLimit(), 5);
  EXPECT_TRUE(Lift(run[1]));
  EXPECT_FALSE(Lift(run[0]));
}

TEST_F(RulesTest, SpiderLiftsOneSuitRunsButBuildsRegardlessOfSuit) {
  // Every other pile gets a club king, so no tableau pile is empty. The seven of spades with the
  // six on it is then dropped on the eight of hearts; different suits are accepted for building.
  Empty("Spider");
  Layout l(t);
  const int nine = l.Put(kTableau, 0, 8, kS);
  const int eight_h = l.Put(kTableau, 0, 7, kH);
  const int seven = l.Put(kTableau, 1, 6, kS);
  const int six = l.Put(kTableau, 1, 5, kS);
  for (int p = 2; p < 10; ++p) l.Put(kTableau, p, 12, kC);
  l.RestToStock();
  t.Run();
  EXPECT_FALSE(Lift(nine)) << "two suits";
  EXPECT_TRUE(Lift(seven)) << "one suit";
  DragOnto(seven, kTableau, 0);
  // Lists the pile from bottom to top.
  EXPECT_EQ(t.Pile(kTableau, 0), (std::vector<int>{nine, eight_h, seven, six}));
}

TEST_F(RulesTest, YukonLiftsAnyFaceUpCardWithEverythingOnIt) {
  // The face-up ten of hearts sits under a four and a queen. These cards are no sequence, yet
  // lifting the ten carries both.
  Empty("Yukon");
  Layout l(t);
  l.Put(kTableau, 0, 2, kS, true);
  const int a = l.Put(kTableau, 0, 9, kH);
  l.Put(kTableau, 0, 3, kH);
  l.Put(kTableau, 0, 11, kH);
  l.RestToStock();
  t.Run();
  EXPECT_TRUE(Lift(a));
  EXPECT_EQ(r().ExtraCards, 2);
}

TEST_F(RulesTest, DraggedGroupKeepsAFixedFan) {
  for (i16 order : {0, 2}) {
    Empty("Klondike");
    // The loop sets only the thirteenth field of HomeArgs, to 0 and then 2. With 2 the dragged
    // cards fan 180 to the right per card; with 0 they fan 250 down per card.
    HomeArgs h{7, 4, 28, 0, 1, 1, 0, 1640, 1165, 100, 20, 0, order, 1, 0, 2, 7};
    e().Games().Home(h);
    Layout l(t);
    std::vector<int> run;
    for (int i = 0; i < 4; ++i) run.push_back(l.Put(kTableau, 0, 10 - i, i % 2 ? kH : kS));
    l.RestToStock();
    t.Run();
    r().PressCard(run[0], 532, 720);
    // Moves the pointer 3000 right and 2000 down from the press point, away from every pile.
    r().MoveOverCard(run[0], 532 + 3000, 720 + 2000);
    const CardView& base = e().Views().cards[run[0]];
    for (int i = 1; i < 4; ++i) {
      const CardView& c = e().Views().cards[run[i]];
      EXPECT_EQ(c.Left - base.Left, order == 2 ? 180 * i : 0);
      EXPECT_EQ(c.Top - base.Top, order == 2 ? 0 : 250 * i);
      // Each carried card is drawn above the card that was grabbed.
      EXPECT_GT(c.Z, base.Z);
    }
    // Released over nothing: everything goes back, nothing is logged.
    const int left = e().Array().SlotX(kTableau, 0, 0);
    r().ReleaseCard(run[0]);
    EXPECT_EQ(e().Views().cards[run[0]].Left, left);
    EXPECT_EQ(e().Trans().AppliedMoves(), 0);
  }
}

TEST_F(RulesTest, CentreTestBeforeOverlapAndLowerPileFirst) {
  // Pile 1 holds a rank-8 spade and pile 2 a rank-8 club, so the rank-7 heart on pile 3 fits on
  // either.
  Empty("Klondike");
  Layout l(t);
  const int ace = l.Put(kTableau, 0, 0, kH);
  l.Put(kTableau, 1, 8, kS);
  l.Put(kTableau, 2, 8, kC);
  const int eight = l.Put(kTableau, 3, 7, kH);
  l.RestToStock();
  t.Run();
  // The eight's centre lies over pile 2, while it also overlaps pile 1.
  const int x = e().Array().SlotX(kTableau, 2, 1) - 400;
  const int y = e().Array().SlotY(kTableau, 2, 1);
  DragTo(eight, x, y);
  EXPECT_EQ(PileOf(eight), 2);
  // Overlapping piles 1 and 2 without the centre in either: the lower index wins.
  i16 speed = 1;
  // Returns the card to pile 3 so the second drop starts from the same table.
  e().Trans().Undo(speed);
  DragTo(eight, e().Array().SlotX(kTableau, 1, 1) + 560, e().Array().SlotY(kTableau, 1, 1) + 800);
  EXPECT_EQ(Cell(eight), kTableau);
  EXPECT_EQ(PileOf(eight), 1);
  // An ace whose centre lies over the foundation goes up; back onto its own pile returns.
  DragOnto(ace, kFoundation, 2);
  EXPECT_EQ(Cell(ace), kFoundation);
  EXPECT_EQ(PileOf(ace), 2);
}

TEST_F(RulesTest, OwnPileAndIllegalDropsReturnWithoutLogging) {
  // The first drag stays on the card's own pile. The second puts a two on an empty foundation, and
  // the third puts a rank-8 card on an empty pile. All three must return the card, leave the log
  // at zero moves and keep the store consistent.
  Empty("Klondike");
  Layout l(t);
  const int nine = l.Put(kTableau, 0, 8, kS);
  const int two = l.Put(kTableau, 1, 1, kH);
  l.RestToStock();
  t.Run();
  const int left = e().Views().cards[nine].Left, top = e().Views().cards[nine].Top;
  DragTo(nine, left + 10, top + 10);
  DragOnto(two, kFoundation, 0);
  DragOnto(nine, kTableau, 2);  // empty pile: kings only
  EXPECT_EQ(e().Trans().AppliedMoves(), 0);
  EXPECT_EQ(e().Views().cards[nine].Left, left);
  EXPECT_EQ(e().Views().cards[nine].Top, top);
  EXPECT_EQ(t.Check(), "");
}

TEST_F(RulesTest, FreeCellsTakeSingleCardsOnly) {
  Empty("Freecell");
  Layout l(t);
  // A rank-7 card on top means dragging the rank-8 card carries two cards. Reserve cell 1 already
  // holds a club. Club kings fill piles 2–7.
  const int nine = l.Put(kTableau, 0, 8, kS);
  const int eight = l.Put(kTableau, 0, 7, kH);
  const int five = l.Put(kTableau, 1, 4, kS);
  const int held = l.Put(kReserve, 1, 2, kC);
  for (int p = 2; p < 8; ++p) l.Put(kTableau, p, 12, kC);
  l.RestToStock();
  t.Run();
  (void)eight;
  (void)held;
  DragOnto(nine, kReserve, 0);
  EXPECT_EQ(Cell(nine), kTableau) << "a run returns";
  DragOnto(five, kReserve, 1);
  EXPECT_EQ(Cell(five), kTableau) << "an occupied cell takes nothing";
  DragOnto(five, kReserve, 0);
  EXPECT_EQ(Cell(five), kReserve);
}

TEST_F(RulesTest, ReserveThatOnlyGives) {
  Empty("King Albert");
  // The five must stay on the tableau when dropped on the reserve.
  Layout l(t);
  const int five = l.Put(kTableau, 0, 4, kS);
  l.RestToStock();
  t.Run();
  DragOnto(five, kReserve, 0);
  EXPECT_EQ(Cell(five), kTableau);
}

TEST_F(RulesTest, EmptyPileRules) {
  // Klondike: only a king, and it brings its run.
  Empty("Klondike");
  Layout k(t);
  const int queen = k.Put(kTableau, 0, 11, kH);
  // The explicit false leaves the king face up, so it lifts with the red queen on it.
  const int king = k.Put(kTableau, 1, 12, kS, false);
  const int red_queen = k.Put(kTableau, 1, 11, kD);
  k.RestToStock();
  t.Run();
  DragOnto(queen, kTableau, 2);
  EXPECT_EQ(PileOf(queen), 0);
  DragOnto(king, kTableau, 2);
  EXPECT_EQ(t.Pile(kTableau, 2), (std::vector<int>{king, red_queen}));

  // Fill type 2: from the stock or the waste only.
  Empty("Canfield");
  // Guards the premise; the later drops mean nothing if Canfield used another fill type.
  ASSERT_EQ(e().Games().EmptyFillType(), 2);
  Layout c(t);
  const int from_tableau = c.Put(kTableau, 0, 4, kS);
  const int from_waste = c.Put(kWaste, 0, 6, kH);
  c.RestToStock();
  t.Run();
  DragOnto(from_tableau, kTableau, 1);
  EXPECT_EQ(PileOf(from_tableau), 0);
  DragOnto(from_waste, kTableau, 1);
  EXPECT_EQ(Cell(from_waste), kTableau);
  EXPECT_EQ(PileOf(from_waste), 1);
}

TEST_F(RulesTest, HomeMaxCardsAndNoTableauToTableau) {
  Empty("Klondike");
  // Caps tableau piles at three cards. Pile 1 gets three, so it is full even though its top fits
  // the rank-6 heart.
  e().Games().SetHomeMaxCards(3);
  Layout l(t);
  l.Put(kTableau, 0, 9, kS);
  const int eight_on_two = l.Put(kTableau, 0, 8, kH);
  l.Put(kTableau, 1, 9, kC);
  l.Put(kTableau, 1, 8, kD);
  l.Put(kTableau, 1, 7, kS);
  const int seven = l.Put(kTableau, 2, 6, kH);
  const int seven_b = l.Put(kTableau, 3, 6, kD);
  l.RestToStock();
  t.Run();
  (void)eight_on_two;
  DragOnto(seven, kTableau, 1);
  EXPECT_EQ(PileOf(seven), 2) << "three cards: full";
  // Pile 0's top is rank 8, so a rank-6 card fails on rank and not on pile size.
  DragOnto(seven_b, kTableau, 0);
  EXPECT_EQ(PileOf(seven_b), 3) << "rank mismatch";

  Empty("Klondike");
  // Refuses tableau-to-tableau moves: the same kind of card is refused from pile 1 but taken from
  // the waste.
  e().Games().SetNoH2HMove(true);
  Layout m(t);
  m.Put(kTableau, 0, 9, kS);
  const int eight = m.Put(kTableau, 1, 8, kH);
  const int waste_eight = m.Put(kWaste, 0, 8, kD);
  m.RestToStock();
  t.Run();
  DragOnto(eight, kTableau, 0);
  EXPECT_EQ(PileOf(eight), 1);
  DragOnto(waste_eight, kTableau, 0);
  EXPECT_EQ(Cell(waste_eight), kTableau);
}

TEST_F(RulesTest, FoundationDrops) {
  Empty("Klondike");
  Layout l(t);
  // Foundation 0 is filled with all 13 hearts, so it is full.
  for (int rank = 0; rank < 13; ++rank) l.Put(kFoundation, 0, rank, kH);
  const int two = l.Put(kTableau, 0, 1, kS);
  const int ace = l.Put(kTableau, 1, 0, kS);
  const int three = l.Put(kTableau, 2, 2, kS);
  const int two_on_three = l.Put(kTableau, 3, 3, kD);
  const int red_two = l.Put(kTableau, 3, 1, kD);
  l.RestToStock();
  t.Run();
  (void)two_on_three;
  DragOnto(two, kFoundation, 1);
  EXPECT_EQ(Cell(two), kTableau) << "an empty foundation takes only its base rank";
  DragOnto(ace, kFoundation, 1);
  EXPECT_EQ(Cell(ace), kFoundation);
  DragOnto(two, kFoundation, 1);
  EXPECT_EQ(Cell(two), kFoundation);
  DragOnto(red_two, kFoundation, 0);
  EXPECT_EQ(Cell(red_two), kTableau) << "a full foundation takes nothing";
  // The three of spades goes on the two of spades just placed on foundation 1.
  DragOnto(three, kFoundation, 1);
  EXPECT_EQ(Cell(three), kFoundation);

  // With the wrap flag an ace goes on a king of its suit.
  Empty("Klondike");
  // Foundation 0 then holds the queen and king of hearts; the ace of hearts must still be
  // accepted.
  e().Games().Goal(GoalArgs{4, 2, 0, 0, 1, 3495, 0, 1165, 0, 20, 0, 0, 0});
  Layout w(t);
  w.Put(kFoundation, 0, 11, kH);
  w.Put(kFoundation, 0, 12, kH);
  const int wrap_ace = w.Put(kTableau, 0, 0, kH);
  w.RestToStock();
  t.Run();
  DragOnto(wrap_ace, kFoundation, 0);
  EXPECT_EQ(Cell(wrap_ace), kFoundation);
}

TEST_F(RulesTest, RunsNeverGoOntoFoundations) {
  Empty("Klondike");
  Layout l(t);
  const int ace = l.Put(kTableau, 0, 0, kH);
  const int two = l.Put(kTableau, 1, 1, kS);
  const int ace2 = l.Put(kTableau, 1, 0, kD);
  l.RestToStock();
  t.Run();
  (void)ace2;
  DragOnto(ace, kFoundation, 0);
  ASSERT_EQ(Cell(ace), kFoundation);
  // Two with an ace on it: not a run in Klondike, so it cannot be lifted at all;
  // make it a run by the suit-free code.
  e().Games().Home(HomeArgs{7, 7, 28, 0, 1, 1, 0, 1640, 1165, 250, 20, 0, 0, 1, 7, 2, 7});
  r().PressCard(two, 532, 720);
  ASSERT_TRUE(r().dragging);
  r().ReleaseCard(two);
  DragOnto(two, kFoundation, 0);
  EXPECT_EQ(Cell(two), kTableau);

  // Where runs collect, the player drops nothing on the foundations.
  Empty("Spider");
  Layout s(t);
  const int spider_ace = s.Put(kTableau, 0, 0, kS);
  s.RestToStock();
  t.Run();
  DragOnto(spider_ace, kFoundation, 0);
  EXPECT_EQ(Cell(spider_ace), kTableau);
}

TEST_F(RulesTest, EventsAreIgnoredWhileNoGameRuns) {
  Empty("Klondike");
  Layout l(t);
  const int king = l.Put(kTableau, 0, 12, kS);
  // The table is laid out but t.Run() is never called, so no game runs. The press must start no
  // drag and play no sound.
  l.RestToStock();
  r().PressCard(king, 532, 720);
  EXPECT_FALSE(r().dragging);
  EXPECT_TRUE(t.sound.played.empty());
}

}  // namespace
}  // namespace marquell::test
