// The solver on dealt games: deals a variant's game as the table does, solves
// it, writes the solution as a script for marquell-cli play, and replays a
// script to check that it wins.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"
#include "solver/solver.h"

namespace marquell {

struct DealtGame {
  Rulebook rules;
  Position start;
  // The autoplay setting the verdict holds for, and whether the script must
  // switch the game's autoplay off first.
  bool autoplay = true;
  bool switch_autoplay_off = false;
};

// The table after the start of the game (with the game's own first autoplay);
// autoplay_off asks for the rules with autoplay switched off after it.
DealtGame DealGame(const std::string& variant, const GameNo& no, bool autoplay_off);

// The moves as marquell-cli play "move" lines, after the "autoplay" line that
// switches autoplay off where the verdict asks for it.
std::vector<std::string> SolutionScript(const DealtGame& game, const std::vector<PlayMove>& moves);

// True when marquell-cli play would report a win for the script.
bool ReplayWins(const std::string& variant, const GameNo& no,
                const std::vector<std::string>& script);

}  // namespace marquell
