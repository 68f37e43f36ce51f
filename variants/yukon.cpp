// Yukon family: four variants built from the shared values of the family and
// one row per variant. Any face-up card is lifted with everything on it; only
// "Aunt Mary" keeps a stock with a waste.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct Row {
  i16 piles, order, cards, home_type, goal_piles, goal_x;
  i16 stock_move, stock_x, stock_pos_width, stock_num, waste_piles, ext_cards, base_x;
};

constexpr i16 kNone = -1;  // no waste pile

constexpr VariantRecord Make(const char* name, Row r) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{r.piles, r.order, r.cards, 0, 1,           1, 0, 1640, 1165,
                    250,     20,      0,       0, r.home_type, 9, 2, 0};
  v.goal = GoalArgs{r.goal_piles, 2, 0, 0, 0, r.goal_x, 0, 1165, 0, 20, 0, 0, 0};
  v.stock = StockArgs{1, r.stock_move, r.stock_x, 0, r.stock_pos_width, r.stock_num, 0};
  if (r.waste_piles != kNone) v.waste = WasteArgs{r.waste_piles, 1165, 0, 0, 0, 30};
  v.ext = ExtArgs{r.base_x, 200, r.ext_cards, 0, "", 0, 0, 0, 0, 0, 0};
  return v;
}

// 582 is half the card width plus 50 (582.5) rounded half to even.
// clang-format off
const std::array<VariantRecord, 4> kVariants = {
  //                             Piles Ord Cards HT  GP GoalX SM StkX StkPW SN WP     Ext  BaseX
  Make("Aunt Mary",         Row{6, 4, 36,  17, 4, 2330, 1, 0,    30, 1, 1,     52,  6890}),
  Make("Double Yukon",      Row{9, 4, 104, 18, 8, 582,  0, 582,  0,  0, kNone, 104, 10385}),
  Make("Russian Solitaire", Row{7, 1, 52,  16, 4, 3495, 0, 3495, 0,  0, kNone, 52,  8055}),
  Make("Yukon",             Row{7, 4, 52,  16, 4, 3495, 0, 3495, 0,  0, kNone, 52,  8055}),
};
// clang-format on

const Family kFamily{"Yukon", kVariants};

}  // namespace

const Family& YukonFamily() { return kFamily; }

}  // namespace marquell
