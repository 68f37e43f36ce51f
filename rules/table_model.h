// The running table as the rule model sees it, for the pointer handlers.
#pragma once

#include "model/legal_moves.h"
#include "rules/play_table.h"

namespace marquell {

struct TableModel {
  const Rulebook& book;
  Position pos;
};

// The rules of the table brought up to date in book, and the position.
inline TableModel ModelOfTable(const PlayTable& t, Rulebook& book) {
  book.Update(t.games, t.views, t.data.Autoplay() != 0);
  return {book, Position::FromTable(t.games, t.store, t.views, t.redeals_used)};
}

inline int PileOf(const CardView& card) {
  return PileIndex(PileRef{static_cast<Cell>(card.Cell), card.Pile});
}

}  // namespace marquell
