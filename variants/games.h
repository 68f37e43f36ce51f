// VariantRules: the definition of the variant being played. Families configure it
// through the six setters. The deal writes the foundations' base rank and, for
// one rule, the rank that fills an empty pile; the stock rules write the marker
// state when the redeals run out. Everything else only reads it.
#pragma once

#include <array>
#include <string>

#include "base/rule_codes.h"
#include "base/setter_args.h"
#include "base/types.h"

namespace marquell {

class CardStore;

struct CellGeometry {
  i16 Piles = 0;
  i16 Cards = 0;
  i32 Order = 0;
  i16 AK = 0;
  i16 StartX = 0, StartY = 0;
  i16 PileWidth = 0, PosWidth = 0;
  i16 Div = 0, DivWidth = 0;
  i32 PileOrder = 0;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

class VariantRules {
 public:
  void Home(const HomeArgs& a);
  void Stock(const StockArgs& a);
  void Waste(const WasteArgs& a);
  void Goal(const GoalArgs& a);
  void Res(const ResArgs& a);
  void Ext(const ExtArgs& a);
  // Reset of the optional parts before a variant is configured.
  void NewGameStart();

  const CellGeometry& Geometry(int cell) const { return cells_[cell]; }
  i16 Piles(int cell) const { return cells_[cell].Piles; }
  i16 Cards(int cell) const { return cells_[cell].Cards; }
  i16 AK(int cell) const { return cells_[cell].AK; }
  i32 Order(int cell, int pile) const;
  i32 MultiOrder() const { return multi_order_ != 0 ? multi_order_ : cells_[kTableau].Order; }
  i32 HomePileOrder() const { return cells_[kTableau].PileOrder; }

  DealPattern HomeType() const { return static_cast<DealPattern>(home_type_); }
  bool MultiMove() const { return multi_move_ != 0; }
  i32 SuitType() const { return suit_type_; }
  i16 CardsOpen() const { return cards_open_; }
  EmptyFill EmptyFillType() const { return static_cast<EmptyFill>(empty_fill_type_); }
  i16 EmptyNum() const { return empty_num_; }
  void SetEmptyNum(i16 v) { empty_num_ = v; }
  StockPress StockMove() const { return static_cast<StockPress>(stock_move_); }
  i16 StockNum() const { return stock_num_; }
  void SetStockNum(i16 v) { stock_num_ = v; }
  StockFace StockType() const { return static_cast<StockFace>(stock_type_); }
  GoalFill GoalType() const { return static_cast<GoalFill>(goal_type_); }
  i16 GoalUpDown() const { return goal_up_down_; }
  i16 BaseX() const { return base_x_; }
  i16 BaseY() const { return base_y_; }
  i16 TotalCards() const { return total_cards_; }
  i16 Redeals() const { return redeals_; }
  const std::string& Tag() const { return tag_; }
  i16 DisAutoPlay() const { return dis_auto_play_; }
  i16 GoalDiv() const { return goal_div_; }
  GameRule GameType() const { return static_cast<GameRule>(game_type_); }
  AutoFillKind AutoFill() const { return static_cast<AutoFillKind>(auto_fill_); }
  RedealKind RedealType() const { return static_cast<RedealKind>(redeal_type_); }
  bool MoveKings() const { return move_kings_ != 0; }
  i16 HomeMaxCards() const { return home_max_cards_; }
  void SetHomeMaxCards(i16 v) { home_max_cards_ = v; }
  bool NoH2HMove() const { return no_h2h_move_; }
  void SetNoH2HMove(bool v) { no_h2h_move_ = v; }

  // Rules that combine several codes.
  // Completed king-to-ace runs go to the foundations, which then take any
  // number of cards and accept no drops.
  bool CollectsRuns() const { return game_type_ == kGameCompletedRuns; }
  // A group move is limited by the free cells and empty tableau piles.
  bool LimitsGroupMoves() const {
    return game_type_ == kGameGroupLimit || game_type_ == kGameGroupLimitEmptyBelowBase;
  }
  // The player may drop cards onto the foundations.
  bool DropsOnFoundations() const { return !CollectsRuns(); }
  // A single card may be dropped onto an empty reserve pile (a free cell).
  bool HasFreeCells() const { return free_cells_; }
  // Automatic moves to the foundations are off for this variant.
  bool AutoplayDisabled() const { return dis_auto_play_ != 0; }
  // A stock press plays its top card like a waste card.
  bool PlaysStockTop() const { return stock_type_ == kStockFaceUpPlayable; }
  // The stock can be redealt by clicking its marker.
  bool CanRedeal() const { return stock_num_ == kMarkerRedeal; }
  // Only the stock and the waste may fill an empty tableau pile.
  bool FillsOnlyFromStockOrWaste() const { return empty_fill_type_ == kFillFromStockOrWaste; }

  // Base rank of the foundations, chosen by the deal.
  i16 GoalBase() const { return goal_base_; }
  void SetGoalBase(i16 v) { goal_base_ = v; }

  // Offset of a slot from the layout origin. closed is the number of face-down
  // cards of the tableau pile with the same number.
  Point PilePosition(int cell, int pile, int pos, int closed) const;
  // True when the place of a slot depends on the face-down cards of the
  // tableau pile with the same number.
  bool UsesClosed(int cell) const;
  // Point of a slot on the table surface, in twips.
  Point GetCord(int cell, int pile, int pos, int closed) const;
  i16 GetCordX(int cell, int pile, int pos, int closed) const;
  i16 GetCordY(int cell, int pile, int pos, int closed) const;

 private:
  std::array<CellGeometry, kCells> cells_{};
  i32 home_type_ = 0, multi_order_ = 0, suit_type_ = 2, empty_fill_type_ = 0;
  i16 multi_move_ = 0, cards_open_ = 0, empty_num_ = -1;
  i32 stock_move_ = 0, stock_type_ = 0;
  i16 stock_num_ = 0;
  i32 goal_type_ = 0;
  i16 goal_up_down_ = 0;
  bool free_cells_ = false;
  i16 base_x_ = 0, base_y_ = 0, total_cards_ = 52, redeals_ = 0;
  std::string tag_;
  i16 dis_auto_play_ = 0, goal_div_ = 0;
  i32 game_type_ = 0, auto_fill_ = 0, redeal_type_ = 0;
  i16 move_kings_ = 0, home_max_cards_ = 0, goal_base_ = 0;
  bool no_h2h_move_ = false;
};

}  // namespace marquell
