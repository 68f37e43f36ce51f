// Play rules: the build test, pick-up and drag, the drop, the stock and
// redeals, and autoplay with auto-fill.
#pragma once

#include "engine/types.h"

namespace marquell {

class Engine;

class Rules {
 public:
  explicit Rules(Engine& engine) : e_(engine) {}

  // True when card upper may lie on card lower by building code order.
  bool FitsOrder(int lower, int upper, i32 order, bool wrap) const;

  // Completed runs, cards to the foundations, auto-fill.
  void DoAutoplay();
  bool AutoplayCard(int pic);
  // The Autoplay menu item: switches the option and, when switched on, plays.
  void ToggleAutoplay();

 private:
  void CompletedRuns();
  void CardsToFoundations();
  void AutoFillPiles();

  Engine& e_;
};

}  // namespace marquell
