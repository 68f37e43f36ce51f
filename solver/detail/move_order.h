// The order in which the search tries moves and positions: a priority for
// each move of a position and a score for each position reached.
#pragma once

#include "solver/detail/rule_tables.h"

namespace marquell::solving {

class MoveOrder {
 public:
  explicit MoveOrder(const RuleTables& tables) : tables_(tables) {}

  // Higher first: foundation moves, moves that turn a card up, then the rest.
  int Priority(const Position& pos, const PlayMove& m) const;
  // How promising a position looks, higher first: cards home, cards that the
  // foundations take next lying shallow, few cards out of sequence, face
  // down or still to be dealt in rows, and room to move.
  int Score(const Position& pos) const;

 private:
  const RuleTables& tables_;
};

}  // namespace marquell::solving
