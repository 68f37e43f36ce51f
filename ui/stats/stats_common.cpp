/*
 * Helpers shared by the statistics windows. MakeList stores a list's numeric columns as a dynamic
 * property, and AddLine reads it back to right-align each new line's cells. FitColumns likewise
 * stores the widths of its last fit on the list, so columns never shrink between fits. The chart
 * builders return pie and bar tables. ShortDates caches its last conversion, and FixSize locks a
 * dialog to its layout's size.
 */
#include "ui/stats/stats_common.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTreeWidget>

#include "scores/score.h"

namespace marquell::ui::stats {
namespace {

constexpr int kNumericRole = Qt::UserRole + 100;

}  // namespace

QTreeWidget* MakeList(QWidget* parent, const QString& name, const QStringList& columns,
                      const QList<int>& numeric) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setColumnCount(int(columns.size()));
  list->setHeaderLabels(columns);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAlternatingRowColors(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->header()->setSectionsMovable(false);
  // A number in the last column stays by its heading.
  list->header()->setStretchLastSection(!numeric.contains(int(columns.size()) - 1));
  // A list not built here has no such property, so value<QList<int>>() gives an empty list and
  // AddLine aligns nothing.
  list->setProperty("numericColumns", QVariant::fromValue(numeric));
  for (int c : numeric) list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  return list;
}

QTreeWidgetItem* AddLine(QTreeWidget* list, const QStringList& texts) {
  auto* item = new QTreeWidgetItem(list, texts);
  const auto numeric = list->property("numericColumns").value<QList<int>>();
  for (int c : numeric) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

void Emphasise(QTreeWidgetItem* item, int column) {
  QFont f = item->font(column);
  f.setBold(true);
  item->setFont(column, f);
  item->setForeground(column, kKeyRed);
}

void EmphasiseHeading(QTreeWidget* list, int column) {
  QTreeWidgetItem* heading = list->headerItem();
  // Every column takes the header's font, bold only at `column`; an out-of-range column leaves
  // every heading plain.
  for (int c = 0; c < list->columnCount(); ++c) {
    QFont f = list->header()->font();
    f.setBold(c == column);
    heading->setFont(c, f);
  }
}

void Colour(QTreeWidgetItem* item, const QColor& colour) {
  for (int c = 0; c < item->columnCount(); ++c) item->setForeground(c, colour);
}

void FitColumns(QTreeWidget* list) {
  const int n = list->columnCount();
  // The widths of the last fit: a stretched last column is wider than its fit.
  QList<int> fitted = list->property("fittedWidths").value<QList<int>>();
  // resize pads new columns with zero widths, or drops widths for columns that no longer exist.
  fitted.resize(n);
  QHeaderView* header = list->header();
  const bool stretch = header->stretchLastSection();
  // Stretching is switched off while fitting so that columnWidth reports the fitted width, then
  // restored below.
  header->setStretchLastSection(false);
  int total = 0;
  for (int c = 0; c < n; ++c) {
    list->resizeColumnToContents(c);
    // Adds 14 px of padding and never goes below the last fit: contents of 50 px with an earlier
    // fit of 70 keep 70, while contents of 80 give 94.
    fitted[c] = std::max(fitted[c], list->columnWidth(c) + 14);
    list->setColumnWidth(c, fitted[c]);
    total += fitted[c];
  }
  header->setStretchLastSection(stretch);
  list->setProperty("fittedWidths", QVariant::fromValue(fitted));
  // Room for both frame edges, the vertical scroll bar's hinted width and 4 px more; the list's
  // minimum width only ever grows.
  const int chrome = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
  list->setMinimumWidth(std::max(list->minimumWidth(), total + chrome));
}

QComboBox* MakePicker(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setMaxVisibleItems(20);
  return box;
}

QLabel* MakeSkippedNote(QWidget* parent, const ScoreBook& score) {
  auto* note = new QLabel(parent);
  note->setObjectName("lblSkipped");
  QStringList parts;
  // Singular and plural wording is chosen by the count; a count of zero adds nothing.
  if (const i32 n = score.SkippedLines(); n > 0)
    parts << (n == 1
                  ? QStringLiteral("1 unreadable line of the score files was left out.")
                  : QStringLiteral("%1 unreadable lines of the score files were left out.").arg(n));
  if (const i32 n = score.UnreadFiles(); n > 0)
    parts << (n == 1 ? QStringLiteral("1 score file could not be read.")
                     : QStringLiteral("%1 score files could not be read.").arg(n));
  note->setText(parts.join(' '));
  note->setEnabled(false);  // the quiet, greyed look
  // When both counts are zero the note stays hidden.
  note->setVisible(!parts.isEmpty());
  return note;
}

ChartTable WonLostChart(i64 won, i64 lost) {
  ChartTable t;
  t.style = ChartTable::Style::kPie;
  t.columns = {"Won : " + Num(won), "Lost : " + Num(lost)};
  // Both values zero would give a pie with nothing in it, so the title says so.
  if (won == 0 && lost == 0) t.title = QStringLiteral("No games yet");  // an empty pie
  t.rows = {{double(won), double(lost)}};
  return t;
}

ChartTable ScoreMovesTimeChart(i64 score, i64 moves, i64 time, const QString& row) {
  ChartTable t;
  t.row_labels = {row};
  t.style = ChartTable::Style::kBars;
  t.columns = {"Score", "Moves", "Time"};
  t.scale_per_column = true;
  // Only the score is clamped to 0; moves and time pass through unchanged.
  t.rows = {{double(score < 0 ? 0 : score), double(moves), double(time)}};
  return t;
}

ShortDates::ShortDates(const ILocale& locale) : locale_(locale), reader_(locale) {}

QString ShortDates::operator()(std::string_view gdate) {
  // Only a text equal to the one immediately before is served from the cache; has_last_ keeps the
  // first call from matching the initial last_text_.
  if (has_last_ && gdate == last_text_) return last_shown_;
  const auto t = reader_.Read(gdate);
  last_text_.assign(gdate);
  // An unreadable text is shown as its raw bytes decoded as UTF-8.
  last_shown_ =
      t ? Q(ShortDate(*t, locale_)) : QString::fromUtf8(gdate.data(), qsizetype(gdate.size()));
  has_last_ = true;
  return last_shown_;
}

void FixSize(QDialog* dialog) {
  // These flags replace the dialog's defaults, leaving a title bar with only a close button.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // SetFixedSize makes the layout's size hint the window's fixed size, so the dialog must already
  // have a layout when this is called.
  dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace marquell::ui::stats
