/*
 * Turns the layout of the variant in play into rows of piles and moves a keyboard stop across
 * them. PileRows groups piles by the height of their first card, and FocusPositions lists the card
 * positions a stop may take within one pile. Settle and Step rebuild the rows from the engine on
 * every call, so a stop left behind by a move or a change of variant is brought back onto a pile
 * and card that exist now.
 */
#include "ui/keys/key_focus.h"

#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"
#include "rules/table_model.h"

namespace marquell::ui {
namespace {

// Where a pile starts in the layout, whatever lies on it.
Point Anchor(Engine& e, PileRef p) { return e.Games().GetCord(p.cell, p.pile, 0, 0); }

// The row and the place in it of a pile; false when the pile is not in play.
bool Find(const std::vector<std::vector<PileRef>>& rows, PileRef p, std::size_t& row,
          std::size_t& col) {
  // When this returns false, row has run to rows.size() and col holds no match, so callers must
  // not use either.
  for (row = 0; row < rows.size(); ++row) {
    for (col = 0; col < rows[row].size(); ++col) {
      if (rows[row][col] == p) return true;
    }
  }
  return false;
}

// The pile of a row lying nearest across to x.
PileRef Nearest(Engine& e, const std::vector<PileRef>& row, int x) {
  // Ties keep the leftmost pile, since min_element returns the first least element; PileRows never
  // yields an empty row, because a row is made only to take a pile.
  return *std::min_element(row.begin(), row.end(), [&](PileRef a, PileRef b) {
    return std::abs(Anchor(e, a).x - x) < std::abs(Anchor(e, b).x - x);
  });
}

}  // namespace

std::vector<std::vector<PileRef>> PileRows(Engine& e) {
  const VariantRules& g = e.Games();
  std::vector<PileRef> piles;
  // The order of the cells only decides between piles whose anchors coincide, since both sorts
  // below are stable.
  for (int cell : {kTableau, kStock, kWaste, kFoundation, kReserve}) {
    for (int p = 0; p < g.Piles(cell); ++p)
      piles.push_back(PileRef{static_cast<Cell>(cell), static_cast<i16>(p)});
  }
  std::stable_sort(piles.begin(), piles.end(),
                   [&](PileRef a, PileRef b) { return Anchor(e, a).y < Anchor(e, b).y; });
  // A pile whose top lies less than half a card below a row's first belongs to it.
  std::vector<std::vector<PileRef>> rows;
  for (PileRef p : piles) {
    // Rows are measured from their first pile, not the last one added, so a slope cannot chain
    // into one row: anchors at y 0, 30 and 60 with half a card of 40 put 30 in row 0 and start a
    // new row at 60.
    if (rows.empty() || Anchor(e, p).y - Anchor(e, rows.back().front()).y >= kCardHeight / 2)
      rows.emplace_back();
    rows.back().push_back(p);
  }
  for (auto& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [&](PileRef a, PileRef b) { return Anchor(e, a).x < Anchor(e, b).x; });
  }
  return rows;
}

std::vector<int> FocusPositions(Engine& e, PileRef pile) {
  // GetTop gives the top card's position, so size is the card count; zero or less means the pile
  // is empty.
  const int size = e.Array().GetTop(pile.cell, pile.pile) + 1;
  std::vector<int> out;
  if (size <= 0) return out;
  if (pile.cell == kTableau) {
    const TableModel m = e.Play().Model();
    std::array<int, kMaxCards> runs;
    // Each run length r between 1 and size becomes position size - r from the bottom: with 7
    // cards, lengths 1 and 3 give 6 and 4, and other lengths are dropped.
    const int n = LiftableRuns(m.book, m.pos, PileIndex(pile), runs);
    for (int i = 0; i < n; ++i) {
      if (runs[i] >= 1 && runs[i] <= size) out.push_back(size - runs[i]);
    }
  }
  // The top card is always a stop; sort and unique remove the duplicate that a run of length 1
  // adds.
  out.push_back(size - 1);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

KeyStop Arrive(Engine& e, PileRef pile) {
  // For an empty pile this gives pos -1, the stop that stands for the pile itself.
  return KeyStop{pile, e.Array().GetTop(pile.cell, pile.pile)};
}

KeyStop Settle(Engine& e, KeyStop stop) {
  const auto rows = PileRows(e);
  if (rows.empty()) return stop;
  std::size_t row, col;
  // A pile no longer in play sends the focus to the first pile of the top row.
  if (!Find(rows, stop.pile, row, col)) return Arrive(e, rows.front().front());
  const std::vector<int> at = FocusPositions(e, stop.pile);
  // A card that is no longer a run start or the top falls back to the pile's top card.
  if (std::find(at.begin(), at.end(), stop.pos) != at.end()) return stop;
  return Arrive(e, stop.pile);
}

KeyStop Step(Engine& e, KeyStop from, Arrow arrow, bool piles_only) {
  const auto rows = PileRows(e);
  std::size_t row, col;
  // A stop off the table is settled and returned as it is, without the arrow being applied.
  if (rows.empty() || !Find(rows, from.pile, row, col)) return Settle(e, from);
  switch (arrow) {
    case Arrow::kLeft:
      return col > 0 ? Arrive(e, rows[row][col - 1]) : from;
    case Arrow::kRight:
      return col + 1 < rows[row].size() ? Arrive(e, rows[row][col + 1]) : from;
    case Arrow::kUp:
    case Arrow::kDown: {
      const bool down = arrow == Arrow::kDown;
      if (!piles_only) {
        // Within the pile first: down the fan towards its top card, or up.
        const std::vector<int> at = FocusPositions(e, from.pile);
        auto it = std::find(at.begin(), at.end(), from.pos);
        if (it != at.end()) {
          // From the last position, the top card, down leaves the pile for the next row.
          if (down && it + 1 != at.end()) return KeyStop{from.pile, *(it + 1)};
          if (!down && it != at.begin()) return KeyStop{from.pile, *(it - 1)};
        }
      }
      if (down ? row + 1 >= rows.size() : row == 0) return from;
      const auto& next = rows[down ? row + 1 : row - 1];
      // The next row's pile is chosen by the x of the current pile's anchor, and the focus lands
      // on that pile's top card.
      return Arrive(e, Nearest(e, next, Anchor(e, from.pile).x));
    }
  }
  return from;
}

}  // namespace marquell::ui
