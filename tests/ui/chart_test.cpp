// The chart widget on the offscreen platform: the table handed over is kept as
// given, and the chart module is found and draws it once shown.
#include "ui/charts/chart.h"

#include <QBarSeries>
#include <QChartView>
#include <QValueAxis>
#include <QtTest>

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
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
