// The stock, redeals, autoplay and the move log on real deals and small tables.
#include <gtest/gtest.h>

#include "fixture.h"

namespace marquell::test {
namespace {

// Suit codes passed as the last argument of Layout::Put, whose rank argument runs from 0 for the
// ace to 12 for the king in these tests.
enum Suit { kH = 0, kS = 1, kD = 2, kC = 3 };

// Each test drives one Table through this fixture; PressStock turns the stock by pressing and
// releasing its top card.
class PlayTest : public ::testing::Test {
 protected:
  Engine& e() { return t.e(); }
  void PressStock() {
    // Every caller presses only while the stock still holds a card.
    const int top = e().Array().TopCard(kStock, 0);
    e().Play().PressCard(top, 532, 720);
    e().Play().ReleaseCard(top);
  }
  // The helpers take speed by value, so a speed the engine rewrites (see the Spider group test)
  // never reaches their callers.
  bool Undo(i16 speed = 1) { return e().Trans().Undo(speed); }
  bool Redo(i16 speed = 1) { return e().Trans().Redo(speed); }
  bool FaceUp(int pic) { return !e().Views().cards[pic].face_down; }
  Table t;
};

// The Klondike deal leaves 24 cards in the stock; each press must move exactly one, face up, onto
// the waste.
TEST_F(PlayTest, KlondikeStockTurnsOneAndRedealsWithoutLimit) {
  e().Data().SetAutoplay(0);
  t.Start("Klondike", 12345);
  std::vector<int> turned;
  for (int i = 0; i < 24; ++i) {
    turned.push_back(e().Array().TopCard(kStock, 0));
    PressStock();
    EXPECT_EQ(e().Array().TopCard(kWaste, 0), turned.back());
    EXPECT_TRUE(FaceUp(turned.back()));
  }
  EXPECT_EQ(t.Count(kStock), 0);
  // Five full redeals show that Klondike sets no redeal limit.
  for (int round = 0; round < 5; ++round) {
    e().Play().ClickStockMarker();
    EXPECT_EQ(t.Count(kStock), 24);
    EXPECT_EQ(e().Array().TopCard(kStock, 0), turned.front()) << "the first-turned card is on top";
    for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(pic));
    for (int i = 0; i < 24; ++i) PressStock();
  }
  EXPECT_EQ(e().RedealCount, 5);
  EXPECT_EQ(e().Games().StockNum(), 2);
  EXPECT_EQ(t.Check(), "");
  // A redeal of the waste is one group: one undo puts all 24 back, face up.
  e().Play().ClickStockMarker();
  const int moves = e().Trans().AppliedMoves();
  EXPECT_TRUE(Undo());
  // The redeal counts as 24 applied moves, yet one undo takes back all of them.
  EXPECT_EQ(e().Trans().AppliedMoves(), moves - 24);
  EXPECT_EQ(t.Count(kWaste), 24);
  for (int pic : t.Pile(kWaste, 0)) EXPECT_TRUE(FaceUp(pic));
  // Undoing a turn puts the card back face down.
  EXPECT_TRUE(Undo());
  EXPECT_EQ(e().Array().TopCard(kStock, 0), turned.back());
  EXPECT_FALSE(FaceUp(turned.back()));
  EXPECT_EQ(t.Check(), "");
}

// Blind Alleys allows one redeal; after it is used, the marker shows the stop picture, a further
// click moves nothing, and undoing every move still leaves the marker at stop.
TEST_F(PlayTest, LastRedealShowsTheStopSignAndUndoDoesNotGiveItBack) {
  e().Data().SetAutoplay(0);
  t.Start("Blind Alleys", 3);
  ASSERT_EQ(e().Games().Redeals(), 1);
  while (t.Count(kStock) > 0) PressStock();
  e().Play().ClickStockMarker();
  EXPECT_EQ(e().Views().stock_marker.Picture, kPicStop);
  EXPECT_EQ(e().Games().StockNum(), 1);
  while (t.Count(kStock) > 0) PressStock();
  const int waste = t.Count(kWaste);
  e().Play().ClickStockMarker();
  EXPECT_EQ(t.Count(kWaste), waste) << "no redeal left";
  // Undo returns false once the log has nothing left to take back.
  while (Undo()) {
  }
  EXPECT_EQ(e().Games().StockNum(), 1);
  // Refreshing rebuilds the picture from the stock state, so the check does not rest on a picture
  // left from before the undos.
  e().Play().RefreshStockMarker();
  EXPECT_EQ(e().Views().stock_marker.Picture, kPicStop);
}

TEST_F(PlayTest, ThreeCardTurnsUndoOneByOne) {
  e().Data().SetAutoplay(0);
  t.Empty("Klondike");
  // Replaces the variant's stock settings with the ones this test uses for three-card turns.
  e().Games().Stock(StockArgs{1, 4, 0, 0, 30, 2, 0});
  Layout l(t);
  for (int p = 0; p < 7; ++p) l.Put(kTableau, p, 12, kS);
  while (t.Count(kStock) > 5) l.Put(kReserve, 9, 12, kH);  // park the rest off the table
  t.Run();
  PressStock();
  EXPECT_EQ(t.Count(kWaste), 3);
  // A three-card turn is logged as three moves, and each undo takes back only one of them.
  EXPECT_EQ(e().Trans().AppliedMoves(), 3);
  for (int left = 2; left >= 0; --left) {
    EXPECT_TRUE(Undo());
    EXPECT_EQ(t.Count(kWaste), left);
  }
  // Redo restores all three before the short turn is tried.
  for (int i = 0; i < 3; ++i) Redo();
  PressStock();
  EXPECT_EQ(t.Count(kWaste), 5) << "with two cards left a press turns both";
}

TEST_F(PlayTest, SpiderRowIsOneGroupWithOnlyTheFirstCardAnimated) {
  e().Data().SetAutoplay(0);
  t.Empty("Spider");
  Layout l(t);
  // Ranks 11 down to 3 on piles 1 to 9, with the suits alternating.
  for (int p = 1; p < 10; ++p) l.Put(kTableau, p, 12 - p, p % 2 ? kS : kH);  // pile 0 stays empty
  t.Run();
  const int stock = t.Count(kStock);
  PressStock();
  EXPECT_EQ(t.Count(kStock), stock - 10);
  // GetTop is the zero-based position of the top card and -1 for an empty pile, so 0 means pile 0
  // now holds exactly one card.
  EXPECT_EQ(e().Array().GetTop(kTableau, 0), 0) << "empty piles receive a card too";
  EXPECT_EQ(e().Trans().AppliedMoves(), 10);
  // Zeroing the counters leaves only the undo's repaints and sounds to be counted.
  t.surface.repaints = 0;
  t.sound.played.clear();
  i16 speed = 5;
  EXPECT_TRUE(e().Trans().Undo(speed));
  EXPECT_EQ(t.Count(kStock), stock);
  EXPECT_EQ(speed, 1) << "a group forces the caller's speed to 1";
  // The first card makes five steps and lands; the nine others one step each.
  EXPECT_EQ(t.surface.repaints, (5 + 1) + 9 * (1 + 1));
  EXPECT_EQ(t.sound.Count("UNDO"), 1) << "only the first card sounds; group members are silent";
}

// At speed 3 an undo is silent, at speed 4 it sounds; redo uses the undo sound until SoundRedo is
// switched off.
TEST_F(PlayTest, UndoSoundFollowsTheSpeed) {
  e().Data().SetAutoplay(0);
  t.Start("Klondike", 8);
  // Two turns, so that the two undos below each have a move to take back.
  PressStock();
  PressStock();
  t.sound.played.clear();
  Undo(3);
  EXPECT_EQ(t.sound.Count("UNDO"), 0);
  Undo(4);
  EXPECT_EQ(t.sound.Count("UNDO"), 1);
  Redo(6);
  EXPECT_EQ(t.sound.Count("UNDO"), 2) << "redo plays the undo sound";
  e().Data().SetSoundRedo(0);
  Redo(6);
  EXPECT_EQ(t.sound.Count("UNDO"), 2);
}

// After five turns and three undos, the history keeps all five rows: two applied, with the second
// marked as the last move, and three undone.
TEST_F(PlayTest, MoveAfterUndosDiscardsTheRedoTail) {
  e().Data().SetAutoplay(0);
  t.Start("Klondike", 8);
  for (int i = 0; i < 5; ++i) PressStock();
  Undo();
  Undo();
  Undo();
  EXPECT_TRUE(e().Trans().RedoPossible());
  const auto rows = e().Trans().HistoryRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1].mark, HistoryRow::Mark::kLastMove);
  EXPECT_EQ(rows[2].mark, HistoryRow::Mark::kUndone);
  EXPECT_EQ(rows[0].mark, HistoryRow::Mark::kNormal);
  // Rows count piles and cards from 1: the first turn took card 24 of the full stock.
  EXPECT_EQ(rows[0].source, "Stock (Pile 1, Card 24)");
  EXPECT_EQ(rows[0].destination, "Waste (Pile 1, Card 1)");
  PressStock();
  EXPECT_FALSE(e().Trans().RedoPossible());
  // Worked: 5 logged minus 3 undone leaves 2, and the new turn makes 3.
  EXPECT_EQ(e().Trans().LoggedMoves(), 3);
}

