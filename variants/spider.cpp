// Spider family: eight variants. All of them send only completed king-to-ace
// runs to the foundations; none has a waste or a reserve.
//
// Each variant's row names only what differs from the family's defaults.
#include <array>

#include "variants/family.h"

namespace marquell {
namespace {

// The values the variants share, and the most common where they differ.
constexpr VariantRow kDefaults = {
    .home = {.piles = 10,
             .order = kBuildDownAnySuit,
             .cards = 44,
             .ak = 0,
             .empty_fill = kFillAnyCard,
             .multi_move = true,
             .start_x = 0,
             .start_y = 1640,
             .pile_width = 1165,
             .pos_width = 250,
             .div = 20,
             .div_width = 0,
             .pile_order = 0,
             .home_type = kDealRows,
             .multi_order = kBuildDownSameSuit,
             .suit_type = kDeckFourSuits,
             .cards_open = 0},
    .goal = {.piles = 8,
             .order = kBuildUpSameSuit,
             .cards = 0,
             .goal_type = kGoalRuns,
             .ak = false,
             .start_x = 2130,
             .start_y = 0,
             .pile_width = 1115,
             .pos_width = 0,
             .div = 20,
             .div_width = 0,
             .pile_order = 0},
    .stock = {.stock_move = kStockDealRow,
              .start_x = 532,
              .start_y = 0,
              .pos_width = 30,
              .stock_num = kMarkerNoRedeal,
              .stock_type = kStockFaceDown},
    .ext = {.base_x = 11550,
            .base_y = 200,
            .cards = 104,
            .redeals = 0,
            .dis_autoplay = true,
            .goal_div = 0,
            .game_type = kGameCompletedRuns,
            .auto_fill = kAutoFillNone,
            .redeal_type = kRedealWaste,
            .move_kings = false},
};

// The stock StartX 532 is half the card width (532.5) rounded half to even.
constexpr std::array<VariantRow, 8> kRows{{
    {.name = "Beetle"},
    {.name = "Double Scorpion",
     .home = {.piles = 9,
              .order = kBuildDownSameSuit,
              .cards = 104,
              .empty_fill = kFillKingOnly,
              .start_y = 0,
              .home_type = kDealRowsClosedCorner,
              .multi_order = kBuildAnyCard},
     .goal = {.piles = 4,
              .start_x = 10485,
              .start_y = 500,
              .pile_width = 0,
              .div = 1,
              .div_width = 1540},
     .stock = {.stock_move = kStockNeverPressed, .start_x = 10485, .start_y = 500, .pos_width = 0},
     .ext = {.goal_div = 4}},
    {.name = "Scorpion",
     .home = {.piles = 7,
              .order = kBuildDownSameSuit,
              .cards = 49,
              .empty_fill = kFillKingOnly,
              .start_x = 1265,
              .start_y = 0,
              .home_type = kDealRowsClosedCorner,
              .multi_order = kBuildAnyCard},
     .goal = {.piles = 1, .start_x = 9520, .start_y = 300, .pile_width = 0},
     .stock = {.start_x = 0, .start_y = 300},
     .ext = {.base_x = 10585, .cards = 52, .goal_div = 8}},
    {.name = "Simple Simon",
     .home = {.cards = 36, .home_type = kDealReverseTriangle},
     .goal = {.piles = 4, .start_x = 6990, .pile_width = 1165},
     .stock = {.stock_move = kStockNeverPressed,
               .start_x = 6990,
               .pos_width = 0,
               .stock_num = kMarkerNone},
     .ext = {.cards = 52}},
    {.name = "Spider", .home = {.cards_open = 10}},
    {.name = "Spiderette",
     .home = {.piles = 7, .cards = 36, .home_type = kDealTriangle, .cards_open = 7},
     .goal = {.piles = 4, .start_x = 3495, .pile_width = 1165},
     .stock = {.start_x = 0},
     .ext = {.base_x = 8055, .cards = 52}},
    {.name = "Spider One Suit",
     .home = {.order = kBuildDownSameSuit,
              .multi_order = kGroupsFollowTableau,
              .suit_type = kDeckOneSuit,
              .cards_open = 10}},
    {.name = "Spider Two Suit", .home = {.suit_type = kDeckTwoSuits, .cards_open = 10}},
}};

// BuildRecords runs at compile time. Each row's given fields override kDefaults, and a field that
// neither sets makes Opt::Get throw, which stops the build. Beetle names only itself, so its
// record is the defaults as they stand: 10 piles of 44 cards and 8 goal piles at x 2130. Scorpion
// instead takes 7 piles, 49 cards, home x 1265, one goal pile at x 9520 and 52 cards in play.
// Neither kDefaults nor any row gives a reserve or a waste, so every record leaves both empty.
constexpr std::array<VariantRecord, 8> kVariants = BuildRecords(kDefaults, kRows);
// The family holds the name Spider and the eight records in kRows order, Beetle first. Since no
// row or default gives them, every record has home_max_cards 0, no_h2h_move false and GoalUpDown
// 0, and each stores dis_autoplay true as -1 and multi_move true as 1.
const Family kFamily{"Spider", kVariants};

}  // namespace

// Returns the namespace-scope object itself, which lives for the whole program, so the reference
// stays valid after the call.
const Family& SpiderFamily() { return kFamily; }

}  // namespace marquell
