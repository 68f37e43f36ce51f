// Rules::Perform, the one entry for a typed move on the running table: a move
// the model lists is made as the model says, with the player's sounds; any
// other changes nothing at all.
#include "rules/play_move.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "rules/rules.h"

namespace marquell::test {
namespace {

enum Suit { kH = 0, kS = 1, kD = 2, kC = 3 };

constexpr int Tab(int pile) { return pile; }
constexpr int Goal(int pile) { return kFirstFoundationPile + pile; }

PlayMove Drop(int from, int count, int to) {
  return PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(from),
                  static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(to)};
}

class PlayMoveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e().Data().SetSoundCardDown(true);
    e().Data().SetSoundCardUp(true);
  }
  Engine& e() { return t.e(); }
  Position Now() {
    return Position::FromTable(e().Games(), e().Array(), e().Views(), e().RedealCount);
  }
  Rulebook Book() { return Rulebook::FromGame(e().Games(), e().Views(), false); }

  // Makes the move and checks what the entry promises: a made move leaves
  // the model's position after it and a longer log; a refused one the table,
  // the log and the sounds as they were.
  void Expect(const PlayMove& move, bool made) {
    const Position before = Now();
    const Position expected = Apply(Book(), before, move);
    const Snapshot snap = Snap(e());
    const int logged = e().Trans().AppliedMoves();
    const std::size_t sounds = t.sound.played.size();
    ASSERT_EQ(e().Play().Perform(move), made);
    if (made) {
      EXPECT_EQ(Now(), expected);
      EXPECT_GT(e().Trans().AppliedMoves(), logged);
    } else {
      EXPECT_TRUE(Snap(e()) == snap);
      EXPECT_EQ(Now(), before);
      EXPECT_EQ(e().Trans().AppliedMoves(), logged);
      EXPECT_EQ(e().Trans().LoggedMoves(), logged);
      EXPECT_EQ(t.sound.played.size(), sounds);
    }
    EXPECT_EQ(t.Check(), "");
  }

  // Klondike, autoplay off:
  //   tableau 0: 8H   1: (KS down) 7S 6H   2: 7D   3: empty   4: AC
  void KlondikeLayout() {
    e().Data().SetAutoplay(0);
    t.Empty("Klondike");
    Layout l(t);
    l.Put(kTableau, 0, 7, kH);
    l.Put(kTableau, 1, 12, kS, true);
    l.Put(kTableau, 1, 6, kS);
    l.Put(kTableau, 1, 5, kH);
    l.Put(kTableau, 2, 6, kD);
    l.Put(kTableau, 4, 0, kC);
    l.RestToStock();
    t.Run();
  }

  Table t;
};

TEST_F(PlayMoveTest, DropsTheModelListsAreMadeAndNoOthers) {
  struct Case {
    const char* what;
    PlayMove move;
    bool made;
  };
  const Case cases[] = {
      {"a run of two onto a card of the other colour", Drop(Tab(1), 2, Tab(0)), true},
      {"an ace to an empty foundation", Drop(Tab(4), 1, Goal(0)), true},
      {"a card out of rank", Drop(Tab(1), 1, Tab(0)), false},
      {"a card of the same colour", Drop(Tab(2), 1, Tab(0)), false},
      {"a run with a face-down card", Drop(Tab(1), 3, Tab(0)), false},
      {"more cards than the pile holds", Drop(Tab(2), 2, Tab(0)), false},
      {"not a king to an empty pile", Drop(Tab(0), 1, Tab(3)), false},
      {"from an empty pile", Drop(Tab(3), 1, Tab(0)), false},
      {"onto its own pile", Drop(Tab(0), 1, Tab(0)), false},
      {"onto the waste", Drop(Tab(0), 1, kWastePile), false},
      {"onto the stock", Drop(Tab(0), 1, kStockPile), false},
      {"from a pile the variant does not have", Drop(Tab(9), 1, Tab(0)), false},
      {"from no pile at all", Drop(kPositionPiles + 3, 1, Tab(0)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KlondikeLayout();
    t.sound.played.clear();
    Expect(c.move, c.made);
    if (c.made) {
      EXPECT_EQ(t.sound.Count("CARDDOWN"), 1);
      EXPECT_EQ(t.sound.Count("CARDUP"), 1);
    }
  }
}

TEST_F(PlayMoveTest, NothingIsMadeWhileNoGameRuns) {
  KlondikeLayout();
  e().Data().game_running = false;
  Expect(Drop(Tab(1), 2, Tab(0)), false);
  Expect(kStockPressMove, false);
  Expect(kRedealMove, false);
}

TEST_F(PlayMoveTest, StockPressDealsAsTheVariantDoes) {
  struct Case {
    const char* variant;
    int to_waste;  // cards the press turns onto the waste
    int to_tableau;
  };
  const Case cases[] = {{"Klondike", 1, 0}, {"Canfield", 3, 0}, {"Spider", 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    e().Data().SetAutoplay(0);
    t.Start(c.variant, 7);
    const int waste = t.Count(kWaste), tableau = t.Count(kTableau);
    t.sound.played.clear();
    Expect(kStockPressMove, true);
    EXPECT_EQ(t.Count(kWaste), waste + c.to_waste);
    EXPECT_EQ(t.Count(kTableau), tableau + c.to_tableau);
    EXPECT_EQ(t.sound.Count("CARDDOWN"), 1);
  }
  // Where the stock's top card is played, it is dropped rather than pressed.
  t.Start("Sir Tommy", 7);
  Expect(kStockPressMove, false);
  Expect(Drop(kStockPile, 1, Tab(0)), true);
}

TEST_F(PlayMoveTest, StockPressOnAnEmptyStockIsRefused) {
  KlondikeLayout();
  while (e().Array().GetTop(kStock, 0) >= 0) ASSERT_TRUE(e().Play().Perform(kStockPressMove));
  Expect(kStockPressMove, false);
}

TEST_F(PlayMoveTest, RedealsUntilTheyAreUsedUp) {
  // Blind Alleys turns the waste back once.
  e().Data().SetAutoplay(0);
  t.Start("Blind Alleys", 3);
  while (e().Array().GetTop(kStock, 0) >= 0) ASSERT_TRUE(e().Play().Perform(kStockPressMove));
  const int waste = t.Count(kWaste);
  ASSERT_GT(waste, 0);
  Expect(kRedealMove, true);
  EXPECT_EQ(t.Count(kStock), waste);
  EXPECT_EQ(t.Count(kWaste), 0);
  while (e().Array().GetTop(kStock, 0) >= 0) ASSERT_TRUE(e().Play().Perform(kStockPressMove));
  Expect(kRedealMove, false);
}

TEST_F(PlayMoveTest, TableauRedealGathersAndDealsAgain) {
  // La Belle Lucie's redeal leaves the stock empty again: it is made all the same.
  e().Data().SetAutoplay(0);
  t.Start("La Belle Lucie", 3);
  const int tableau = t.Count(kTableau);
  Expect(kRedealMove, true);
  EXPECT_EQ(t.Count(kTableau), tableau);
  EXPECT_EQ(t.Count(kStock), 0);
}

}  // namespace
}  // namespace marquell::test
