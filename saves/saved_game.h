// A game kept for later: what a saved-game file holds, and its text form.
// The format is described in docs/saved-games.md; in short, one "key value"
// line each for the format, variant, game number, player, autoplay option,
// redeals used, time, score, moves made and log length, one line per log
// entry, the place of every card, and a check line over everything before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/types.h"
#include "movelog/trans.h"

namespace marquell {

// The format this program writes, and the newest it reads.
inline constexpr int kSavedGameFormat = 1;
// The first line of every saved game, followed by a blank and the format.
inline constexpr std::string_view kSavedGameMagic = "Marquell saved game";
// No saved game comes near this size (a full log of 32,767 moves is about
// 0.7 MB); anything larger is refused before it is read.
inline constexpr std::size_t kSavedGameMaxBytes = 2 * 1024 * 1024;

struct SavedGame {
  std::string variant;
  GameNo number;
  std::string player;
  bool autoplay = true;  // the Autoplay option the game was played with
  i16 redeals_used = 0;  // the stock marker's redeals used (undo keeps them used)
  i32 time = 0;          // seconds played
  i16 score = 0;
  i16 moves = 0;                // log entries applied: the move count
  std::vector<LoggedMove> log;  // every entry recorded, including those undone
  // Where each card view lies on the table (left, top in twips), by card:
  // what a refused drop leaves where it put the cards back is not in the log.
  std::vector<std::pair<int, int>> places;
  bool operator==(const SavedGame&) const;
};

// The text of a saved game, ending with its check line.
std::string SavedGameText(const SavedGame& game);

// A saved game read from text, or why the text is not one.
struct SavedGameParse {
  std::optional<SavedGame> game;
  std::string error;  // a sentence for the player, when game is empty
};

// Reads the text strictly: every line in its place and form, the numbers in
// their ranges, the variant in the catalogue, and the check line matching.
// It does not play the moves (see VerifySavedGame).
SavedGameParse ParseSavedGame(std::string_view text);

}  // namespace marquell
