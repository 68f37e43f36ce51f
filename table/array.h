// CardStore: where every card of the current game lies. MoveCard is the one way
// cards change place: it turns up an uncovered card, logs the move, animates
// the card, runs autoplay and checks for a win.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/random.h"
#include "base/types.h"
#include "table/move_hooks.h"
#include "variants/games.h"

namespace marquell {

class TableViews;

// One placement in the store: a card, and the run of cards lying on it, to a
// slot.
struct CardMove {
  int card = -1;
  int cell = kTableau;
  int pile = 0;
  int pos = 0;  // slot of card; the run follows above it
  int run = 0;  // cards lying on card that come along
  MoveKind kind = kMovePlain;
  int speed = 1;  // animation steps; 0 places at once
  bool face_down = false;
  bool autoplay = true;  // automatic moves follow the move
};

class CardStore {
 public:
  CardStore(const VariantRules& games, TableViews& views, ITableSurface& surface, IMoveHooks& hooks)
      : games_(games), views_(views), surface_(surface), hooks_(hooks) {}

  // Sizes and clears the store for the current variant, then shuffles.
  void Init(const GameNo& game_no);
  void RandomInit(const GameNo& game_no);
  i16 GetRandom(int pic) const { return shuffle_[pic]; }
  const std::vector<i16>& ShuffleOrder() const { return shuffle_; }
  int Size() const { return n_; }

  i16 GetTop(int cell, int pile) const { return top_[cell * kStorePiles + pile]; }
  i16 CardAt(int cell, int pile, int pos) const;
  i16 TopCard(int cell, int pile) const;
  i16 TotalGoalCards() const;
  i16 ClosedCards(int pile) const;

  // Makes the move. A plain move that uncovers a face-down tableau card turns
  // it up and becomes kMoveUncovered; the kind as finally used is returned.
  MoveKind MoveCard(const CardMove& m);

  // Screen point of a slot as the layout gives it now.
  int SlotX(int cell, int pile, int pos) const;
  int SlotY(int cell, int pile, int pos) const;
  Point Slot(int cell, int pile, int pos) const;

  // Consistency check used by tests: every card in exactly one slot at or below
  // its pile's top, and every card view's address agrees with its slot. Slots
  // above a top may keep stale entries (deal placements leave their old slot).
  bool CheckConsistency(std::string* why = nullptr) const;

 private:
  void PlaceCard(int pic, int dcell, int dpile, int dpos, MoveKind kind, int speed, bool face_down);
  int Index(int cell, int pile, int pos) const {
    return (cell * kStorePiles + pile) * (n_ + 1) + pos;
  }
  bool InRange(int cell, int pile, int pos) const {
    return cell >= 0 && cell < kCells && pile >= 0 && pile < kStorePiles && pos >= 0 && pos <= n_;
  }

  const VariantRules& games_;
  TableViews& views_;
  ITableSurface& surface_;
  IMoveHooks& hooks_;
  int n_ = 0;
  std::vector<i16> cards_;
  std::array<i16, kCells * kStorePiles> top_{};
  std::vector<i16> shuffle_;
  DealRandom random_;
};

}  // namespace marquell
