// Argument records of the six setters of the variant definition, fields in the
// setters' argument order. A family table is a list of these records.
#pragma once

#include "base/types.h"

namespace marquell {

struct HomeArgs {
  i16 Piles, Order, Cards, AK, EmptyFillType, MultiMove, StartX, StartY, PileWidth, PosWidth, Div,
      DivWidth, PileOrder, cHomeType, cMultiOrder, SuitType, cCardsOpen;
};

struct StockArgs {
  i16 Piles, StockMove, StartX, StartY, PosWidth, StockNum, StockType;
};

struct WasteArgs {
  i16 Piles, StartX, StartY, PileWidth, Cards, PosWidth;
};

struct GoalArgs {
  i16 Piles, Order, Cards, GoalType, AK, StartX, StartY, PileWidth, PosWidth, Div, DivWidth,
      PileOrder, GoalUpDown;
};

struct ResArgs {
  i16 Piles, Cards, StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder;
  bool free_cells;  // the reserves are free cells
};

struct ExtArgs {
  i16 BaseX, BaseY, Cards, cRedeals;
  const char* Tag;
  i16 cDisAutoPlay, GoalDiv, GameType, cAutoFill, cRedealType, cMoveKings;
};

}  // namespace marquell
