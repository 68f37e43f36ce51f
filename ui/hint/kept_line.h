// A line of moves a hint's search found from a position, kept after the
// search stops: once the player has followed its moves, a hint from any later
// position of the line answers at once with the next move, with no search.
#pragma once

#include <optional>
#include <vector>

#include "model/legal_moves.h"

namespace marquell::ui {

class KeptLine {
 public:
  // Keeps line from pos under rules; wins: the line wins the game (otherwise
  // it leads to the position that looked best to the search).
  void Keep(const Rulebook& rules, const Position& pos, const std::vector<PlayMove>& line,
            bool wins);
  void Clear();

  // The line's next move from pos, when pos is a position of the line before
  // its end: not its start, unless the line wins (from its start a line that
  // only looked best is better searched again). wins: whether the line wins.
  std::optional<PlayMove> NextFrom(const Rulebook& rules, const Position& pos, bool& wins) const;

 private:
  // positions_[k]: the position before moves_[k], as the rules' searches
  // see it (redeals forgotten where they are unlimited).
  std::vector<Position> positions_;
  std::vector<PlayMove> moves_;
  bool wins_ = false;
};

}  // namespace marquell::ui
