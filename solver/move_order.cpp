#include "solver/move_order.h"

namespace marquell {

SearchRules::SearchRules(const Rulebook& r) : rules_(r) {
  free_cells_alike_ = r.free_cells && r.auto_fill != kAutoFillFromReserve;
  tableau_alike_ =
      r.empty_num == kEmptyTakesAny && !r.only_from_stock_or_waste && r.auto_fill == kAutoFillNone;
  // The game's autoplay moves every card it can; without it a foundation move
  // may still be forced when it is safe. An empty pile that fills itself, or a
  // card that a foundation gives back to the tableau, is left to the search.
  safe_moves_ = !r.autoplay && !r.collects_runs && r.auto_fill == kAutoFillNone;
  for (int lower = 0; lower < r.cards; ++lower) {
    for (int upper = 0; upper < r.cards; ++upper) {
      if (upper != lower && r.Fits(lower, upper, r.tableau_order, r.tableau_wrap)) {
        builds_on_[lower].set(upper);
      }
    }
  }
}

bool SearchRules::TableauAlike(const Position& pos) const {
  if (!tableau_alike_) return false;
  // A row dealt from the stock, or a redeal of the tableau, goes pile by pile.
  if (rules_.stock_press == kStockDealRow && !pos.Empty(kStockPile)) return false;
  if (rules_.marker_redeals && rules_.redeal_kind == kRedealTableau &&
      (rules_.redeals == kUnlimitedRedeals || pos.RedealsUsed() < rules_.redeals)) {
    return false;
  }
  return true;
}

std::uint64_t SearchRules::Key(const Position& pos) const {
  return pos.CanonicalHash(free_cells_alike_, TableauAlike(pos));
}

bool SearchRules::IsSafe(const Position& pos, const PlayMove& m) const {
  if (m.kind != PlayKind::kDrop || m.count != 1) return false;
  if (PileOfIndex(m.to).cell != kFoundation || PileOfIndex(m.from).cell == kFoundation) {
    return false;
  }
  std::bitset<kMaxCards> home;
  for (int f = 0; f < rules_.piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    for (int i = 0; i < pos.Size(pile); ++i)
      home.set(static_cast<std::size_t>(pos.At(pile, i).card));
  }
  const std::bitset<kMaxCards>& needs = builds_on_[pos.Top(m.from).card];
  return (needs & ~home).none();
}

int SearchRules::Priority(const Position& pos, const PlayMove& m) const {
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

}  // namespace marquell
