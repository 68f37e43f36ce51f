// The Log Statistics window: every recorded game in table order, filtered by
// player, variant and period. The list reads the loaded table line by line as
// it is drawn, so a long history opens at once.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "ui/stats/stats_common.h"

class QComboBox;
class QLabel;
class QTreeView;

namespace marquell::ui {

// The lines of the log: records of the loaded table by index.
class LogModel : public QAbstractTableModel {
 public:
  LogModel(const ScoreBook& score, const ILocale& locale, QObject* parent = nullptr);
  void SetRows(std::vector<i32> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const ScoreRec& Record(int line) const;

  const ScoreBook& score_;
  mutable stats::ShortDates dates_;
  std::vector<i32> rows_;
  mutable int cached_line_ = -1;
  mutable ScoreRec cached_;
};

class LogStatsDialog : public QDialog {
 public:
  LogStatsDialog(StatsContext& context, QWidget* parent = nullptr);
  ~LogStatsDialog() override;

  // The period keys, in picker order ("" for "Show All").
  static const QStringList& PeriodKeys();

 private:
  void Fill();

  StatsContext& context_;
  QComboBox *imc_player_ = nullptr, *imc_games_ = nullptr, *imc_date_ = nullptr;
  QTreeView* lv_log_ = nullptr;
  LogModel* model_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace marquell::ui
