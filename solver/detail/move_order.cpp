#include "solver/detail/move_order.h"

namespace marquell::solving {

int MoveOrder::Priority(const Position& pos, const PlayMove& m) const {
  switch (m.kind) {
    case PlayKind::kStockPress:
      return 30;
    case PlayKind::kRedeal:
      return 5;
    case PlayKind::kDrop:
      break;
  }
  const Cell from = PileOfIndex(m.from).cell, to = PileOfIndex(m.to).cell;
  if (to == kFoundation) return 100;
  if (from == kFoundation) return 0;
  const int left = pos.Size(m.from) - m.count;
  const bool fills_empty = pos.Empty(m.to);
  if (from == kTableau) {
    if (left > 0 && pos.At(m.from, left - 1).face_down) return 90;
    if (to == kTableau && !fills_empty) return left == 0 ? 70 : 50 + m.count;
  } else if (to == kTableau && !fills_empty) {
    return 60;  // a card from the stock, waste or a reserve into play
  }
  if (to == kReserve) return 10;
  return fills_empty ? 20 : 40;
}

int MoveOrder::Score(const Position& pos) const {
  const Rulebook& rules = tables_.Rules();
  int home = 0, room = 0;
  const std::bitset<kMaxCards> wanted = tables_.Wanted(pos);
  for (int f = 0; f < rules.piles[kFoundation]; ++f) home += pos.Size(kFirstFoundationPile + f);
  for (int res = 0; res < rules.piles[kReserve]; ++res) {
    room += rules.free_cells && pos.Empty(kFirstReservePile + res);
  }
  const bool any_wanted = wanted.any();
  int buried = 0, down = 0;
  for (int t = 0; t < tables_.TableauPiles(); ++t) {
    const std::span<const std::uint8_t> pile = pos.PileBytes(t);
    const int size = static_cast<int>(pile.size());
    if (size == 0) {
      room += 2;
      continue;
    }
    std::size_t below = 0;
    for (int i = 0; i < size; ++i) {
      const auto card = static_cast<std::size_t>(pile[i] & ~Position::kFaceDown);
      const int above = size - 1 - i;
      if (pile[i] & Position::kFaceDown) {
        down += 1;
      } else if (any_wanted && wanted[card]) {
        buried += 4 * above;
      }
      // A card out of sequence holds down every card above it.
      if (i > 0 && !tables_.RunsOn(below)[card]) buried += above + 1;
      below = card;
    }
  }
  // A row dealt from the stock lays cards over the piles; counting the cards
  // still to deal keeps a deal from looking worse than it is.
  const int stock = rules.stock_press == kStockDealRow ? pos.Size(kStockPile) : 0;
  return 20 * home + 4 * room - buried - 3 * down - stock;
}

}  // namespace marquell::solving
