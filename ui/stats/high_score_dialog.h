// The High Score window: the best twenty games overall, per variant, per player,
// and the best won games by score, fewest moves or shortest time. The ranking
// column of every list is bold dark red.
#pragma once

#include <QDialog>

#include "ui/stats/stats_common.h"

class QComboBox;
class QTabWidget;
class QTreeWidget;

namespace marquell::ui {

class HighScoreDialog : public QDialog {
 public:
  HighScoreDialog(StatsContext& context, QWidget* parent = nullptr);
  ~HighScoreDialog() override;

 private:
  void FillTop();
  void FillGames(const QString& name);
  void FillPlayer(const QString& name);
  void FillFinished(int key);

  StatsContext& context_;
  stats::ShortDates dates_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget *lv_top_ = nullptr, *lv_games_ = nullptr, *lv_player_ = nullptr, *lv_fin_ = nullptr;
  QComboBox *imc_games_ = nullptr, *imc_player_ = nullptr, *imc_fin_ = nullptr;
};

}  // namespace marquell::ui
