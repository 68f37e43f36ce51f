// Beleaguered Castle family: eight variants with open tableaus dealt face up and
// built down, mostly one card moved at a time. The one-pack members deal the
// whole pack to the tableau and have no stock; the two-pack members turn a
// stock onto one waste pile. Each row below holds one variant's values grouped
// by setter, the groups' fields in the order of the columns they come from; the
// values shared by the whole family are filled in by Make.
#include <array>
#include <optional>

#include "variants/family.h"

namespace marquell {
namespace {

struct HomeRow {
  i16 piles, cards, order, multi_move;
};
struct HomeLayout {
  i16 start_x, start_y, pile_width, pos_width, div, div_width, pile_order;
};
struct GoalRow {
  i16 piles, cards, goal_type, ak, start_x, start_y, pile_width, div, div_width, pile_order;
};
struct StockRow {
  i16 stock_move, stock_num, start_x, start_y, pos_width;
};
struct WasteRow {
  i16 start_y;
};
struct ExtRow {
  i16 cards, redeals, auto_fill, base_x, base_y;
};

constexpr VariantRecord Make(const char* name, HomeRow h, HomeLayout l, GoalRow g, StockRow s,
                             std::optional<WasteRow> w, ExtRow x) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{.Piles = h.piles,
                    .Order = h.order,
                    .Cards = h.cards,
                    .AK = 0,
                    .EmptyFillType = 0,
                    .MultiMove = h.multi_move,
                    .StartX = l.start_x,
                    .StartY = l.start_y,
                    .PileWidth = l.pile_width,
                    .PosWidth = l.pos_width,
                    .Div = l.div,
                    .DivWidth = l.div_width,
                    .PileOrder = l.pile_order,
                    .cHomeType = 0,
                    .cMultiOrder = 0,
                    .SuitType = 2,
                    .cCardsOpen = 0};
  v.goal = GoalArgs{.Piles = g.piles,
                    .Order = 2,
                    .Cards = g.cards,
                    .GoalType = g.goal_type,
                    .AK = g.ak,
                    .StartX = g.start_x,
                    .StartY = g.start_y,
                    .PileWidth = g.pile_width,
                    .PosWidth = 0,
                    .Div = g.div,
                    .DivWidth = g.div_width,
                    .PileOrder = g.pile_order,
                    .GoalUpDown = 0};
  v.stock = StockArgs{.Piles = 1,
                      .StockMove = s.stock_move,
                      .StartX = s.start_x,
                      .StartY = s.start_y,
                      .PosWidth = s.pos_width,
                      .StockNum = s.stock_num,
                      .StockType = 0};
  if (w) {
    v.waste = WasteArgs{
        .Piles = 1, .StartX = 0, .StartY = w->start_y, .PileWidth = 0, .Cards = 0, .PosWidth = 30};
  }
  v.ext = ExtArgs{.BaseX = x.base_x,
                  .BaseY = x.base_y,
                  .Cards = x.cards,
                  .cRedeals = x.redeals,
                  .Tag = "",
                  .cDisAutoPlay = 0,
                  .GoalDiv = 0,
                  .GameType = 0,
                  .cAutoFill = x.auto_fill,
                  .cRedealType = 0,
                  .cMoveKings = 0};
  return v;
}

constexpr std::nullopt_t kNoWaste = std::nullopt;

// clang-format off
const std::array<VariantRecord, 8> kVariants = {
  // HomeRow   {Piles, Cards, Order, MultiMove}
  // HomeLayout{StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder}
  // GoalRow   {Piles, Cards, GoalType, AK, StartX, StartY, PileWidth, Div, DivWidth, PileOrder}
  // StockRow  {StockMove, StockNum, StartX, StartY, PosWidth}
  // WasteRow  {StartY}
  // ExtRow    {Cards, Redeals, AutoFill, BaseX, BaseY}
  Make("Beleaguered Castle",  HomeRow{ 8, 48, 7, 0}, HomeLayout{   0,    0, 1540, 180,  4, 5870, 3},
       GoalRow{4, 4,  0, 0, 4605,   0, 1540, 20,    0, 3}, StockRow{0, 0,    0,   0,  0}, kNoWaste, ExtRow{ 52, 0, 0, 10475, 700}),
  Make("Congress",            HomeRow{ 8,  8, 7, 0}, HomeLayout{1465,    0, 1540,   0,  4, 3995, 3},
       GoalRow{8, 0,  0, 0, 2830,   0, 1540,  4, 1265, 3}, StockRow{1, 1,    0,   0, 30}, WasteRow{1640}, ExtRow{104, 0, 1,  7590, 700}),
  Make("Diplomat",            HomeRow{ 8, 32, 7, 0}, HomeLayout{1365, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0,  0, 0, 1365,   0, 1165, 20,    0, 0}, StockRow{1, 1,    0,   0, 30}, WasteRow{1640}, ExtRow{104, 0, 0, 10685, 200}),
  Make("Fortress",            HomeRow{10, 52, 3, 0}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{4, 0,  0, 0, 3495,   0, 1165, 20,    0, 0}, StockRow{0, 0, 3495,   0, 30}, kNoWaste, ExtRow{ 52, 0, 0, 11550, 200}),
  Make("Lady Palk",           HomeRow{ 8, 32, 7, 1}, HomeLayout{1365, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0,  0, 0, 1365,   0, 1165, 20,    0, 0}, StockRow{1, 1,    0,   0, 30}, WasteRow{1840}, ExtRow{104, 0, 0, 10685, 200}),
  Make("Parliament",          HomeRow{ 8,  8, 7, 0}, HomeLayout{1465,    0, 1540,   0,  4, 3995, 3},
       GoalRow{8, 8,  0, 0, 2830,   0, 1540,  4, 1265, 3}, StockRow{1, 1,    0,   0, 30}, WasteRow{1640}, ExtRow{104, 0, 1,  7590, 700}),
  Make("Streets and Alleys",  HomeRow{ 8, 52, 7, 0}, HomeLayout{   0,  500, 1540, 180,  4, 5870, 3},
       GoalRow{4, 0,  0, 0, 4605, 500, 1540, 20,    0, 3}, StockRow{0, 0,    0, 500,  0}, kNoWaste, ExtRow{ 52, 0, 0, 10475, 200}),
  Make("Twin Queens",         HomeRow{ 8,  8, 1, 0}, HomeLayout{1465,    0, 1540,   0,  4, 3995, 3},
       GoalRow{8, 0, 12, 1, 2830,   0, 1540,  4, 1265, 3}, StockRow{1, 2,    0,   0, 30}, WasteRow{1640}, ExtRow{104, 1, 1,  7590, 700}),
};
// clang-format on

const Family kFamily{"Beleaguered Castle", kVariants};

}  // namespace

const Family& BeleagueredCastleFamily() { return kFamily; }

}  // namespace marquell
