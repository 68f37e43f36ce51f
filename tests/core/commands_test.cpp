// Command states, elapsed time and random game numbers of the table window.
#include "engine/commands.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "fixture.h"

namespace marquell::test {
namespace {

// Elapsed time is measured from the clock reading at Start: 23:30:00 to 00:32:05 the next day is
// one hour, two minutes and five seconds, 3725 in all.
TEST(Commands, ElapsedSecondsCountFromTheDealAcrossMidnight) {
  Table t;
  EXPECT_EQ(ElapsedSeconds(t.e()), 0);  // no game
  t.clock.now = {2026, 12, 31, 23, 30, 0};
  t.Start("Klondike", 1);
  t.clock.now = {2026, 12, 31, 23, 30, 0};
  EXPECT_EQ(ElapsedSeconds(t.e()), 0);
  t.clock.now = {2027, 1, 1, 0, 32, 5};
  EXPECT_EQ(ElapsedSeconds(t.e()), 3725);
  // A clock set before the deal yields 0, never a negative count; ending the game also brings the
  // value back to 0.
  t.clock.now = {2026, 12, 31, 23, 0, 0};  // the clock went back: never negative
  EXPECT_EQ(ElapsedSeconds(t.e()), 0);
  t.e().EndGame(0);
  EXPECT_EQ(ElapsedSeconds(t.e()), 0);
}

TEST(Commands, RandomGameNumbersStayInTheirRange) {
  // The expected values keep the last range digits of the draw and turn a zero result into 1:
  // range 3 keeps 456 of 123456, and range 1 turns 10 into 0 and so 1. Ranges 0 and 20 leave the
  // draws shown here unchanged.
  struct Case {
    int range;
    std::uint64_t draw;
    std::int64_t want;
  } cases[] = {
      {15, 0, 1},
      {1, 9, 9},
      {1, 10, 1},
      {3, 123456, 456},
      {0, 7, 7},
      {20, 5, 5},
      {15, UINT64_MAX, static_cast<std::int64_t>(UINT64_MAX % 1000000000000000ULL)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RandomGameNumber(c.range, c.draw), c.want) << c.range << " " << c.draw;
  }
}

TEST(Commands, StatesFollowTheLogAndTheReplay) {
  Table t;
  // With no game, only the toolbar and autoplay checks and the autoplay command are on.
  const CommandState idle{
      .toolbar_checked = true, .autoplay_checked = true, .autoplay_enabled = true};
  EXPECT_EQ(ComputeCommands(t.e()), idle);
  t.Start("Klondike", 12345);
  // One press on the stock top card logs a move, which enables undo and replay back but nothing
  // forward.
  t.e().Play().PressCard(t.e().Array().TopCard(kStock, 0), 10, 10);  // a card to the waste
  CommandState s = ComputeCommands(t.e());
  EXPECT_TRUE(s.game_running);
  EXPECT_TRUE(s.undo && s.undo_all && s.replay_back && s.replay_all);
  EXPECT_FALSE(s.redo || s.redo_all || s.replay_forward || s.replay_stop);

  t.e().Replayer().Back();
  // While replay runs backward, stop is the only replay or undo command offered.
  t.e().Replayer().TickBackward();
  s = ComputeCommands(t.e());
  EXPECT_FALSE(s.undo || s.redo || s.replay_back || s.replay_forward || s.replay_all);
  EXPECT_TRUE(s.replay_stop);
  // After stopping at the start of the log, the move can be redone or replayed forward, and
  // nothing is left to undo.
  t.e().Replayer().StopReplay();
  s = ComputeCommands(t.e());
  EXPECT_TRUE(s.redo && s.replay_forward);
  EXPECT_FALSE(s.undo);

  t.e().Data().SetShowToolbar(0);
  t.e().Data().SetAutoplay(0);
  s = ComputeCommands(t.e());
  EXPECT_FALSE(s.toolbar_checked || s.autoplay_checked);
}

}  // namespace
}  // namespace marquell::test
