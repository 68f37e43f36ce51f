// Card views and empty-pile marker views as the engine sees them: identity,
// address, face, place on the surface, visibility and stacking order. The
// window draws them; every rule reads them.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace marquell {

struct CardView {
  i16 Suit = 0;      // 0 hearts, 1 spades, 2 diamonds, 3 clubs
  i16 Num = 0;       // 0 ace .. 12 king
  i16 Suitpile = 0;  // card index \ 13
  i16 Color = 1;     // 1 red, 2 black
  bool face_down = false;
  i16 Cell = 0, Pile = 0, Pos = 0;
  int Left = 0, Top = 0;  // twips on the table surface
  bool Visible = false;
  std::uint32_t Z = 0;  // stacking order; larger lies in front

  void SetValue(i16 suit, i16 num, i16 suitpile) {
    Suit = suit;
    Num = num;
    Suitpile = suitpile;
    Color = (suit == 0 || suit == 2) ? 1 : 2;
  }
  void SetLoc(i16 cell, i16 pile, i16 pos) {
    Cell = cell;
    Pile = pile;
    Pos = pos;
  }
};

// Marker picture numbers (RightPic): 0..12 a rank, 13 a run foundation, 14 the
// plain slot, 15 a stock without redeal, 16 the redeal arrows.
enum MarkerPic : i16 { kPicRun = 13, kPicEmpty = 14, kPicStop = 15, kPicRedeal = 16 };

struct MarkerView {
  i16 Picture = kPicEmpty;
  int Left = 0, Top = 0;
  bool Visible = false;
};

class TableViews {
 public:
  std::array<CardView, kMaxCards> cards{};
  std::array<MarkerView, kMaxTableau> tableau_markers{};
  std::array<MarkerView, kMaxFoundation> goal_markers{};
  std::array<MarkerView, kMaxReserve> reserve_markers{};
  MarkerView waste_marker{};
  MarkerView stock_marker{};  // PicStock

  void BringToFront(int pic) { cards[pic].Z = ++z_counter_; }
  // Hides every view and resets every card's address and identity.
  void Reset();

 private:
  std::uint32_t z_counter_ = 0;
};

}  // namespace marquell
