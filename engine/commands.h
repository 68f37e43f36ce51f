// What the table window's commands may do at this moment, the elapsed time of
// the running game and random game numbers: computed from the engine alone so
// the window and the tests share one answer.
#pragma once

#include <cstdint>
#include <string>

#include "base/platform.h"
#include "base/types.h"

namespace marquell {

class Engine;

// Enabled and checked states of the menu items and toolbar buttons that follow
// the game, recomputed by the window every 100 ms.
struct CommandState {
  bool toolbar_checked = false;   // Game > View Toolbar
  bool game_running = false;      // Restart, Close Game, Add to Favorites, History
  bool autoplay_checked = false;  // Game > Autoplay and its toolbar button
  bool autoplay_enabled = false;
  bool undo = false, redo = false, undo_all = false, redo_all = false;
  bool replay_forward = false, replay_back = false, replay_all = false;
  bool replay_stop = false;
  bool operator==(const CommandState&) const = default;
};

CommandState ComputeCommands(Engine& e);

// Whole seconds since the running game was dealt; 0 while no game runs.
i32 ElapsedSeconds(Engine& e);
// Sets the clock of the running game back so that it reads seconds now: a
// game resumed from a file goes on from the time it was saved with.
void SetElapsedSeconds(Engine& e, i32 seconds);
// Moves the running game's start time later by seconds, so that a time the
// game stood frozen does not count in its elapsed time.
void PushGameStart(Engine& e, std::int64_t seconds);

// The text form of a date and time kept in the session state (a game's and
// the session's start): year-month-day hours:minutes:seconds.
std::string DateTimeText(const DateTime& t);

// A game number from 1 to 10^range_index - 1 drawn from the 64-bit value draw
// (a draw of 0 becomes 1). range_index is clamped to 1..15.
std::int64_t RandomGameNumber(int range_index, std::uint64_t draw);

// The largest number of the game-number range, 10^range_index - 1 (range_index
// clamped to 1..15 as for RandomGameNumber): 9, 99, ..., 999,999,999,999,999.
std::int64_t MaxGameNo(int range_index);

// The check of a typed game number: plain numeric text (GameNo::IsNumericText)
// whose value, rounded to single precision, lies strictly between 0 and
// MaxGameNo(range_index). Both bounds are refused.
bool GameNumberAccepted(const std::string& text, int range_index);

}  // namespace marquell
