// Beleaguered Castle family: eight variants with open tableaus dealt face up and
// built down, mostly one card moved at a time. The one-pack members deal the
// whole pack to the tableau and have no stock; the two-pack members turn a
// stock onto one waste pile.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 8,
             .order = kBuildDownAnySuit,
             .cards = 8,
             .ak = 0,
             .empty_fill = kFillAnyCard,
             .multi_move = false,
             .start_x = 0,
             .start_y = 0,
             .pile_width = 1540,
             .pos_width = 0,
             .div = 4,
             .div_width = 3995,
             .pile_order = 3,
             .home_type = kDealRows,
             .multi_order = kGroupsFollowTableau,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 8,
             .order = kBuildUpSameSuit,
             .cards = 0,
             .goal_type = kGoalAces,
             .ak = false,
             .start_x = 2830,
             .start_y = 0,
             .pile_width = 1540,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 3},
    .stock = {.stock_move = kStockTurnOne,
              .start_x = 0,
              .start_y = 0,
              .pos_width = 30,
              .stock_num = kMarkerNoRedeal,
              .stock_type = kStockFaceDown},
    .waste = WasteRow{.start_x = 0, .start_y = 1640, .pile_width = 0, .cards = 0, .pos_width = 30},
    .ext = {.base_x = 7590,
            .base_y = 700,
            .cards = 104,
            .redeals = 0,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

// Beleaguered Castle, Fortress and Streets and Alleys are the rows with no .waste entry. They are
// also the only rows setting kStockNeverPressed, kMarkerNone and 52 cards, against the default
// 104. Parliament differs from Congress only by goal cards of 8. Lady Palk differs from Diplomat
// only by multi_move and a waste start_y of 1840. Twin Queens alone sets a redeal (one, with
// kMarkerRedeal), and its goals use kGoalKings with ak set.
constexpr std::array<VariantRow, 8> kRows{{
    {.name = "Beleaguered Castle",
     .home = {.cards = 48, .pos_width = 180, .div_width = 5870},
     .goal = {.piles = 4, .cards = 4, .start_x = 4605},
     .stock = {.stock_move = kStockNeverPressed, .pos_width = 0, .stock_num = kMarkerNone},
     .ext = {.base_x = 10475, .cards = 52}},
    {.name = "Congress",
     .home = {.start_x = 1465},
     .goal = {.div = 4, .div_width = 1265},
     .waste = WasteRow{},
     .ext = {.auto_fill = kAutoFillFromWasteOrStock}},
    {.name = "Diplomat",
     .home = {.cards = 32,
              .start_x = 1365,
              .start_y = 1640,
              .pile_width = 1165,
              .pos_width = 250,
              .div = 20,
              .div_width = 0,
              .pile_order = 0},
     .goal = {.start_x = 1365, .pile_width = 1165, .pile_order = 0},
     .waste = WasteRow{},
     .ext = {.base_x = 10685, .base_y = 200}},
    {.name = "Fortress",
     .home = {.piles = 10,
              .order = kBuildEitherSameSuit,
              .cards = 52,
              .start_y = 1640,
              .pile_width = 1165,
              .pos_width = 250,
              .div = 20,
              .div_width = 0,
              .pile_order = 0},
     .goal = {.piles = 4, .start_x = 3495, .pile_width = 1165, .pile_order = 0},
     .stock = {.stock_move = kStockNeverPressed, .start_x = 3495, .stock_num = kMarkerNone},
     .ext = {.base_x = 11550, .base_y = 200, .cards = 52}},
    {.name = "Lady Palk",
     .home = {.cards = 32,
              .multi_move = true,
              .start_x = 1365,
              .start_y = 1640,
              .pile_width = 1165,
              .pos_width = 250,
              .div = 20,
              .div_width = 0,
              .pile_order = 0},
     .goal = {.start_x = 1365, .pile_width = 1165, .pile_order = 0},
     .waste = WasteRow{.start_y = 1840},
     .ext = {.base_x = 10685, .base_y = 200}},
    {.name = "Parliament",
     .home = {.start_x = 1465},
     .goal = {.cards = 8, .div = 4, .div_width = 1265},
     .waste = WasteRow{},
     .ext = {.auto_fill = kAutoFillFromWasteOrStock}},
    {.name = "Streets and Alleys",
     .home = {.cards = 52, .start_y = 500, .pos_width = 180, .div_width = 5870},
     .goal = {.piles = 4, .start_x = 4605, .start_y = 500},
     .stock = {.stock_move = kStockNeverPressed,
               .start_y = 500,
               .pos_width = 0,
               .stock_num = kMarkerNone},
     .ext = {.base_x = 10475, .base_y = 200, .cards = 52}},
    {.name = "Twin Queens",
     .home = {.order = kBuildDownSameSuit, .start_x = 1465},
     .goal = {.goal_type = kGoalKings, .ak = true, .div = 4, .div_width = 1265},
     .stock = {.stock_num = kMarkerRedeal},
     .waste = WasteRow{},
     .ext = {.redeals = 1, .auto_fill = kAutoFillFromWasteOrStock}},
}};

// Constant-initialized, so the eight records are merged from kDefaults and kRows before any code
// runs. The row array and the record array are both declared with eight entries.
constexpr std::array<VariantRecord, 8> kVariants = BuildRecords(kDefaults, kRows);
// Holds the family's display name and its eight records. Family::Find walks the records in row
// order, comparing the requested name with each record's name, so only the eight row names can be
// configured through this family.
const Family kFamily{"Beleaguered Castle", kVariants};

}  // namespace

// Returns the one family object defined here. ConfigureOrder keeps its address as the fifth of its
// eleven entries, after Forty Thieves and before Fan.
const Family& BeleagueredCastleFamily() { return kFamily; }

}  // namespace marquell
