// Fan family: six variants that deal one pack face up in rows across the fans,
// with no stock play and one card moved at a time onto four foundations. The
// layout is the same in every variant. Each row below holds one variant's
// values grouped by setter, the groups' fields in the order of the columns they
// come from, and last the tableau pile limit; the values shared by the whole
// family are filled in by Make.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct HomeRow {
  i16 piles, cards, order, empty_fill;
};
struct GoalRow {
  i16 cards, order;
};
struct StockRow {
  i16 stock_num, start_x;
};
struct ExtRow {
  i16 redeals, game_type, redeal_type, move_kings;
};

constexpr VariantRecord Make(const char* name, HomeRow h, GoalRow g, StockRow s, ExtRow x,
                             i16 home_max_cards) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{.Piles = h.piles,
                    .Order = h.order,
                    .Cards = h.cards,
                    .AK = 0,
                    .EmptyFillType = h.empty_fill,
                    .MultiMove = 0,
                    .StartX = 0,
                    .StartY = 1540,
                    .PileWidth = 2360,
                    .PosWidth = 180,
                    .Div = 5,
                    .DivWidth = 1490,
                    .PileOrder = 2,
                    .cHomeType = 0,
                    .cMultiOrder = 0,
                    .SuitType = 2,
                    .cCardsOpen = 0};
  v.goal = GoalArgs{.Piles = 4,
                    .Order = g.order,
                    .Cards = g.cards,
                    .GoalType = 0,
                    .AK = 0,
                    .StartX = 2360,
                    .StartY = 0,
                    .PileWidth = 2360,
                    .PosWidth = 0,
                    .Div = 20,
                    .DivWidth = 0,
                    .PileOrder = 0,
                    .GoalUpDown = 0};
  v.stock = StockArgs{.Piles = 1,
                      .StockMove = 0,
                      .StartX = s.start_x,
                      .StartY = 0,
                      .PosWidth = 0,
                      .StockNum = s.stock_num,
                      .StockType = 0};
  v.ext = ExtArgs{.BaseX = 11800,
                  .BaseY = 50,
                  .Cards = 52,
                  .cRedeals = x.redeals,
                  .Tag = "",
                  .cDisAutoPlay = 0,
                  .GoalDiv = 0,
                  .GameType = x.game_type,
                  .cAutoFill = 0,
                  .cRedealType = x.redeal_type,
                  .cMoveKings = x.move_kings};
  v.home_max_cards = home_max_cards;
  return v;
}

// clang-format off
const std::array<VariantRecord, 6> kVariants = {
  // HomeRow{Piles, Cards, Order, EmptyFillType}
  // GoalRow{Cards, Order}
  // StockRow{StockNum, StartX}
  // ExtRow{Redeals, GameType, RedealType, MoveKings}
  // then HomeMaxCards
  Make("Fan",                  HomeRow{18, 52,  1, 1}, GoalRow{0, 2}, StockRow{0, 2360}, ExtRow{0, 0, 0,  0}, 0),
  Make("La Belle Lucie",       HomeRow{18, 52,  1, 3}, GoalRow{0, 2}, StockRow{2,    0}, ExtRow{2, 5, 1,  0}, 0),
  Make("Scotch Patience",      HomeRow{18, 52,  7, 3}, GoalRow{0, 5}, StockRow{0, 2360}, ExtRow{0, 0, 0,  0}, 0),
  Make("Shamrocks",            HomeRow{18, 52, 12, 3}, GoalRow{0, 2}, StockRow{0, 2360}, ExtRow{0, 0, 0, -1}, 3),
  Make("Super Flower Garden",  HomeRow{18, 52,  7, 3}, GoalRow{0, 2}, StockRow{2,    0}, ExtRow{2, 5, 1,  0}, 0),
  Make("Trefoil",              HomeRow{16, 48,  1, 3}, GoalRow{4, 2}, StockRow{2,    0}, ExtRow{2, 5, 1,  0}, 0),
};
// clang-format on

const Family kFamily{"Fan", kVariants};

}  // namespace

const Family& FanFamily() { return kFamily; }

}  // namespace marquell
