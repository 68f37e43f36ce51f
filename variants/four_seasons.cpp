// Four Seasons family: four one-pack variants with five single face-up cards
// laid out as a cross, four foundations at its corners and a stock turned one
// card at a time onto a waste pile. The layout is the same in every variant.
// Each row below holds one variant's values grouped by setter, the groups'
// fields in the order of the columns they come from; the values shared by the
// whole family are filled in by Make.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct HomeRow {
  i16 order, ak, empty_fill;
};
struct GoalRow {
  i16 cards, goal_type, ak;
};
struct StockRow {
  i16 stock_num;
};
struct ExtRow {
  i16 redeals, auto_fill, dis_auto_play;
};

constexpr VariantRecord Make(const char* name, HomeRow h, GoalRow g, StockRow s, ExtRow x) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{.Piles = 5,
                    .Order = h.order,
                    .Cards = 5,
                    .AK = h.ak,
                    .EmptyFillType = h.empty_fill,
                    .MultiMove = 0,
                    .StartX = 1565,
                    .StartY = 0,
                    .PileWidth = 1165,
                    .PosWidth = 250,
                    .Div = 20,
                    .DivWidth = 0,
                    .PileOrder = 4,
                    .cHomeType = 0,
                    .cMultiOrder = 0,
                    .SuitType = 2,
                    .cCardsOpen = 0};
  v.goal = GoalArgs{.Piles = 4,
                    .Order = 2,
                    .Cards = g.cards,
                    .GoalType = g.goal_type,
                    .AK = g.ak,
                    .StartX = 1665,
                    .StartY = 100,
                    .PileWidth = 2930,
                    .PosWidth = 0,
                    .Div = 2,
                    .DivWidth = 3680,
                    .PileOrder = 0,
                    .GoalUpDown = 0};
  v.stock = StockArgs{.Piles = 1,
                      .StockMove = 1,
                      .StartX = 0,
                      .StartY = 1000,
                      .PosWidth = 30,
                      .StockNum = s.stock_num,
                      .StockType = 0};
  v.waste = WasteArgs{
      .Piles = 1, .StartX = 0, .StartY = 2740, .PileWidth = 0, .Cards = 0, .PosWidth = 30};
  v.ext = ExtArgs{.BaseX = 5760,
                  .BaseY = 1000,
                  .Cards = 52,
                  .cRedeals = x.redeals,
                  .Tag = "",
                  .cDisAutoPlay = x.dis_auto_play,
                  .GoalDiv = 0,
                  .GameType = 0,
                  .cAutoFill = x.auto_fill,
                  .cRedealType = 0,
                  .cMoveKings = 0};
  return v;
}

// clang-format off
const std::array<VariantRecord, 4> kVariants = {
  // HomeRow{Order, AK, EmptyFillType}
  // GoalRow{Cards, GoalType, AK}
  // StockRow{StockNum}
  // ExtRow{Redeals, AutoFill, DisAutoPlay}
  Make("Corners",              HomeRow{0, 0, 2}, GoalRow{4, 17, 1}, StockRow{2}, ExtRow{2, 1, -1}),
  Make("Florentine Patience",  HomeRow{7, 1, 0}, GoalRow{1, 16, 1}, StockRow{2}, ExtRow{1, 1,  0}),
  Make("Four Seasons",         HomeRow{7, 1, 0}, GoalRow{1, 16, 1}, StockRow{1}, ExtRow{0, 0,  0}),
  Make("Little Windmill",      HomeRow{7, 1, 0}, GoalRow{1,  0, 0}, StockRow{1}, ExtRow{0, 0,  0}),
};
// clang-format on

const Family kFamily{"Four Seasons", kVariants};

}  // namespace

const Family& FourSeasonsFamily() { return kFamily; }

}  // namespace marquell