TEST_F(PlayTest, UncoveredCardTurnsDownOnUndoAndUpOnRedo) {
  e().Data().SetAutoplay(0);
  t.Empty("Klondike");
  Layout l(t);
  // The final true argument places the five face down.
  const int down = l.Put(kTableau, 0, 5, kS, true);
  const int queen = l.Put(kTableau, 0, 11, kH);
  const int king = l.Put(kTableau, 1, 12, kS);
  // The queen's screen position is taken before the move, so the undo can be checked against it.
  const int y = e().Views().cards[queen].Top;
  t.Run();
  // pos is zero-based: position 1 lies on the king at position 0 and shows up as "Card 2" in the
  // history.
  e().Array().MoveCard({.card = queen, .cell = kTableau, .pile = 1, .pos = 1});
  EXPECT_TRUE(FaceUp(down));
  Undo();
  EXPECT_FALSE(FaceUp(down));
  EXPECT_EQ(e().Views().cards[queen].Top, y) << "back on its slot above the face-down card";
  Redo();
  EXPECT_TRUE(FaceUp(down));
  (void)king;
  // The history names piles and cards counted from 1.
  const auto rows = e().Trans().HistoryRows();
  EXPECT_EQ(rows[0].source, "Tableau (Pile 1, Card 2)");
  EXPECT_EQ(rows[0].destination, "Tableau (Pile 2, Card 2)");
  EXPECT_EQ(rows[0].cards, 1);
}

