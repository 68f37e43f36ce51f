// The rule model's reading of a running game: the position from the card
// store and the card views, and the rulebook from the variant definition and
// the cards dealt. It lies above the model, which knows no card store.
#include <algorithm>

#include "model/position.h"
#include "table/array.h"
#include "table/views.h"
#include "variants/games.h"

namespace marquell {

// Packs the piles, in PileOfIndex order, into one array: start_[p] is where pile p begins and
// start_[kPositionPiles] is the total, so pile p is cards_[start_[p]..start_[p+1]). Piles of 3 and
// 2 cards give starts 0, 3 and 5.
Position Position::FromTable(const VariantRules& games, const CardStore& store,
                             const TableViews& views, i16 redeals_used) {
  (void)games;
  Position p;
  int n = 0;
  for (int pile = 0; pile < kPositionPiles; ++pile) {
    p.start_[pile] = static_cast<std::uint8_t>(n);
    const PileRef ref = PileOfIndex(pile);
    const int top = store.GetTop(ref.cell, ref.pile);
    // Once kMaxCards cards are packed, later piles get no cards but still get their start.
    for (int pos = 0; pos <= top && n < kMaxCards; ++pos) {
      const i16 pic = store.CardAt(ref.cell, ref.pile, pos);
      if (pic < 0) continue;
      const bool down = views.cards[pic].face_down;
      // Each card is its number, with kFaceDown added when its view lies face down.
      p.cards_[n++] = static_cast<std::uint8_t>(pic | (down ? kFaceDown : 0));
    }
  }
  p.start_[kPositionPiles] = static_cast<std::uint8_t>(n);
  p.redeals_ = redeals_used;
  return p;
}

Rulebook Rulebook::FromGame(const VariantRules& g, const TableViews& views, bool autoplay_on) {
  Rulebook r;
  r.Update(g, views, autoplay_on);
  return r;
}

void Rulebook::Update(const VariantRules& g, const TableViews& views, bool autoplay_on) {
  // The old faces, card count and key are saved first, so the tables are rebuilt only when one of
  // them changes or they were never filled.
  const auto old_faces = faces;
  const int old_cards = cards;
  const TableKey old_key = Key();
  Rulebook& r = *this;
  r.cards = g.TotalCards();
  for (int pic = 0; pic < r.cards && pic < kMaxCards; ++pic) {
    r.faces[pic] = CardFace{views.cards[pic].Num, views.cards[pic].Suit};
    r.suitpile[pic] = views.cards[pic].Suitpile;
  }
  for (int c = 0; c < kCells; ++c) r.piles[c] = g.Piles(c);
  // Pile counts are capped at the model's own maxima.
  r.piles[kTableau] = std::min<int>(r.piles[kTableau], kMaxTableau);
  r.piles[kFoundation] = std::min<int>(r.piles[kFoundation], kMaxFoundation);
  r.piles[kReserve] = std::min<int>(r.piles[kReserve], kMaxReserve);
  r.tableau_order = g.Order(kTableau, 0);
  r.group_order = g.MultiOrder();
  for (int f = 0; f < kMaxFoundation; ++f) r.foundation_order[f] = g.Order(kFoundation, f);
  r.tableau_wrap = g.AK(kTableau) != 0;
  r.foundation_wrap = g.AK(kFoundation) != 0;
  r.group_moves = g.MultiMove();
  r.limits_groups = g.LimitsGroupMoves();
  r.collects_runs = g.CollectsRuns();
  r.free_cells = g.HasFreeCells();
  r.only_from_stock_or_waste = g.FillsOnlyFromStockOrWaste();
  r.no_tableau_to_tableau = g.NoH2HMove();
  r.plays_stock_top = g.PlaysStockTop();
  // Autoplay needs both the player's setting and a variant that allows it.
  r.autoplay = autoplay_on && !g.AutoplayDisabled();
  r.home_max_cards = g.HomeMaxCards();
  r.empty_num = g.EmptyNum();
  r.goal_base = g.GoalBase();
  r.goal_div = g.GoalDiv();
  r.stock_press = g.StockMove();
  r.marker_redeals = g.CanRedeal();
  r.redeals = g.Redeals();
  r.redeal_kind = g.RedealType();
  r.auto_fill = g.AutoFill();
  PilesInPlay();
  if (!tables_filled_ || r.cards != old_cards || r.faces != old_faces || Key() != old_key) {
    FillTables();
  }
}

}  // namespace marquell
