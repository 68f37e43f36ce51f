/*
 * Builds the English the table is spoken with. CardName and PileName give the words for one card
 * or pile, and PileSummary counts what lies on a pile. MovesSaid reads a stretch of the engine's
 * move log: it cuts the entries into player actions at each entry whose continues flag is clear,
 * turns each action into a deal, a redeal or move-by-move phrases, and caps the list. RefusalSaid
 * checks the kind of target pile first, then the group-move limit, then the card the run would go
 * on.
 */
#include "ui/keys/table_speech.h"

#include <QStringList>

#include "engine/engine.h"
#include "rules/table_model.h"

namespace marquell::ui {
namespace {

// Indexed by a card's Num, 0 for Ace up to 12 for King; CardName checks the range before indexing.
const char* const kRanks[13] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
// Indexed by a card's Suit; CardName checks the range 0 to 3 first.
const char* const kSuits[4] = {"Hearts", "Spades", "Diamonds", "Clubs"};

// Only exactly 1 is singular, so 0 gives "0 cards".
QString Cards(int n) {
  return n == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(n);
}

// Where a move went, as said after "to": "tableau 4", "the foundation".
QString Destination(Engine& e, int cell, int pile) {
  switch (cell) {
    case kFoundation:
      return QStringLiteral("the foundation");
    case kWaste:
      return QStringLiteral("the waste");
    case kStock:
      return QStringLiteral("the stock");
    default:
      // Tableau and reserve piles use their own names, lower-cased to sit mid-sentence: "Free cell
      // 2" becomes "free cell 2".
      return PileName(e, PileRef{static_cast<Cell>(cell), static_cast<i16>(pile)}).toLower();
  }
}

// The card that entry i turned face up: the one under the card it moved,
// found by its next move in the log, or where it lies now.
int TurnedUp(Engine& e, int i) {
  const MoveLog& t = e.Trans();
  const LoggedMove& r = t.Entry(i);
  // The card under the moved one may have moved later in the log and something else may lie there
  // now, so its first later move out of the same tableau pile at from_pos - 1 names it. Only
  // entries up to AppliedMoves are searched.
  for (int j = i + 1; j <= t.AppliedMoves(); ++j) {
    const LoggedMove& n = t.Entry(j);
    if (n.from_cell == kTableau && n.from_pile == r.from_pile && n.from_pos == r.from_pos - 1)
      return n.card;
  }
  // With no later move, the card still lies one below the moved card; a negative result is skipped
  // by ActionSaid.
  return e.Array().CardAt(kTableau, r.from_pile, r.from_pos - 1);
}

// The cards a deal from the stock put down: "Seven of Hearts"; for several,
// each in turn, the waste's new top last ("Four of Spades, Two of Clubs on
// top").
QString DealtCards(Engine& e, int first, int last) {
  const MoveLog& t = e.Trans();
  QStringList names;
  for (int i = first; i <= last; ++i) {
    const CardView& c = e.Views().cards[t.Entry(i).card];
    names << CardName(c.Suit, c.Num);
  }
  QString said = names.join(QStringLiteral(", "));
  // " on top" is added only when several cards land on the waste; a deal to the tableau is listed
  // without it.
  if (names.size() > 1 && t.Entry(last).to_cell == kWaste) said += QStringLiteral(" on top");
  return said;
}

// One player action: the log entries first..last (a group, or one move);
// forward, what it turned face up as well.
QString ActionSaid(Engine& e, int first, int last, bool forward) {
  const MoveLog& t = e.Trans();
  bool deal = true, redeal = true;
  for (int i = first; i <= last; ++i) {
    const LoggedMove& r = t.Entry(i);
    // deal holds only if every entry goes from the stock to the waste, or to the tableau when the
    // action has several entries. redeal holds only if every entry enters the stock from
    // elsewhere. A single stock-to-tableau entry is therefore said move by move.
    deal = deal && r.from_cell == kStock &&
           (r.to_cell == kWaste || (r.to_cell == kTableau && last > first));
    redeal = redeal && r.to_cell == kStock && r.from_cell != kStock;
  }
  const int n = last - first + 1;
  if (deal) {
    return QStringLiteral("Deal %1 from the stock: %2").arg(Cards(n), DealtCards(e, first, last));
  }
  if (redeal) return QStringLiteral("Redeal: %1 back to the stock").arg(Cards(n));
  QStringList parts;
  for (int i = first; i <= last; ++i) {
    const LoggedMove& r = t.Entry(i);
    // An entry that leaves its card on the same pile is skipped; if every entry is skipped the
    // phrase is empty and ActionsSaid drops it.
    if (r.from_cell == r.to_cell && r.from_pile == r.to_pile) continue;
    const CardView& c = e.Views().cards[r.card];
    QString s = CardName(c.Suit, c.Num);
    // A run_size of 2 gives "Five of Clubs with 2 cards more".
    if (r.run_size > 0) s += QStringLiteral(" with %1 more").arg(Cards(r.run_size));
    s += QStringLiteral(" to ") + Destination(e, r.to_cell, r.to_pile);
    // Only forward; reading an undo says nothing about a turned-up card.
    if (forward && r.kind == kMoveUncovered) {
      const int up = TurnedUp(e, i);
      if (up >= 0) {
        const CardView& u = e.Views().cards[up];
        s += QStringLiteral(", %1 turned up").arg(CardName(u.Suit, u.Num));
      }
    }
    parts << s;
  }
  return parts.join(QStringLiteral(", "));
}

// The actions of the entries after `from` up to `to` (from < to).
QStringList ActionsSaid(Engine& e, int from, int to, bool forward) {
  QStringList out;
  int first = from + 1;
  for (int i = from + 1; i <= to; ++i) {
    // An entry with continues set joins the next one into a single action, and the last entry
    // always closes one. From 4 to 7 with entry 5 continuing gives actions 5..6 and 7.
    if (e.Trans().Entry(i).continues && i < to) continue;
    const QString s = ActionSaid(e, first, i, forward);
    if (!s.isEmpty()) out << s;
    first = i + 1;
  }
  return out;
}

}  // namespace

QString CardName(int suit, int num) {
  // An out-of-range suit or num gives the plain word "card" instead of reading past the tables.
  if (suit < 0 || suit > 3 || num < 0 || num > 12) return QStringLiteral("card");
  return QStringLiteral("%1 of %2").arg(QLatin1String(kRanks[num]), QLatin1String(kSuits[suit]));
}

QString CardName(Engine& e, int pic) {
  const CardView& c = e.Views().cards[pic];
  // A face-down card is not named, so its identity is never spoken.
  if (c.face_down) return QStringLiteral("face-down card");
  return CardName(c.Suit, c.Num);
}

QString PileName(Engine& e, PileRef pile) {
  const int n = pile.pile + 1;
  switch (pile.cell) {
    case kTableau:
      return QStringLiteral("Tableau %1").arg(n);
    case kStock:
      return QStringLiteral("Stock");
    case kWaste:
      return QStringLiteral("Waste");
    case kFoundation:
      return QStringLiteral("Foundation %1").arg(n);
    case kReserve:
      // The same reserve pile is called a free cell in variants that have free cells.
      return e.Games().HasFreeCells() ? QStringLiteral("Free cell %1").arg(n)
                                      : QStringLiteral("Reserve %1").arg(n);
  }
  return {};
}

QString PileSummary(Engine& e, PileRef pile) {
  const CardStore& a = e.Array();
  const int top = a.GetTop(pile.cell, pile.pile);
  QString s = PileName(e, pile);
  if (top < 0) return s + QStringLiteral(", empty");
  int down = 0;
  for (int i = 0; i <= top; ++i) {
    const int pic = a.CardAt(pile.cell, pile.pile, i);
    // A negative pic counts as neither face up nor face down.
    down += pic >= 0 && e.Views().cards[pic].face_down;
  }
  s += QStringLiteral(", ") + Cards(top + 1);
  if (down > 0) s += QStringLiteral(", %1 face down").arg(down);
  const int pic = a.CardAt(pile.cell, pile.pile, top);
  // The top card is named only when it lies face up.
  if (pic >= 0 && !e.Views().cards[pic].face_down)
    s += QStringLiteral(", top: ") + CardName(e, pic);
  return s;
}

QString MovesSaid(Engine& e, int from, int to) {
  if (to == from) return {};
  QStringList actions =
      to > from ? ActionsSaid(e, from, to, true) : ActionsSaid(e, to, from, false);
  // A long stretch (undo all, a replay, a cascade of automatic moves) is
  // said by its first actions and how many more followed.
  constexpr int kMost = 8;
  // With 11 actions, the first 8 are kept and "and 3 more moves" is added, so 9 parts are joined.
  if (actions.size() > kMost) {
    const qsizetype more = actions.size() - kMost;
    actions.resize(kMost);
    actions << (more == 1 ? QStringLiteral("and 1 more move")
                          : QStringLiteral("and %1 more moves").arg(more));
  }
  const QString said = actions.join(QStringLiteral(". ")) + QLatin1Char('.');
  // When to < from, the entries to+1..from were read with forward false.
  return to > from ? said : QStringLiteral("Undone: ") + said;
}

QString RefusalSaid(Engine& e, PileRef from, int count, PileRef to) {
  const CardStore& a = e.Array();
  // The run's first card lies count - 1 below the top: a top position of 9 with count 3 gives
  // position 7.
  const int first = a.CardAt(from.cell, from.pile, a.GetTop(from.cell, from.pile) - count + 1);
  const QString card = first >= 0 ? CardName(e, first) : QStringLiteral("card");
  const QString what = count > 1 ? QStringLiteral("the run from the %1").arg(card)
                                 : QStringLiteral("the %1").arg(card);
  const QString pile = PileName(e, to);
  // Targets that never take a drop are explained before any card comparison; a foundation counts
  // only where the variant collects runs.
  if (to.cell == kStock || to.cell == kWaste ||
      (to.cell == kFoundation && e.Games().CollectsRuns()))
    return QStringLiteral("Cards cannot be dropped on the %1.").arg(pile.toLower());
  if (count > 1 && e.Games().LimitsGroupMoves()) {
    const TableModel m = e.Play().Model();
    // The largest group that can move now is FreeMoveLimit plus one: a limit of 2 gives 3, so a
    // run of 4 is refused with "Only 3 cards can move together now".
    const int most = FreeMoveLimit(m.book, m.pos) + 1;
    if (count > most) {
      return QStringLiteral("Only %1 can move together now: %2 cannot go on %3.")
          .arg(most == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(most), what,
               pile.toLower());
    }
  }
  const int top = a.TopCard(to.cell, to.pile);
  // Otherwise the refusal names the card on top of the target, or says the target is empty.
  if (top < 0) return QStringLiteral("%1, empty, does not take %2.").arg(pile, what);
  return QStringLiteral("%1 does not take %2 on the %3.").arg(pile, what, CardName(e, top));
}

}  // namespace marquell::ui
