// The statistics export: the save dialog, then the report written from a score
// table of its own, so a statistics window that is open keeps its figures.
#pragma once

#include <QString>

#include "ui/stats/stats_common.h"

class QWidget;

namespace marquell::ui {

// The system's save dialog: suggested name "Scoreboard" in the user's documents
// folder, only the text-file filter, a question before a file is replaced.
QString ChooseExportFile(QWidget* parent);

// Asks for the file (the context's chooser, or the save dialog when it has
// none); a cancelled choice writes and shows nothing. Otherwise loads every
// player's score file, writes the report, tells the user where it went (or
// that it failed) and returns true when it was written.
bool ExportStatistics(QWidget* parent, StatsContext& context);

}  // namespace marquell::ui
