/*
 * Keeps, for each cell and pile, a column of n+1 slots holding card numbers or -1, each pile's top
 * position, and the shuffled order for the deal. MoveCard drives every change: it may turn up the
 * card it uncovers, hands the move to the hooks, places the lead card and its run through
 * PlaceCard, then sets the source and destination tops. PlaceCard animates the card view and keeps
 * the slot and the view's address in step, which CheckConsistency verifies.
 */
#include "table/array.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "table/views.h"

namespace marquell {

void CardStore::Init(const GameNo& game_no) {
  n_ = games_.TotalCards();
  // Each pile gets n_+1 slots, positions 0..n_, all -1; a top of -1 marks an empty pile.
  cards_.assign(static_cast<std::size_t>(kCells * kStorePiles * (n_ + 1)), -1);
  top_.fill(-1);
  RandomInit(game_no);
}

void CardStore::RandomInit(const GameNo& game_no) {
  const int n = n_;
  std::array<i16, kMaxCards> work{};
  for (int j = 0; j < n; ++j) work[j] = static_cast<i16>(j);
  shuffle_.assign(static_cast<std::size_t>(n), 0);
  random_.Reset(-10);
  const double value = game_no.Value();
  // A draw without replacement: work[0..i] holds the cards still undrawn, and the drawn card's
  // place is filled with the last one left. With 52 cards the first draw takes work[round(r*51)]
  // and moves work[51] into its place.
  int i = n;
  for (int j = 0; j < n; ++j) {
    random_.Seed(value);
    const float r = random_.Next();
    --i;
    const int idx = static_cast<int>(
        RoundHalfEven(static_cast<double>(r) * static_cast<double>(static_cast<float>(i))));
    shuffle_[j] = work[idx];
    work[idx] = work[i];
  }
}

i16 CardStore::CardAt(int cell, int pile, int pos) const {
  if (!InRange(cell, pile, pos)) return -1;
  return cards_[Index(cell, pile, pos)];
}

// An empty pile's top is -1, which falls outside the range, so its top card reads -1.
i16 CardStore::TopCard(int cell, int pile) const { return CardAt(cell, pile, GetTop(cell, pile)); }

i16 CardStore::TotalGoalCards() const {
  int total = 0;
  for (int p = 0; p < kMaxFoundation; ++p) total += GetTop(kFoundation, p) + 1;
  return static_cast<i16>(total);
}

i16 CardStore::ClosedCards(int pile) const {
  if (pile < 0 || pile >= kStorePiles) return 0;
  const TableViews& v = views_;
  int closed = 0;
  const int top = GetTop(kTableau, pile);
  for (int pos = 0; pos <= top; ++pos) {
    const i16 pic = cards_[Index(kTableau, pile, pos)];
    if (pic >= 0 && v.cards[pic].face_down) ++closed;
  }
  return static_cast<i16>(closed);
}

Point CardStore::Slot(int cell, int pile, int pos) const {
  const VariantRules& g = games_;
  // The closed count, taken only where the layout uses it, is that of the tableau pile with the
  // same index.
  return g.GetCord(cell, pile, pos, g.UsesClosed(cell) ? ClosedCards(pile) : 0);
}

int CardStore::SlotX(int cell, int pile, int pos) const { return Slot(cell, pile, pos).x; }
int CardStore::SlotY(int cell, int pile, int pos) const { return Slot(cell, pile, pos).y; }

MoveKind CardStore::MoveCard(const CardMove& m) {
  assert(m.card >= 0 && m.card < n_);
  const VariantRules& g = games_;
  MoveKind kind = m.kind;
  // A foundation takes at most 13 cards unless it collects whole runs.
  if (m.cell == kFoundation && !g.CollectsRuns() && GetTop(kFoundation, m.pile) == kKing)
    return kind;

  CardView& view = views_.cards[m.card];
  const int scell = view.Cell, spile = view.Pile, spos = view.Pos;

  // This runs before the move is logged, so the hooks receive kMoveUncovered; every kind except
  // repeat and rearrange can uncover. The card below turns up at once, without animation.
  if (kind != kMoveRepeat && kind != kMoveRearrange && scell == kTableau && spos > 0) {
    const i16 under = CardAt(kTableau, spile, spos - 1);
    if (under >= 0 && views_.cards[under].face_down) {
      kind = kMoveUncovered;
      views_.cards[under].face_down = false;
    }
  }

  if (kind != kMoveRepeat && kind != kMoveDeal && kind != kMoveRearrange) {
    hooks_.RecordMove(m.card, m.cell, m.pile, m.pos, m.run, kind);
  }

  PlaceCard(m.card, m.cell, m.pile, m.pos, kind, m.speed, m.face_down);
  // Followers are read from the source column above the lead; each placement clears only its own
  // old slot, so the ones still to come stay readable. They land at once and in front of the lead.
  for (int i = 1; i <= m.run; ++i) {
    const i16 follower = CardAt(scell, spile, spos + i);
    assert(follower >= 0);
    if (follower < 0) break;
    PlaceCard(follower, m.cell, m.pile, m.pos + i, kind, 0, m.face_down);
  }

  // Everything from spos up left the source: a card at 3 with a run of 2 moved to position 5
  // leaves the source top at 2 and the destination top at 7. Rearranging leaves tops as they are.
  if (kind != kMoveRearrange) {
    top_[scell * kStorePiles + spile] = static_cast<i16>(spos - 1);
    top_[m.cell * kStorePiles + m.pile] = static_cast<i16>(m.pos + m.run);
  }

  if (kind != kMoveTurnDown && kind != kMoveRepeat && kind != kMoveDeal && kind != kMoveRearrange &&
      m.autoplay) {
    hooks_.Autoplay();
  }
  hooks_.MoveDone();
  return kind;
}

void CardStore::PlaceCard(int pic, int dcell, int dpile, int dpos, MoveKind kind, int speed,
                          bool face_down) {
  TableViews& views = views_;
  CardView& view = views.cards[pic];
  const Point slot = Slot(dcell, dpile, dpos);
  const int x = slot.x, y = slot.y;
  // A dealt card, and a hidden view coming into sight, show the face they
  // land with from the first frame: the view may still hold the face it had
  // in the last game.
  if (kind == kMoveDeal || !view.Visible) view.face_down = face_down;
  views.BringToFront(pic);
  view.Visible = true;
  // Each step moves an equal part straight toward the slot, rounded half to even, with a repaint:
  // from 0 to 100 in 4 steps the card shows at 25, 50, 75 and 100. A visible view keeps its old
  // face until it lands.
  if (speed >= 1) {
    const double l0 = view.Left, t0 = view.Top;
    const double dx = std::fabs(x - l0), dy = std::fabs(y - t0);
    const double sx = l0 < x ? 1.0 : -1.0, sy = t0 < y ? 1.0 : -1.0;
    for (int i = 1; i <= speed; ++i) {
      view.Left = static_cast<int>(RoundHalfEven(l0 + dx * i * sx / speed));
      view.Top = static_cast<int>(RoundHalfEven(t0 + dy * i * sy / speed));
      surface_.Repaint();
    }
  }
  view.Left = x;
  view.Top = y;
  surface_.Repaint();
  view.face_down = face_down;
  // Deal and rearrange placements leave the old slot as it was.
  if (kind != kMoveDeal && kind != kMoveRearrange && InRange(view.Cell, view.Pile, view.Pos)) {
    cards_[Index(view.Cell, view.Pile, view.Pos)] = -1;
  }
  view.SetLoc(static_cast<i16>(dcell), static_cast<i16>(dpile), static_cast<i16>(dpos));
  cards_[Index(dcell, dpile, dpos)] = static_cast<i16>(pic);
  if (kind == kMoveDeal) surface_.ProcessEvents();
}

bool CardStore::CheckConsistency(std::string* why) const {
  auto fail = [why](std::string msg) {
    if (why != nullptr) *why = std::move(msg);
    return false;
  };
  const TableViews& v = views_;
  std::vector<int> seen(static_cast<std::size_t>(n_), 0);
  // Only slots at or below each pile's top are checked; seen counts each card's appearances, which
  // must end at exactly one.
  for (int cell = 0; cell < kCells; ++cell) {
    for (int pile = 0; pile < kStorePiles; ++pile) {
      const int top = GetTop(cell, pile);
      for (int pos = 0; pos <= n_; ++pos) {
        const i16 pic = cards_[Index(cell, pile, pos)];
        if (pos <= top) {
          if (pic < 0 || pic >= n_) {
            return fail("hole at " + std::to_string(cell) + "," + std::to_string(pile) + "," +
                        std::to_string(pos));
          }
          ++seen[pic];
          const CardView& c = v.cards[pic];
          if (c.Cell != cell || c.Pile != pile || c.Pos != pos) {
            return fail("view of card " + std::to_string(pic) + " disagrees with its slot");
          }
        }
      }
    }
  }
  for (int pic = 0; pic < n_; ++pic) {
    if (seen[pic] != 1) {
      return fail("card " + std::to_string(pic) + " lies in " + std::to_string(seen[pic]) +
                  " slots");
    }
  }
  return true;
}

}  // namespace marquell
