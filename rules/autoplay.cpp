#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {

void Rules::DoAutoplay() {
  if (e_.Games().CollectsRuns()) CompletedRuns();
  if (e_.Data().Autoplay() != 0 && !e_.Games().AutoplayDisabled()) CardsToFoundations();
  AutoFillPiles();
}

void Rules::CompletedRuns() {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  const i32 order = g.Order(kFoundation, 0);
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    const int top = a.GetTop(kTableau, t);
    if (top < kKing) continue;
    for (int m = top; m >= 1; --m) {
      if (!FitsOrder(a.GetPicID(kTableau, t, m), a.GetPicID(kTableau, t, m - 1), order, false))
        break;
      const OrvCard& top_card = e_.Views().cards[a.GetTopPicID(kTableau, t)];
      if (top_card.Num == kAce && m == top - kKing + 1) {
        int goal = top_card.Suitpile;
        if (g.GoalDiv() != 0) goal %= g.GoalDiv();
        e_.Trans().StartMulti();
        for (int k = 0; k < kRanks; ++k) {
          a.MoveCard({.card = a.GetTopPicID(kTableau, t),
                      .cell = kFoundation,
                      .pile = goal,
                      .pos = a.GetTop(kFoundation, goal) + 1});
        }
        e_.Trans().EndMulti();
        break;
      }
    }
  }
}

void Rules::CardsToFoundations() {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    if (a.GetTop(kTableau, t) >= 0) AutoplayCard(a.GetTopPicID(kTableau, t));
  }
  for (int r = 0; r < g.Piles(kReserve); ++r) {
    if (a.GetTop(kReserve, r) >= 0) AutoplayCard(a.GetTopPicID(kReserve, r));
  }
  if (a.GetTop(kWaste, 0) >= 0) AutoplayCard(a.GetTopPicID(kWaste, 0));
  if (g.PlaysStockTop() && a.GetTop(kStock, 0) >= 0) AutoplayCard(a.GetTopPicID(kStock, 0));
}

bool Rules::AutoplayCard(int pic) {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  const OrvCard& card = e_.Views().cards[pic];
  const bool wrap = g.AK(kFoundation) != 0;
  for (int f = 0; f < g.Piles(kFoundation); ++f) {
    const int top = a.GetTop(kFoundation, f);
    int dest = -1;
    if (top < 0) {
      if (card.Num == g.GoalBase()) dest = 0;
    } else if (g.CollectsRuns() || top < kKing) {
      // A full foundation is skipped, as the drop skips it.
      if (FitsOrder(a.GetTopPicID(kFoundation, f), pic, g.Order(kFoundation, f), wrap))
        dest = top + 1;
    }
    if (dest >= 0) {
      a.MoveCard({.card = pic, .cell = kFoundation, .pile = f, .pos = dest});
      e_.PlaySound("AutoPlay");
      return true;
    }
  }
  return false;
}

void Rules::AutoFillPiles() {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  const AutoFillKind fill = g.AutoFill();
  if (fill != kAutoFillFromWasteOrStock && fill != kAutoFillFromReserve) return;
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    if (a.GetTop(kTableau, t) >= 0) continue;
    if (fill == kAutoFillFromWasteOrStock) {
      if (a.GetTop(kWaste, 0) >= 0) {
        a.MoveCard({.card = a.GetTopPicID(kWaste, 0), .cell = kTableau, .pile = t, .pos = 0});
      } else if (a.GetTop(kStock, 0) >= 0) {
        a.MoveCard({.card = a.GetTopPicID(kStock, 0),
                    .cell = kTableau,
                    .pile = t,
                    .pos = 0,
                    .kind = kMoveFromFaceDown});
      }
    } else if (a.GetTop(kReserve, 0) >= 0) {
      a.MoveCard({.card = a.GetTopPicID(kReserve, 0), .cell = kTableau, .pile = t, .pos = 0});
    }
  }
}

void Rules::ToggleAutoplay() {
  if (e_.Data().Autoplay() == 1) {
    e_.Data().SetAutoplay(0);
  } else {
    e_.Data().SetAutoplay(1);
    DoAutoplay();
  }
}

}  // namespace marquell
