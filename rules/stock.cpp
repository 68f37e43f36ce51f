// The stock marker: the click that redeals, and the picture that says whether
// a redeal is left.
#include "rules/rules.h"

namespace marquell {

void Rules::ClickStockMarker() {
  if (!t_.data.game_running) return;
  const VariantRules& g = t_.games;
  if (!g.CanRedeal()) return;
  if (g.Redeals() != kUnlimitedRedeals && t_.redeals_used >= g.Redeals()) return;
  Carry(PlayMove{PlayKind::kRedeal, kStockPile, 0, kStockPile});
}

void Rules::RedealDone() {
  if (t_.redeals_used == t_.games.Redeals()) {
    t_.views.stock_marker.Picture = kPicStop;
    t_.games.SetStockNum(kMarkerNoRedeal);
  }
}

void Rules::RefreshStockMarker() {
  if (!t_.data.game_running || !t_.games.CanRedeal()) return;
  const CardStore& a = t_.store;
  const bool empty = a.GetTop(kStock, 0) < 0 && a.GetTop(kWaste, 0) < 0;
  t_.views.stock_marker.Picture = empty && t_.games.GameType() != kGameMarkerAlwaysRedeals
                                      ? static_cast<i16>(kPicStop)
                                      : static_cast<i16>(kPicRedeal);
}

}  // namespace marquell
