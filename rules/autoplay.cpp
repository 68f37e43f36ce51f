#include "rules/rules.h"

namespace marquell {

void Rules::DoAutoplay() {
  if (t_.games.CollectsRuns()) CompletedRuns();
  if (t_.data.Autoplay() != 0 && !t_.games.AutoplayDisabled()) CardsToFoundations();
  AutoFillPiles();
}

void Rules::CompletedRuns() {
  cArray& a = t_.store;
  const cGames& g = t_.games;
  const i32 order = g.Order(kFoundation, 0);
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    const int top = a.GetTop(kTableau, t);
    if (top < kKing) continue;
    for (int m = top; m >= 1; --m) {
      if (!FitsOrder(a.GetPicID(kTableau, t, m), a.GetPicID(kTableau, t, m - 1), order, false))
        break;
      const OrvCard& top_card = t_.views.cards[a.GetTopPicID(kTableau, t)];
      if (top_card.Num == kAce && m == top - kKing + 1) {
        int goal = top_card.Suitpile;
        if (g.GoalDiv() != 0) goal %= g.GoalDiv();
        t_.log.StartMulti();
        for (int k = 0; k < kRanks; ++k) {
          a.MoveCard({.card = a.GetTopPicID(kTableau, t),
                      .cell = kFoundation,
                      .pile = goal,
                      .pos = a.GetTop(kFoundation, goal) + 1});
        }
        t_.log.EndMulti();
        break;
      }
    }
  }
}

void Rules::CardsToFoundations() {
  cArray& a = t_.store;
  const cGames& g = t_.games;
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
  cArray& a = t_.store;
  const cGames& g = t_.games;
  const OrvCard& card = t_.views.cards[pic];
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
      t_.sounds.PlaySound("AutoPlay");
      return true;
    }
  }
  return false;
}

void Rules::AutoFillPiles() {
  cArray& a = t_.store;
  const cGames& g = t_.games;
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
  if (t_.data.Autoplay() == 1) {
    t_.data.SetAutoplay(0);
  } else {
    t_.data.SetAutoplay(1);
    DoAutoplay();
  }
}

}  // namespace marquell
