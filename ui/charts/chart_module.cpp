// The chart module: draws a ChartTable with Qt Charts. Loaded by ChartView the
// first time a chart is shown.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/charts/chart.h"

using marquell::ui::ChartTable;

namespace {

QStringList Categories(const ChartTable& t) {
  QStringList cats = t.row_labels;
  for (qsizetype r = cats.size(); r < t.rows.size(); ++r) cats << QString::number(r + 1);
  return cats;
}

// A value axis from 0 (or the lowest value) to a round number above the
// highest, with whole-number ticks however small the values are. column -1
// takes every column.
QValueAxis* ValueAxis(const ChartTable& t, qsizetype column = -1) {
  double lo = 0, hi = 0;
  for (const auto& row : t.rows)
    for (qsizetype c = 0; c < row.size(); ++c)
      if (column < 0 || c == column) lo = std::min(lo, row[c]), hi = std::max(hi, row[c]);
  lo = std::floor(lo);
  hi = std::max(std::ceil(hi), lo + 5);
  auto* axis = new QValueAxis;
  axis->setRange(lo, hi);
  if (hi - lo > 5)
    axis->applyNiceNumbers();
  else
    axis->setTickCount(int(hi - lo) + 1);
  axis->setLabelFormat("%.0f");
  return axis;
}

// An axis in the colour of the series drawn against it, named like it, with
// labels small enough that three axes leave the plot its room.
void Colour(QValueAxis* axis, const QColor& colour, const QString& name) {
  QFont small = axis->labelsFont();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  axis->setLabelsFont(small);
  if (axis->max() - axis->min() > 5) {
    axis->setTickCount(5);
    axis->applyNiceNumbers();
  }
  axis->setTitleText(name);
  axis->setTitleBrush(colour);
  axis->setLabelsColor(colour);
  axis->setLinePenColor(colour);
}

// A grey line at 0 across the rows, for an axis that runs below it.
void ZeroLine(QChart* chart, QAbstractAxis* x, QValueAxis* y, double x0, double x1) {
  if (y->min() >= 0) return;
  auto* zero = new QLineSeries;
  zero->append(x0, 0);
  zero->append(x1, 0);
  zero->setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5));
  chart->addSeries(zero);
  zero->attachAxis(x);
  zero->attachAxis(y);
  for (QLegendMarker* m : chart->legend()->markers(zero)) m->setVisible(false);
}

