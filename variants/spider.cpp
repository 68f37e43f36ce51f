// Spider family: eight variants built from the shared values of the family and
// one row of rule values and one row of layout values per variant. All of them
// send only completed king-to-ace runs to the foundations; none has a waste or
// a reserve.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct Rules {
  i16 piles, order, cards, empty_fill, home_type, multi_order, suit_type, cards_open;
  i16 goal_piles, stock_move, stock_num, ext_cards, goal_div;
};
struct Layout {
  i16 home_x, home_y, goal_x, goal_y, goal_pile_width, goal_div, goal_div_width;
  i16 stock_x, stock_y, stock_pos_width, base_x;
};

constexpr VariantRecord Make(const char* name, Rules r, Layout l) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{r.piles,  r.order,     r.cards,       0,           r.empty_fill, 1,
                    l.home_x, l.home_y,    1165,          250,         20,           0,
                    0,        r.home_type, r.multi_order, r.suit_type, r.cards_open};
  v.goal =
      GoalArgs{r.goal_piles,     2, 0, 13, 0, l.goal_x, l.goal_y, l.goal_pile_width, 0, l.goal_div,
               l.goal_div_width, 0, 0};
  v.stock = StockArgs{1, r.stock_move, l.stock_x, l.stock_y, l.stock_pos_width, r.stock_num, 0};
  v.ext = ExtArgs{l.base_x, 200, r.ext_cards, 0, "", -1, r.goal_div, 2, 0, 0, 0};
  return v;
}

// The stock StartX 532 is half the card width (532.5) rounded half to even.
// clang-format off
const std::array<VariantRecord, 8> kVariants = {
  //                             Piles Ord Cards EFT HT MO SuT CO  GP SM SN Ext  GDiv
  //                               HomeX HomeY GoalX  GoalY GPW   GDiv GDW   StkX   StkY StkPW BaseX
  Make("Beetle",          Rules{10, 7, 44,  0, 0, 1, 2, 0,  8, 2, 1, 104, 0},
       Layout{0,    1640, 2130,  0,   1115, 20, 0,    532,   0,   30, 11550}),
  Make("Double Scorpion", Rules{9,  1, 104, 1, 6, 9, 2, 0,  4, 0, 1, 104, 4},
       Layout{0,    0,    10485, 500, 0,    1,  1540, 10485, 500, 0,  11550}),
  Make("Scorpion",        Rules{7,  1, 49,  1, 6, 9, 2, 0,  1, 2, 1, 52,  8},
       Layout{1265, 0,    9520,  300, 0,    20, 0,    0,     300, 30, 10585}),
  Make("Simple Simon",    Rules{10, 7, 36,  0, 7, 1, 2, 0,  4, 0, 0, 52,  0},
       Layout{0,    1640, 6990,  0,   1165, 20, 0,    6990,  0,   0,  11550}),
  Make("Spider",          Rules{10, 7, 44,  0, 0, 1, 2, 10, 8, 2, 1, 104, 0},
       Layout{0,    1640, 2130,  0,   1115, 20, 0,    532,   0,   30, 11550}),
  Make("Spiderette",      Rules{7,  7, 36,  0, 1, 1, 2, 7,  4, 2, 1, 52,  0},
       Layout{0,    1640, 3495,  0,   1165, 20, 0,    0,     0,   30, 8055}),
  Make("Spider One Suit", Rules{10, 1, 44,  0, 0, 0, 0, 10, 8, 2, 1, 104, 0},
       Layout{0,    1640, 2130,  0,   1115, 20, 0,    532,   0,   30, 11550}),
  Make("Spider Two Suit", Rules{10, 7, 44,  0, 0, 1, 1, 10, 8, 2, 1, 104, 0},
       Layout{0,    1640, 2130,  0,   1115, 20, 0,    532,   0,   30, 11550}),
};
// clang-format on

const Family kFamily{"Spider", kVariants};

}  // namespace

const Family& SpiderFamily() { return kFamily; }

}  // namespace marquell
