#include "solver/detail/dead_ends.h"

namespace marquell::solving {

DeadEnds::DeadEnds(const RuleTables& tables)
    : tables_(tables), rules_(tables.Rules()), tableau_piles_(tables.TableauPiles()) {
  const Rulebook& r = rules_;
  std::size_t fill_empty = 0;
  for (int card = 0; card < r.cards; ++card) fill_empty += tables.FillsEmpty(card);
  // A tableau card leaves its pile only onto another tableau pile or home;
  // where an empty pile takes any card, every card has a way out.
  finds_stuck_ = !r.collects_runs && !r.free_cells &&
                 (r.redeal_kind == kRedealWaste || r.redeals == 0) &&
                 fill_empty < static_cast<std::size_t>(r.cards);
  // Where only completed runs go home, a tableau card leaves its pile onto
  // another pile or home in its run; while no pile can ever be emptied,
  // empty piles take nothing (see Stuck).
  stuck_runs_ = r.collects_runs && !r.free_cells && r.piles[kReserve] == 0 &&
                (r.redeal_kind == kRedealWaste || r.redeals == 0);
  finds_stuck_ = finds_stuck_ || stuck_runs_;
}

bool DeadEnds::HomeInPlace(const Position& pos, int pile, int at) const {
  for (; rules_.faces[pos.CardAt(pile, at)].rank != kKing; --at) {
    if (at == 0 || !rules_.FitsCompletedRun(pos.CardAt(pile, at), pos.CardAt(pile, at - 1))) {
      return false;
    }
  }
  return true;
}

bool DeadEnds::RunCompletes(int card, const std::bitset<kMaxCards>& stuck) const {
  // The cards that could lie next in the run, rank by rank down to the ace.
  // Only the first count entries of next are read.
  std::array<std::uint8_t, kMaxCards> next, after;
  next[0] = static_cast<std::uint8_t>(card);
  int count = 1;
  for (int rank = rules_.faces[card].rank; rank > kAce; --rank) {
    std::bitset<kMaxCards> added;
    int found = 0;
    for (int i = 0; i < count; ++i) {
      for (const std::uint8_t on : tables_.CompletesOn(next[i])) {
        if (stuck[on] || added[on]) continue;
        added.set(on);
        after[found++] = on;
      }
    }
    if (found == 0) return false;
    next.swap(after);
    count = found;
  }
  return true;
}

bool DeadEnds::StuckRuns(const Position& pos) const {
  // Cards that could leave their piles, were no pile ever emptied: by pile,
  // the depth of the highest card that could not (-1 when each could); the
  // cards beneath it stay covered. As cards are found able to leave, more
  // cards lie open to be laid on, so the search goes round until nothing
  // changes. A card found able to leave stays able, so each is tried once,
  // when the cards above it have gone. A card goes home in place only once
  // every card its run still needs has been found able to leave: the first
  // of the cards left over to move would have needed another of them to
  // move before it.
  // Should a pile be cleared, the first pile to be emptied must have sent
  // each of its cards home or onto a card of rank above in another pile,
  // one card to a card: where no pile can, none is ever emptied, and the
  // cards left over never leave (and if none is left over, the deal cannot
  // be won either, as no pile empties).
  // While a row or more remains to be dealt, the cards to come lie open to
  // be laid on and give most cards somewhere to go: the check seldom finds
  // anything for its cost.
  if (pos.Size(kStockPile) >= tableau_piles_) return false;
  std::array<int, kMaxTableau> stays{};
  for (int t = 0; t < tableau_piles_; ++t) {
    if (pos.Empty(t)) return false;
    stays[t] = pos.Size(t) - 1;
  }
  // The tableau cards not yet found able to leave: every card but those of
  // the other piles (few, once the stock is out; the top card of a completed
  // run may be taken back from the foundations).
  std::bitset<kMaxCards> stuck = tables_.AllCards();
  const std::span<const std::uint8_t> piles = tables_.PilesInPlay();
  for (std::size_t i = static_cast<std::size_t>(tableau_piles_); i < piles.size(); ++i) {
    for (const std::uint8_t b : pos.PileBytes(piles[i])) {
      stuck.reset(static_cast<std::size_t>(b & ~Position::kFaceDown));
    }
  }
  // The cards that nothing can be laid on: every tableau card but the tops.
  std::bitset<kMaxCards> covered = stuck;
  for (int t = 0; t < tableau_piles_; ++t) {
    covered.reset(static_cast<std::size_t>(pos.CardAt(t, stays[t])));
  }
  const auto moves = [&](int card) {
    return (tables_.GoesOn(static_cast<std::size_t>(card)) & ~covered).any();
  };
  // Whether the card at depth at of pile t could leave: onto an open card,
  // home in its run, or lifted with a face-up card of its run beneath it
  // that could go onto one.
  const auto leaves = [&](int t, int at) {
    if (moves(pos.CardAt(t, at))) return true;
    if (HomeInPlace(pos, t, at) && RunCompletes(pos.CardAt(t, at), stuck)) return true;
    for (int below = tables_.RunBottom(pos, t, at); below < at; ++below) {
      if (moves(pos.CardAt(t, below))) return true;
    }
    return false;
  };
  // Cards that could go home: those of runs that could complete on a king
  // that may leave its pile or lies outside the tableau.
  const auto home_ways = [&] {
    std::bitset<kMaxCards> ways;
    std::array<std::uint8_t, kMaxCards> found;
    int count = 0;
    for (const std::uint8_t king : tables_.Kings()) {
      if (stuck[king]) continue;
      ways.set(king);
      found[count++] = king;
    }
    for (int i = 0; i < count; ++i) {
      for (const std::uint8_t on : tables_.CompletesOn(found[i])) {
        if (stuck[on] || ways[on]) continue;
        ways.set(on);
        found[count++] = on;
      }
    }
    return ways;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (int t = 0; t < tableau_piles_; ++t) {
      if (stays[t] < 0) continue;
      // Each card found able to leave uncovers the one beneath it.
      while (stays[t] >= 0 && leaves(t, stays[t])) {
        changed = true;
        stuck.reset(static_cast<std::size_t>(pos.CardAt(t, stays[t])));
        if (--stays[t] >= 0) covered.reset(static_cast<std::size_t>(pos.CardAt(t, stays[t])));
      }
      // Just cleared, with fewer open cards and ways home than at the end: a
      // pile that could be emptied now still could then, and the check ends
      // at once; one that could not yet is tried again at the end.
      if (stays[t] < 0 && CouldEmpty(pos, t, ~covered, home_ways())) return false;
    }
  }
  const std::bitset<kMaxCards> ways = home_ways();
  for (int t = 0; t < tableau_piles_; ++t) {
    if (stays[t] < 0 && CouldEmpty(pos, t, ~covered, ways)) return false;
  }
  return true;
}

bool DeadEnds::CouldEmpty(const Position& pos, int pile, const std::bitset<kMaxCards>& open,
                          const std::bitset<kMaxCards>& home_ways) const {
  // The pile's cards that must lie on others once it is empty, and for each
  // the card it lies on, matched one to one by augmenting paths.
  std::array<std::uint8_t, kMaxCards> needy{};
  int count = 0;
  for (const std::uint8_t b : pos.PileBytes(pile)) {
    const int card = b & ~Position::kFaceDown;
    if (!home_ways[static_cast<std::size_t>(card)])
      needy[count++] = static_cast<std::uint8_t>(card);
  }
  std::array<int, kMaxCards> lies_on{};  // per holder: the index of the card on it, or -1
  lies_on.fill(-1);
  std::bitset<kMaxCards> seen;
  const auto place = [&](auto& self, int i) -> bool {
    const std::bitset<kMaxCards> holders = tables_.GoesOn(needy[i]) & open & ~seen;
    for (int h = 0; h < rules_.cards; ++h) {
      if (!holders[static_cast<std::size_t>(h)]) continue;
      seen.set(static_cast<std::size_t>(h));
      if (lies_on[h] < 0 || self(self, lies_on[h])) {
        lies_on[h] = i;
        return true;
      }
    }
    return false;
  };
  for (int i = 0; i < count; ++i) {
    seen.reset();
    if (!place(place, i)) return false;
  }
  return true;
}

bool DeadEnds::Stuck(const Position& pos) const {
  if (stuck_runs_) return StuckRuns(pos);
  // The cards home for good.
  std::bitset<kMaxCards> home;
  for (int f = 0; tables_.HomeStays() && f < rules_.piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    for (int i = 0; i < pos.Size(pile); ++i) {
      home.set(static_cast<std::size_t>(pos.CardAt(pile, i)));
    }
  }
  // Starting from every tableau card, takes out each card that has a way to
  // leave its pile while the others stay, until none has: those left could
  // each leave only after another of them.
  std::bitset<kMaxCards> stay;
  for (int t = 0; t < tableau_piles_; ++t) {
    for (int i = 0; i < pos.Size(t); ++i) stay.set(static_cast<std::size_t>(pos.CardAt(t, i)));
  }
  for (bool changed = true; changed && stay.any();) {
    changed = false;
    // The cards beneath one that stays: they stay covered.
    std::bitset<kMaxCards> covered;
    for (int t = 0; t < tableau_piles_; ++t) {
      int top = pos.Size(t) - 1;
      while (top >= 0 && !stay[static_cast<std::size_t>(pos.CardAt(t, top))]) --top;
      for (int i = 0; i < top; ++i) covered.set(static_cast<std::size_t>(pos.CardAt(t, i)));
    }
    const std::bitset<kMaxCards> gone = home | covered;
    for (int t = 0; t < tableau_piles_; ++t) {
      // A card leaves alone or lifted with cards beneath it, the bottom one
      // face up and each lying on the one below as a run does: run_moves
      // says whether a face-up card of its run beneath it can go anywhere.
      bool run_moves = false;
      for (int i = 0; i < pos.Size(t); ++i) {
        const int card = pos.CardAt(t, i);
        const std::size_t c = static_cast<std::size_t>(card);
        if (i == 0 || !rules_.group_moves || !rules_.FitsGroup(pos.CardAt(t, i - 1), card)) {
          run_moves = false;
        }
        const bool moves = tables_.FillsEmpty(c) || (tables_.GoesOn(c) & ~gone).any();
        // It goes home only once the cards that go before it have, and
        // none of those is covered.
        if (stay[c] && (moves || run_moves || (tables_.HomeBefore(c) & covered).none())) {
          stay.reset(c);
          changed = true;
        }
        if (!pos.FaceDownAt(t, i) && moves) run_moves = true;
      }
    }
  }
  return stay.any();
}

}  // namespace marquell::solving
