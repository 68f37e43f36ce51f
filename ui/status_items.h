// The status items at the end of the menu bar (score, time, moves): actions
// whose captions the clock writes. A new caption as wide as the old repaints
// that item alone, not the whole menu bar; an unchanged one does nothing.
#pragma once

#include <QString>

class QAction;
class QMenuBar;
class QTimer;

namespace marquell::ui {

// Adds an item named `name`, with an empty caption.
QAction* AddStatusItem(QMenuBar* bar, const char* name);

// Writes an item's caption; does nothing when the caption is unchanged.
void SetStatusText(QAction* item, const QString& text);

// Starts `timer` once, to fire just after the wall clock's next second: the
// elapsed time counts whole seconds of the wall clock, so a clock that ticks
// there shows a new second at each tick and never wakes in between.
void StartAtNextSecond(QTimer& timer);

}  // namespace marquell::ui