// Each column against its own value axis: the first on the left, the others
// on the right. One row: a bar per column, the columns along the bottom.
// More rows: a line per column across the rows.
void FillPerColumn(QChart* chart, const ChartTable& t) {
  const qsizetype cols = t.columns.size();
  if (t.style == ChartTable::Style::kBars && t.rows.size() <= 1) {
    auto* x = new QBarCategoryAxis;
    x->append(t.columns);
    chart->addAxis(x, Qt::AlignBottom);
    const QList<double> row = t.rows.value(0);
    for (qsizetype c = 0; c < cols; ++c) {
      // Zero-height bars hold the other columns' places.
      auto* set = new QBarSet(t.columns[c]);
      for (qsizetype k = 0; k <= c; ++k) *set << (k == c && c < row.size() ? row[c] : 0.0);
      set->setBorderColor(Qt::transparent);
      auto* bars = new QBarSeries;
      bars->setBarWidth(0.6);
      bars->append(set);
      chart->addSeries(bars);
      QValueAxis* y = ValueAxis(t, c);
      chart->addAxis(y, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
      bars->attachAxis(x);
      bars->attachAxis(y);
      Colour(y, set->color(), t.columns[c]);
    }
    chart->legend()->setVisible(false);
    return;
  }
  const double last = std::max<double>(1, double(t.rows.size() - 1));
  auto* x = new QValueAxis;
  x->setRange(0, last);
  x->setVisible(false);
  chart->addAxis(x, Qt::AlignBottom);
  for (qsizetype c = 0; c < cols; ++c) {
    auto* line = new QLineSeries;
    line->setName(t.columns[c]);
    for (qsizetype r = 0; r < t.rows.size(); ++r)
      if (c < t.rows[r].size()) line->append(double(r), t.rows[r][c]);
    chart->addSeries(line);
    QValueAxis* y = ValueAxis(t, c);
    chart->addAxis(y, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    line->attachAxis(x);
    line->attachAxis(y);
    QPen pen = line->pen();
    pen.setWidthF(2);
    line->setPen(pen);
    Colour(y, pen.color(), t.columns[c]);
    ZeroLine(chart, x, y, 0, last);
  }
  chart->legend()->setVisible(cols > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
}

void Fill(QChart* chart, const ChartTable& t) {
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  chart->setTitle(t.title);
  const qsizetype cols = t.columns.size();
  if (t.style == ChartTable::Style::kPie) {
    auto* pie = new QPieSeries;
    const QList<double> first = t.rows.value(0);
    for (qsizetype c = 0; c < cols; ++c) {
      const double v = c < first.size() ? first[c] : 0;
      if (v > 0) pie->append(t.columns[c], v);
    }
    // Labels outside on arms, clear of a disc drawn smaller than the
    // default; no border, so a single slice shows no seam where it starts.
    pie->setPieSize(0.55);
    for (QPieSlice* slice : pie->slices()) {
      slice->setLabelVisible(true);
      slice->setLabelPosition(QPieSlice::LabelOutside);
      slice->setLabelArmLengthFactor(0.22);
      slice->setBorderWidth(0);
      slice->setBorderColor(Qt::transparent);
    }
    if (pie->slices().isEmpty()) {
      // Nothing to share out yet: a plain grey disc rather than an empty box.
      QPieSlice* none = pie->append(QString(), 1);
      none->setBrush(QColor(0xd0, 0xd0, 0xd0));
      none->setPen(QPen(Qt::NoPen));
    }
    chart->addSeries(pie);
    chart->legend()->setVisible(true);
    if (pie->slices().size() == 1 && pie->slices()[0]->label().isEmpty())
      for (QLegendMarker* m : chart->legend()->markers(pie)) m->setVisible(false);
    return;
  }
  if (t.scale_per_column && cols > 1) {
    FillPerColumn(chart, t);
    return;
  }
  const QStringList cats = Categories(t);
  auto* x = new QBarCategoryAxis;
  x->append(cats);
  if (t.rows.size() > 12) x->setLabelsVisible(false);
  QValueAxis* y = ValueAxis(t);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  if (t.style == ChartTable::Style::kBars) {
    auto* bars = new QBarSeries;
    for (qsizetype c = 0; c < cols; ++c) {
      auto* set = new QBarSet(t.columns[c]);
      for (const auto& row : t.rows) *set << (c < row.size() ? row[c] : 0.0);
      bars->append(set);
    }
    chart->addSeries(bars);
    bars->attachAxis(x);
    bars->attachAxis(y);
  } else {
    for (qsizetype c = 0; c < cols; ++c) {
      auto* line = new QLineSeries;
      line->setName(t.columns[c]);
      for (qsizetype r = 0; r < t.rows.size(); ++r)
        if (c < t.rows[r].size()) line->append(double(r), t.rows[r][c]);
      chart->addSeries(line);
      // Category axes place row r at r; a value axis keeps lines on the rows.
      auto* lx = new QValueAxis;
      lx->setRange(0, std::max<double>(1, double(t.rows.size() - 1)));
      lx->setVisible(false);
      chart->addAxis(lx, Qt::AlignBottom);
      line->attachAxis(lx);
      line->attachAxis(y);
    }
  }
  chart->legend()->setVisible(cols > 1);
  chart->legend()->setAlignment(Qt::AlignBottom);
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* marquell_chart_create(QWidget* parent) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setObjectName("chartModuleView");
  return view;
}

extern "C" Q_DECL_EXPORT void marquell_chart_set(QWidget* widget, const ChartTable* table) {
  auto* view = static_cast<QChartView*>(widget);
  Fill(view->chart(), *table);
}
