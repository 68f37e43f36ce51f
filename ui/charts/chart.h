// A chart fed with a table of values: rows of values under labelled columns,
// as the statistics and game-over windows hand them over. The widget keeps the
// table itself; the drawing comes from the chart module (Qt Charts), loaded
// the first time a chart is shown, so the game starts without it.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

namespace marquell::ui {

struct ChartTable {
  enum class Style { kBars, kLines, kPie };
  Style style = Style::kBars;
  QString title;
  // One label per column; each column is drawn as one series (a pie uses the
  // first row, one slice per column).
  QStringList columns;
  // Optional labels of the rows along the category axis (numbered 1, 2, ...
  // when empty).
  QStringList row_labels;
  // Rows of values; a row shorter than columns leaves the missing values
  // empty (not drawn), so an empty row is a reserved place.
  QList<QList<double>> rows;
  // Columns that are quantities of different kinds (a score, a count of
  // moves, seconds): each is drawn against a value axis of its own, in its
  // series' colour, so a small one is not flattened by a large one.
  bool scale_per_column = false;
  bool operator==(const ChartTable&) const = default;
};

class ChartView : public QWidget {
 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  void SetTable(const ChartTable& table);
  const ChartTable& Table() const { return table_; }
  // True once the chart module has drawn the table (false when it could not
  // be loaded; the widget then shows the table as text).
  bool Drawn() const { return drawn_; }

  QSize sizeHint() const override { return {360, 240}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Refresh();

  ChartTable table_;
  QWidget* chart_ = nullptr;
  bool drawn_ = false;
};

}  // namespace marquell::ui
