// Fan family: six variants that deal one pack face up in rows across the fans,
// with no stock play and one card moved at a time onto four foundations. The
// layout is the same in every variant.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 18,
             .order = kBuildDownSameSuit,
             .cards = 52,
             .ak = 0,
             .empty_fill = kFillNothing,
             .multi_move = false,
             .start_x = 0,
             .start_y = 1540,
             .pile_width = 2360,
             .pos_width = 180,
             .div = 5,
             .div_width = 1490,
             .pile_order = 2,
             .home_type = kDealRows,
             .multi_order = kGroupsFollowTableau,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 4,
             .order = kBuildUpSameSuit,
             .cards = 0,
             .goal_type = kGoalAces,
             .ak = false,
             .start_x = 2360,
             .start_y = 0,
             .pile_width = 2360,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 0},
    .stock = {.stock_move = kStockNeverPressed,
              .start_x = 2360,
              .start_y = 0,
              .pos_width = 0,
              .stock_num = kMarkerNone,
              .stock_type = kStockFaceDown},
    .ext = {.base_x = 11800,
            .base_y = 50,
            .cards = 52,
            .redeals = 0,
            .dis_autoplay = false,
            .goal_div = 0,
            .game_type = kGamePlain,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

constexpr std::array<VariantRow, 6> kRows{{
    {.name = "Fan", .home = {.empty_fill = kFillKingOnly}},
    {.name = "La Belle Lucie",
     .stock = {.start_x = 0, .stock_num = kMarkerRedeal},
     .ext = {.redeals = 2, .game_type = kGameMarkerAlwaysRedeals, .redeal_type = kRedealTableau}},
    {.name = "Scotch Patience",
     .home = {.order = kBuildDownAnySuit},
     .goal = {.order = kBuildUpAltColour}},
    {.name = "Shamrocks",
     .home = {.order = kBuildEitherAnySuit},
     .ext = {.move_kings = true},
     .home_max_cards = 3},
    {.name = "Super Flower Garden",
     .home = {.order = kBuildDownAnySuit},
     .stock = {.start_x = 0, .stock_num = kMarkerRedeal},
     .ext = {.redeals = 2, .game_type = kGameMarkerAlwaysRedeals, .redeal_type = kRedealTableau}},
    {.name = "Trefoil",
     .home = {.piles = 16, .cards = 48},
     .goal = {.cards = 4},
     .stock = {.start_x = 0, .stock_num = kMarkerRedeal},
     .ext = {.redeals = 2, .game_type = kGameMarkerAlwaysRedeals, .redeal_type = kRedealTableau}},
}};

constexpr std::array<VariantRecord, 6> kVariants = BuildRecords(kDefaults, kRows);
const Family kFamily{"Fan", kVariants};

}  // namespace

const Family& FanFamily() { return kFamily; }

}  // namespace marquell
