// Automatic moves on the running table, as the rule model works them out.
#include "rules/rules.h"

namespace marquell {

void Rules::DoAutoplay() {
  if (t_.store.Size() == 0) return;  // no game dealt yet
  const TableModel m = Model();
  std::vector<TableStep> steps;
  SettleTableSteps(m.book, m.pos, steps);
  PlaySteps(steps);
}

bool Rules::AutoplayCard(int pic) {
  const CardView& card = t_.views.cards[pic];
  if (t_.store.TopCard(card.Cell, card.Pile) != pic) return false;
  const TableModel m = Model();
  std::vector<TableStep> steps;
  SendHomeTableSteps(m.book, m.pos, PileOf(card), steps);
  PlaySteps(steps);
  return !steps.empty();
}

void Rules::ToggleAutoplay() {
  if (t_.data.Autoplay() == 1) {
    t_.data.SetAutoplay(0);
  } else {
    t_.data.SetAutoplay(1);
    DoAutoplay();
  }
}

}  // namespace marquell
