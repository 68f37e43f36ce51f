// The table as assistive technology sees it: one object per pile, named with
// what lies on it, each holding its cards; the focused card is the table's
// current item and what the table says last is its description.
#pragma once

namespace marquell::ui {

class TableView;

// Makes Qt give every TableView the table's accessible interface (once).
void InstallTableAccessibility();
// Tells assistive technology the keyboard focus moved, or the table said
// something new (TableView::LastSaid).
void NotifyTableFocus(TableView* table);
void NotifyTableSaid(TableView* table);

}  // namespace marquell::ui
