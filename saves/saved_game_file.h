// Saved games on disk: written whole or not at all, read with the care a file
// chosen by anyone deserves.
#pragma once

#include <optional>
#include <string>

#include "saves/saved_game.h"

namespace marquell {

class IFileSystem;

// A saved game read from a file, parsed and checked against the rules, or
// why it cannot be opened.
struct SavedGameLoad {
  std::optional<SavedGame> game;
  std::string error;  // a sentence for the player, when game is empty
};

// Reads the file at path: a regular file of at most kSavedGameMaxBytes,
// never through a symbolic link, never waiting on a FIFO or a device; then
// ParseSavedGame and VerifySavedGame.
SavedGameLoad LoadSavedGame(const std::string& path);

// Writes the game beside path and renames it over it once it is whole on
// disk, so a failure leaves an older file as it was.
bool WriteSavedGame(IFileSystem& files, const std::string& path, const SavedGame& game);

}  // namespace marquell
