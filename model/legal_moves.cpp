#include "model/legal_moves.h"

#include <bit>

namespace marquell {
namespace {

int EmptyPiles(const Rulebook& r, const Position& pos, Cell cell) {
  int n = 0;
  for (int p = 0; p < r.piles[cell]; ++p) n += pos.Size(PileRef{cell, static_cast<i16>(p)}) == 0;
  return n;
}

// The cards foundation f takes now.
CardSet CardsTakenBy(const Rulebook& r, const Position& p, int f) {
  const int goal = kFirstFoundationPile + f;
  const int top = p.Size(goal) - 1;
  if (top < 0) return r.base_cards;
  if (r.collects_runs || top < kKing) return r.FoundationTable(f).Row(p.CardAt(goal, top));
  return {};
}

using Pace = TableStep::Pace;
using What = TableStep::What;

// Plays moves and their automatic consequences on one position, in the order
// the table does.
class Player {
 public:
  Player(const Rulebook& r, Position& p, std::vector<Position>* steps = nullptr,
         std::vector<TableStep>* table = nullptr)
      : r_(r), p_(p), steps_(steps), table_(table) {}

  // Moves the top count cards of from onto to, face down for a kMoveTurnDown;
  // a face-down card uncovered on the tableau turns up; autoplay follows
  // unless told otherwise.
  void Move(int from, int count, int to, bool autoplay, MoveKind kind = kMovePlain,
            Pace pace = Pace::kCard) {
    const PileRef dest = PileOfIndex(to);
    if (dest.cell == kFoundation && !r_.collects_runs && p_.Size(to) == kRanks) return;
    const int under = p_.Size(from) - count - 1;
    if (table_ != nullptr) {
      table_->push_back({.what = What::kCards,
                         .from = static_cast<std::uint8_t>(from),
                         .count = static_cast<std::uint8_t>(count),
                         .to = static_cast<std::uint8_t>(to),
                         .card = static_cast<i16>(p_.CardAt(from, under + 1)),
                         .kind = kind,
                         .pace = pace});
    }
    if (PileOfIndex(from).cell == kTableau && under >= 0 && p_.At(from, under).face_down) {
      p_.SetFace(from, under, false);
    }
    p_.MoveRun(from, to, count, kind == kMoveTurnDown);
    if (steps_ != nullptr) steps_->push_back(p_);
    if (autoplay) DoAutoplay();
  }

  void DoAutoplay() {
    if (r_.collects_runs) CompletedRuns();
    // A card that goes home settles the position before its move returns.
    if (r_.autoplay && CardsToFoundations()) return;
    AutoFill();
  }

  // A drop from a settled position: where it leaves the foundations alone,
  // autoplay's first look at them checks only the piles whose top changed.
  void DropFromSettled(int from, int count, int to) {
    if (!r_.collects_runs && PileOfIndex(to).cell != kFoundation &&
        PileOfIndex(from).cell != kFoundation) {
      changed_[0] = from;
      changed_[1] = to;
      only_changed_ = true;
    }
    Move(from, count, to, true);
    only_changed_ = false;
  }

  void StockPress() {
    switch (r_.stock_press) {
      case kStockDealRow:
        // The row undoes as one; its automatic moves each on their own.
        Mark(What::kGroupStart);
        for (int t = 0; t < r_.piles[kTableau]; ++t) {
          if (p_.Empty(kStockPile)) break;
          Move(kStockPile, 1, t, false, kMoveFromFaceDown, Pace::kRowDeal);
        }
        Mark(What::kGroupEnd);
        DoAutoplay();
        return;
      case kStockTurnThree:
        for (int k = 0; k < 3 && !p_.Empty(kStockPile); ++k)
          Move(kStockPile, 1, kWastePile, true, kMoveFromFaceDown);
        return;
      default:
        if (!p_.Empty(kStockPile)) Move(kStockPile, 1, kWastePile, true, kMoveFromFaceDown);
        return;
    }
  }

