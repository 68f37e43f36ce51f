// The words the table is read with: card and pile names, a pile's summary for
// a screen reader, and what a stretch of the move log did.
#pragma once

#include <QString>

#include "model/position.h"

namespace marquell {
class Engine;
}

namespace marquell::ui {

// "Queen of Hearts"; a face-down card is "face-down card".
QString CardName(Engine& e, int pic);
QString CardName(int suit, int num);
// "Tableau 3", "Stock", "Foundation 1", "Free cell 2" (numbered from 1).
QString PileName(Engine& e, PileRef pile);
// "Tableau 3, 5 cards, 2 face down, top: Queen of Hearts"; "Tableau 3, empty".
QString PileSummary(Engine& e, PileRef pile);
// What the log entries after `from` up to `to` did, as one sentence per
// player action ("Queen of Hearts to tableau 4. Ace of Spades to the
// foundation."); when to < from, the entries taken back ("Undone: ...").
QString MovesSaid(Engine& e, int from, int to);

// Why the top count cards of pile from, lifted, may not go on pile to.
QString RefusalSaid(Engine& e, PileRef from, int count, PileRef to);

}  // namespace marquell::ui
