// The status items at the end of the menu bar (score, time, moves): actions
// whose text the clock writes, each shown by a label of fixed width, so that
// a new text repaints that label alone, not the whole menu bar, and nothing
// at all is done while the text stays the same.
#pragma once

#include <QString>

class QAction;
class QMenuBar;

namespace marquell::ui {

// Adds an item named `name` as wide as the text `widest` shows.
QAction* AddStatusItem(QMenuBar* bar, const char* name, const QString& widest);

// Writes an item's text (the action's and its label's); does nothing when the
// text is unchanged.
void SetStatusText(QAction* item, const QString& text);

}  // namespace marquell::ui
