// Freecell family: thirteen variants built from the shared values of the family
// and, per variant, one row of rule values, one row for the layout of the
// tableau and the foundations, and one row for the cells, the stock and the
// table width. Every variant has free cells (a reserve that takes cards) and
// no waste.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

struct Rules {
  i16 piles, order, cards, ak, empty_fill, home_type;
  i16 goal_piles, goal_order, goal_cards, goal_type, goal_ak;
  i16 res_piles, res_cards, stock_move, stock_num, ext_cards, dis_autoplay, game_type;
};
struct TableLayout {
  i16 home_x, home_y, goal_x, goal_y, goal_pile_width, goal_div, goal_div_width, goal_pile_order;
};
struct CellLayout {
  i16 res_x, res_y, res_pile_width, res_div, res_div_width, res_pile_order;
  i16 stock_x, stock_y, stock_pos_width, base_x;
};

constexpr VariantRecord Make(const char* name, Rules r, TableLayout t, CellLayout c) {
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{r.piles, r.order, r.cards, r.ak, r.empty_fill, 1, t.home_x, t.home_y, 1165,
                    250,     20,      0,       0,    r.home_type,  0, 2,        0};
  v.goal = GoalArgs{r.goal_piles,
                    r.goal_order,
                    r.goal_cards,
                    r.goal_type,
                    r.goal_ak,
                    t.goal_x,
                    t.goal_y,
                    t.goal_pile_width,
                    0,
                    t.goal_div,
                    t.goal_div_width,
                    t.goal_pile_order,
                    0};
  v.res = ResArgs{r.res_piles, r.res_cards, c.res_x,         c.res_y,          c.res_pile_width,
                  0,           c.res_div,   c.res_div_width, c.res_pile_order, 0};
  v.stock = StockArgs{1, r.stock_move, c.stock_x, c.stock_y, c.stock_pos_width, r.stock_num, 0};
  v.ext = ExtArgs{c.base_x, 200, r.ext_cards, 0, "", r.dis_autoplay, 0, r.game_type, 0, 0, 0};
  return v;
}

// clang-format off
const std::array<VariantRecord, 13> kVariants = {
  //                                 Piles Ord Cards AK EFT HT  GP GO GC GT  GAK  RP RC  SM SN Ext  DAP GmT
  //                                   HomeX HomeY GoalX GoalY GPW  GDiv GDW GPO
  //                                   ResX ResY ResPW ResDiv ResDW ResPO  StkX StkY StkPW BaseX
  Make("Baker's Game",        Rules{8,  1, 52, 0,  1, 0,  4, 2, 0, 0,  0,  4, 0,  0, 0, 52,  0,  1},
       TableLayout{0,    1640, 4960, 0,   1115, 20, 0,    0},
       CellLayout{-150, 0,    1115, 20, 0,    0,   -150, 0,    0,  9220}),
  Make("Bastion",             Rules{10, 3, 50, 0,  0, 0,  4, 2, 0, 0,  0,  2, 2,  0, 0, 52,  0,  1},
       TableLayout{0,    1640, 3495, 0,   1165, 20, 0,    0},
       CellLayout{0,    0,    1165, 20, 0,    0,   0,    0,    0,  11550}),
  Make("Double Baker's Game", Rules{6,  1, 96, 0,  0, 0,  8, 2, 8, 0,  0,  8, 0,  0, 0, 104, 0,  1},
       TableLayout{2430, 0,    9520, 0,   1490, 4,  1165, 3},
       CellLayout{0,    0,    1490, 4,  1165, 3,   0,    0,    0,  11750}),
  Make("Double Freecell",     Rules{6,  4, 96, 0,  0, 0,  8, 2, 8, 0,  0,  8, 0,  0, 0, 104, 0,  1},
       TableLayout{2430, 0,    9520, 0,   1490, 4,  1165, 3},
       CellLayout{0,    0,    1490, 4,  1165, 3,   0,    0,    0,  11750}),
  Make("Eight Off",           Rules{8,  1, 48, 0,  1, 0,  4, 2, 0, 0,  0,  8, 4,  0, 0, 52,  0,  1},
       TableLayout{0,    0,    9620, 440, 0,    1,  1540, 0},
       CellLayout{0,    5500, 1165, 20, 0,    0,   0,    5500, 0,  10685}),
  Make("Four Colors",         Rules{7,  4, 52, 0,  0, 2,  4, 2, 0, 0,  0,  4, 0,  0, 0, 52,  0,  1},
       TableLayout{0,    1640, 8455, 0,   0,    1,  1540, 0},
       CellLayout{0,    0,    1165, 20, 0,    0,   0,    0,    0,  9520}),
  Make("Freecell",            Rules{8,  4, 52, 0,  0, 0,  4, 2, 0, 0,  0,  4, 0,  0, 0, 52,  0,  1},
       TableLayout{0,    1640, 4960, 0,   1115, 20, 0,    0},
       CellLayout{-150, 0,    1115, 20, 0,    0,   -150, 0,    0,  9220}),
  Make("Milligan Cell",       Rules{8,  4, 8,  0,  1, 0,  8, 2, 0, 0,  0,  3, 0,  2, 1, 104, 0,  1},
       TableLayout{1365, 1640, 1365, 0,   1165, 20, 0,    0},
       CellLayout{0,    1640, 1540, 20, 0,    3,   0,    0,    30, 10785}),
  Make("Penguin",             Rules{7,  1, 49, -1, 1, 0,  4, 2, 3, 16, 1,  7, 0,  0, 0, 52,  0,  3},
       TableLayout{0,    0,    8455, 440, 0,    1,  1540, 0},
       CellLayout{0,    5500, 1165, 20, 0,    0,   0,    5500, 0,  9520}),
  Make("SeaTowers",           Rules{10, 1, 50, 0,  0, 0,  4, 2, 0, 0,  0,  4, 2,  0, 0, 52,  0,  1},
       TableLayout{0,    1640, 0,    0,   1165, 2,  9320, 1},
       CellLayout{3495, 0,    1140, 20, 0,    0,   0,    0,    0,  11550}),
  Make("Spidercells",         Rules{8,  4, 52, 0,  0, 0,  4, 5, 0, 13, 0,  4, 0,  0, 0, 52,  -1, 2},
       TableLayout{0,    1640, 4960, 0,   1115, 20, 0,    0},
       CellLayout{-150, 0,    1115, 20, 0,    0,   -150, 0,    0,  9220}),
  Make("Stalactites",         Rules{8,  0, 48, 0,  3, 0,  4, 8, 4, 17, 1,  2, 0,  0, 0, 52,  -1, 4},
       TableLayout{0,    1840, 4660, 0,   1165, 20, 0,    0},
       CellLayout{0,    0,    1165, 20, 0,    0,   0,    0,    0,  9220}),
  Make("Tuxedo",              Rules{7,  1, 52, 0,  1, 0,  4, 2, 0, 0,  0,  7, 0,  0, 0, 52,  0,  1},
       TableLayout{0,    0,    8455, 440, 0,    1,  1540, 0},
       CellLayout{0,    5500, 1165, 20, 0,    0,   0,    5500, 0,  9520}),
};
// clang-format on

const Family kFamily{"Freecell", kVariants};

}  // namespace

const Family& FreecellFamily() { return kFamily; }

}  // namespace marquell