  void Redeal() {
    // A redeal undoes as one.
    if (r_.redeal_kind == kRedealWaste) {
      p_.CountRedeal();
      Mark(What::kRedealCounted);
      Mark(What::kGroupStart);
      // Cards turned down onto the stock start no autoplay.
      while (!p_.Empty(kWastePile)) {
        Move(kWastePile, 1, kStockPile, false, kMoveTurnDown, Pace::kWasteRedeal);
      }
      Mark(What::kGroupEnd);
      Mark(What::kRedealDone);
    } else if (r_.redeal_kind == kRedealTableau) {
      p_.CountRedeal();
      Mark(What::kRedealCounted);
      Mark(What::kGroupStart);
      for (int t = 0; t < r_.piles[kTableau]; ++t) {
        while (!p_.Empty(t)) Move(t, 1, kStockPile, false, kMoveTurnDown);
      }
      while (!p_.Empty(kStockPile)) {
        for (int t = 0; t < r_.piles[kTableau] && !p_.Empty(kStockPile); ++t) {
          Move(kStockPile, 1, t, false, kMoveFromFaceDown);
        }
      }
      Mark(What::kGroupEnd);
      Mark(What::kRedealDone);
      DoAutoplay();
    }
  }

  // The player's move and what follows it.
  void Play(PlayMove move) {
    switch (move.kind) {
      case PlayKind::kDrop:
        Move(move.from, move.count, move.to, true);
        return;
      case PlayKind::kStockPress:
        StockPress();
        return;
      case PlayKind::kRedeal:
        Redeal();
        return;
    }
  }

  // The top card of pile home as autoplay sends it, whether or not autoplay
  // is on; true when a foundation took it.
  bool SendHome(int pile) { return !p_.Empty(pile) && AutoplayCard(pile); }

 private:
  void CompletedRuns() {
    for (int t = 0; t < r_.piles[kTableau]; ++t) {
      const int top = p_.Size(t) - 1;
      if (top < kKing) continue;
      for (int m = top; m >= 1; --m) {
        if (!r_.FitsCompletedRun(p_.At(t, m).card, p_.At(t, m - 1).card)) break;
        const i16 top_card = p_.At(t, top).card;
        if (r_.faces[top_card].rank == kAce && m == top - kKing + 1) {
          int goal = r_.suitpile[top_card];
          if (r_.goal_div != 0) goal %= r_.goal_div;
          const int to = PileIndex(PileRef{kFoundation, static_cast<i16>(goal)});
          // The run undoes as one, with what its cards set off.
          Mark(What::kGroupStart);
          for (int k = 0; k < kRanks && !p_.Empty(t); ++k) Move(t, 1, to, true);
          Mark(What::kGroupEnd);
          break;
        }
      }
    }
  }

  // Every top card that a foundation takes goes there, pile after pile; a
  // card that goes starts the whole pass again from its move, which leaves
  // the position settled. True when a card went.
  bool CardsToFoundations() {
    const CardSet wanted = Wanted();
    if (only_changed_) {
      only_changed_ = false;
      if (!TopIn(changed_[0], wanted) && !TopIn(changed_[1], wanted)) return false;
    }
    for (int i = 0; i < r_.autoplay_count && !wanted.Empty(); ++i) {
      const int pile = r_.autoplay_piles[i];
      if (TopIn(pile, wanted) && AutoplayCard(pile)) return true;
    }
    return false;
  }

  bool TopIn(int pile, const CardSet& cards) const {
    const int size = p_.Size(pile);
    return size > 0 && cards.Has(p_.CardAt(pile, size - 1));
  }

  // The cards some foundation takes now.
  CardSet Wanted() const {
    CardSet wanted;
    for (int f = 0; f < r_.piles[kFoundation]; ++f) wanted |= TakenBy(f);
    return wanted;
  }

  CardSet TakenBy(int f) const { return CardsTakenBy(r_, p_, f); }

