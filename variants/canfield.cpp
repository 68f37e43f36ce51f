// Canfield family: ten variants of one shape: a single face-up reserve pile, a
// few one-card tableau piles refilled from the reserve, a stock turned onto a
// waste.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 4,
             .order = kBuildDownAltColour,
             .cards = 4,
             .ak = 1,
             .empty_fill = kFillFromStockOrWaste,
             .multi_move = true,
             .start_x = 2730,
             .start_y = 1640,
             .pile_width = 1165,
             .pos_width = 250,
             .div = 20,
             .div_width = 0,
             .pile_order = 0,
             .home_type = kDealRows,
             .multi_order = kGroupsFollowTableau,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 4,
             .order = kBuildUpSameSuit,
             .cards = 1,
             .goal_type = kGoalFirstCardRank,
             .ak = true,
             .start_x = 2730,
             .start_y = 0,
             .pile_width = 1165,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 0},
    .res = ResRow{.piles = 1,
                  .cards = 13,
                  .start_x = 1365,
                  .start_y = 1640,
                  .pile_width = 0,
                  .pos_width = 50,
                  .div = 20,
                  .div_width = 0,
                  .pile_order = 0,
                  .free_cells = false},
    .stock = {.stock_move = kStockTurnOne,
              .start_x = 0,
              .start_y = 0,
              .pos_width = 30,
              .stock_num = kMarkerRedeal,
              .stock_type = kStockFaceDown},
    .waste = WasteRow{.start_x = 1365, .start_y = 0, .pile_width = 0, .cards = 0, .pos_width = 30},
    .ext = {.base_x = 7290,
            .base_y = 200,
            .cards = 52,
            .redeals = 2,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillFromReserve,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

// Chameleon's HomeX 3262 is 2730 plus half the card width (3262.5) rounded half
// to even.
constexpr std::array<VariantRow, 10> kRows{{
    {.name = "Acme",
     .home = {.order = kBuildDownSameSuit, .ak = 0, .multi_move = false},
     .goal = {.cards = 4, .goal_type = kGoalAces, .ak = false},
     .res = ResRow{},
     .waste = WasteRow{},
     .ext = {.redeals = 1}},
    {.name = "American Toad",
     .home = {.piles = 8, .order = kBuildDownSameSuit, .cards = 8, .start_x = 1665},
     .goal = {.piles = 8, .start_x = 2530, .pile_width = 1115},
     .res = ResRow{.cards = 20, .start_x = 300},
     .waste = WasteRow{.start_x = 1265},
     .ext = {.base_x = 11400, .cards = 104, .redeals = 1}},
    {.name = "Canfield",
     .res = ResRow{},
     .stock = {.stock_move = kStockTurnThree},
     .waste = WasteRow{},
     .ext = {.redeals = kUnlimitedRedeals}},
    {.name = "Chameleon",
     .home = {.piles = 3, .order = kBuildDownAnySuit, .cards = 3, .start_x = 3262},
     .res = ResRow{.cards = 12},
     .stock = {.stock_num = kMarkerNoRedeal},
     .waste = WasteRow{},
     .ext = {.redeals = 0}},
    {.name = "Demon",
     .home = {.piles = 8, .cards = 8, .start_x = 1665},
     .goal = {.piles = 8, .start_x = 2530, .pile_width = 1115},
     .res = ResRow{.cards = 40, .start_x = 300},
     .stock = {.stock_move = kStockTurnThree},
     .waste = WasteRow{.start_x = 1265},
     .ext = {.base_x = 11400, .cards = 104}},
    {.name = "Double Canfield",
     .home = {.piles = 6, .cards = 6, .start_x = 3525},
     .goal = {.piles = 8, .start_x = 2530, .pile_width = 1115},
     .res = ResRow{.cards = 40, .start_x = 1265},
     .stock = {.stock_move = kStockTurnThree},
     .waste = WasteRow{.start_x = 1265},
     .ext = {.base_x = 11550, .cards = 104, .redeals = kUnlimitedRedeals}},
    {.name = "Rainbow", .res = ResRow{}, .waste = WasteRow{}},
    {.name = "Storehouse",
     .goal = {.cards = 4, .goal_type = kGoalTwos},
     .res = ResRow{},
     .waste = WasteRow{}},
    {.name = "Superior Canfield",
     .res = ResRow{.pos_width = 250},
     .stock = {.stock_move = kStockTurnThree},
     .waste = WasteRow{},
     .ext = {.redeals = kUnlimitedRedeals}},
    {.name = "Variegated Canfield",
     .home = {.piles = 5, .cards = 5, .ak = 0, .start_x = 2930},
     .goal = {.piles = 8, .cards = 8, .goal_type = kGoalAces, .ak = false, .start_x = 0},
     .res = ResRow{.pos_width = 250},
     .stock = {.start_y = 1640},
     .waste = WasteRow{.start_x = 0, .start_y = 3280},
     .ext = {.base_x = 9220, .cards = 104}},
}};

// BuildRecords lays each of the ten rows over kDefaults. Every row names .res and .waste. Rainbow
// names nothing else; Canfield adds three-card turns and kUnlimitedRedeals, and Superior Canfield
// adds a reserve pos_width of 250 on top of that. Only American Toad, Demon, Double Canfield and
// Variegated Canfield set 104 cards, and each of them has eight goal piles. Demon, Rainbow,
// Storehouse and Variegated Canfield keep the default 2 redeals; Acme and American Toad set 1, and
// Chameleon 0.
constexpr std::array<VariantRecord, 10> kVariants = BuildRecords(kDefaults, kRows);
// Holds the family's display name with its ten records. Family::Find walks the records in row
// order and returns the first whose name equals the requested one. A name outside the ten rows
// makes Configure return false and leaves the rules untouched.
const Family kFamily{"Canfield", kVariants};

}  // namespace

// Returns the one family object defined in this file, always the same address. ConfigureOrder
// keeps that address as the eighth of its eleven entries, straight after Baker's Dozen and before
// Yukon.
const Family& CanfieldFamily() { return kFamily; }

}  // namespace marquell
