/*
 * Works out what a rulebook allows in a position: which runs a pile may lift, which targets take
 * them, every legal move, and the position a move leads to. Runs and Accepts are the shared tests.
 * LegalMoves pairs each liftable run with each target in the table's order, while CanLift and
 * AcceptsDrop apply the same tests to a single drag. Apply lets Player carry out the move on a
 * copy, together with the automatic moves it sets off.
 */
#include "rules/legal_moves.h"

namespace marquell {
namespace {

// Stock and waste always count as in play; other cells only below the variant's pile count, so a
// pile past it is no drop target.
bool InPlay(const Rulebook& r, int pile) {
  const PileRef p = PileOfIndex(pile);
  switch (p.cell) {
    case kTableau:
      return p.pile < r.piles[kTableau];
    case kFoundation:
      return p.pile < r.piles[kFoundation];
    case kReserve:
      return p.pile < r.piles[kReserve];
    case kStock:
    case kWaste:
      return true;
  }
  return false;
}

int EmptyPiles(const Rulebook& r, const Position& pos, Cell cell) {
  int n = 0;
  for (int p = 0; p < r.piles[cell]; ++p) n += pos.Size(PileRef{cell, static_cast<i16>(p)}) == 0;
  return n;
}

// Plays moves and their automatic consequences on one position, in the order
// the table does.
class Player {
 public:
  Player(const Rulebook& r, Position& p) : r_(r), p_(p) {}

  // Moves the top count cards of from onto to; a face-down card uncovered on
  // the tableau turns up; autoplay follows unless told otherwise.
  void Move(int from, int count, int to, bool face_down, bool autoplay) {
    const PileRef dest = PileOfIndex(to);
    // A foundation already holding kRanks cards takes nothing unless the variant collects runs;
    // the move then does nothing, autoplay included.
    if (dest.cell == kFoundation && !r_.collects_runs && p_.Size(to) == kRanks) return;
    // The card left beneath the run: moving 2 from a pile of 6 uncovers index 3, which turns up if
    // it lay face down on the tableau.
    const int under = p_.Size(from) - count - 1;
    if (PileOfIndex(from).cell == kTableau && under >= 0 && p_.At(from, under).face_down) {
      p_.SetFace(from, under, false);
    }
    p_.MoveRun(from, to, count, face_down);
    if (autoplay) DoAutoplay();
  }

  // Completed runs go first, then cards to foundations, then auto-fill; each move inside these
  // autoplays again, so chains play out.
  void DoAutoplay() {
    if (r_.collects_runs) CompletedRuns();
    if (r_.autoplay) CardsToFoundations();
    AutoFill();
  }

  void StockPress() {
    switch (r_.stock_press) {
      case kStockDealRow:
        // Autoplay is held until the row is dealt, so it runs once over the full row; a short
        // stock leaves the last piles without a card.
        for (int t = 0; t < r_.piles[kTableau]; ++t) {
          if (p_.Empty(kStockPile)) break;
          Move(kStockPile, 1, t, false, false);
        }
        DoAutoplay();
        return;
      case kStockTurnThree:
        for (int k = 0; k < 3 && !p_.Empty(kStockPile); ++k)
          Move(kStockPile, 1, kWastePile, false, true);
        return;
      default:
        if (!p_.Empty(kStockPile)) Move(kStockPile, 1, kWastePile, false, true);
        return;
    }
  }

  void Redeal() {
    if (r_.redeal_kind == kRedealWaste) {
      p_.CountRedeal();
      // Cards turned down onto the stock start no autoplay.
      while (!p_.Empty(kWastePile)) Move(kWastePile, 1, kStockPile, true, false);
    } else if (r_.redeal_kind == kRedealTableau) {
      p_.CountRedeal();
      // Gathers every tableau pile face down onto the stock, then deals it back one card per pile
      // in turn: 10 cards over 4 piles give 3, 3, 2, 2.
      for (int t = 0; t < r_.piles[kTableau]; ++t) {
        while (!p_.Empty(t)) Move(t, 1, kStockPile, true, false);
      }
      while (!p_.Empty(kStockPile)) {
        for (int t = 0; t < r_.piles[kTableau] && !p_.Empty(kStockPile); ++t) {
          Move(kStockPile, 1, t, false, false);
        }
      }
      DoAutoplay();
    }
  }

