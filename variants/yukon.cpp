// Yukon family: four variants. Any face-up card is lifted with everything on
// it; only "Aunt Mary" keeps a stock with a waste.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 7,
             .order = kBuildDownAltColour,
             .cards = 52,
             .ak = 0,
             .empty_fill = kFillKingOnly,
             .multi_move = true,
             .start_x = 0,
             .start_y = 1640,
             .pile_width = 1165,
             .pos_width = 250,
             .div = 20,
             .div_width = 0,
             .pile_order = 0,
             .home_type = kDealStaircase,
             .multi_order = kBuildAnyCard,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 4,
             .order = kBuildUpSameSuit,
             .cards = 0,
             .goal_type = kGoalAces,
             .ak = false,
             .start_x = 3495,
             .start_y = 0,
             .pile_width = 1165,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 0},
    .stock = {.stock_move = kStockNeverPressed,
              .start_x = 3495,
              .start_y = 0,
              .pos_width = 0,
              .stock_num = kMarkerNone,
              .stock_type = kStockFaceDown},
    .waste = WasteRow{.start_x = 1165, .start_y = 0, .pile_width = 0, .cards = 0, .pos_width = 30},
    .ext = {.base_x = 8055,
            .base_y = 200,
            .cards = 52,
            .redeals = 0,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

// 582 is half the card width plus 50 (582.5) rounded half to even.
constexpr std::array<VariantRow, 4> kRows{{
    {.name = "Aunt Mary",
     .home = {.piles = 6, .cards = 36, .home_type = kDealOpenSteps},
     .goal = {.start_x = 2330},
     .stock =
         {.stock_move = kStockTurnOne, .start_x = 0, .pos_width = 30, .stock_num = kMarkerNoRedeal},
     .waste = WasteRow{},
     .ext = {.base_x = 6890}},
    {.name = "Double Yukon",
     .home = {.piles = 9, .cards = 104, .home_type = kDealDoubleStaircase},
     .goal = {.piles = 8, .start_x = 582},
     .stock = {.start_x = 582},
     .ext = {.base_x = 10385, .cards = 104}},
    {.name = "Russian Solitaire", .home = {.order = kBuildDownSameSuit}},
    {.name = "Yukon"},
}};

constexpr std::array<VariantRecord, 4> kVariants = BuildRecords(kDefaults, kRows);
const Family kFamily{"Yukon", kVariants};

}  // namespace

const Family& YukonFamily() { return kFamily; }

}  // namespace marquell
