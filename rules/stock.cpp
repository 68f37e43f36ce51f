// The stock: a row dealt onto the tableau, and the two kinds of redeal.
#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {

void Rules::DealRow() {
  cArray& a = e_.Array();
  e_.Trans().StartMulti();
  for (int t = 0; t < e_.Games().Piles(kTableau); ++t) {
    if (a.GetTop(kStock, 0) < 0) break;
    a.MoveCard(a.GetTopPicID(kStock, 0), kTableau, t, a.GetTop(kTableau, t) + 1, kMoveFromFaceDown,
               5, 0, 0, -1);
  }
  e_.Trans().EndMulti();
  DoAutoplay();
}

void Rules::ClickStockMarker() {
  if (e_.Data().GameRunning != kTrue) return;
  const cGames& g = e_.Games();
  if (g.StockNum() != 2) return;
  if (g.Redeals() != -1 && e_.RedealCount >= g.Redeals()) return;
  Redeal();
}

void Rules::Redeal() {
  if (e_.Games().RedealType() == 0) RedealWaste();
  if (e_.Games().RedealType() == 1) RedealTableau();
}

void Rules::RedealDone() {
  if (e_.RedealCount == e_.Games().Redeals()) {
    e_.Views().stock_marker.Picture = kPicStop;
    e_.Games().SetStockNum(1);
  }
}

void Rules::RedealWaste() {
  cArray& a = e_.Array();
  ++e_.RedealCount;
  e_.Trans().StartMulti();
  while (a.GetTop(kWaste, 0) >= 0) {
    a.MoveCard(a.GetTopPicID(kWaste, 0), kStock, 0, a.GetTop(kStock, 0) + 1, kMoveTurnDown, 2, 0, 1,
               0);
  }
  e_.Trans().EndMulti();
  RedealDone();
}

void Rules::RedealTableau() {
  cArray& a = e_.Array();
  const int piles = e_.Games().Piles(kTableau);
  ++e_.RedealCount;
  e_.Trans().StartMulti();
  for (int t = 0; t < piles; ++t) {
    while (a.GetTop(kTableau, t) >= 0) {
      a.MoveCard(a.GetTopPicID(kTableau, t), kStock, 0, a.GetTop(kStock, 0) + 1, kMoveTurnDown, 1,
                 0, 1, -1);
    }
  }
  for (int d = 0; a.GetTop(kStock, 0) >= 0; ++d) {
    for (int t = 0; t < piles && a.GetTop(kStock, 0) >= 0; ++t) {
      a.MoveCard(a.GetTopPicID(kStock, 0), kTableau, t, d, kMoveFromFaceDown, 1, 0, 0, -1);
    }
  }
  e_.Trans().EndMulti();
  RedealDone();
  DoAutoplay();
}

void Rules::RefreshStockMarker() {
  if (e_.Data().GameRunning != kTrue || e_.Games().StockNum() != 2) return;
  const cArray& a = e_.Array();
  const bool empty = a.GetTop(kStock, 0) < 0 && a.GetTop(kWaste, 0) < 0;
  e_.Views().stock_marker.Picture =
      empty && e_.Games().GameType() != 5 ? static_cast<i16>(kPicStop) : static_cast<i16>(kPicRedeal);
}

}  // namespace marquell