 private:
  // A pile needs more than kKing cards. Walking down from the top while each card fits on the one
  // beneath in the first foundation's order, a run is complete when the top card is an ace and the
  // walk reaches index top - kKing + 1; up to kRanks cards then go to the foundation r_.suitpile
  // gives for it, modulo goal_div when that is non-zero.
  void CompletedRuns() {
    const i32 order = r_.foundation_order[0];
    for (int t = 0; t < r_.piles[kTableau]; ++t) {
      const int top = p_.Size(t) - 1;
      if (top < kKing) continue;
      for (int m = top; m >= 1; --m) {
        if (!r_.Fits(p_.At(t, m).card, p_.At(t, m - 1).card, order, false)) break;
        const i16 top_card = p_.At(t, top).card;
        if (r_.faces[top_card].rank == kAce && m == top - kKing + 1) {
          int goal = r_.suitpile[top_card];
          if (r_.goal_div != 0) goal %= r_.goal_div;
          const int to = PileIndex(PileRef{kFoundation, static_cast<i16>(goal)});
          for (int k = 0; k < kRanks && !p_.Empty(t); ++k) Move(t, 1, to, false, true);
          break;
        }
      }
    }
  }

  // Sources are tried tableau first, then reserves, waste and, where played, the stock top; each
  // gives at most its top card here, and more follow through the autoplay each move starts.
  void CardsToFoundations() {
    for (int t = 0; t < r_.piles[kTableau]; ++t) {
      if (!p_.Empty(t)) AutoplayCard(t);
    }
    for (int res = 0; res < r_.piles[kReserve]; ++res) {
      const int pile = kFirstReservePile + res;
      if (!p_.Empty(pile)) AutoplayCard(pile);
    }
    if (!p_.Empty(kWastePile)) AutoplayCard(kWastePile);
    if (r_.plays_stock_top && !p_.Empty(kStockPile)) AutoplayCard(kStockPile);
  }

  // An empty foundation takes only a card of rank goal_base; a filled one takes a card fitting its
  // own order unless, without run collection, its top index has reached kKing. The first
  // foundation that fits wins.
  bool AutoplayCard(int pile) {
    const i16 card = p_.Top(pile).card;
    for (int f = 0; f < r_.piles[kFoundation]; ++f) {
      const int goal = kFirstFoundationPile + f;
      const int top = p_.Size(goal) - 1;
      bool fits = false;
      if (top < 0) {
        fits = r_.faces[card].rank == r_.goal_base;
      } else if (r_.collects_runs || top < kKing) {
        fits = r_.Fits(p_.Top(goal).card, card, r_.foundation_order[f], r_.foundation_wrap);
      }
      if (fits) {
        Move(pile, 1, goal, false, true);
        return true;
      }
    }
    return false;
  }

  void AutoFill() {
    // Only the two fill kinds act. Each empty tableau pile in turn takes the waste top, else the
    // stock top, or for the reserve kind the first reserve's top; an empty source leaves it empty.
    if (r_.auto_fill != kAutoFillFromWasteOrStock && r_.auto_fill != kAutoFillFromReserve) return;
    for (int t = 0; t < r_.piles[kTableau]; ++t) {
      if (!p_.Empty(t)) continue;
      if (r_.auto_fill == kAutoFillFromWasteOrStock) {
        if (!p_.Empty(kWastePile)) {
          Move(kWastePile, 1, t, false, true);
        } else if (!p_.Empty(kStockPile)) {
          Move(kStockPile, 1, t, false, true);
        }
      } else if (!p_.Empty(kFirstReservePile)) {
        Move(kFirstReservePile, 1, t, false, true);
      }
    }
  }

