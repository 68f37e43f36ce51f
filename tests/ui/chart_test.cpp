// The chart widget on the offscreen platform: the table handed over is kept as
// given, and the chart module is found and draws it once shown.
#include "ui/charts/chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QSet>
#include <QValueAxis>
#include <QtTest>
#include <algorithm>

using marquell::ui::ChartTable;
using marquell::ui::ChartView;

class ChartTest : public QObject {
  Q_OBJECT
 private slots:
  void TableIsKeptBeforeAndAfterShowing() {
    ChartTable t;
    t.columns = {"Score", "Moves", "Time"};
    t.rows = {{10, 20, 30}, {}};
    ChartView view;
    view.SetTable(t);
    QVERIFY(!view.Drawn());  // nothing is loaded for a hidden chart
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Table(), t);
    QVERIFY(view.Drawn());
  }

  void EveryStyleDrawsAndRedraws() {
    ChartView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    struct Case {
      ChartTable::Style style;
      qsizetype series;  // bars: one series of one set per column; lines: a series per column
    };
    for (const Case& c : {Case{ChartTable::Style::kBars, 1}, Case{ChartTable::Style::kLines, 2},
                          Case{ChartTable::Style::kPie, 1}}) {
      ChartTable t;
      t.style = c.style;
      t.columns = {"Won : 3", "Lost : 0"};
      t.rows = {{3, 0}, {-2, 5}};
      view.SetTable(t);
      QVERIFY(view.Drawn());
      auto* chart = view.findChild<QChartView*>("chartModuleView");
      QVERIFY(chart);
      QCOMPARE(chart->chart()->series().size(), c.series);
      if (auto* bars = qobject_cast<QBarSeries*>(chart->chart()->series().value(0)))
        QCOMPARE(bars->count(), 2);
      QVERIFY(!view.grab().isNull());
    }
  }

  // Small counts (a fresh player's zeros, a single won game) still get whole,
  // distinct tick labels on the value axis.
  void SmallValuesGetWholeTicks() {
    ChartView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (double top : {0.0, 1.0, 3.0}) {
      ChartTable t;
      t.columns = {"Played", "Won"};
      t.rows = {{top, 0}};
      view.SetTable(t);
      auto* chart = view.findChild<QChartView*>("chartModuleView");
      QVERIFY(chart);
      auto axes = chart->chart()->axes(Qt::Vertical);
      QCOMPARE(axes.size(), 1);
      auto* y = qobject_cast<QValueAxis*>(axes[0]);
      QVERIFY(y);
      const double span = y->max() - y->min();
      QCOMPARE(y->tickCount() - 1, int(span));  // one tick per whole number
      QVERIFY(y->max() >= top);
    }
  }

  // Score, moves and seconds of very different sizes: each column is drawn
  // against its own axis, which starts at or below 0 and whose top the
  // column reaches at least a quarter of the way to; one row gives a bar per
  // column, more rows a line per column with a zero line where scores fall
  // below 0.
  void EveryQuantityHasItsOwnScale() {
    ChartView view;
    view.resize(420, 280);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QList<QList<QList<double>>> tables = {
        {{120, 85, 3600}},
        {{-40, 85, 3600}, {300, 12, 95}, {5, 140, 20000}},
    };
    for (const auto& rows : tables) {
      ChartTable t;
      t.style = rows.size() == 1 ? ChartTable::Style::kBars : ChartTable::Style::kLines;
      t.columns = {"Score", "Moves", "Time"};
      t.rows = rows;
      t.scale_per_column = true;
      view.SetTable(t);
      auto* chart = view.findChild<QChartView*>("chartModuleView")->chart();
      int zero_lines = 0;
      QSet<QAbstractAxis*> axes;
      for (QAbstractSeries* series : chart->series()) {
        QValueAxis* y = nullptr;
        for (QAbstractAxis* a : series->attachedAxes())
          if (a->orientation() == Qt::Vertical) y = qobject_cast<QValueAxis*>(a);
        QVERIFY(y);
        QVERIFY(y->min() <= 0 && y->max() > 0);
        QList<double> values;
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
          QCOMPARE(bars->count(), 1);
          QBarSet* set = bars->barSets()[0];
          values << set->at(set->count() - 1);
          QCOMPARE(y->titleText(), set->label());
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
          if (line->name().isEmpty()) {  // the zero line
            ++zero_lines;
            QCOMPARE(line->at(0).y(), 0.0);
            continue;
          }
          for (const QPointF& p : line->points()) values << p.y();
          QCOMPARE(y->titleText(), line->name());
        }
        axes.insert(y);
        const double top = *std::max_element(values.begin(), values.end());
        QVERIFY2(top >= 0.25 * (y->max() - y->min()), qPrintable(y->titleText()));
      }
      QCOMPARE(axes.size(), 3);
      QCOMPARE(zero_lines, rows.size() == 1 ? 0 : 1);
    }
  }

  // A pie with a single slice (every game won) is one colour all round: no
  // border line where the slice starts at 12 o'clock.
  void SingleSlicePieHasNoSeam() {
    ChartView view;
    view.resize(360, 260);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ChartTable t;
    t.style = ChartTable::Style::kPie;
    t.columns = {"Won : 5", "Lost : 0"};
    t.rows = {{5, 0}};
    view.SetTable(t);
    auto* chart_view = view.findChild<QChartView*>("chartModuleView");
    QChart* chart = chart_view->chart();
    auto* pie = qobject_cast<QPieSeries*>(chart->series().value(0));
    QVERIFY(pie);
    QCOMPARE(pie->count(), 1);
    const QImage image = chart_view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF plot = chart->plotArea();
    const QPointF centre = chart_view->mapFromScene(plot.center());
    const double radius = std::min(plot.width(), plot.height()) * pie->pieSize() / 2;
    const QColor fill = pie->slices()[0]->brush().color();
    for (double f = 0.2; f <= 0.85; f += 0.05) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QColor c = image.pixelColor(int(centre.x()) + dx, int(centre.y() - f * radius));
        const int diff = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                         std::abs(c.blue() - fill.blue());
        QVERIFY2(diff < 40, qPrintable(QString("at %1 of the radius: %2").arg(f).arg(c.name())));
      }
    }
  }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
