// The stock: a row dealt onto the tableau, and the two kinds of redeal.
#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {

void Rules::DealRow() {
  cArray& a = e_.Array();
  e_.Trans().StartMulti();
  for (int t = 0; t < e_.Games().Piles(kTableau); ++t) {
    if (a.GetTop(kStock, 0) < 0) break;
    a.MoveCard({.card = a.GetTopPicID(kStock, 0),
                .cell = kTableau,
                .pile = t,
                .pos = a.GetTop(kTableau, t) + 1,
                .kind = kMoveFromFaceDown,
                .speed = 5,
                .autoplay = false});
  }
  e_.Trans().EndMulti();
  DoAutoplay();
}

void Rules::ClickStockMarker() {
  if (e_.Data().GameRunning != kTrue) return;
  const cGames& g = e_.Games();
  if (!g.CanRedeal()) return;
  if (g.Redeals() != kUnlimitedRedeals && e_.RedealCount >= g.Redeals()) return;
  Redeal();
}

void Rules::Redeal() {
  if (e_.Games().RedealType() == kRedealWaste) RedealWaste();
  if (e_.Games().RedealType() == kRedealTableau) RedealTableau();
}

void Rules::RedealDone() {
  if (e_.RedealCount == e_.Games().Redeals()) {
    e_.Views().stock_marker.Picture = kPicStop;
    e_.Games().SetStockNum(kMarkerNoRedeal);
  }
}

void Rules::RedealWaste() {
  cArray& a = e_.Array();
  ++e_.RedealCount;
  e_.Trans().StartMulti();
  while (a.GetTop(kWaste, 0) >= 0) {
    a.MoveCard({.card = a.GetTopPicID(kWaste, 0),
                .cell = kStock,
                .pile = 0,
                .pos = a.GetTop(kStock, 0) + 1,
                .kind = kMoveTurnDown,
                .speed = 2,
                .face_down = true});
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
      a.MoveCard({.card = a.GetTopPicID(kTableau, t),
                  .cell = kStock,
                  .pile = 0,
                  .pos = a.GetTop(kStock, 0) + 1,
                  .kind = kMoveTurnDown,
                  .face_down = true,
                  .autoplay = false});
    }
  }
  for (int d = 0; a.GetTop(kStock, 0) >= 0; ++d) {
    for (int t = 0; t < piles && a.GetTop(kStock, 0) >= 0; ++t) {
      a.MoveCard({.card = a.GetTopPicID(kStock, 0),
                  .cell = kTableau,
                  .pile = t,
                  .pos = d,
                  .kind = kMoveFromFaceDown,
                  .autoplay = false});
    }
  }
  e_.Trans().EndMulti();
  RedealDone();
  DoAutoplay();
}

void Rules::RefreshStockMarker() {
  if (e_.Data().GameRunning != kTrue || !e_.Games().CanRedeal()) return;
  const cArray& a = e_.Array();
  const bool empty = a.GetTop(kStock, 0) < 0 && a.GetTop(kWaste, 0) < 0;
  e_.Views().stock_marker.Picture = empty && e_.Games().GameType() != kGameMarkerAlwaysRedeals
                                        ? static_cast<i16>(kPicStop)
                                        : static_cast<i16>(kPicRedeal);
}

}  // namespace marquell
