// The game-over dialog: the figures of the game just won in a list and a
// chart, and a toolbar to start the next game, look at the statistics or
// close. The buttons that start a game close the dialog; the caller acts on
// the choice once it is closed.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "base/types.h"

class QListWidget;

namespace marquell::ui {

class ChartView;

struct GameOverFigures {
  std::string game;    // the variant
  std::string number;  // the game number as shown
  std::string player;
  i32 time = 0;  // seconds
  i32 moves = 0;
  i32 score = 0;
};

class GameOverDialog : public QDialog {
 public:
  enum class Choice { kClose, kNew, kSelect, kRestart };

  explicit GameOverDialog(const GameOverFigures& figures, QWidget* parent = nullptr);

  // The two buttons that open a window over the dialog.
  std::function<void()> on_statistics;
  std::function<void()> on_high_scores;

  Choice Chosen() const { return choice_; }
  QListWidget* List() const { return list_; }
  ChartView* Chart() const { return chart_; }

 private:
  void Choose(Choice c);

  Choice choice_ = Choice::kClose;
  QListWidget* list_;
  ChartView* chart_;
};

}  // namespace marquell::ui
