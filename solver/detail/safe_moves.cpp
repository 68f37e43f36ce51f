#include "solver/detail/safe_moves.h"

namespace marquell::solving {

SafeMoves::SafeMoves(const RuleTables& tables) : tables_(tables) {
  const Rulebook& r = tables.Rules();
  // The game's autoplay moves every card it can; without it a foundation move
  // may still be forced when it is safe. An empty pile that fills itself, or a
  // card that a foundation gives back to the tableau, is left to the search.
  safe_moves_ = !r.autoplay && !r.collects_runs && r.auto_fill == kAutoFillNone;
}

bool SafeMoves::IsSafe(const Position& pos, const PlayMove& m) const {
  if (m.kind != PlayKind::kDrop || m.count != 1) return false;
  if (PileOfIndex(m.to).cell != kFoundation || PileOfIndex(m.from).cell == kFoundation) {
    return false;
  }
  std::bitset<kMaxCards> home;
  for (int f = 0; f < tables_.Rules().piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    for (int i = 0; i < pos.Size(pile); ++i)
      home.set(static_cast<std::size_t>(pos.At(pile, i).card));
  }
  const std::bitset<kMaxCards>& needs = tables_.BuildsOn(pos.Top(m.from).card);
  return (needs & ~home).none();
}

}  // namespace marquell::solving
