#include "solver/detail/pruning.h"

namespace marquell::solving {

Pruning::Pruning(const RuleTables& tables) : tables_(tables), rules_(tables.Rules()) {
  const Rulebook& r = rules_;
  // Runs built one way only, so that no card of a run lifted off a card could
  // take that card.
  const BuildDirection way = RuleOfBuildCode(r.tableau_order).direction;
  const bool one_way = (way == BuildDirection::kDown || way == BuildDirection::kUp) &&
                       RuleOfBuildCode(r.group_order).direction == way && !r.tableau_wrap;
  runs_lift_whole_ = one_way && r.group_moves && !r.limits_groups &&
                     !(r.free_cells && r.piles[kReserve] > 0) && !r.collects_runs &&
                     r.auto_fill == kAutoFillNone && r.stock_press != kStockDealRow &&
                     r.redeal_kind == kRedealWaste;
  splits_must_pay_ = runs_lift_whole_;
}

bool Pruning::SplitsRun(const Position& pos, const PlayMove& m) const {
  if (!rules_.group_moves) return false;
  if (m.kind != PlayKind::kDrop || PileOfIndex(m.from).cell != kTableau) return false;
  const Cell to = PileOfIndex(m.to).cell;
  if (to != kTableau && to != kReserve) return false;
  const int under = pos.Size(m.from) - m.count - 1;
  if (under < 0) return false;
  const PlacedCard below = pos.At(m.from, under);
  if (below.face_down) return false;
  const int base = pos.At(m.from, under + 1).card;
  if (!tables_.RunsOn(below.card)[static_cast<std::size_t>(base)]) return false;
  return !tables_.Wanted(pos)[static_cast<std::size_t>(below.card)];
}

bool Pruning::SplitPays(const Position& pos, const PlayMove& m) const {
  if (!splits_must_pay_) return true;
  const int under = pos.Size(m.from) - m.count - 1;
  if (rules_.autoplay && !pos.Empty(m.to)) {
    // The run covers the card it goes onto, which autoplay could send home
    // while the split is put off; it cannot while a card that must go home
    // before it lies beneath it, or beneath the split (which stays put until
    // the split is made).
    const std::bitset<kMaxCards>& before =
        tables_.HomeBefore(static_cast<std::size_t>(pos.Top(m.to).card));
    const auto beneath = [&](int pile, int end) {
      for (int i = 0; i < end; ++i) {
        if (before[static_cast<std::size_t>(pos.CardAt(pile, i))]) return true;
      }
      return false;
    };
    if (!beneath(m.to, pos.Size(m.to) - 1) && !beneath(m.from, under)) return true;
  }
  const int uncovered = pos.CardAt(m.from, under);
  const int lifted = pos.CardAt(m.from, under + 1);
  std::bitset<kMaxCards> takes = tables_.BuildsOn(static_cast<std::size_t>(uncovered));
  takes.reset(static_cast<std::size_t>(lifted));
  if (takes.none()) return false;
  // The cards that could go onto it: the stock, waste and reserves whole,
  // foundation tops, and the tableau's liftable runs but the split pile's.
  const auto any = [&](int pile, int from) {
    for (int i = from; i < pos.Size(pile); ++i) {
      const PlacedCard c = pos.At(pile, i);
      // A run lifted off a tableau pile starts at a face-up card.
      if (takes[static_cast<std::size_t>(c.card)] && !(c.face_down && pile < kMaxTableau)) {
        return true;
      }
    }
    return false;
  };
  if (any(kStockPile, 0) || any(kWastePile, 0)) return true;
  for (int res = 0; res < rules_.piles[kReserve]; ++res) {
    if (any(kFirstReservePile + res, 0)) return true;
  }
  for (int f = 0; f < rules_.piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    if (!pos.Empty(pile) && any(pile, pos.Size(pile) - 1)) return true;
  }
  for (int t = 0; t < rules_.piles[kTableau]; ++t) {
    if (t != m.from && any(t, tables_.RunBottom(pos, t, pos.Size(t) - 1))) return true;
  }
  return false;
}

bool Pruning::MovesSideways(const Position& pos, const PlayMove& m) const {
  if (!rules_.group_moves || m.kind != PlayKind::kDrop) return false;
  if (PileOfIndex(m.from).cell != kTableau || PileOfIndex(m.to).cell != kTableau) return false;
  // A run moved onto an empty pile is left to the search: leaving it out
  // too lost more wins than it saved positions.
  if (pos.Empty(m.to)) return false;
  const int under = pos.Size(m.from) - m.count - 1;
  if (under < 0 || pos.FaceDownAt(m.from, under)) return false;
  const std::size_t left = static_cast<std::size_t>(pos.CardAt(m.from, under));
  const int base = pos.CardAt(m.from, under + 1);
  // Built on it, not in its run (that would be a split), and no better off
  // where it goes.
  if (!tables_.BuildsOn(left)[static_cast<std::size_t>(base)] ||
      tables_.RunsOn(left)[static_cast<std::size_t>(base)] ||
      rules_.FitsGroup(pos.Top(m.to).card, base)) {
    return false;
  }
  std::bitset<kMaxCards> takes = tables_.BuildsOn(left);
  takes.reset(static_cast<std::size_t>(base));
  // The run the card left lies in, any part of which could be lifted.
  const int low = tables_.RunBottom(pos, m.from, under);
  for (int t = 0; t < tables_.TableauPiles(); ++t) {
    if (t == m.from) continue;
    if (pos.Empty(t)) return false;  // the card left, with its run, could go there
    // Another card that could come onto it.
    const int size = pos.Size(t);
    for (int i = tables_.RunBottom(pos, t, size - 1); i < size; ++i) {
      if (takes[static_cast<std::size_t>(pos.CardAt(t, i))]) return false;
    }
    // A pile its run could go onto.
    const std::size_t top = static_cast<std::size_t>(pos.Top(t).card);
    for (int i = low; i <= under; ++i) {
      if (tables_.GoesOn(static_cast<std::size_t>(pos.CardAt(m.from, i)))[top]) return false;
    }
  }
  return true;
}

}  // namespace marquell::solving
