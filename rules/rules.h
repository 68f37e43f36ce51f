// The running table's side of play: pick-up and drag, the drop by geometry,
// the stock marker, and the model's moves played on the card store.
#pragma once

#include <vector>

#include "base/types.h"
#include "rules/play_table.h"
#include "rules/table_model.h"

namespace marquell {

class Rules {
 public:
  explicit Rules(PlayTable table) : t_(table) {}

  // The running table as the rule model sees it.
  TableModel Model() const { return ModelOfTable(t_, book_); }

  // Pointer handlers of the card views; positions in twips, x and y within the
  // view. Each ignores input while no game runs.
  void PressCard(int pic, double x, double y);
  void MoveOverCard(int pic, double x, double y);
  void ReleaseCard(int pic);
  // A press whose release never came (a window took the pointer): the lifted
  // cards go back where they lay, nothing is dropped.
  void CancelPress(int pic);
  // Click on the stock marker.
  void ClickStockMarker();
  // Makes a move of the rule model as the drop, the stock press or the marker
  // click that ends a player's input, with no pointer: true when the log grew.
  // A move LegalMoves does not list changes nothing (rules/play_move.cpp).
  bool Perform(const PlayMove& move);
  // The status timer's refresh of the stock marker picture.
  void RefreshStockMarker();

  // Drag state.
  bool dragging = false;
  i16 ExtraCards = 0;
  i16 DownX = 0, DownY = 0, DownLeft = 0, DownTop = 0;

  void PickUp(int pic, int cell, int pile, int pos);
  int FreeMoveLimit() const;
  void DragCards(int pic, int pile, int pos, double x, double y);
  void DropCards(int pic, int cell, int pile, int pos);
  bool HitsSlot(int pic, int cell, int pile, int pos, int mode) const;
  // True when the pile takes the lifted card (with ExtraCards cards on it) by
  // the rules, wherever it is dropped.
  bool AcceptsDrop(int pic, int cell, int pile) const;
  // Puts the lifted cards on the pile.
  void PlaceDrop(int pic, int cell, int pile);
  void ReturnCards(int pic, int pile, int pos);

  // The automatic moves (completed runs, cards to the foundations, auto-fill)
  // that the position calls for now.
  void DoAutoplay();
  // The top card pic to the first foundation that takes it, with the
  // automatic moves that follow; false when none takes it.
  bool AutoplayCard(int pic);
  // The Autoplay menu item: switches the option and, when switched on, plays.
  void ToggleAutoplay();
  // Shows the stop sign and ends the marker's redeals once they are used up.
  void RedealDone();

 private:
  // Carries out the move and every automatic move after it, as the rule
  // model works them out.
  void Carry(PlayMove move);
  // Plays the model's steps on the store: cards, log groups, sounds, redeals.
  void PlaySteps(const std::vector<TableStep>& steps);
  bool TryDrop(int pic, int cell, int pile, int mode);
  // Fan offset of the i-th card lying on a dragged card.
  int FanX(int i) const;
  int FanY(int i) const;

  PlayTable t_;
  // The rules as the model reads them, kept between calls.
  mutable Rulebook book_;
};

}  // namespace marquell
