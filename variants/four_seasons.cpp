// Four Seasons family: four one-pack variants with five single face-up cards
// laid out as a cross, four foundations at its corners and a stock turned one
// card at a time onto a waste pile. The layout is the same in every variant.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 5,
             .order = kBuildDownAnySuit,
             .cards = 5,
             .ak = 1,
             .empty_fill = kFillAnyCard,
             .multi_move = false,
             .start_x = 1565,
             .start_y = 0,
             .pile_width = 1165,
             .pos_width = 250,
             .div = 20,
             .div_width = 0,
             .pile_order = 4,
             .home_type = kDealRows,
             .multi_order = kGroupsFollowTableau,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 4,
             .order = kBuildUpSameSuit,
             .cards = 1,
             .goal_type = kGoalFirstCardRank,
             .ak = true,
             .start_x = 1665,
             .start_y = 100,
             .pile_width = 2930,
             .pos_width = 0,
             .div = 2,
             .div_width = 3680,
             .pile_order = 0},
    .stock = {.stock_move = kStockTurnOne,
              .start_x = 0,
              .start_y = 1000,
              .pos_width = 30,
              .stock_num = kMarkerRedeal,
              .stock_type = kStockFaceDown},
    .waste = WasteRow{.start_x = 0, .start_y = 2740, .pile_width = 0, .cards = 0, .pos_width = 30},
    .ext = {.base_x = 5760,
            .base_y = 1000,
            .cards = 52,
            .redeals = 0,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillFromWasteOrStock,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

constexpr std::array<VariantRow, 4> kRows{{
    {.name = "Corners",
     .home = {.order = kBuildNothing, .ak = 0, .empty_fill = kFillFromStockOrWaste},
     .goal = {.cards = 4, .goal_type = kGoalOnePerSuit},
     .waste = WasteRow{},
     .ext = {.redeals = 2, .dis_autoplay = true}},
    {.name = "Florentine Patience", .waste = WasteRow{}, .ext = {.redeals = 1}},
    {.name = "Four Seasons",
     .stock = {.stock_num = kMarkerNoRedeal},
     .waste = WasteRow{},
     .ext = {.auto_fill = kAutoFillNone}},
    {.name = "Little Windmill",
     .goal = {.goal_type = kGoalAces, .ak = false},
     .stock = {.stock_num = kMarkerNoRedeal},
     .waste = WasteRow{},
     .ext = {.auto_fill = kAutoFillNone}},
}};

constexpr std::array<VariantRecord, 4> kVariants = BuildRecords(kDefaults, kRows);
const Family kFamily{"Four Seasons", kVariants};

}  // namespace

const Family& FourSeasonsFamily() { return kFamily; }

}  // namespace marquell
