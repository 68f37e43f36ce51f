#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {

void Rules::DoAutoplay() {
  if (e_.Games().GameType() == 2) CompletedRuns();
  if (e_.Data().Autoplay() != 0 && e_.Games().DisAutoPlay() == 0) CardsToFoundations();
  AutoFillPiles();
}

void Rules::CompletedRuns() {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  const i32 order = g.Order(kFoundation, 0);
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    const int top = a.GetTop(kTableau, t);
    if (top < 12) continue;
    for (int m = top; m >= 1; --m) {
      if (!FitsOrder(a.GetPicID(kTableau, t, m), a.GetPicID(kTableau, t, m - 1), order, false)) break;
      const OrvCard& top_card = e_.Views().cards[a.GetTopPicID(kTableau, t)];
      if (top_card.Num == 0 && m == top - 11) {
        int goal = top_card.Suitpile;
        if (g.GoalDiv() != 0) goal %= g.GoalDiv();
        e_.Trans().StartMulti();
        for (int k = 0; k < 13; ++k) {
          a.MoveCard(a.GetTopPicID(kTableau, t), kFoundation, goal, a.GetTop(kFoundation, goal) + 1,
                     kMovePlain, 1, 0, 0, 0);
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
  if (g.StockType() == 1 && a.GetTop(kStock, 0) >= 0) AutoplayCard(a.GetTopPicID(kStock, 0));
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
    } else if (g.GameType() == 2 || top < 12) {
      // A full foundation is skipped, as the drop skips it.
      if (FitsOrder(a.GetTopPicID(kFoundation, f), pic, g.Order(kFoundation, f), wrap)) dest = top + 1;
    }
    if (dest >= 0) {
      a.MoveCard(pic, kFoundation, f, dest, kMovePlain, 1, 0, 0, 0);
      e_.PlaySound("AutoPlay");
      return true;
    }
  }
  return false;
}

void Rules::AutoFillPiles() {
  cArray& a = e_.Array();
  const cGames& g = e_.Games();
  const i32 fill = g.AutoFill();
  if (fill != 1 && fill != 3) return;
  for (int t = 0; t < g.Piles(kTableau); ++t) {
    if (a.GetTop(kTableau, t) >= 0) continue;
    if (fill == 1) {
      if (a.GetTop(kWaste, 0) >= 0) {
        a.MoveCard(a.GetTopPicID(kWaste, 0), kTableau, t, 0, kMovePlain, 1, 0, 0, 0);
      } else if (a.GetTop(kStock, 0) >= 0) {
        a.MoveCard(a.GetTopPicID(kStock, 0), kTableau, t, 0, kMoveFromFaceDown, 1, 0, 0, 0);
      }
    } else if (a.GetTop(kReserve, 0) >= 0) {
      a.MoveCard(a.GetTopPicID(kReserve, 0), kTableau, t, 0, kMovePlain, 1, 0, 0, 0);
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
