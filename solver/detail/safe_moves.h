// Foundation moves that can never hurt: where the game's autoplay does not
// make them, a first search may make such a move and no other.
#pragma once

#include "solver/detail/rule_tables.h"

namespace marquell::solving {

class SafeMoves {
 public:
  explicit SafeMoves(const RuleTables& tables);

  // A card to its foundation that no card still in play can need: every card
  // that could be built on it in the tableau is on the foundations already.
  bool IsSafe(const Position& pos, const PlayMove& m) const;
  // True when a first search may keep to the safe move of a position that has one.
  bool HasSafeMoves() const { return safe_moves_; }

 private:
  const RuleTables& tables_;
  bool safe_moves_ = false;
};

}  // namespace marquell::solving
