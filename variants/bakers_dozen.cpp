// Baker's Dozen family: four variants that deal one whole pack to the tableau,
// have no stock play and move one card at a time onto four foundations built
// up from the ace. Each row below holds one variant's values grouped by setter,
// the groups' fields in the order of the columns they come from; the values
// shared by the whole family are filled in by Make.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct HomeRow {
  i16 piles, cards, cards_open, order, empty_fill;
};
struct HomeLayout {
  i16 start_y, pos_width, div, div_width;
};
struct GoalRow {
  i16 cards, order, start_x, start_y, pile_width, pile_order;
};
struct StockRow {
  i16 start_x, start_y;
};
struct ExtRow {
  i16 move_kings, base_x;
};

constexpr VariantRecord Make(const char* name, HomeRow h, HomeLayout l, GoalRow g, StockRow s,
                             ExtRow x) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{.Piles = h.piles,
                    .Order = h.order,
                    .Cards = h.cards,
                    .AK = 0,
                    .EmptyFillType = h.empty_fill,
                    .MultiMove = 0,
                    .StartX = 0,
                    .StartY = l.start_y,
                    .PileWidth = 1165,
                    .PosWidth = l.pos_width,
                    .Div = l.div,
                    .DivWidth = l.div_width,
                    .PileOrder = 0,
                    .cHomeType = 0,
                    .cMultiOrder = 0,
                    .SuitType = 2,
                    .cCardsOpen = h.cards_open};
  v.goal = GoalArgs{.Piles = 4,
                    .Order = g.order,
                    .Cards = g.cards,
                    .GoalType = 0,
                    .AK = 0,
                    .StartX = g.start_x,
                    .StartY = g.start_y,
                    .PileWidth = g.pile_width,
                    .PosWidth = 0,
                    .Div = 20,
                    .DivWidth = 0,
                    .PileOrder = g.pile_order,
                    .GoalUpDown = 0};
  v.stock = StockArgs{.Piles = 1,
                      .StockMove = 0,
                      .StartX = s.start_x,
                      .StartY = s.start_y,
                      .PosWidth = 0,
                      .StockNum = 0,
                      .StockType = 0};
  v.ext = ExtArgs{.BaseX = x.base_x,
                  .BaseY = 200,
                  .Cards = 52,
                  .cRedeals = 0,
                  .Tag = "",
                  .cDisAutoPlay = 0,
                  .GoalDiv = 0,
                  .GameType = 0,
                  .cAutoFill = 0,
                  .cRedealType = 0,
                  .cMoveKings = x.move_kings};
  return v;
}

// clang-format off
const std::array<VariantRecord, 4> kVariants = {
  // HomeRow{Piles, Cards, CardsOpen, Order, EmptyFillType}
  // HomeLayout{StartY, PosWidth, Div, DivWidth}
  // GoalRow{Cards, Order, StartX, StartY, PileWidth, PileOrder}
  // StockRow{StartX, StartY}
  // ExtRow{MoveKings, BaseX}
  Make("Baker's Dozen",     HomeRow{13, 52,  0, 7, 3}, HomeLayout{   0, 200,  7, 4000}, GoalRow{0, 2, 8555, 500, 1540, 3}, StockRow{8555, 500}, ExtRow{-1,  9620}),
  Make("Castles in Spain",  HomeRow{13, 52, 13, 4, 0}, HomeLayout{   0, 200,  7, 4000}, GoalRow{0, 2, 8555, 500, 1540, 3}, StockRow{8555, 500}, ExtRow{ 0,  9620}),
  Make("Good Measure",      HomeRow{10, 50,  0, 7, 3}, HomeLayout{1640, 250, 20,    0}, GoalRow{2, 2, 3495,   0, 1165, 0}, StockRow{3495,   0}, ExtRow{-1, 11550}),
  Make("Spanish Patience",  HomeRow{13, 52,  0, 7, 3}, HomeLayout{   0, 200,  7, 4000}, GoalRow{0, 8, 8555, 500, 1540, 3}, StockRow{8555, 500}, ExtRow{-1,  9620}),
};
// clang-format on

const Family kFamily{"Baker's Dozen", kVariants};

}  // namespace

const Family& BakersDozenFamily() { return kFamily; }

}  // namespace marquell
