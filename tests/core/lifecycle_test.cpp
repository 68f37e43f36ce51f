/*
 * Drives the engine through the Table fixture over a game's life: the default player on first
 * start, what each new start, win or give-up adds to the session score list, the current score
 * formula, and when sounds play. A game still running when another starts, or when it is given up,
 * is recorded as lost. Score().SesTop() shows how many session entries exist. The scripted win
 * from the test data directory is replayed line by line through ScriptPlayer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli_play.h"
#include "fixture.h"

namespace marquell::test {
namespace {

TEST(Lifecycle, FirstStartCreatesPlayer1) {
  Table t;
  EXPECT_EQ(t.e().Data().GetPlayer(1), "Player1");
  EXPECT_EQ(t.e().Data().CurPlayer(), "Player1");
  EXPECT_EQ(t.e().Data().ProdName(), "Marquell 5.0");
}

// Restarting with the same name and number must give the same ShuffleOrder. The first game, still
// running, becomes a lost session entry.
TEST(Lifecycle, StartingOverARunningGameRecordsItLost) {
  Table t;
  t.Start("Klondike", 12345);
  EXPECT_EQ(t.e().Caption(), "Marquell 5.0 [Klondike] [Player1] [12345]");
  EXPECT_EQ(t.e().Score().SesTop(), 0);
  const auto first = t.e().Array().ShuffleOrder();
  // Restart Game: same name and number, the same cards; the attempt is recorded as lost.
  t.Start("Klondike", 12345);
  EXPECT_EQ(t.e().Array().ShuffleOrder(), first);
  ASSERT_EQ(t.e().Score().SesTop(), 1);
  EXPECT_EQ(t.e().Score().GetSesGame(1).Won, 0);
  EXPECT_EQ(t.e().Score().GetSesGame(1).GName, "Klondike");
  EXPECT_EQ(t.e().Data().LastGName(), "Klondike");
  EXPECT_EQ(t.e().Data().GetRecent(1), "Klondike");
  EXPECT_EQ(t.e().Data().GetRecent(2), "") << "the same variant twice leaves the list";
  // Typed numbers show as typed.
  t.e().StartGame("Klondike", GameNo::Typed("00123"));
  EXPECT_EQ(t.e().Caption(), "Marquell 5.0 [Klondike] [Player1] [00123]");
}

// Once the script wins, the game is no longer running, so the Freecell start that follows adds no
// session entry.
TEST(Lifecycle, WinFiresOnceAndTheNextGameRecordsNothingMore) {
  Table t;
  std::ifstream in(std::string(MARQUELL_TEST_DATA) + "/cli/klondike_win_1.txt");
  ASSERT_TRUE(in) << "scripted win missing";
  t.Start("Klondike", 1);
  ScriptPlayer player(t.e());
  std::string line, error;
  while (std::getline(in, line)) ASSERT_TRUE(player.Apply(line, error)) << error;
  EXPECT_EQ(t.dialogs.game_overs, 1);
  EXPECT_FALSE(t.e().Data().game_running);
  ASSERT_EQ(t.e().Score().SesTop(), 1);
  EXPECT_EQ(t.e().Score().GetSesGame(1).Won, 1);
  EXPECT_EQ(t.sound.Count("WIN"), 1);
  // Every view is hidden and reset after the game ends.
  for (const CardView& c : t.e().Views().cards) EXPECT_FALSE(c.Visible);
  t.Start("Freecell", 2);
  EXPECT_EQ(t.e().Score().SesTop(), 1);
}

// A game given up (its solution shown) is recorded as lost at once, and
// neither its win nor the next start records it again.
TEST(Lifecycle, GivenUpGameIsRecordedLostOnce) {
  Table t;
  std::ifstream in(std::string(MARQUELL_TEST_DATA) + "/cli/klondike_win_1.txt");
  ASSERT_TRUE(in) << "scripted win missing";
  t.Start("Klondike", 1);
  // The second GiveUp records nothing more, so SesTop stays 1.
  t.e().GiveUp();
  t.e().GiveUp();
  EXPECT_TRUE(t.e().GivenUp());
  EXPECT_TRUE(t.e().Data().game_running);
  ASSERT_EQ(t.e().Score().SesTop(), 1);
  EXPECT_EQ(t.e().Score().GetSesGame(1).Won, 0);
  ScriptPlayer player(t.e());
  std::string line, error;
  while (std::getline(in, line)) ASSERT_TRUE(player.Apply(line, error)) << error;
  EXPECT_FALSE(t.e().Data().game_running);
  EXPECT_EQ(t.e().Score().SesTop(), 1);
  // The next game is recorded as usual.
  t.Start("Freecell", 2);
  EXPECT_FALSE(t.e().GivenUp());
  // The first Freecell start recorded nothing, because the given-up game was already recorded.
  // This second start records the running Freecell as lost.
  t.Start("Freecell", 2);
  ASSERT_EQ(t.e().Score().SesTop(), 2);
  EXPECT_EQ(t.e().Score().GetSesGame(2).GName, "Freecell");
}

// Worked cases, with halves rounded to even: 5 moves give 2.5, which rounds to 2; 7 moves give
// 3.5, which rounds to 4; 3 s and 1 move give 1.5, which rounds to 2; 2 s give 0.67, which rounds
// to 1. A time of 100,000,000 s clamps to -32768, the i16 minimum.
TEST(Lifecycle, ScoreRoundsHalvesToEvenAndClamps) {
  Table t;
  t.e().Data().SetAutoplay(0);
  t.Start("Klondike", 12345);
  AppSettings& d = t.e().Data();
  struct Case {
    i32 time;
    i16 moves;
    i16 want;
  };
  // No cards on the foundations: score = -(time / 3 + moves / 2).
  for (const Case& c : {Case{0, 0, 0}, Case{0, 5, -2}, Case{0, 7, -4}, Case{3, 1, -2},
                        Case{1, 0, 0}, Case{2, 0, -1}, Case{100000000, 0, -32768}}) {
    d.CurTime = c.time;
    d.CurMoves = c.moves;
    EXPECT_EQ(t.e().CurrentScore(), c.want) << c.time << "s " << c.moves << " moves";
  }
  d.game_running = false;
  EXPECT_EQ(t.e().CurrentScore(), 0);
}

// A sound asked for before any game runs plays nothing. After SetSoundStart(false), a further
// start leaves the START count at 1.
TEST(Lifecycle, StartSoundPlaysBeforeTheGameRunsOthersNeedAGame) {
  Table t;
  t.e().Data().SetSoundCardDown(true);
  t.e().PlaySound("CardDown");
  EXPECT_TRUE(t.sound.played.empty());
  t.Start("Klondike", 3);
  EXPECT_EQ(t.sound.Count("START"), 1);
  t.e().PlaySound("CardDown");
  EXPECT_EQ(t.sound.Count("CARDDOWN"), 1);
  t.e().Data().SetSoundStart(false);
  t.Start("Klondike", 3);
  EXPECT_EQ(t.sound.Count("START"), 1);
}

}  // namespace
}  // namespace marquell::test
