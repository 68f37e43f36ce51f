// Baker's Dozen family: four variants that deal one whole pack to the tableau,
// have no stock play and move one card at a time onto four foundations built
// up from the ace.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 13,
             .order = kBuildDownAnySuit,
             .cards = 52,
             .ak = 0,
             .empty_fill = kFillNothing,
             .multi_move = false,
             .start_x = 0,
             .start_y = 0,
             .pile_width = 1165,
             .pos_width = 200,
             .div = 7,
             .div_width = 4000,
             .pile_order = 0,
             .home_type = kDealRows,
             .multi_order = kGroupsFollowTableau,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 4,
             .order = kBuildUpSameSuit,
             .cards = 0,
             .goal_type = kGoalAces,
             .ak = false,
             .start_x = 8555,
             .start_y = 500,
             .pile_width = 1540,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 3},
    .stock = {.stock_move = kStockNeverPressed,
              .start_x = 8555,
              .start_y = 500,
              .pos_width = 0,
              .stock_num = kMarkerNone,
              .stock_type = kStockFaceDown},
    .ext = {.base_x = 9620,
            .base_y = 200,
            .cards = 52,
            .redeals = 0,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = true},
};

constexpr std::array<VariantRow, 4> kRows{{
    {.name = "Baker's Dozen"},
    {.name = "Castles in Spain",
     .home = {.order = kBuildDownAltColour, .empty_fill = kFillAnyCard, .cards_open = 13},
     .ext = {.move_kings = false}},
    {.name = "Good Measure",
     .home =
         {.piles = 10, .cards = 50, .start_y = 1640, .pos_width = 250, .div = 20, .div_width = 0},
     .goal = {.cards = 2, .start_x = 3495, .start_y = 0, .pile_width = 1165, .pile_order = 0},
     .stock = {.start_x = 3495, .start_y = 0},
     .ext = {.base_x = 11550}},
    {.name = "Spanish Patience", .goal = {.order = kBuildUpAnySuit}},
}};

constexpr std::array<VariantRecord, 4> kVariants = BuildRecords(kDefaults, kRows);
const Family kFamily{"Baker's Dozen", kVariants};

}  // namespace

const Family& BakersDozenFamily() { return kFamily; }

}  // namespace marquell