  // The top card of pile to the first foundation that takes it; true when one did.
  bool AutoplayCard(int pile) {
    const i16 card = p_.Top(pile).card;
    for (int f = 0; f < r_.piles[kFoundation]; ++f) {
      if (TakenBy(f).Has(card)) {
        Move(pile, 1, kFirstFoundationPile + f, true);
        Mark(What::kAutoplaySound);
        return true;
      }
    }
    return false;
  }

  void AutoFill() {
    if (r_.auto_fill != kAutoFillFromWasteOrStock && r_.auto_fill != kAutoFillFromReserve) return;
    for (int t = 0; t < r_.piles[kTableau]; ++t) {
      if (!p_.Empty(t)) continue;
      if (r_.auto_fill == kAutoFillFromWasteOrStock) {
        if (!p_.Empty(kWastePile)) {
          Move(kWastePile, 1, t, true);
        } else if (!p_.Empty(kStockPile)) {
          Move(kStockPile, 1, t, true, kMoveFromFaceDown);
        }
      } else if (!p_.Empty(kFirstReservePile)) {
        Move(kFirstReservePile, 1, t, true);
      }
    }
  }

  void Mark(What what) {
    if (table_ != nullptr) table_->push_back({.what = what});
  }

  const Rulebook& r_;
  Position& p_;
  // Where ApplySteps collects the position after every card moved.
  std::vector<Position>* steps_;
  // Where the table's steps are collected.
  std::vector<TableStep>* table_;
  // For DropFromSettled: the piles whose top the drop changed.
  std::array<int, 2> changed_{};
  bool only_changed_ = false;
};

// The liftable runs of a pile, given the group limit of the position.
int Runs(const Rulebook& r, const Position& pos, int pile, int limit,
         std::array<int, kMaxCards>& out) {
  // Any pile with cards gives its top card; completed runs may lie on a
  // foundation beyond the variant's piles.
  const int size = pos.Size(pile);
  if (size == 0) return 0;
  const Cell cell = PileOfIndex(pile).cell;
  if (cell == kStock && !r.plays_stock_top) return 0;
  int n = 0;
  out[n++] = 1;
  if (cell != kTableau || !r.group_moves) return n;
  for (int at = size - 2; at >= 0; --at) {
    if (!r.FitsGroup(pos.CardAt(pile, at), pos.CardAt(pile, at + 1))) break;
    const int extra = size - 1 - at;
    if (extra > limit) break;
    if (pos.FaceDownAt(pile, at)) continue;
    out[n++] = extra + 1;
  }
  return n;
}

int GroupLimit(const Rulebook& r, const Position& pos) {
  return r.limits_groups ? FreeMoveLimit(r, pos) : kMaxCards;
}

}  // namespace

int LiftableRuns(const Rulebook& r, const Position& pos, int pile,
                 std::array<int, kMaxCards>& out) {
  return Runs(r, pos, pile, GroupLimit(r, pos), out);
}

int FreeMoveLimit(const Rulebook& r, const Position& pos) {
  const int empty = EmptyPiles(r, pos, kTableau);
  const int free = EmptyPiles(r, pos, kReserve);
  return empty * (free + 1) + free;
}

bool CanLift(const Rulebook& r, const Position& pos, int pile, int count) {
  std::array<int, kMaxCards> runs;
  const int n = LiftableRuns(r, pos, pile, runs);
  for (int i = 0; i < n; ++i) {
    if (runs[i] == count) return true;
  }
  return false;
}

namespace {

// The drop targets of a position as bits, in the order the table tries them:
// tableau piles, reserve piles, foundations.
constexpr int kReserveBit = kMaxTableau;
constexpr int kFoundationBit = kReserveBit + kMaxReserve;
static_assert(kFoundationBit + kMaxFoundation <= 64);

constexpr int BitOfPile(int pile) {
  const PileRef p = PileOfIndex(pile);
  switch (p.cell) {
    case kTableau:
      return p.pile;
    case kReserve:
      return kReserveBit + p.pile;
    case kFoundation:
      return kFoundationBit + p.pile;
    default:
      return -1;
  }
}

constexpr int PileOfBit(int bit) {
  if (bit < kReserveBit) return bit;
  if (bit < kFoundationBit) return kFirstReservePile + bit - kReserveBit;
  return kFirstFoundationPile + bit - kFoundationBit;
}

// Which piles of a position take which card: worked out once per position so
// that each liftable run finds its targets with one lookup.
class DropTargets {
 public:
  DropTargets(const Rulebook& r, const Position& pos) : r_(r) {
    for (int c = 0; c < r.cards; ++c) on_top_[c] = 0;
    for (int t = 0; t < r.piles[kTableau]; ++t) {
      const int size = pos.Size(t);
      if (size == 0) {
        empty_tableau_ |= 1ull << t;
      } else if (r.home_max_cards == 0 || size < r.home_max_cards) {
        AddRow(r.TableauTable().Row(pos.CardAt(t, size - 1)), t);
        tableau_ |= 1ull << t;
      }
    }
    if (r.free_cells) {
      for (int res = 0; res < r.piles[kReserve]; ++res) {
        if (pos.Empty(kFirstReservePile + res)) free_cells_ |= 1ull << (kReserveBit + res);
      }
    }
    if (!r.collects_runs) {
      for (int f = 0; f < r.piles[kFoundation]; ++f) {
        const int goal = kFirstFoundationPile + f;
        const int top = pos.Size(goal) - 1;
        const int bit = kFoundationBit + f;
        foundations_ |= 1ull << bit;
        if (top < 0) {
          AddRow(r.base_cards, bit);
        } else if (top != kKing) {
          AddRow(r.FoundationTable(f).Row(pos.CardAt(goal, top)), bit);
        }
      }
    }
  }

