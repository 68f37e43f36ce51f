// Sir Tommy family: three one-pack variants with four one-card tableau piles,
// four foundations built up regardless of suit, a stock that is never turned
// over and no waste. Built from the shared values of the family and one row
// per variant.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct Row {
  i16 order, empty_fill, goal_cards, stock_move, stock_type, dis_autoplay, no_h2h_move;
};

constexpr VariantRecord Make(const char* name, Row r) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{4, r.order, 4, 0, r.empty_fill, 0, 1365, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0};
  v.goal = GoalArgs{4, 8, r.goal_cards, 0, 0, 1365, 0, 1165, 0, 20, 0, 0, 0};
  v.stock = StockArgs{1, r.stock_move, 0, 0, 30, 1, r.stock_type};
  v.ext = ExtArgs{5925, 200, 52, 0, "", r.dis_autoplay, 0, 0, 0, 0, 0};
  v.no_h2h_move = r.no_h2h_move;
  return v;
}

// clang-format off
const std::array<VariantRecord, 3> kVariants = {
  //                          Ord EFT GC SM ST DAP NoH2H
  Make("Auld Lang Syne", Row{0, 3, 4, 2, 0, -1, 0}),
  Make("Sir Tommy",      Row{9, 2, 0, 3, 1, 0,  -1}),
  Make("Tam o 'Shanter", Row{0, 3, 0, 2, 0, -1, 0}),
};
// clang-format on

const Family kFamily{"Sir Tommy", kVariants};

}  // namespace

const Family& SirTommyFamily() { return kFamily; }

}  // namespace marquell