  const Rulebook& r_;
  Position& p_;
};

// A drop target: its pile, cell and number, and its top card (-1 when empty).
struct Target {
  int pile;
  PileRef ref;
  int size;
  int top_card;
};

inline Target TargetOf(const Position& pos, int to) {
  const int size = pos.Size(to);
  return {to, PileOfIndex(to), size, size > 0 ? pos.Top(to).card : -1};
}

// The drop test for a pile in play: may the run of count cards from pile from,
// whose bottom card is card, go onto the target?
inline bool Accepts(const Rulebook& r, int from, Cell src, int card, int count, const Target& t) {
  // An empty tableau pile takes a bottom card of rank empty_num, or any rank under kEmptyTakesAny;
  // a filled one refuses its own cards and, with home_max_cards 4, refuses once it holds 4 cards,
  // top index 3.
  const int top = t.size - 1;
  switch (t.ref.cell) {
    case kTableau:
      if (top < 0) {
        if (r.faces[card].rank != r.empty_num && r.empty_num != kEmptyTakesAny) return false;
        if (r.only_from_stock_or_waste && src != kStock && src != kWaste) return false;
        return true;
      }
      if (from == t.pile) return false;
      if (r.no_tableau_to_tableau && src == kTableau) return false;
      if (r.home_max_cards != 0 && top >= r.home_max_cards - 1) return false;
      return r.Fits(t.top_card, card, r.tableau_order, r.tableau_wrap);
    case kReserve:
      return top < 0 && count == 1 && r.free_cells;
    case kFoundation:
      if (r.collects_runs || count != 1) return false;
      if (top < 0) return r.faces[card].rank == r.goal_base;
      if (top == kKing) return false;
      return r.Fits(t.top_card, card, r.foundation_order[t.ref.pile], r.foundation_wrap);
    default:
      return false;
  }
}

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
  // Counts come out in rising order, the lone top card first. Going down, the walk stops at the
  // first card that does not fit in group_order, or once the cards above it exceed limit;
  // face-down cards are passed over without stopping it. Five fitting face-up cards with limit 2
  // give 1, 2, 3.
  out[n++] = 1;
  if (cell != kTableau || !r.group_moves) return n;
  for (int at = size - 2; at >= 0; --at) {
    if (!r.Fits(pos.At(pile, at).card, pos.At(pile, at + 1).card, r.group_order, r.tableau_wrap))
      break;
    const int extra = size - 1 - at;
    if (extra > limit) break;
    if (pos.At(pile, at).face_down) continue;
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
  // The limit counts cards beyond the one always liftable: 2 empty tableau piles and 3 empty
  // reserves give 2 * (3 + 1) + 3 = 11; with neither, only single cards move.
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

bool AcceptsDrop(const Rulebook& r, const Position& pos, int from, int count, int to) {
  if (!InPlay(r, to) || count < 1 || count > pos.Size(from)) return false;
  const int card = pos.At(from, pos.Size(from) - count).card;
  return Accepts(r, from, PileOfIndex(from).cell, card, count, TargetOf(pos, to));
}

void LegalMoves(const Rulebook& r, const Position& pos, MoveList& out) {
  // The piles a drop may go to, in the order the table tries them.
  std::array<Target, kPositionPiles> targets;
  int n_targets = 0;
  for (int t = 0; t < r.piles[kTableau]; ++t) targets[n_targets++] = TargetOf(pos, t);
  for (int res = 0; res < r.piles[kReserve]; ++res) {
    targets[n_targets++] = TargetOf(pos, kFirstReservePile + res);
  }
  if (!r.collects_runs) {
    for (int f = 0; f < r.piles[kFoundation]; ++f) {
      targets[n_targets++] = TargetOf(pos, kFirstFoundationPile + f);
    }
  }
  const int limit = GroupLimit(r, pos);
  std::array<int, kMaxCards> runs;
  // Every position pile is a source, so moves come out grouped by source pile, then run length,
  // then target.
  for (int from = 0; from < kPositionPiles; ++from) {
    const int n = Runs(r, pos, from, limit, runs);
    const Cell src = PileOfIndex(from).cell;
    for (int i = 0; i < n; ++i) {
      const int card = pos.At(from, pos.Size(from) - runs[i]).card;
      for (int k = 0; k < n_targets; ++k) {
        if (Accepts(r, from, src, card, runs[i], targets[k])) {
          out.Add(PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(from),
                           static_cast<std::uint8_t>(runs[i]),
                           static_cast<std::uint8_t>(targets[k].pile)});
        }
      }
    }
  }
  if (!r.plays_stock_top && !pos.Empty(kStockPile)) {
    out.Add(PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
  }
  // A redeal is offered only with marker_redeals, and while redeals are unlimited or fewer than
  // r.redeals are used.
  if (r.marker_redeals && (r.redeals == kUnlimitedRedeals || pos.RedealsUsed() < r.redeals)) {
    out.Add(PlayMove{PlayKind::kRedeal, kStockPile, 0, kStockPile});
  }
}

Position Apply(const Rulebook& r, const Position& pos, PlayMove move) {
  // The move plays on a copy, leaving pos unchanged; a drop always autoplays afterward.
  Position next = pos;
  Player player(r, next);
  switch (move.kind) {
    case PlayKind::kDrop:
      player.Move(move.from, move.count, move.to, false, true);
      break;
    case PlayKind::kStockPress:
      player.StockPress();
      break;
    case PlayKind::kRedeal:
      player.Redeal();
      break;
  }
  return next;
}

}  // namespace marquell
