// The stock: a row dealt onto the tableau, and the two kinds of redeal.
#include "rules/rules.h"

namespace marquell {

void Rules::DealRow() {
  cArray& a = t_.store;
  t_.log.StartMulti();
  for (int t = 0; t < t_.games.Piles(kTableau); ++t) {
    if (a.GetTop(kStock, 0) < 0) break;
    a.MoveCard({.card = a.GetTopPicID(kStock, 0),
                .cell = kTableau,
                .pile = t,
                .pos = a.GetTop(kTableau, t) + 1,
                .kind = kMoveFromFaceDown,
                .speed = 5,
                .autoplay = false});
  }
  t_.log.EndMulti();
  DoAutoplay();
}

void Rules::ClickStockMarker() {
  if (!t_.data.game_running) return;
  const cGames& g = t_.games;
  if (!g.CanRedeal()) return;
  if (g.Redeals() != kUnlimitedRedeals && t_.redeals_used >= g.Redeals()) return;
  Redeal();
}

void Rules::Redeal() {
  if (t_.games.RedealType() == kRedealWaste) RedealWaste();
  if (t_.games.RedealType() == kRedealTableau) RedealTableau();
}

void Rules::RedealDone() {
  if (t_.redeals_used == t_.games.Redeals()) {
    t_.views.stock_marker.Picture = kPicStop;
    t_.games.SetStockNum(kMarkerNoRedeal);
  }
}

void Rules::RedealWaste() {
  cArray& a = t_.store;
  ++t_.redeals_used;
  t_.log.StartMulti();
  while (a.GetTop(kWaste, 0) >= 0) {
    a.MoveCard({.card = a.GetTopPicID(kWaste, 0),
                .cell = kStock,
                .pile = 0,
                .pos = a.GetTop(kStock, 0) + 1,
                .kind = kMoveTurnDown,
                .speed = 2,
                .face_down = true});
  }
  t_.log.EndMulti();
  RedealDone();
}

void Rules::RedealTableau() {
  cArray& a = t_.store;
  const int piles = t_.games.Piles(kTableau);
  ++t_.redeals_used;
  t_.log.StartMulti();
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
  t_.log.EndMulti();
  RedealDone();
  DoAutoplay();
}

void Rules::RefreshStockMarker() {
  if (!t_.data.game_running || !t_.games.CanRedeal()) return;
  const cArray& a = t_.store;
  const bool empty = a.GetTop(kStock, 0) < 0 && a.GetTop(kWaste, 0) < 0;
  t_.views.stock_marker.Picture = empty && t_.games.GameType() != kGameMarkerAlwaysRedeals
                                      ? static_cast<i16>(kPicStop)
                                      : static_cast<i16>(kPicRedeal);
}

}  // namespace marquell
