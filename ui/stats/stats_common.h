// Shared pieces of the statistics windows: what they work with, list and chart
// helpers, and the short date of a recorded game.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "scores/records.h"
#include "settings/dates.h"
#include "settings/files.h"
#include "settings/locale.h"
#include "ui/charts/chart.h"

class QComboBox;
class QDialog;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace marquell {
class Engine;
class ScoreBook;
}  // namespace marquell

namespace marquell::ui {

// Asks for the file the statistics report goes to; empty when cancelled.
using ExportFileChooser = std::function<QString(QWidget* parent)>;

// What the statistics windows and the customize dialog work with: the engine
// with its settings and score table, the user's forms, the message boxes and
// the files (the export reads the score files through them).
struct StatsContext {
  Engine& engine;
  ILocale& locale;
  IMessageBox& messages;
  IFileSystem& files;
  // The save dialog by default (see export_dialog.h).
  ExportFileChooser choose_export_file;
};

namespace stats {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline QString Num(long long v) { return QString::number(v); }

// Dark red of the key column and of the running game; dark green of frame captions.
inline const QColor kKeyRed(128, 0, 0);
inline const QColor kRunningRed(120, 0, 0);
inline const QColor kCaptionGreen(0, 100, 0);

// A flat list with the given columns (no tree lines, whole-row selection).
// Columns listed in `numeric` are right-aligned.
QTreeWidget* MakeList(QWidget* parent, const QString& name, const QStringList& columns,
                      const QList<int>& numeric = {});
// Appends a line; numeric columns take the list's right alignment.
QTreeWidgetItem* AddLine(QTreeWidget* list, const QStringList& texts);
// The sort key column of the high-score lists: bold dark red.
void Emphasise(QTreeWidgetItem* item, int column);
// The heading of the sort key column in bold, the others plain.
void EmphasiseHeading(QTreeWidget* list, int column);
// Every column of the line in one colour.
void Colour(QTreeWidgetItem* item, const QColor& colour);
// Widens the columns to their contents (never narrower than before) and the
// list so that they all fit.
void FitColumns(QTreeWidget* list);

// A combo box named `name`.
QComboBox* MakePicker(QWidget* parent, const QString& name);

// The quiet line under a list that tells how many score lines could not be
// read; hidden when every line was read.
QLabel* MakeSkippedNote(QWidget* parent, const ScoreBook& score);

// Two values labelled "Won : n" and "Lost : n".
ChartTable WonLostChart(i64 won, i64 lost);
// One row, labelled `row`, of "Score" (0 when negative), "Moves" and "Time"
// in seconds.
ChartTable ScoreMovesTimeChart(i64 score, i64 moves, i64 time, const QString& row);

// The recorded date text in the user's short date form; the text itself when
// it cannot be read. Consecutive equal texts are read once.
class ShortDates {
 public:
  explicit ShortDates(const ILocale& locale);
  QString operator()(std::string_view gdate);

 private:
  const ILocale& locale_;
  DateReader reader_;
  std::string last_text_;
  QString last_shown_;
  bool has_last_ = false;
};

// Fixes a dialog's size to what its layout asks for (no resizing, no
// minimise or maximise buttons).
void FixSize(QDialog* dialog);

}  // namespace stats
}  // namespace marquell::ui
