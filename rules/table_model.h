// The running table as the rule model sees it, for the pointer handlers.
#pragma once

#include "engine/engine.h"
#include "rules/legal_moves.h"

namespace marquell {

struct TableModel {
  Rulebook book;
  Position pos;
};

inline TableModel ModelOfTable(Engine& e) {
  return {Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0),
          Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount)};
}

inline int PileOf(const OrvCard& card) {
  return PileIndex(PileRef{static_cast<Cell>(card.Cell), card.Pile});
}

}  // namespace marquell
