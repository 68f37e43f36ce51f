// The drop: the first target hit and allowed takes the cards, first by the
// card's centre, then by overlap; otherwise they go back.
#include <cstdlib>

#include "rules/rules.h"
#include "rules/table_model.h"

namespace marquell {

// Mode 0 asks whether the card's centre, 532.5 right and 720 down from its corner, falls strictly
// inside the slot; any other mode only asks that card and slot lie less than a card width and
// height apart.
bool Rules::HitsSlot(int pic, int cell, int pile, int pos, int mode) const {
  const CardView& v = t_.views.cards[pic];
  const int x = t_.store.SlotX(cell, pile, pos);
  const int y = t_.store.SlotY(cell, pile, pos);
  if (mode == 0) {
    const double cx = RoundHalfEven(v.Left + 532.5);
    const double cy = v.Top + 720.0;
    return cx > x && cx < x + kCardWidth && cy > y && cy < y + kCardHeight;
  }
  return std::abs(v.Left - x) < kCardWidth && std::abs(v.Top - y) < kCardHeight;
}

void Rules::DropCards(int pic, int cell, int pile, int pos) {
  const VariantRules& g = t_.games;
  // The centre pass runs over every target before the overlap pass, so a centre hit anywhere beats
  // an overlap; within a pass the first accepting pile in the order tableau, reserve, foundation
  // wins.
  for (int mode : {0, -1}) {
    for (int t = 0; t < g.Piles(kTableau); ++t) {
      if (TryDrop(pic, kTableau, t, mode)) return;
    }
    for (int r = 0; r < g.Piles(kReserve); ++r) {
      if (TryDrop(pic, kReserve, r, mode)) return;
    }
    if (g.DropsOnFoundations()) {
      for (int f = 0; f < g.Piles(kFoundation); ++f) {
        if (TryDrop(pic, kFoundation, f, mode)) return;
      }
    }
  }
  (void)cell;
  ReturnCards(pic, pile, pos);
}

bool Rules::TryDrop(int pic, int cell, int pile, int mode) {
  const int top = t_.store.GetTop(cell, pile);
  // A tableau pile is hit at its top slot, other cells at slot 0.
  const int slot = cell == kTableau ? top : 0;
  if (!HitsSlot(pic, cell, pile, slot, mode) || !AcceptsDrop(pic, cell, pile)) return false;
  PlaceDrop(pic, cell, pile);
  return true;
}

// The model is asked about the whole lifted run, ExtraCards + 1 cards, from the lifted card's
// pile.
bool Rules::AcceptsDrop(int pic, int cell, int pile) const {
  const TableModel m = ModelOfTable(t_, book_);
  const int to = PileIndex(PileRef{static_cast<Cell>(cell), static_cast<i16>(pile)});
  return marquell::AcceptsDrop(m.book, m.pos, PileOf(t_.views.cards[pic]), ExtraCards + 1, to);
}

void Rules::PlaceDrop(int pic, int cell, int pile) {
  // Only a tableau pile takes the cards lying on the lifted one.
  const int count = (cell == kTableau ? ExtraCards : 0) + 1;
  const int to = PileIndex(PileRef{static_cast<Cell>(cell), static_cast<i16>(pile)});
  Carry(PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(PileOf(t_.views.cards[pic])),
                 static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(to)});
}

}  // namespace marquell
