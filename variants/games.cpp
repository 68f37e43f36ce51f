/*
 * Implements VariantRules. The six setters copy a family record's argument structs into per-cell
 * geometry and rule fields. NewGameStart clears the reserve, waste, foundation base, tableau card
 * limit and the no-h2h flag, so a variant's setters start from a known state rather than the
 * previous variant's values. PilePosition turns a cell, pile and position into an offset using the
 * formula selected by the cell's PileOrder, and GetCord shifts that offset by the table base to
 * give a surface point.
 */
#include "variants/games.h"

#include <cmath>

namespace marquell {

// Replaces the whole tableau geometry and stores its rule codes. empty_num_ is derived here, and
// the deal may later overwrite it through SetEmptyNum.
void VariantRules::Home(const HomeArgs& a) {
  CellGeometry& g = cells_[kTableau];
  g = CellGeometry{a.Piles,     a.Cards,    a.Order, a.AK,       a.StartX,   a.StartY,
                   a.PileWidth, a.PosWidth, a.Div,   a.DivWidth, a.PileOrder};
  home_type_ = a.cHomeType;
  multi_order_ = a.cMultiOrder;
  suit_type_ = a.SuitType;
  cards_open_ = a.cCardsOpen;
  multi_move_ = a.MultiMove;
  empty_fill_type_ = a.EmptyFillType;
  // Only the king, nothing and ace codes choose a rank. Every other code, kFillAnyCard among them,
  // sets kEmptyTakesAny.
  switch (a.EmptyFillType) {
    case kFillKingOnly:
      empty_num_ = kKing;
      break;
    case kFillNothing:
      empty_num_ = kEmptyTakesNothing;
      break;
    case kFillAceOnly:
      empty_num_ = kAce;
      break;
    default:
      empty_num_ = kEmptyTakesAny;
      break;  // any card, from anywhere or the stock and waste
  }
}

void VariantRules::Stock(const StockArgs& a) {
  CellGeometry& g = cells_[kStock];
  // Cleared first so the stock's Cards, Order, AK, PileWidth and divider fields are zero instead
  // of keeping the previous variant's values.
  g = CellGeometry{};
  g.Piles = a.Piles;
  g.StartX = a.StartX;
  g.StartY = a.StartY;
  g.PosWidth = a.PosWidth;
  stock_move_ = a.StockMove;
  stock_num_ = a.StockNum;
  stock_type_ = a.StockType;
}

void VariantRules::Waste(const WasteArgs& a) {
  CellGeometry& g = cells_[kWaste];
  g = CellGeometry{};
  g.Piles = a.Piles;
  g.StartX = a.StartX;
  g.StartY = a.StartY;
  g.PileWidth = a.PileWidth;
  g.Cards = a.Cards;
  g.PosWidth = a.PosWidth;
}

void VariantRules::Goal(const GoalArgs& a) {
  cells_[kFoundation] =
      CellGeometry{a.Piles,     a.Cards,    a.Order, a.AK,       a.StartX,   a.StartY,
                   a.PileWidth, a.PosWidth, a.Div,   a.DivWidth, a.PileOrder};
  goal_type_ = a.GoalType;
  goal_up_down_ = a.GoalUpDown;
}

// The reserve has no build order or AK; both are written as 0.
void VariantRules::Res(const ResArgs& a) {
  cells_[kReserve] = CellGeometry{a.Piles,     a.Cards,    0,     0,          a.StartX,   a.StartY,
                                  a.PileWidth, a.PosWidth, a.Div, a.DivWidth, a.PileOrder};
  free_cells_ = a.free_cells;
}

void VariantRules::Ext(const ExtArgs& a) {
  base_x_ = a.BaseX;
  base_y_ = a.BaseY;
  total_cards_ = a.Cards;
  redeals_ = a.cRedeals;
  tag_ = a.Tag != nullptr ? a.Tag : "";
  dis_auto_play_ = a.cDisAutoPlay;
  goal_div_ = a.GoalDiv;
  game_type_ = a.GameType;
  auto_fill_ = a.cAutoFill;
  redeal_type_ = a.cRedealType;
  move_kings_ = a.cMoveKings;
}

// Res and Waste get zero piles, so there are no reserve or waste piles until a record calls those
// setters.
void VariantRules::NewGameStart() {
  Res(ResArgs{0, 0, 0, 0, 0, 0, 20, 0, 0, false});
  Waste(WasteArgs{0, 0, 0, 0, 0, 30});
  goal_base_ = 0;
  home_max_cards_ = 0;
  no_h2h_move_ = false;
}

// With 8 foundations the cut is 8 / 4 * 2 = 4.0. So when goal_up_down_ is -1, piles 4 to 7 report
// order 1 and piles 0 to 3 report their stored Order.
i32 VariantRules::Order(int cell, int pile) const {
  if (cell == kFoundation && goal_up_down_ == -1 &&
      static_cast<double>(pile) >= static_cast<double>(Piles(kFoundation)) / 4.0 * 2.0) {
    return 1;
  }
  return cells_[cell].Order;
}

Point VariantRules::PilePosition(int cell, int pile, int pos, int closed) const {
  const CellGeometry& g = cells_[cell];
  Point p;
  if (cell == kStock || cell == kWaste) {
    // Stacks step diagonally. Pos 9 gives k = 3, which is one step of PosWidth up and left; pos 16
    // gives k = 4, which is two steps.
    const int k = static_cast<int>(RoundHalfEven(std::sqrt(static_cast<double>(pos))));
    p.x = g.StartX - (k / 2) * g.PosWidth;
    p.y = g.StartY - (k / 2) * g.PosWidth;
  } else {
    const int div = g.Div != 0 ? g.Div : 1;  // a zero Div never occurs in the tables
    switch (g.PileOrder) {
      case 0:
        p.x = (pile % div) * g.PileWidth + g.StartX;
        // Face-down cards sit 60 apart and open cards PosWidth apart. With PosWidth 250, closed 3
        // and pos 5, y is 2*250 + 3*60 = 680 below StartY, plus the row offset.
        if (cell == kTableau && closed > 0) {
          p.y = (pos - closed) * g.PosWidth + closed * 60 + g.StartY + (pile / div) * g.DivWidth;
        } else {
          p.y = pos * g.PosWidth + g.StartY + (pile / div) * g.DivWidth;
        }
        break;
      case 1:
        p.x = (pile % div) * g.PileWidth + g.StartX + (pile / div) * g.DivWidth;
        p.y = pos * g.PosWidth + g.StartY;
        break;
      case 2:
        p.x = (pile % div) * g.PileWidth + g.StartX;
        p.x += closed > 0 ? closed * 60 + (pos - closed) * g.PosWidth : pos * g.PosWidth;
        p.y = (pile / div) * g.DivWidth + g.StartY;
        break;
      case 3:
        p.x = pos * g.PosWidth + g.StartX + (pile / div) * g.DivWidth;
        p.y = (pile % div) * g.PileWidth + g.StartY;
        break;
      // Five fixed spots form a cross. A pile outside 0 to 4 stays at offset 0, 0.
      case 4: {
        static constexpr int kCross[5][2] = {
            {1565, 0}, {0, 1940}, {1565, 1940}, {3130, 1940}, {1565, 3880}};
        if (pile >= 0 && pile < 5) {
          p.x = g.StartX + kCross[pile][0];
          p.y = g.StartY + kCross[pile][1];
        }
        break;
      }
      default:
        break;
    }
  }
  // In fanned foundations, every card after the first is drawn 250 lower.
  if (cell == kFoundation && pos > 0 && game_type_ == kGameFannedFoundations) p.y += 250;
  p.x = static_cast<i16>(p.x);
  p.y = static_cast<i16>(p.y);
  return p;
}

bool VariantRules::UsesClosed(int cell) const {
  if (cell == kStock || cell == kWaste) return false;
  const i32 order = cells_[cell].PileOrder;
  // Matches the two branches of PilePosition that read closed: PileOrder 2 for any laid-out cell,
  // and PileOrder 0 for the tableau only.
  return order == 2 || (order == 0 && cell == kTableau);
}

Point VariantRules::GetCord(int cell, int pile, int pos, int closed) const {
  const Point p = PilePosition(cell, pile, pos, closed);
  // Centres the layout by base_x_. For example, BaseX 9220 adds (11900 - 9220) / 2 + 1790 = 3130
  // to x, while base_y_ is added to y directly.
  const double x = (11900.0 - base_x_) / 2.0 + 1790.0 + p.x;
  return Point{static_cast<i16>(RoundHalfEven(x)), static_cast<i16>(base_y_ + p.y)};
}

i16 VariantRules::GetCordX(int cell, int pile, int pos, int closed) const {
  return static_cast<i16>(GetCord(cell, pile, pos, closed).x);
}

i16 VariantRules::GetCordY(int cell, int pile, int pos, int closed) const {
  return static_cast<i16>(GetCord(cell, pile, pos, closed).y);
}

}  // namespace marquell
