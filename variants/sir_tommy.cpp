// Sir Tommy family: three one-pack variants with four one-card tableau piles,
// four foundations built up regardless of suit, a stock that is never turned
// over and no waste.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 4,
             .order = kBuildNothing,
             .cards = 4,
             .ak = 0,
             .empty_fill = kFillNothing,
             .multi_move = false,
             .start_x = 1365,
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
             .order = kBuildUpAnySuit,
             .cards = 0,
             .goal_type = kGoalAces,
             .ak = false,
             .start_x = 1365,
             .start_y = 0,
             .pile_width = 1165,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 0},
    .stock = {.stock_move = kStockDealRow,
              .start_x = 0,
              .start_y = 0,
              .pos_width = 30,
              .stock_num = kMarkerNoRedeal,
              .stock_type = kStockFaceDown},
    .ext = {.base_x = 5925,
            .base_y = 200,
            .cards = 52,
            .redeals = 0,
            .dis_autoplay = true,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

constexpr std::array<VariantRow, 3> kRows{{
    {.name = "Auld Lang Syne", .goal = {.cards = 4}},
    {.name = "Sir Tommy",
     .home = {.order = kBuildAnyCard, .empty_fill = kFillFromStockOrWaste},
     .stock = {.stock_move = kStockFaceUpTurnOne, .stock_type = kStockFaceUpPlayable},
     .ext = {.dis_autoplay = false},
     .no_h2h_move = true},
    {.name = "Tam o 'Shanter"},
}};

constexpr std::array<VariantRecord, 3> kVariants = BuildRecords(kDefaults, kRows);
const Family kFamily{"Sir Tommy", kVariants};

}  // namespace

const Family& SirTommyFamily() { return kFamily; }

}  // namespace marquell
