#include "solver/move_order.h"

#include <algorithm>

namespace marquell {
namespace {

// A set of cards as a bitset, kept to the cards of the game.
std::bitset<kMaxCards> Bits(const CardSet& set, const std::bitset<kMaxCards>& cards) {
  std::bitset<kMaxCards> bits(set.bits[1]);
  bits <<= 64;
  bits |= std::bitset<kMaxCards>(set.bits[0]);
  return bits & cards;
}

}  // namespace

SearchRules::SearchRules(const Rulebook& r) : rules_(r) {
  for (int card = 0; card < r.cards; ++card) {
    all_cards_.set(static_cast<std::size_t>(card));
    if (r.faces[card].rank == kKing) kings_.push_back(static_cast<std::uint8_t>(card));
  }
  for (std::size_t b = 0; b < small_keys_.size(); ++b) {
    const std::uint8_t card = static_cast<std::uint8_t>(b - 1);
    small_keys_[b] = HashMix(HashBytes({&card, b == 0 ? 0u : 1u}, b == 0 ? 1 : 2));
    small_checks_[b] = HashMix(HashBytes({&card, b == 0 ? 0u : 1u}, (b == 0 ? 1 : 2) ^ kCheckSeed));
  }
  free_cells_alike_ = r.free_cells && r.auto_fill != kAutoFillFromReserve;
  // Foundations under one rule take the same cards, so which one holds a
  // suit does not count; completed runs go to the foundation of their deck.
  foundations_alike_ = !r.collects_runs;
  for (int f = 1; f < r.piles[kFoundation]; ++f) {
    foundations_alike_ = foundations_alike_ && r.foundation_order[f] == r.foundation_order[0];
  }
  // Nothing in the rules tells one tableau pile from another but the order
  // in which piles are filled or dealt to.
  tableau_alike_ = r.auto_fill == kAutoFillNone;
  // The game's autoplay moves every card it can; without it a foundation move
  // may still be forced when it is safe. An empty pile that fills itself, or a
  // card that a foundation gives back to the tableau, is left to the search.
  safe_moves_ = !r.autoplay && !r.collects_runs && r.auto_fill == kAutoFillNone;
  stock_cycles_ = r.stock_press == kStockTurnOne && r.marker_redeals &&
                  r.redeal_kind == kRedealWaste && r.redeals == kUnlimitedRedeals &&
                  r.auto_fill == kAutoFillNone && !r.collects_runs;
  // Runs built one way only, so that no card of a run lifted off a card could
  // take that card.
  const BuildDirection way = RuleOfBuildCode(r.tableau_order).direction;
  const bool one_way = (way == BuildDirection::kDown || way == BuildDirection::kUp) &&
                       RuleOfBuildCode(r.group_order).direction == way && !r.tableau_wrap;
  runs_lift_whole_ = one_way && r.group_moves && !r.limits_groups &&
                     !(r.free_cells && r.piles[kReserve] > 0) && !r.collects_runs &&
                     (r.auto_fill == kAutoFillNone || r.auto_fill == kAutoFillInert) &&
                     r.stock_press != kStockDealRow && r.redeal_kind == kRedealWaste;
  splits_must_pay_ = runs_lift_whole_;
  for (int t = 0; t < r.piles[kTableau]; ++t)
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(t);
  tableau_piles_ = piles_in_play_;
  for (int res = 0; res < r.piles[kReserve]; ++res) {
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(kFirstReservePile + res);
  }
  reserve_piles_ = piles_in_play_ - tableau_piles_;
  piles_[piles_in_play_++] = kStockPile;
  piles_[piles_in_play_++] = kWastePile;
  // Completed runs may lie on every foundation, whatever the variant's count.
  const int foundations = r.collects_runs ? kMaxFoundation : r.piles[kFoundation];
  for (int f = 0; f < foundations; ++f) {
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(kFirstFoundationPile + f);
  }
  const i32 run_order = r.group_moves ? r.group_order : r.tableau_order;
  // Where the tableau takes any card on any, a card is in order when it goes
  // home no later than the card it lies on.
  const BuildDirection home = RuleOfBuildCode(r.foundation_order[0]).direction;
  const bool home_order = RuleOfBuildCode(run_order).direction == BuildDirection::kAnyRank &&
                          (home == BuildDirection::kUp || home == BuildDirection::kDown);
  const FitTable& runs = r.group_moves ? r.GroupTable() : r.TableauTable();
  for (int lower = 0; lower < r.cards; ++lower) {
    builds_on_[lower] = Bits(r.TableauTable().Row(lower), all_cards_);
    builds_on_[lower].reset(static_cast<std::size_t>(lower));
    if (!home_order) {
      runs_on_[lower] = Bits(runs.Row(lower), all_cards_);
      runs_on_[lower].reset(static_cast<std::size_t>(lower));
      continue;
    }
    for (int upper = 0; upper < r.cards; ++upper) {
      const int lo = r.faces[lower].rank, up = r.faces[upper].rank;
      runs_on_[lower][upper] =
          upper != lower && (home == BuildDirection::kUp ? up <= lo : up >= lo);
    }
  }
  for (int f = 0; f < r.piles[kFoundation]; ++f) {
    for (int card = 0; card < r.cards; ++card) {
      home_next_[f][kMaxCards][card] = r.faces[card].rank == r.goal_base;
    }
    for (int top = 0; top < r.cards; ++top) {
      home_next_[f][top] = Bits(r.FoundationTable(f).Row(top), all_cards_);
      home_next_[f][top].reset(static_cast<std::size_t>(top));
    }
  }
  home_stays_ = r.autoplay && !r.collects_runs &&
                (r.auto_fill == kAutoFillNone || r.auto_fill == kAutoFillInert);
  for (int card = 0; card < r.cards; ++card) {
    for (int lower = 0; lower < r.cards; ++lower) {
      goes_on_[card][lower] = lower != card && r.FitsTableau(lower, card);
      if (lower != card && r.FitsCompletedRun(lower, card)) {
        completes_on_[lower].push_back(static_cast<std::uint8_t>(card));
      }
    }
    fills_empty_[card] = !r.only_from_stock_or_waste && r.empty_num != kEmptyTakesNothing &&
                         (r.empty_num == kEmptyTakesAny || r.faces[card].rank == r.empty_num);
  }
  // A tableau card leaves its pile only onto another tableau pile or home;
  // where an empty pile takes any card, every card has a way out.
  finds_stuck_ = !r.collects_runs && !r.free_cells &&
                 (r.redeal_kind == kRedealWaste || r.redeals == 0) &&
                 fills_empty_.count() < static_cast<std::size_t>(r.cards);
  // Where only completed runs go home, a tableau card leaves its pile onto
  // another pile or home in its run; while no pile can ever be emptied,
  // empty piles take nothing (see Stuck).
  stuck_runs_ = r.collects_runs && !r.free_cells && r.piles[kReserve] == 0 &&
                (r.redeal_kind == kRedealWaste || r.redeals == 0);
  finds_stuck_ = finds_stuck_ || stuck_runs_;
  if (finds_stuck_ || (splits_must_pay_ && r.autoplay)) FillHomeBefore();
}

void SearchRules::FillHomeBefore() {
  // A card goes home onto one of the cards a foundation takes it on, which
  // went home before it, and so did every card that went home before each of
  // those. Starting from nothing, each round adds what every way home has in
  // common; no round adds a card that some way home does without.
  const Rulebook& r = rules_;
  std::array<std::bitset<kMaxCards>, kMaxCards> onto{};  // per card: what it goes home on
  for (int card = 0; card < r.cards; ++card) {
    if (r.faces[card].rank == r.goal_base) continue;  // starts a foundation
    for (int f = 0; f < r.piles[kFoundation]; ++f) {
      for (int lower = 0; lower < r.cards; ++lower) {
        if (home_next_[f][lower][card]) onto[card].set(static_cast<std::size_t>(lower));
      }
    }
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (int card = 0; card < r.cards; ++card) {
      if (onto[card].none()) continue;
      std::bitset<kMaxCards> before;
      before.set();
      for (int lower = 0; lower < r.cards; ++lower) {
        if (!onto[card][lower]) continue;
        std::bitset<kMaxCards> way = home_before_[lower];
        before &= way.set(static_cast<std::size_t>(lower));
      }
      if (before == home_before_[card]) continue;
      home_before_[card] = before;
      grew = true;
    }
  }
}

bool SearchRules::HomeInPlace(const Position& pos, int pile, int at) const {
  for (; rules_.faces[pos.CardAt(pile, at)].rank != kKing; --at) {
    if (at == 0 || !rules_.FitsCompletedRun(pos.CardAt(pile, at), pos.CardAt(pile, at - 1))) {
      return false;
    }
  }
  return true;
}

bool SearchRules::RunCompletes(int card, const std::bitset<kMaxCards>& stuck) const {
  // The cards that could lie next in the run, rank by rank down to the ace.
  // Only the first count entries of next are read.
  std::array<std::uint8_t, kMaxCards> next, after;
  next[0] = static_cast<std::uint8_t>(card);
  int count = 1;
  for (int rank = rules_.faces[card].rank; rank > kAce; --rank) {
    std::bitset<kMaxCards> added;
    int found = 0;
    for (int i = 0; i < count; ++i) {
      for (const std::uint8_t on : completes_on_[next[i]]) {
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

bool SearchRules::StuckRuns(const Position& pos) const {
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
  std::bitset<kMaxCards> stuck = all_cards_;
  for (int i = tableau_piles_; i < piles_in_play_; ++i) {
    for (const std::uint8_t b : pos.PileBytes(piles_[i])) {
      stuck.reset(static_cast<std::size_t>(b & ~Position::kFaceDown));
    }
  }
  // The cards that nothing can be laid on: every tableau card but the tops.
  std::bitset<kMaxCards> covered = stuck;
  for (int t = 0; t < tableau_piles_; ++t) {
    covered.reset(static_cast<std::size_t>(pos.CardAt(t, stays[t])));
  }
  const auto moves = [&](int card) {
    return (goes_on_[static_cast<std::size_t>(card)] & ~covered).any();
  };
  // Whether the card at depth at of pile t could leave: onto an open card,
  // home in its run, or lifted with a face-up card of its run beneath it
  // that could go onto one.
  const auto leaves = [&](int t, int at) {
    if (moves(pos.CardAt(t, at))) return true;
    if (HomeInPlace(pos, t, at) && RunCompletes(pos.CardAt(t, at), stuck)) return true;
    for (int below = RunBottom(pos, t, at); below < at; ++below) {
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
    for (const std::uint8_t king : kings_) {
      if (stuck[king]) continue;
      ways.set(king);
      found[count++] = king;
    }
    for (int i = 0; i < count; ++i) {
      for (const std::uint8_t on : completes_on_[found[i]]) {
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

bool SearchRules::CouldEmpty(const Position& pos, int pile, const std::bitset<kMaxCards>& open,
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
    const std::bitset<kMaxCards> holders = goes_on_[needy[i]] & open & ~seen;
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

bool SearchRules::Stuck(const Position& pos) const {
  if (stuck_runs_) return StuckRuns(pos);
  // The cards home for good.
  std::bitset<kMaxCards> home;
  for (int f = 0; home_stays_ && f < rules_.piles[kFoundation]; ++f) {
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
        const bool moves = fills_empty_[c] || (goes_on_[c] & ~gone).any();
        // It goes home only once the cards that go before it have, and
        // none of those is covered.
        if (stay[c] && (moves || run_moves || (home_before_[c] & covered).none())) {
          stay.reset(c);
          changed = true;
        }
        if (!pos.FaceDownAt(t, i) && moves) run_moves = true;
      }
    }
  }
  return stay.any();
}

std::bitset<kMaxCards> SearchRules::Wanted(const Position& pos) const {
  std::bitset<kMaxCards> wanted;
  if (rules_.collects_runs) return wanted;
  for (int f = 0; f < rules_.piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    const int size = pos.Size(pile);
    if (size < kRanks) wanted |= home_next_[f][size == 0 ? kMaxCards : pos.Top(pile).card];
  }
  return wanted;
}

bool SearchRules::SplitsRun(const Position& pos, const PlayMove& m) const {
  if (!rules_.group_moves) return false;
  if (m.kind != PlayKind::kDrop || PileOfIndex(m.from).cell != kTableau) return false;
  const Cell to = PileOfIndex(m.to).cell;
  if (to != kTableau && to != kReserve) return false;
  const int under = pos.Size(m.from) - m.count - 1;
  if (under < 0) return false;
  const PlacedCard below = pos.At(m.from, under);
  if (below.face_down) return false;
  const int base = pos.At(m.from, under + 1).card;
  if (!runs_on_[below.card][static_cast<std::size_t>(base)]) return false;
  return !Wanted(pos)[static_cast<std::size_t>(below.card)];
}

bool SearchRules::SplitPays(const Position& pos, const PlayMove& m) const {
  if (!splits_must_pay_) return true;
  const int under = pos.Size(m.from) - m.count - 1;
  if (rules_.autoplay && !pos.Empty(m.to)) {
    // The run covers the card it goes onto, which autoplay could send home
    // while the split is put off; it cannot while a card that must go home
    // before it lies beneath it, or beneath the split (which stays put until
    // the split is made).
    const std::bitset<kMaxCards>& before =
        home_before_[static_cast<std::size_t>(pos.Top(m.to).card)];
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
  std::bitset<kMaxCards> takes = builds_on_[static_cast<std::size_t>(uncovered)];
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
    if (t != m.from && any(t, RunBottom(pos, t, pos.Size(t) - 1))) return true;
  }
  return false;
}

int SearchRules::RunBottom(const Position& pos, int pile, int top) const {
  int at = std::max(top, 0);
  while (at > 0 && !pos.FaceDownAt(pile, at - 1) &&
         rules_.FitsGroup(pos.CardAt(pile, at - 1), pos.CardAt(pile, at))) {
    --at;
  }
  return at;
}

bool SearchRules::MovesSideways(const Position& pos, const PlayMove& m) const {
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
  if (!builds_on_[left][static_cast<std::size_t>(base)] ||
      runs_on_[left][static_cast<std::size_t>(base)] ||
      rules_.FitsGroup(pos.Top(m.to).card, base)) {
    return false;
  }
  std::bitset<kMaxCards> takes = builds_on_[left];
  takes.reset(static_cast<std::size_t>(base));
  // The run the card left lies in, any part of which could be lifted.
  const int low = RunBottom(pos, m.from, under);
  for (int t = 0; t < tableau_piles_; ++t) {
    if (t == m.from) continue;
    if (pos.Empty(t)) return false;  // the card left, with its run, could go there
    // Another card that could come onto it.
    const int size = pos.Size(t);
    for (int i = RunBottom(pos, t, size - 1); i < size; ++i) {
      if (takes[static_cast<std::size_t>(pos.CardAt(t, i))]) return false;
    }
    // A pile its run could go onto.
    const std::size_t top = static_cast<std::size_t>(pos.Top(t).card);
    for (int i = low; i <= under; ++i) {
      if (goes_on_[static_cast<std::size_t>(pos.CardAt(m.from, i))][top]) return false;
    }
  }
  return true;
}

int SearchRules::Score(const Position& pos) const {
  int home = 0, room = 0;
  const std::bitset<kMaxCards> wanted = Wanted(pos);
  for (int f = 0; f < rules_.piles[kFoundation]; ++f) home += pos.Size(kFirstFoundationPile + f);
  for (int res = 0; res < rules_.piles[kReserve]; ++res) {
    room += rules_.free_cells && pos.Empty(kFirstReservePile + res);
  }
  const bool any_wanted = wanted.any();
  int buried = 0, down = 0;
  for (int t = 0; t < tableau_piles_; ++t) {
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
      if (i > 0 && !runs_on_[below][card]) buried += above + 1;
      below = card;
    }
  }
  // A row dealt from the stock lays cards over the piles; counting the cards
  // still to deal keeps a deal from looking worse than it is.
  const int stock = rules_.stock_press == kStockDealRow ? pos.Size(kStockPile) : 0;
  return 20 * home + 4 * room - buried - 3 * down - stock;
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

int SearchRules::AlikeEmpty(const Position& pos, int pile, bool tableau_alike) const {
  return pos.Empty(pile) ? AlikeClass(pile, tableau_alike) : 0;
}

int SearchRules::AlikeClass(int pile, bool tableau_alike) const {
  switch (PileOfIndex(pile).cell) {
    case kTableau:
      return tableau_alike ? 1 : 0;
    case kReserve:
      return free_cells_alike_ ? 2 : 0;
    case kFoundation:
      return foundations_alike_ ? 3 : 0;
    default:
      return 0;
  }
}

// A pile's cards with their faces, bottom to top, and its size, mixed so that
// keys of piles may be added up.
std::uint64_t SearchRules::PileKey(const Position& pos, int pile, std::uint64_t seed) const {
  const std::span<const std::uint8_t> bytes = pos.PileBytes(pile);
  if (bytes.size() <= 1) {
    return (seed == 0 ? small_keys_ : small_checks_)[bytes.empty() ? 0 : bytes[0] + 1];
  }
  return HashMix(HashBytes(bytes, (bytes.size() + 1) ^ seed));
}

bool SearchRules::StockCycles(const Position& pos) const {
  return stock_cycles_ && !StretchOf(pos).Found();
}

SearchRules::Stretch SearchRules::StretchOf(const Position& pos) const {
  Stretch st;
  if (!stock_cycles_ || !rules_.autoplay) return st;
  const std::bitset<kMaxCards> wanted = Wanted(pos);
  const int waste = pos.Size(kWastePile), cards = waste + pos.Size(kStockPile);
  auto wanted_at = [&](int t) { return wanted[static_cast<std::size_t>(WasteTopAt(pos, t))]; };
  bool any = false;
  for (int t = 1; t <= cards && !any; ++t) any = wanted_at(t);
  if (!any) return st;
  st.first = waste;
  while (st.first > 0 && (st.first == 1 || !wanted_at(st.first - 1))) --st.first;
  st.last = waste;
  while (st.last < cards && !wanted_at(st.last + 1)) ++st.last;
  return st;
}

std::uint64_t SearchRules::Key(const Position& pos) const {
  int rank;
  return Key(pos, rank);
}

std::uint64_t SearchRules::Key(const Position& pos, int& rank) const {
  return Key(pos, rank, nullptr);
}

std::uint64_t SearchRules::CheckKey(const Position& pos) const {
  int rank;
  std::uint64_t check;
  Key(pos, rank, &check);
  return check;
}

std::uint64_t SearchRules::Key(const Position& pos, int& rank, std::uint64_t* check) const {
  // Piles treated alike are added up, so that their order does not count;
  // the others are folded in one after another. The check is made the same
  // way in a second lane, its hashes seeded otherwise.
  const bool tableau_set = TableauAlike(pos);
  // A stock that cycles but for a stretch is keyed as a cycle and the stretch.
  const Stretch stretch = StretchOf(pos);
  const bool cycle = stock_cycles_;
  rank = stretch.Found() ? pos.Size(kWastePile) - stretch.first : -1;
  const int lanes = check ? 2 : 1;
  constexpr std::uint64_t kSeeds[2] = {0, kCheckSeed};
  std::uint64_t h[2], tableau[2] = {0, 0}, reserve[2] = {0, 0}, home[2] = {0, 0};
  for (int l = 0; l < lanes; ++l)
    h[l] = (static_cast<std::uint64_t>(pos.RedealsUsed()) + 7) ^ kSeeds[l];
  const int first_foundation = tableau_piles_ + reserve_piles_ + 2;
  for (int i = 0; i < piles_in_play_; ++i) {
    const int pile = piles_[i];
    if (i >= first_foundation && foundations_alike_) {
      for (int l = 0; l < lanes; ++l) home[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (i < tableau_piles_ && tableau_set) {
      for (int l = 0; l < lanes; ++l) tableau[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (i >= tableau_piles_ && i < tableau_piles_ + reserve_piles_ && free_cells_alike_) {
      for (int l = 0; l < lanes; ++l) reserve[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (cycle && (pile == kStockPile || pile == kWastePile)) {
      if (pile == kWastePile) continue;
      // The waste bottom to top, then the stock top to bottom: the order in
      // which the cards turn up, whatever the split.
      std::array<std::uint8_t, kMaxCards> run;
      const int waste = pos.Size(kWastePile), stock = pos.Size(kStockPile);
      for (int k = 0; k < waste; ++k) run[k] = static_cast<std::uint8_t>(pos.CardAt(kWastePile, k));
      for (int k = 0; k < stock; ++k) {
        run[waste + k] = static_cast<std::uint8_t>(pos.CardAt(kStockPile, stock - 1 - k));
      }
      const std::size_t n = static_cast<std::size_t>(waste + stock);
      for (int l = 0; l < lanes; ++l) {
        h[l] = HashBytes({run.data(), n}, h[l] ^ (n + 0xC7C1E5ull));
        if (stretch.Found()) {
          h[l] = HashMix(h[l] ^ (static_cast<std::uint64_t>(stretch.first) << 32));
        }
      }
    } else {
      const std::span<const std::uint8_t> bytes = pos.PileBytes(pile);
      for (int l = 0; l < lanes; ++l) {
        h[l] = HashBytes(bytes, h[l] ^ (bytes.size() + 1 + (static_cast<std::uint64_t>(i) << 8)));
      }
    }
  }
  std::uint64_t key[2];
  for (int l = 0; l < lanes; ++l) {
    key[l] = HashMix(h[l] ^ HashMix(tableau[l] + 1 + kSeeds[l]) ^
                     std::rotl(HashMix(reserve[l] + 2 + kSeeds[l]), 21) ^
                     std::rotl(HashMix(home[l] + 3 + kSeeds[l]), 42));
  }
  if (check) *check = key[1];
  return key[0];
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
