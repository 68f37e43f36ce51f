// What the search knows of a variant beyond its rules, one part to each
// concern: the key of a position, safe moves, the order of moves and
// positions, the moves it may leave out, and the proofs that a position is
// lost. The parts share the rules' tables of cards.
#pragma once

#include "solver/detail/dead_ends.h"
#include "solver/detail/move_order.h"
#include "solver/detail/position_keys.h"
#include "solver/detail/pruning.h"
#include "solver/detail/rule_tables.h"
#include "solver/detail/safe_moves.h"

namespace marquell::solving {

struct SearchRules {
  explicit SearchRules(const Rulebook& rules)
      : tables(rules),
        keys(tables),
        safe(tables),
        order(tables),
        pruning(tables),
        dead_ends(tables) {
    if (dead_ends.FindsStuck() || (pruning.SplitsMustPay() && rules.autoplay)) {
      tables.FillHomeBefore();
    }
  }
  // The parts hold on to tables.
  SearchRules(const SearchRules&) = delete;
  SearchRules& operator=(const SearchRules&) = delete;

  RuleTables tables;
  PositionKeys keys;
  SafeMoves safe;
  MoveOrder order;
  Pruning pruning;
  DeadEnds dead_ends;
};

}  // namespace marquell::solving
