// The Session Statistics window: the games ended since the program started,
// their totals, the game in progress (a dark red line kept up to date every
// half second) and charts of the session's games.
#pragma once

#include <QDialog>
#include <QTimer>

#include "ui/stats/stats_common.h"

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace marquell::ui {

class SessionStatsDialog : public QDialog {
 public:
  SessionStatsDialog(StatsContext& context, QWidget* parent = nullptr);

  // One step of the half-second timer: the session's elapsed time and the
  // running game's time and score.
  void Tick();
  // "Refresh Chart": the running game's figures into the chart's last row.
  void RefreshChart();
  const QTimer& Timer() const { return timer_; }

 private:
  void FillSession();
  void FillDetails();
  void FillGame();
  QString SessionElapsed() const;

  StatsContext& context_;
  QTimer timer_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget *lv_session_ = nullptr, *lv_ses_chart_ = nullptr;
  ChartView *ch_summary_ = nullptr, *ch_chart_ = nullptr;
  // "This Session": Started, Games Played, Games Won, Games Lost, Total Score,
  // Total Moves, Time Elapsed.
  QLabel* session_labels_[7] = {};
  // "This Game": Game Started, Game, Game Number, Score, Moves, Time Elapsed,
  // Player Name.
  QLabel* game_labels_[7] = {};
  QTreeWidgetItem* running_line_ = nullptr;
  QTreeWidgetItem* running_chart_line_ = nullptr;
  ChartTable chart_;
};

}  // namespace marquell::ui
