/*
 * Takes up a game from a saved-game file and writes the running game to one. ResumeFromFile loads
 * the file, checks that it holds the requested variant and number, and passes it to ResumeGame.
 * SaveToFile captures the engine's game and writes it through the disk file system. Both print the
 * cause of a failure on standard error and return false.
 */
#include "cli_saved.h"

#include <iostream>

#include "engine/engine.h"
#include "saves/saved_game_file.h"
#include "saves/saved_game_replay.h"
#include "settings/files.h"

namespace marquell {

bool ResumeFromFile(Engine& e, const std::string& path, const std::string& variant,
                    const GameNo& number) {
  const SavedGameLoad load = LoadSavedGame(path);
  if (!load.game) {
    std::cerr << "marquell-cli: " << path << ": " << load.error << "\n";
    return false;
  }
  const SavedGame& g = *load.game;
  // Numbers are compared by their text, so two spellings of one number do not match.
  if (g.variant != variant || g.number.Text() != number.Text()) {
    std::cerr << "marquell-cli: " << path << " holds " << g.variant << " game " << g.number.Text()
              << ", not " << variant << " game " << number.Text() << "\n";
    return false;
  }
  ResumeGame(e, g);
  return true;
}

bool SaveToFile(Engine& e, const std::string& path) {
  // Saving is refused once the game has ended.
  if (!e.Data().game_running) {
    std::cerr << "marquell-cli: the game is over; there is no game to save\n";
    return false;
  }
  DiskFileSystem files;
  if (!WriteSavedGame(files, path, CaptureGame(e))) {
    std::cerr << "marquell-cli: cannot write " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace marquell