  // The targets of the run of count cards from pile from whose bottom card is
  // card.
  std::uint64_t For(int from, Cell src, int card, int count) const {
    std::uint64_t m = on_top_[card];
    if (count == 1) {
      m |= free_cells_;
    } else {
      m &= ~foundations_;
    }
    if (src == kTableau) {
      m &= ~(1ull << from);
      if (r_.no_tableau_to_tableau) m &= ~tableau_;
    }
    const bool rank_fits = r_.empty_num == kEmptyTakesAny || r_.faces[card].rank == r_.empty_num;
    const bool source_fits = !r_.only_from_stock_or_waste || src == kStock || src == kWaste;
    if (rank_fits && source_fits) m |= empty_tableau_;
    return m;
  }

 private:
  void AddRow(const CardSet& cards, int bit) {
    cards.ForEach([&](int c) { on_top_[c] |= 1ull << bit; });
  }

  const Rulebook& r_;
  std::array<std::uint64_t, kMaxCards> on_top_;  // per card: the piles with cards it fits on
  std::uint64_t tableau_ = 0, empty_tableau_ = 0, free_cells_ = 0, foundations_ = 0;
};

}  // namespace

bool AcceptsDrop(const Rulebook& r, const Position& pos, int from, int count, int to) {
  const int bit = BitOfPile(to);
  if (bit < 0 || count < 1 || count > pos.Size(from)) return false;
  const int card = pos.CardAt(from, pos.Size(from) - count);
  return (DropTargets(r, pos).For(from, PileOfIndex(from).cell, card, count) >> bit) & 1;
}

void LegalMoves(const Rulebook& r, const Position& pos, MoveList& out) {
  const DropTargets targets(r, pos);
  const int limit = GroupLimit(r, pos);
  std::array<int, kMaxCards> runs;
  for (int i = 0; i < r.source_count; ++i) {
    const int from = r.source_piles[i];
    const int n = Runs(r, pos, from, limit, runs);
    const Cell src = PileOfIndex(from).cell;
    for (int i = 0; i < n; ++i) {
      const int card = pos.CardAt(from, pos.Size(from) - runs[i]);
      for (std::uint64_t m = targets.For(from, src, card, runs[i]); m != 0; m &= m - 1) {
        out.Add(PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(from),
                         static_cast<std::uint8_t>(runs[i]),
                         static_cast<std::uint8_t>(PileOfBit(std::countr_zero(m)))});
      }
    }
  }
  if (!r.plays_stock_top && !pos.Empty(kStockPile)) {
    out.Add(PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
  }
  if (r.marker_redeals && (r.redeals == kUnlimitedRedeals || pos.RedealsUsed() < r.redeals)) {
    out.Add(PlayMove{PlayKind::kRedeal, kStockPile, 0, kStockPile});
  }
}

void DropsOfCards(const Rulebook& r, const Position& pos, int from,
                  std::span<const std::uint8_t> cards, MoveList& out, std::uint8_t* per) {
  bool source = false;
  for (int i = 0; i < r.source_count; ++i) source = source || r.source_piles[i] == from;
  const DropTargets targets(r, pos);
  const Cell src = PileOfIndex(from).cell;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const int before = out.size();
    if (source) {
      for (std::uint64_t m = targets.For(from, src, cards[i], 1); m != 0; m &= m - 1) {
        out.Add(PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(from), 1,
                         static_cast<std::uint8_t>(PileOfBit(std::countr_zero(m)))});
      }
    }
    per[i] = static_cast<std::uint8_t>(out.size() - before);
  }
}

