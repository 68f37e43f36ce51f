// Klondike family: sixteen variants built from the shared values of the family
// and one row of rule values and one row of layout values per variant.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// Rule values of one variant, in the order of the table's first fourteen columns. Make places each
// one into the home, goal, stock, waste or ext record, and a waste_piles of kNone means the
// variant gets no waste.
struct Rules {
  i16 piles, order, cards, empty_fill, multi_move, home_type, cards_open;
  i16 goal_piles, goal_cards, stock_move, stock_num, waste_piles, ext_cards, redeals;
};
// Positions and widths of one variant, taken from the table's last seven columns. Every y
// coordinate except the reserve's is fixed inside Make instead.
struct Layout {
  i16 home_x, goal_x, goal_pile_width, stock_x, stock_pos_width, waste_x, base_x;
};
// The reserve of a variant that has one. Only King Albert and Raglan pass a row, for example King
// Albert's 7 piles of 7 cards at x 0, y 5760.
struct ResRow {
  i16 piles, cards, start_x, start_y, pile_width;
};

constexpr i16 kNone = -1;  // no waste pile

// Builds one record by positional aggregate initialisation, so each argument must stay in the
// field order the setter records declare. The constants between them are values every variant in
// this family shares, such as home start y 1640, pile width 1165, position width 250 and suit type
// 2.
constexpr VariantRecord Make(const char* name, Rules r, Layout l,
                             std::optional<ResRow> res = std::nullopt) {
  // Value-initialised, so res and waste stay empty unless set below, and home_max_cards and
  // no_h2h_move keep 0 and false for every variant.
  VariantRecord v{};
  v.name = name;
  v.home = HomeArgs{r.piles,  r.order,     r.cards, 0,   r.empty_fill, r.multi_move,
                    l.home_x, 1640,        1165,    250, 20,           0,
                    0,        r.home_type, 0,       2,   r.cards_open};
  v.goal =
      GoalArgs{r.goal_piles, 2, r.goal_cards, 0, 0, l.goal_x, 0, l.goal_pile_width, 0, 20, 0, 0, 0};
  // The last value marks the reserve piles as free cells.
  if (res) {
    v.res = ResArgs{res->piles, res->cards, res->start_x, res->start_y, res->pile_width, 0, 20, 0,
                    0,          1};
  }
  v.stock = StockArgs{1, r.stock_move, l.stock_x, 0, l.stock_pos_width, r.stock_num, 0};
  // Blind Alleys, with waste_piles 1, gets a waste at x 1165. Canister's kNone leaves the record
  // without a waste.
  if (r.waste_piles != kNone) v.waste = WasteArgs{r.waste_piles, l.waste_x, 0, 0, 0, 30};
  // Ext carries the cards in play, 52 or 104, and the redeal count. The other flags stay 0 for the
  // whole family.
  v.ext = ExtArgs{l.base_x, 200, r.ext_cards, r.redeals, "", 0, 0, 0, 0, 0, 0};
  return v;
}

// clang-format off
const std::array<VariantRecord, 16> kVariants = {
  //                            Piles Ord Cards EFT MM HT CO  GP GC SM SN  WP   Ext  Red      HomeX GoalX GPW  StkX StkPW WstX BaseX
  Make("Blind Alleys",     Rules{6,  4, 18, 0, 1, 0, 6,  4, 4, 1, 2, 1,     52,  1}, Layout{0,    2430, 1165, -100, 30, 1165, 6890}),
  Make("Canister",         Rules{8,  6, 52, 1, 1, 0, 0,  4, 0, 0, 0, kNone, 52,  0}, Layout{0,    4660, 1165, 4660, 0,  0,    9220}),
  Make("Carlton",          Rules{8,  4, 36, 0, 1, 1, 0,  8, 0, 2, 1, kNone, 104, 0}, Layout{632,  1265, 1165, 0,    30, 0,    10585}),
  Make("Double Easthaven", Rules{8,  4, 24, 0, 1, 0, 8,  8, 0, 2, 1, kNone, 104, 0}, Layout{632,  1265, 1165, 0,    30, 0,    10485}),
  Make("Double Klondike",  Rules{10, 4, 55, 1, 1, 1, 10, 8, 0, 1, 2, 1,     104, -1}, Layout{0,   2680, 1115, 0,    30, 1315, 11550}),
  Make("Easthaven",        Rules{7,  4, 21, 0, 1, 0, 7,  4, 0, 2, 1, kNone, 52,  0}, Layout{0,    3495, 1165, 0,    30, 0,    8055}),
  Make("Gargantua",        Rules{9,  4, 55, 1, 1, 1, 10, 8, 0, 1, 2, 1,     104, 1}, Layout{532,  2530, 1115, 0,    30, 1265, 11550}),
  Make("Giant",            Rules{8,  4, 8,  0, 1, 0, 0,  8, 0, 2, 1, kNone, 104, 0}, Layout{632,  1265, 1165, 0,    30, 0,    10585}),
  Make("King Albert",      Rules{9,  4, 52, 0, 1, 1, 0,  4, 0, 0, 0, kNone, 52,  0}, Layout{0,    5825, 1165, 5825, 0,  0,    10585},
       ResRow{7, 7, 0, 5760, 1165}),
  Make("Klondike",         Rules{7,  4, 28, 1, 1, 1, 7,  4, 0, 1, 2, 1,     52,  -1}, Layout{0,   3495, 1165, 0,    30, 1265, 8055}),
  Make("Raglan",           Rules{9,  4, 45, 0, 0, 1, 0,  4, 4, 0, 0, kNone, 52,  0}, Layout{0,    5825, 1165, 5825, 0,  0,    10585},
       ResRow{6, 6, 3495, 5760, 1165}),
  Make("Somerset",         Rules{10, 4, 52, 0, 0, 1, 0,  4, 0, 0, 0, kNone, 52,  0}, Layout{0,    6990, 1165, 6990, 0,  0,    11550}),
  Make("Steps",            Rules{7,  4, 28, 0, 1, 1, 7,  8, 0, 1, 2, 1,     104, 1}, Layout{1798, 2330, 1165, 0,    30, 1165, 11550}),
  Make("Steve",            Rules{8,  7, 36, 0, 1, 1, 0,  8, 0, 2, 1, kNone, 104, 0}, Layout{632,  1265, 1165, 0,    30, 0,    10585}),
  Make("Westcliff",        Rules{10, 4, 30, 0, 1, 0, 10, 4, 0, 1, 1, 1,     52,  0}, Layout{0,    6990, 1165, 0,    30, 1165, 11550}),
  Make("Whitehead",        Rules{7,  4, 28, 0, 1, 1, 0,  4, 0, 1, 1, 1,     52,  0}, Layout{0,    3495, 1165, 0,    30, 1265, 8055}),
};
// clang-format on

const Family kFamily{"Klondike", kVariants};

}  // namespace

const Family& KlondikeFamily() { return kFamily; }

}  // namespace marquell