// No SetAutoplay call here: the cascade relies on autoplay being on after Empty.
TEST_F(PlayTest, AutoplayCascadesAndUndoesStepByStep) {
  t.Empty("Klondike");
  Layout l(t);
  l.Put(kTableau, 0, 1, kH);  // two of hearts under the ace
  const int ace = l.Put(kTableau, 0, 0, kH);
  const int three = l.Put(kTableau, 1, 2, kH);
  const int five = l.Put(kTableau, 2, 4, kS);
  const int four = l.Put(kTableau, 3, 3, kD);
  t.Run();
  // Moving the four onto the five uncovers nothing, but autoplay runs: ace, two, three.
  e().Array().MoveCard({.card = four, .cell = kTableau, .pile = 2, .pos = 1});
  EXPECT_EQ(t.Count(kFoundation), 3);
  EXPECT_EQ(t.Pile(kFoundation, 0).front(), ace) << "the first empty foundation";
  EXPECT_EQ(t.sound.Count("AUTOPLAY"), 3);
  // Worked: 1 manual move plus 3 autoplay moves make 4, and each is undone on its own.
  EXPECT_EQ(e().Trans().AppliedMoves(), 4);
  for (int left = 2; left >= 0; --left) {
    Undo();
    EXPECT_EQ(t.Count(kFoundation), left);
  }
  // The fourth undo takes back the manual move, returning the four to pile 3.
  Undo();
  EXPECT_EQ(e().Views().cards[four].Pile, 3);
  (void)three;
  (void)five;
}