Position Apply(const Rulebook& r, const Position& pos, PlayMove move) {
  return ApplySteps(r, pos, move, nullptr);
}

Position ApplySteps(const Rulebook& r, const Position& pos, PlayMove move,
                    std::vector<Position>* steps) {
  Position next = pos;
  Player player(r, next, steps);
  player.Play(move);
  return next;
}

Position SettleSteps(const Rulebook& r, const Position& pos, std::vector<Position>* steps) {
  Position next = pos;
  Player(r, next, steps).DoAutoplay();
  return next;
}

Position ApplyTableSteps(const Rulebook& r, const Position& pos, PlayMove move,
                         std::vector<TableStep>& out) {
  Position next = pos;
  Player player(r, next, nullptr, &out);
  player.Play(move);
  return next;
}

Position SettleTableSteps(const Rulebook& r, const Position& pos, std::vector<TableStep>& out) {
  Position next = pos;
  Player(r, next, nullptr, &out).DoAutoplay();
  return next;
}

Position SendHomeTableSteps(const Rulebook& r, const Position& pos, int pile,
                            std::vector<TableStep>& out) {
  Position next = pos;
  Player(r, next, nullptr, &out).SendHome(pile);
  return next;
}

bool IsSettled(const Rulebook& r, const Position& pos) {
  Position next = pos;
  Player(r, next).DoAutoplay();
  return next == pos;
}

bool DropIsQuiet(const Rulebook& r, const Position& pos, PlayMove move) {
  if (move.kind != PlayKind::kDrop || r.collects_runs) return false;
  if (r.auto_fill == kAutoFillFromWasteOrStock || r.auto_fill == kAutoFillFromReserve) return false;
  if (PileOfIndex(move.from).cell == kFoundation || PileOfIndex(move.to).cell == kFoundation) {
    return false;
  }
  // The moved cards lay on top before, and the foundations are as they were:
  // only the card the drop uncovers could go home.
  const int under = pos.Size(move.from) - move.count - 1;
  if (!r.autoplay || under < 0) return true;
  const int card = pos.CardAt(move.from, under);
  for (int f = 0; f < r.piles[kFoundation]; ++f) {
    if (CardsTakenBy(r, pos, f).Has(card)) return false;
  }
  return true;
}

Position ApplySettled(const Rulebook& r, const Position& pos, PlayMove move) {
  if (move.kind != PlayKind::kDrop) return Apply(r, pos, move);
  Position next = pos;
  Player(r, next).DropFromSettled(move.from, move.count, move.to);
  return next;
}

}  // namespace marquell
