/*
 * Fills the history dialog from HistoryRow values: one four-column row per move with the move
 * icon, coloured by its mark, and bold for the last move. Below the list come a legend of the two
 * colours and a Close button. Column widths are fitted to their text but kept at least at their
 * minimums. The opening size is worked out from those widths and clamped to the screen.
 */
#include "ui/flow/history_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "movelog/trans.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"

namespace marquell::ui {
namespace {

// The columns never open narrower than their headings' first look.
constexpr int kMinColumnWidth[4] = {56, 160, 160, 48};

// A legend square: the colour with a dark blue border.
QFrame* Square(const char* name, const QColor& colour, QWidget* parent) {
  // The style sheet selects by object name, so it applies to this frame alone.
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFixedSize(13, 17);
  f->setStyleSheet(QString("QFrame#%1 { background: %2; border: 1px solid %3; }")
                       .arg(name, colour.name(), HistoryWindow::kLegendBorder.name()));
  return f;
}

}  // namespace

HistoryWindow::HistoryWindow(const std::vector<HistoryRow>& rows, QWidget* parent)
    : QDialog(parent), list_(new QTreeWidget(this)) {
  setObjectName("frmHistory");
  setWindowTitle("Game History");
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  list_->setObjectName("lvHistory");
  list_->setColumnCount(4);
  list_->setHeaderLabels({QString(), "Source", "Destination", "Cards"});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setIconSize(QSize(16, 16));
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionsMovable(false);
  list_->setMinimumSize(240, 120);
  const QIcon icon = flow_icons::Move();
  QList<QTreeWidgetItem*> items;
  for (const HistoryRow& r : rows) {
    auto* item = new QTreeWidgetItem(
        QStringList{QString::number(r.number), QString::fromStdString(r.source),
                    QString::fromStdString(r.destination), QString::number(r.cards)});
    item->setIcon(0, icon);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // Only marked rows change; normal rows keep the list's default look.
    if (r.mark != HistoryRow::Mark::kNormal) {
      const bool last = r.mark == HistoryRow::Mark::kLastMove;
      for (int c = 0; c < 4; ++c) {
        item->setForeground(c, last ? kLastMoveColour : kUndoneColour);
        if (last) {
          // The bold font is derived from the list's font, so only its weight differs.
          QFont f = list_->font();
          f.setBold(true);
          item->setFont(c, f);
        }
      }
    }
    items << item;
  }
  list_->addTopLevelItems(items);
  // Each column as wide as its longest text (the bold last move included).
  int columns_width = 0;
  for (int c = 0; c < 4; ++c) {
    list_->resizeColumnToContents(c);
    // Fitting comes first, then the minimum; a column 0 whose text needs 30 pixels opens at 56.
    list_->setColumnWidth(c, std::max(list_->columnWidth(c), kMinColumnWidth[c]));
    columns_width += list_->columnWidth(c);
  }
  // Show the last move made, or the end of the list.
  for (QTreeWidgetItem* item : items) {
    // Last-move rows are found by their bold font, the only rows made bold above.
    if (item->font(0).bold()) list_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
  }

  auto* undo = new QLabel("Undo", this);
  undo->setObjectName("Label1");
  auto* last = new QLabel("Last Move", this);
  last->setObjectName("Label2");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* legend = new QHBoxLayout;
  legend->addStretch(1);
  legend->addWidget(Square("Shape1", kUndoneColour, this));
  legend->addWidget(undo);
  legend->addSpacing(14);
  legend->addWidget(Square("Shape2", kLastMoveColour, this));
  legend->addWidget(last);
  legend->addSpacing(30);
  legend->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(legend);
  // Focus goes to Close, so Enter or Space closes the dialog straight away.
  close->setFocus();
  // Opens wide enough for every column and 305 pixels of list, as far as the
  // screen allows; the window can be resized.
  const int list_width = columns_width + 2 * list_->frameWidth() +
                         list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QMargins m = layout->contentsMargins();
  QSize size(std::max(list_width + m.left() + m.right(), sizeHint().width()),
             sizeHint().height() - list_->sizeHint().height() + 305);
  // Uses the parent's screen, or the primary one without a parent, and keeps to nine tenths of its
  // free area.
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() * 9 / 10);
  resize(size);
}

}  // namespace marquell::ui
