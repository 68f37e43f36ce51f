// A saved game and the engine: taking the running game, checking a saved log
// against the rules, and going on with a saved game.
#pragma once

#include <string>

#include "saves/saved_game.h"

namespace marquell {

class Engine;

// The running game of e as a saved game; its time, moves and score are
// brought up to date first, as the clock does.
SavedGame CaptureGame(Engine& e);

// Plays the saved log through an engine of its own, step by step (a single
// move or a group, as undo takes them back), and checks that each step
// reaches a table that the rule model passes through while playing a move the
// rules allow from the table before it, or the automatic moves, or goes on
// along such a move started by an earlier step. Empty when the whole log
// holds; otherwise why the first step that fails is refused.
std::string VerifySavedGame(const SavedGame& game);

// Starts the saved game on e as StartGame starts a game (a running game is
// recorded as given up first), then makes the saved moves again, leaves the
// undone ones to redo, and puts the cards in their places and sets the
// Autoplay option, the redeals used and the clock as saved. Only for a game VerifySavedGame
// accepted.
void ResumeGame(Engine& e, const SavedGame& game);

}  // namespace marquell