// With autoplay off, DoAutoplay leaves the ace in place; switching autoplay on plays it at once,
// while in Spider it stays even with the option on.
TEST_F(PlayTest, AutoplayOptionAndVariantSwitch) {
  t.Empty("Klondike");
  e().Data().SetAutoplay(0);
  Layout l(t);
  const int ace = l.Put(kTableau, 0, 0, kC);
  t.Run();
  e().Play().DoAutoplay();
  EXPECT_EQ(e().Views().cards[ace].Cell, kTableau);
  e().Play().ToggleAutoplay();
  EXPECT_EQ(e().Data().Autoplay(), 1);
  EXPECT_EQ(e().Views().cards[ace].Cell, kFoundation) << "switching it on plays at once";
  e().Play().ToggleAutoplay();
  EXPECT_EQ(e().Data().Autoplay(), 0);

  // Empty resets the table for a new variant before autoplay is switched on.
  t.Empty("Spider");
  e().Data().SetAutoplay(1);
  Layout s(t);
  const int spider_ace = s.Put(kTableau, 0, 0, kS);
  t.Run();
  e().Play().DoAutoplay();
  EXPECT_EQ(e().Views().cards[spider_ace].Cell, kTableau) << "the variant forbids it";
}

TEST_F(PlayTest, CompletedRunsLeaveAsOneGroupEvenWithAutoplayOff) {
  for (const char* variant : {"Spider", "Scorpion"}) {
    SCOPED_TRACE(variant);
    t.Empty(variant);
    e().Data().SetAutoplay(0);
    Layout l(t);
    l.Put(kTableau, 0, 5, kC, true);
    std::vector<int> run;
    // Spades from king down to two, over a face-down card; the ace then completes the run.
    for (int r = 12; r >= 1; --r) run.push_back(l.Put(kTableau, 0, r, kS));
    const int ace = l.Put(kTableau, 1, 0, kS);
    // A two-suit run stays.
    for (int r = 12; r >= 0; --r) l.Put(kTableau, 2, r, r == 6 ? kH : kD);
    e().Views().cards[ace].Suitpile = 6;
    t.Run();
    e().Array().MoveCard({.card = ace, .cell = kTableau, .pile = 0, .pos = 13});
    // Worked: with GoalDiv 4 the goal is 6 % 4 = 2; with GoalDiv 0 the divisor 100 leaves it at 6.
    const int goal = 6 % (e().Games().GoalDiv() != 0 ? e().Games().GoalDiv() : 100);
    EXPECT_EQ(e().Array().GetTop(kFoundation, goal), 12);
    // Only the uncovered card remains in pile 0, now face up.
    EXPECT_EQ(e().Array().GetTop(kTableau, 0), 0);
    EXPECT_TRUE(FaceUp(t.Pile(kTableau, 0)[0]));
    EXPECT_EQ(e().Array().GetTop(kTableau, 2), 12);
    // Worked: the ace's move plus the 13 cards of the run make 14 applied moves.
    EXPECT_EQ(e().Trans().AppliedMoves(), 14);
    Undo();
    EXPECT_EQ(e().Array().GetTop(kTableau, 0), 13) << "one undo brings all 13 back";
    // 14 - 13 = 1: only the ace's own move remains applied.
    EXPECT_EQ(e().Trans().AppliedMoves(), 1);
  }
}

