// Rules::Perform: a typed move made with the same steps that a drag, a press
// on the stock or a click on the marker ends in, once its target is known.
#include "rules/play_move.h"

#include <algorithm>

#include "rules/rules.h"
#include "rules/table_model.h"

namespace marquell {

bool IsListed(const Rulebook& rules, const Position& pos, PlayMove move) {
  MoveList moves;
  LegalMoves(rules, pos, moves);
  return std::any_of(moves.begin(), moves.end(), [&](const PlayMove& m) {
    return m.kind == move.kind && (m.kind != PlayKind::kDrop || m == move);
  });
}

bool Rules::Perform(const PlayMove& move) {
  if (!t_.data.game_running) return false;
  const TableModel m = ModelOfTable(t_, book_);
  if (!IsListed(m.book, m.pos, move)) return false;
  CardStore& a = t_.store;
  const int before = t_.log.AppliedMoves();
  switch (move.kind) {
    case PlayKind::kDrop: {
      const PileRef from = PileOfIndex(move.from), to = PileOfIndex(move.to);
      const int pos = a.GetTop(from.cell, from.pile) + 1 - move.count;
      const int pic = a.CardAt(from.cell, from.pile, pos);
      ExtraCards = 0;
      PickUp(pic, from.cell, from.pile, pos);
      t_.sounds.PlaySound("CardDown");
      if (!dragging) return false;
      dragging = false;
      PlaceDrop(pic, to.cell, to.pile);
      t_.sounds.PlaySound("CardUp");
      break;
    }
    case PlayKind::kStockPress: {
      const int top = a.GetTop(kStock, 0);
      ExtraCards = 0;
      PickUp(a.CardAt(kStock, 0, top), kStock, 0, top);
      t_.sounds.PlaySound("CardDown");
      break;
    }
    case PlayKind::kRedeal:
      ClickStockMarker();
      break;
  }
  return t_.log.AppliedMoves() != before;
}

}  // namespace marquell
