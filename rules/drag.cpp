// Pick-up and drag: what a press lifts, and how the lifted cards follow the pointer.
#include "rules/rules.h"
#include "rules/table_model.h"

namespace marquell {

// Records the press point, rounded half to even and clamped to i16, and the card's own corner
// before PickUp decides what lifts; DragCards offsets from the first, and ReturnCards goes back to
// the second.
void Rules::PressCard(int pic, double x, double y) {
  if (!t_.data.game_running) return;
  ExtraCards = 0;
  const CardView& v = t_.views.cards[pic];
  DownX = ClampI16(RoundHalfEven(x));
  DownY = ClampI16(RoundHalfEven(y));
  DownLeft = static_cast<i16>(v.Left);
  DownTop = static_cast<i16>(v.Top);
  PickUp(pic, v.Cell, v.Pile, v.Pos);
  t_.sounds.PlaySound("CardDown");
}

void Rules::MoveOverCard(int pic, double x, double y) {
  if (!t_.data.game_running || !dragging) return;
  const CardView& v = t_.views.cards[pic];
  DragCards(pic, v.Pile, v.Pos, x, y);
}

void Rules::ReleaseCard(int pic) {
  if (!t_.data.game_running || !dragging) return;
  dragging = false;
  const CardView& v = t_.views.cards[pic];
  DropCards(pic, v.Cell, v.Pile, v.Pos);
  t_.sounds.PlaySound("CardUp");
}

// Clears dragging even when no game runs, so a stale lift never survives; the cards are only put
// back while a game runs.
void Rules::CancelPress(int pic) {
  if (!dragging) return;
  dragging = false;
  if (!t_.data.game_running) return;
  const CardView& v = t_.views.cards[pic];
  ReturnCards(pic, v.Pile, v.Pos);
}

void Rules::PickUp(int pic, int cell, int pile, int pos) {
  CardStore& a = t_.store;
  const VariantRules& g = t_.games;
  switch (cell) {
    case kTableau: {
      const int top = a.GetTop(kTableau, pile);
      // A tableau top card always lifts alone. A deeper card makes a run of top - pos + 1 cards,
      // e.g. pos 3 under top 5 gives ExtraCards 2 and a three-card run, which the rule model must
      // allow.
      if (pos == top) {
        dragging = true;
        return;
      }
      ExtraCards = static_cast<i16>(top - pos);
      const TableModel m = ModelOfTable(t_, book_);
      // A refused run leaves dragging false, so the move and release handlers ignore this press.
      if (!CanLift(m.book, m.pos, pile, ExtraCards + 1)) return;
      dragging = true;
      for (int p = pos; p <= pos + ExtraCards; ++p)
        t_.views.BringToFront(a.CardAt(kTableau, pile, p));
      return;
    }
    case kStock:
      // When the stock top is not played, a press on the stock is a stock move carried out at once
      // rather than a lift.
      if (g.PlaysStockTop()) {
        if (pic == a.TopCard(kStock, 0)) dragging = true;
        return;
      }
      Carry(PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
      return;
    case kWaste:
    case kFoundation:
    case kReserve:
      if (pic == a.TopCard(cell, pile)) dragging = true;
      return;
    default:
      return;
  }
}

int Rules::FreeMoveLimit() const {
  const TableModel m = ModelOfTable(t_, book_);
  return marquell::FreeMoveLimit(m.book, m.pos);
}

// Lifted followers fan sideways by 180 per card for home pile order 2 or 3, and downward by 250
// per card otherwise; FanY mirrors this.
int Rules::FanX(int i) const {
  const i32 order = t_.games.HomePileOrder();
  return order == 2 || order == 3 ? 180 * i : 0;
}

int Rules::FanY(int i) const {
  const i32 order = t_.games.HomePileOrder();
  return order == 2 || order == 3 ? 0 : 250 * i;
}

void Rules::DragCards(int pic, int pile, int pos, double x, double y) {
  TableViews& views = t_.views;
  CardView& v = views.cards[pic];
  // The lead card moves by the pointer's offset from the press point, and each follower is placed
  // at its fan offset from the lead rather than moved on its own.
  const int left = static_cast<int>(RoundHalfEven(v.Left + x - DownX));
  const int top = static_cast<int>(RoundHalfEven(v.Top + y - DownY));
  v.Left = left;
  v.Top = top;
  views.BringToFront(pic);
  for (int i = 1; i <= ExtraCards; ++i) {
    const int follower = t_.store.CardAt(kTableau, pile, pos + i);
    if (follower < 0) break;
    views.cards[follower].Left = left + FanX(i);
    views.cards[follower].Top = top + FanY(i);
    views.BringToFront(follower);
  }
  t_.surface.Repaint();
}

void Rules::ReturnCards(int pic, int pile, int pos) {
  TableViews& views = t_.views;
  views.cards[pic].Left = DownLeft;
  views.cards[pic].Top = DownTop;
  for (int i = 1; i <= ExtraCards; ++i) {
    const int follower = t_.store.CardAt(kTableau, pile, pos + i);
    if (follower < 0) break;
    views.cards[follower].Left = DownLeft + FanX(i);
    views.cards[follower].Top = DownTop + FanY(i);
  }
  t_.surface.Repaint();
}

}  // namespace marquell
