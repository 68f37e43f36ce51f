// The table carries out what the rule model works out: a move is asked of the
// model, and its steps are played on the card store in order.
#include "rules/rules.h"

namespace marquell {
namespace {

int FramesOf(TableStep::Pace pace) {
  switch (pace) {
    case TableStep::Pace::kRowDeal:
      return 5;
    case TableStep::Pace::kWasteRedeal:
      return 2;
    case TableStep::Pace::kCard:
      break;
  }
  return 1;
}

}  // namespace

void Rules::Carry(PlayMove move) {
  const TableModel m = Model();
  std::vector<TableStep> steps;
  ApplyTableSteps(m.book, m.pos, move, steps);
  PlaySteps(steps);
}

void Rules::PlaySteps(const std::vector<TableStep>& steps) {
  CardStore& a = t_.store;
  for (const TableStep& s : steps) {
    switch (s.what) {
      case TableStep::What::kCards: {
        // The steps already hold every automatic move: the store runs none.
        const PileRef to = PileOfIndex(s.to);
        a.MoveCard({.card = s.card,
                    .cell = to.cell,
                    .pile = to.pile,
                    .pos = a.GetTop(to.cell, to.pile) + 1,
                    .run = s.count - 1,
                    .kind = s.kind,
                    .speed = FramesOf(s.pace),
                    .face_down = s.kind == kMoveTurnDown,
                    .autoplay = false});
        break;
      }
      case TableStep::What::kGroupStart:
        t_.log.StartGroup();
        break;
      case TableStep::What::kGroupEnd:
        t_.log.EndGroup();
        break;
      case TableStep::What::kAutoplaySound:
        t_.sounds.PlaySound("AutoPlay");
        break;
      case TableStep::What::kRedealCounted:
        ++t_.redeals_used;
        break;
      case TableStep::What::kRedealDone:
        RedealDone();
        break;
    }
  }
}

}  // namespace marquell