// Canfield refills an emptied tableau pile from the reserve, but only while the reserve has a
// card.
TEST_F(PlayTest, AutoFill) {
  // Fill from the reserve (Canfield family).
  t.Empty("Canfield");
  e().Data().SetAutoplay(0);
  Layout c(t);
  const int res = c.Put(kReserve, 0, 9, kC);
  const int nine = c.Put(kTableau, 0, 8, kH);
  c.Put(kTableau, 1, 9, kS);
  c.Put(kTableau, 2, 4, kS);
  c.Put(kTableau, 3, 4, kS);
  t.Run();
  // The nine leaves pile 0, so the reserve's card fills that pile.
  e().Array().MoveCard({.card = nine, .cell = kTableau, .pile = 1, .pos = 1});
  EXPECT_EQ(t.Pile(kTableau, 0), std::vector<int>{res});
  // Emptying pile 0 again, now with the reserve empty, leaves nothing to fill it from.
  e().Array().MoveCard({.card = res, .cell = kTableau, .pile = 1, .pos = 2});
  EXPECT_EQ(t.Count(kReserve), 0);
  EXPECT_EQ(e().Array().GetTop(kTableau, 0), -1) << "an empty reserve leaves the pile empty";
}

TEST_F(PlayTest, FullFoundationIsSkippedByAutoplay) {
  t.Empty("Double Klondike");
  // Replaces the goal settings for this layout of foundations.
  e().Games().Goal(GoalArgs{8, 2, 0, 0, 1, 2680, 0, 1115, 0, 20, 0, 0, 0});
  Layout l(t);
  for (int r = 0; r < 13; ++r) l.Put(kFoundation, 0, r, kH);
  l.Put(kFoundation, 1, 0, kS);
  l.Put(kFoundation, 2, 12, kH);  // wraps: an ace of hearts fits here too
  const int ace = l.Put(kTableau, 0, 0, kH);
  t.Run();
  t.sound.played.clear();
  // Foundation 0 is full, so the ace must pass it and land on foundation 2, sounding once.
  EXPECT_TRUE(e().Play().AutoplayCard(ace));
  EXPECT_EQ(e().Views().cards[ace].Pile, 2);
  EXPECT_EQ(t.sound.Count("AUTOPLAY"), 1);
}

// All rewinds the ten turns and starts playing them forward; each tick replays one move, and the
// tick after the last one finds nothing and stops.
TEST_F(PlayTest, ReplayAllStopsByItself) {
  e().Data().SetAutoplay(0);
  t.Start("Klondike", 8);
  for (int i = 0; i < 10; ++i) PressStock();
  Replay& replay = e().Replayer();
  replay.All();
  EXPECT_EQ(e().Trans().AppliedMoves(), 0);
  EXPECT_TRUE(replay.ForwardOn());
  int ticks = 0;
  // The cap of 100 ticks keeps the loop finite if forward play never turns off.
  while (replay.ForwardOn() && ticks < 100) {
    replay.TickForward();
    ++ticks;
    if (replay.ForwardOn()) {
      EXPECT_TRUE(replay.StopEnabled());
    }
  }
  EXPECT_EQ(ticks, 11) << "ten steps, then the tick that finds nothing";
  EXPECT_EQ(e().Trans().AppliedMoves(), 10);
  EXPECT_FALSE(replay.StopEnabled());
  replay.Back();
  // Back plays in reverse; one tick takes back one move and leaves forward play off.
  replay.TickBackward();
  EXPECT_EQ(e().Trans().AppliedMoves(), 9);
  EXPECT_FALSE(replay.ForwardOn());
}

}  // namespace
}  // namespace marquell::test
