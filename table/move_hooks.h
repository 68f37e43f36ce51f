// What a move in the card store hands on to the rest of the game.
#pragma once

#include "base/types.h"

namespace marquell {

class IMoveHooks {
 public:
  virtual ~IMoveHooks() = default;
  // The move log records a move (deals, repeats and rearrangements are not
  // recorded).
  virtual void RecordMove(int card, int cell, int pile, int pos, int run, MoveKind kind) = 0;
  // The automatic moves that follow a move.
  virtual void Autoplay() = 0;
  // Every move ends here: a running game checks for a win.
  virtual void MoveDone() = 0;
};

}  // namespace marquell
