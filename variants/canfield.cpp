// Canfield family: ten variants of one shape (a single face-up reserve pile, a
// few one-card tableau piles refilled from the reserve, a stock turned onto a
// waste), built from the shared values of the family and one row of rule
// values and one row of layout values per variant.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct Rules {
  i16 piles, order, cards, ak, multi_move;
  i16 goal_piles, goal_cards, goal_type, goal_ak, res_cards;
  i16 stock_move, stock_num, ext_cards, redeals;
};
struct Layout {
  i16 home_x, goal_x, goal_pile_width, stock_y, waste_x, waste_y, res_x, res_pos_width, base_x;
};

constexpr VariantRecord Make(const char* name, Rules r, Layout l) {
  VariantRecord v{};
  v.name = name;
  v.home =
      HomeArgs{r.piles, r.order, r.cards, r.ak, 2, r.multi_move, l.home_x, 1640, 1165, 250, 20, 0,
               0,       0,       0,       2,    0};
  v.goal = GoalArgs{r.goal_piles,      2, r.goal_cards, r.goal_type, r.goal_ak, l.goal_x, 0,
                    l.goal_pile_width, 0, 20,           0,           0,         0};
  v.res = ResArgs{1, r.res_cards, l.res_x, 1640, 0, l.res_pos_width, 20, 0, 0, 1};
  v.stock = StockArgs{1, r.stock_move, 0, l.stock_y, 30, r.stock_num, 0};
  v.waste = WasteArgs{1, l.waste_x, l.waste_y, 0, 0, 30};
  v.ext = ExtArgs{l.base_x, 200, r.ext_cards, r.redeals, "", 0, 0, 0, 3, 0, 0};
  return v;
}

// Chameleon's HomeX 3262 is 2730 plus half the card width (3262.5) rounded half
// to even.
// clang-format off
const std::array<VariantRecord, 10> kVariants = {
  //                                 Piles Ord Cards AK MM  GP GC GT  GAK RC  SM SN Ext  Red
  //                                   HomeX GoalX GPW   StkY WstX WstY ResX ResPW BaseX
  Make("Acme",                Rules{4, 1, 4, 0, 0,  4, 4, 0,  0, 13, 1, 2, 52,  1},
       Layout{2730, 2730, 1165, 0,    1365, 0,    1365, 50,  7290}),
  Make("American Toad",       Rules{8, 1, 8, 1, 1,  8, 1, 16, 1, 20, 1, 2, 104, 1},
       Layout{1665, 2530, 1115, 0,    1265, 0,    300,  50,  11400}),
  Make("Canfield",            Rules{4, 4, 4, 1, 1,  4, 1, 16, 1, 13, 4, 2, 52,  -1},
       Layout{2730, 2730, 1165, 0,    1365, 0,    1365, 50,  7290}),
  Make("Chameleon",           Rules{3, 7, 3, 1, 1,  4, 1, 16, 1, 12, 1, 1, 52,  0},
       Layout{3262, 2730, 1165, 0,    1365, 0,    1365, 50,  7290}),
  Make("Demon",               Rules{8, 4, 8, 1, 1,  8, 1, 16, 1, 40, 4, 2, 104, 2},
       Layout{1665, 2530, 1115, 0,    1265, 0,    300,  50,  11400}),
  Make("Double Canfield",     Rules{6, 4, 6, 1, 1,  8, 1, 16, 1, 40, 4, 2, 104, -1},
       Layout{3525, 2530, 1115, 0,    1265, 0,    1265, 50,  11550}),
  Make("Rainbow",             Rules{4, 4, 4, 1, 1,  4, 1, 16, 1, 13, 1, 2, 52,  2},
       Layout{2730, 2730, 1165, 0,    1365, 0,    1365, 50,  7290}),
  Make("Storehouse",          Rules{4, 4, 4, 1, 1,  4, 4, 1,  1, 13, 1, 2, 52,  2},
       Layout{2730, 2730, 1165, 0,    1365, 0,    1365, 50,  7290}),
  Make("Superior Canfield",   Rules{4, 4, 4, 1, 1,  4, 1, 16, 1, 13, 4, 2, 52,  -1},
       Layout{2730, 2730, 1165, 0,    1365, 0,    1365, 250, 7290}),
  Make("Variegated Canfield", Rules{5, 4, 5, 0, 1,  8, 8, 0,  0, 13, 1, 2, 104, 2},
       Layout{2930, 0,    1165, 1640, 0,    3280, 1365, 250, 9220}),
};
// clang-format on

const Family kFamily{"Canfield", kVariants};

}  // namespace

const Family& CanfieldFamily() { return kFamily; }

}  // namespace marquell
