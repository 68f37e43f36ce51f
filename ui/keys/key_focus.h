// Where the keyboard focus of the table can go and how the arrow keys move
// it: piles in the rows they are laid out in, and within a fanned pile the
// cards that can be lifted with what lies on them.
#pragma once

#include <vector>

#include "model/position.h"

namespace marquell {
class Engine;
}

namespace marquell::ui {

// A place of the focus: a pile and one of its cards (its position in the
// pile; -1 for an empty pile).
struct KeyStop {
  PileRef pile;
  int pos = -1;
  bool operator==(const KeyStop&) const = default;
};

enum class Arrow { kLeft, kRight, kUp, kDown };

// The piles of the variant in play in rows as laid out: top to bottom, each
// left to right.
std::vector<std::vector<PileRef>> PileRows(Engine& e);
// The positions the focus may take in a pile, bottom first: the first card
// of every run that can be lifted, and the top card; none for an empty pile.
std::vector<int> FocusPositions(Engine& e, PileRef pile);
// The focus arriving on a pile: on its top card.
KeyStop Arrive(Engine& e, PileRef pile);
// The stop itself when it still exists on the table as it is now, else the
// nearest one that does (the pile's top card, or the first pile).
KeyStop Settle(Engine& e, KeyStop stop);
// Where an arrow takes the focus: left and right along the row; up and down
// between the cards of a pile and on to the next row, or, with piles_only,
// from row to row only. The focus stays at the edges of the table.
KeyStop Step(Engine& e, KeyStop from, Arrow arrow, bool piles_only);

}  // namespace marquell::ui
