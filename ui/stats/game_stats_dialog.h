// The Game Statistics window: a general summary, figures per variant, per
// period and per player, each with a list and two charts. It loads every
// player's score file when it opens and empties the table when it closes.
#pragma once

#include <QDialog>

#include "ui/stats/stats_common.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace marquell::ui {

class GameStatsDialog : public QDialog {
 public:
  GameStatsDialog(StatsContext& context, QWidget* parent = nullptr);
  ~GameStatsDialog() override;

  // The date-wise period keys, in picker order.
  static const QStringList& DateKeys();

 private:
  QWidget* BuildGeneral();
  QWidget* BuildGames();
  QWidget* BuildDates();
  QWidget* BuildPlayers();
  void ShowGame(const QString& name);
  void ShowDates(int entry);
  void ShowPlayer(const QString& name);

  StatsContext& context_;
  QTabWidget* tabs_ = nullptr;
  QComboBox* cm_games_ = nullptr;
  QComboBox* imc_date_ = nullptr;
  QComboBox* imc_player_ = nullptr;
  QTreeWidget *lv_games_ = nullptr, *lv_date_ = nullptr, *lv_player_ = nullptr;
  ChartView *ch_games_ = nullptr, *ch_games1_ = nullptr;
  ChartView *ch_date_ = nullptr, *ch_date1_ = nullptr;
  ChartView *ch_player_ = nullptr, *ch_player1_ = nullptr;
};

}  // namespace marquell::ui
