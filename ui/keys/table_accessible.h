// The table as assistive technology sees it: one object per pile, named with
// what lies on it, each holding its cards. The focused card (or empty pile)
// is the object a screen reader follows, so what the table says reaches it:
// the words become that object's description and the object is announced
// again (an announcement event where Qt has one; otherwise a focus event on
// a fresh identity of the same card, since screen readers skip a focus event
// for the object they are already on). Piles and cards send name changes
// when their cards change, and the lifted cards their selected state.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace marquell::ui {

class TableView;

// Makes Qt give every TableView the table's accessible interface (once).
void InstallTableAccessibility();
// Tells assistive technology the keyboard focus moved to another card or
// pile (nothing when it is where it was last announced); the words said
// before stay with the object they were said on.
void NotifyTableFocus(TableView* table);
// Tells assistive technology what the table just said (TableView::LastSaid),
// on the object it follows, after the names and states that changed.
void NotifyTableSaid(TableView* table);
// Sends the name and selected-state changes of the piles and cards since the
// last call (a new game, a move nothing was said about).
void NotifyTableChanged(TableView* table);
// Hands every event the table sends to assistive technology to `listener`
// as well (Qt passes events on only while a platform bridge is active, which
// it is not on the offscreen platform).
void ListenToTable(TableView* table, std::function<void(QAccessibleEvent*)> listener);

}  // namespace marquell::ui
