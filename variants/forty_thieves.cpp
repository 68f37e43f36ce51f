// Forty Thieves family: twenty-four variants, mostly two packs with eight
// foundations, a row of face-up tableau piles built down and a stock turned
// onto one waste pile. Each row below holds one variant's values grouped by
// setter, the groups' fields in the order of the columns they come from; the
// values shared by the whole family are filled in by Make.
#include <array>
#include <optional>

#include "variants/family.h"

namespace marquell {
namespace {

// Tableau rules for one variant, read by Make into HomeArgs. cards_open comes third here but goes
// to cCardsOpen. For Indian, {10, 30, 20, 15, 0, 0} gives 10 piles, 30 cards, CardsOpen 20 and
// order 15.
struct HomeRow {
  i16 piles, cards, cards_open, order, ak, multi_move;
};
// Tableau placement, passed straight to the HomeArgs layout fields. For Limited, PileOrder 2 puts
// pile 5 at pos 2, with no closed cards, at x = 1*3000 + 2*180 = 3360 and y = 1*1740 + 1640 =
// 3380. Its twelve piles form three rows of four, fanned sideways.
struct HomeLayout {
  i16 start_x, start_y, pile_width, pos_width, div, div_width, pile_order;
};
// StartY and PosWidth are absent because Make sets both to 0. With PileOrder 0 and Div 20 the
// piles sit in one row: for Forty Thieves, pile 3 lands at x = 3*1115 + 2680 = 6025, y = 0.
struct GoalRow {
  i16 piles, cards, order, goal_type, ak, start_x, pile_width, div, div_width, pile_order;
};
// The stock always gets one pile and PosWidth 30 from Make, so a card at pos 16 is drawn 2*30 = 60
// up and left of StartX, StartY.
struct StockRow {
  i16 stock_move, stock_num, start_x, start_y;
};
// Place of the single waste pile; Make supplies its other values. A variant without a waste passes
// kNoWaste here instead.
struct WasteRow {
  i16 start_x, start_y;
};
// BaseX sets the horizontal shift applied in VariantRules::GetCord. For example, 11550 adds (11900
// - 11550) / 2 + 1790 = 1965 to every x, and 9320 adds 3080. Cards is 52 for the single-pack rows
// and 104 for the rest.
struct ExtRow {
  i16 cards, redeals, auto_fill, base_x, base_y;
};

// Fills in what the family shares. EmptyFillType, cHomeType and cMultiOrder are 0, so MultiOrder
// falls back to the tableau Order, and SuitType is 2. GoalUpDown is 0, so Order never switches the
// upper half of the foundations to order 1. The tag, game rule, redeal type and king-move code are
// left empty or 0.
constexpr VariantRecord Make(const char* name, HomeRow h, HomeLayout l, GoalRow g, StockRow s,
                             std::optional<WasteRow> w, ExtRow x) {
  // Value-initialized, so members Make never assigns, such as res, and waste when w is empty,
  // start out zeroed or at their defaults.
  VariantRecord v{};
  // Points at a string literal, which has static storage, so the record can keep the pointer.
  v.name = name;
  // Designated initializers must follow HomeArgs' declared order, so this list runs Piles, Order,
  // Cards rather than in HomeRow's order.
  v.home = HomeArgs{.Piles = h.piles,
                    .Order = h.order,
                    .Cards = h.cards,
                    .AK = h.ak,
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
                    .cCardsOpen = h.cards_open};
  // With PileOrder 3 and Div 4, Corona's pile 5 lands at x = 8355 + 1*1165 = 9520, y = 1*1490. Its
  // eight piles form two columns of four.
  v.goal = GoalArgs{.Piles = g.piles,
                    .Order = g.order,
                    .Cards = g.cards,
                    .GoalType = g.goal_type,
                    .AK = g.ak,
                    .StartX = g.start_x,
                    .StartY = 0,
                    .PileWidth = g.pile_width,
                    .PosWidth = 0,
                    .Div = g.div,
                    .DivWidth = g.div_width,
                    .PileOrder = g.pile_order,
                    .GoalUpDown = 0};
  // One stock pile with a 30-unit step and StockType 0; only the press code, marker code and place
  // vary between variants.
  v.stock = StockArgs{.Piles = 1,
                      .StockMove = s.stock_move,
                      .StartX = s.start_x,
                      .StartY = s.start_y,
                      .PosWidth = 30,
                      .StockNum = s.stock_num,
                      .StockType = 0};
  // Blockade is the only row that passes kNoWaste, so its record keeps the waste left by v{}.
  if (w) {
    // The waste uses the same 30 step as the stock, and PilePosition stacks the two cells with the
    // same formula.
    v.waste = WasteArgs{.Piles = 1,
                        .StartX = w->start_x,
                        .StartY = w->start_y,
                        .PileWidth = 0,
                        .Cards = 0,
                        .PosWidth = 30};
  }
  // cRedeals is copied as given, so the -1 in Ali Baba and Big Forty reaches the rules unchanged.
  // VariantRules::Ext copies the empty Tag into tag_.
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

// A std::nullopt_t converts to an empty std::optional<WasteRow>, which gives the table a named
// value for the waste column.
constexpr std::nullopt_t kNoWaste = std::nullopt;

// clang-format off
const std::array<VariantRecord, 24> kVariants = {
  // HomeRow   {Piles, Cards, CardsOpen, Order, AK, MultiMove}
  // HomeLayout{StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder}
  // GoalRow   {Piles, Cards, Order, GoalType, AK, StartX, PileWidth, Div, DivWidth, PileOrder}
  // StockRow  {StockMove, StockNum, StartX, StartY}
  // WasteRow  {StartX, StartY}
  // ExtRow    {Cards, Redeals, AutoFill, BaseX, BaseY}
  Make("Ali Baba",         HomeRow{10, 40,  0,  1, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{4, 4, 2,  0, 0, 6990, 1165, 20,    0, 0}, StockRow{1, 2,   0,    0}, WasteRow{1265,    0}, ExtRow{ 52, -1, 0, 11550,  200}),
  Make("Big Forty",        HomeRow{10, 40,  0,  1, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{4, 0, 2,  0, 0, 6990, 1165, 20,    0, 0}, StockRow{1, 2,   0,    0}, WasteRow{1265,    0}, ExtRow{ 52, -1, 0, 11550,  200}),
  Make("Blockade",         HomeRow{10, 10,  0,  1, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2330, 1165, 20,    0, 0}, StockRow{2, 1,   0,    0}, kNoWaste, ExtRow{104,  0, 2, 11550,  200}),
  Make("Busy Aces",        HomeRow{12, 12,  0,  1, 0, 0}, HomeLayout{1865, 1940, 1265,   0,  6, 1640, 0},
       GoalRow{8, 0, 2,  0, 0,  200, 1165, 20,    0, 0}, StockRow{1, 1, 400, 1940}, WasteRow{ 400, 3580}, ExtRow{104,  0, 0,  9320, 1000}),
  Make("Corona",           HomeRow{12, 36,  0,  1, 0, 0}, HomeLayout{1265,    0, 1165, 180,  6, 4000, 0},
       GoalRow{8, 0, 2,  0, 0, 8355, 1490,  4, 1165, 3}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1640}, ExtRow{104,  0, 1, 10485,  200}),
  Make("Deuces",           HomeRow{10, 10,  0,  1, 1, 1}, HomeLayout{   0, 1540, 1165, 250, 20,    0, 0},
       GoalRow{8, 8, 2,  1, 1, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 1, 11550,  200}),
  Make("Dieppe",           HomeRow{ 8, 24,  0,  7, 0, 1}, HomeLayout{1165, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Double Rail",      HomeRow{ 5,  5,  0,  7, 0, 1}, HomeLayout{2880, 1640, 1265, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 1365, 1165, 20,    0, 0}, StockRow{1, 0,   0,    0}, WasteRow{   0, 1640}, ExtRow{104,  1, 0, 10485,  200}),
  Make("Famous Fifty",     HomeRow{10, 50,  0,  1, 0, 0}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Fortune's Favor",  HomeRow{12, 12,  0,  1, 0, 0}, HomeLayout{1865, 1940, 1265,   0,  6, 1640, 0},
       GoalRow{4, 4, 2,  0, 0, 4395, 1265, 20,    0, 0}, StockRow{1, 1, 400, 1940}, WasteRow{ 400, 3580}, ExtRow{ 52,  0, 1,  9320, 1000}),
  Make("Forty and Eight",  HomeRow{ 8, 40,  0,  1, 0, 0}, HomeLayout{1265, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 1265, 1165, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1740}, ExtRow{104,  0, 0, 10485,  200}),
  Make("Forty Thieves",    HomeRow{10, 40,  0,  1, 0, 0}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Indian",           HomeRow{10, 30, 20, 15, 0, 0}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Josephine",        HomeRow{10, 40,  0,  1, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Limited",          HomeRow{12, 36,  0,  1, 0, 0}, HomeLayout{   0, 1640, 3000, 180,  4, 1740, 2},
       GoalRow{8, 0, 2,  0, 0, 2330, 1165, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1165,    0}, ExtRow{104,  0, 0, 11550,  400}),
  Make("Little Forty",     HomeRow{10, 40,  0,  7, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{4, 2,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  3, 0, 11550,  200}),
  Make("Little Napoleon",  HomeRow{ 8, 32,  8,  7, 0, 1}, HomeLayout{1265, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 1265, 1165, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1740}, ExtRow{104,  0, 0, 10485,  200}),
  Make("Lucas",            HomeRow{13, 39,  0,  1, 0, 1}, HomeLayout{1265,    0, 1165, 180,  7, 4000, 0},
       GoalRow{8, 8, 2,  0, 0, 9420, 1490,  4, 1165, 3}, StockRow{1, 2,   0,    0}, WasteRow{   0, 1640}, ExtRow{104,  1, 0, 11550,  200}),
  Make("Maria",            HomeRow{ 9, 36,  0,  4, 0, 0}, HomeLayout{ 500, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2530, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1265,    0}, ExtRow{104,  0, 0, 11400,  200}),
  Make("Number Ten",       HomeRow{10, 40, 20,  4, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Quadrangle",       HomeRow{12, 36,  0,  1, 1, 0}, HomeLayout{1265,    0, 1165, 180,  6, 4000, 0},
       GoalRow{8, 1, 2, 16, 1, 8355, 1490,  4, 1165, 3}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1640}, ExtRow{104,  0, 1, 10485,  200}),
  Make("Rank and File",    HomeRow{10, 40, 10,  4, 0, 1}, HomeLayout{   0, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 0, 2,  0, 0, 2680, 1115, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{1340,    0}, ExtRow{104,  0, 0, 11550,  200}),
  Make("Red and Black",    HomeRow{ 8,  8,  0,  4, 0, 1}, HomeLayout{1265, 1640, 1165, 250, 20,    0, 0},
       GoalRow{8, 8, 5,  0, 0, 1265, 1165, 20,    0, 0}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1740}, ExtRow{104,  0, 0, 10485,  200}),
  Make("Waning Moon",      HomeRow{13, 39,  0,  1, 0, 0}, HomeLayout{1265,    0, 1165, 180,  7, 4000, 0},
       GoalRow{8, 0, 2,  0, 0, 9420, 1490,  4, 1165, 3}, StockRow{1, 1,   0,    0}, WasteRow{   0, 1640}, ExtRow{104,  0, 0, 11550,  200}),
};
// clang-format on

const Family kFamily{"Forty Thieves", kVariants};

}  // namespace

// kFamily's span refers to kVariants, and both have static storage, so the returned reference and
// its span stay valid for the whole program.
const Family& FortyThievesFamily() { return kFamily; }

}  // namespace marquell
