/*
 * ChartView keeps its own copy of a ChartTable and, when shown or when given a table while
 * visible, looks up the chart module's create and set functions by name. It creates the chart
 * widget once, adds it to the layout, and hands it the table on each refresh. If either function
 * is missing, drawn_ stays false and paintEvent lists the table as text.
 */
#include "ui/charts/chart.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/charts/module_loader.h"

namespace marquell::ui {
namespace {

using CreateFn = QWidget* (*)(QWidget*);
using SetFn = void (*)(QWidget*, const ChartTable*);

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  // Zero margins let the module's chart fill the whole widget.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

ChartView::~ChartView() = default;

void ChartView::SetTable(const ChartTable& table) {
  table_ = table;
  // A hidden view waits, since showEvent refreshes on showing.
  if (isVisible()) Refresh();
}

void ChartView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void ChartView::Refresh() {
  if (!chart_) {
    auto create =
        reinterpret_cast<CreateFn>(ResolveModuleSymbol("marquell_charts", "marquell_chart_create"));
    if (create) chart_ = create(this);
    if (chart_) layout()->addWidget(chart_);
  }
  auto set = reinterpret_cast<SetFn>(ResolveModuleSymbol("marquell_charts", "marquell_chart_set"));
  drawn_ = chart_ && set;
  // The module reads the table through this pointer during the call.
  if (drawn_) set(chart_, &table_);
  update();
}

// Without the chart module the values are listed as text, one row a line.
void ChartView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (drawn_) return;
  QPainter p(this);
  QString text = table_.title.isEmpty() ? QString() : table_.title + '\n';
  text += table_.columns.join(QStringLiteral("  ")) + '\n';
  for (const QList<double>& row : table_.rows) {
    QStringList cells;
    for (double v : row) cells << QString::number(v);
    text += cells.join(QStringLiteral("  ")) + '\n';
  }
  p.drawText(rect().adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace marquell::ui
