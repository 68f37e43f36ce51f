// The statistics commands of the table window and the customize dialog.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/stats/customize_dialog.h"
#include "ui/stats/game_stats_dialog.h"
#include "ui/stats/high_score_dialog.h"
#include "ui/stats/log_stats_dialog.h"
#include "ui/stats/session_stats_dialog.h"

namespace marquell::ui {
namespace {

// The window a new modal window belongs to: the modal one open now (the
// game-over or selection dialog), otherwise the table window.
QWidget* Owner(QWidget* main) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : main;
}

// Opens a window of type W modally.
template <typename W>
int OpenModal(StatsContext context, QWidget* main) {
  W window(context, Owner(main));
  return window.exec();
}

}  // namespace

void MainWindow::ShowGameStats() {
  OpenModal<GameStatsDialog>({*engine_, locale_, messages_, files_, {}}, this);
}

void MainWindow::ShowSessionStats() {
  ClockStep();  // the running game's figures as of now
  OpenModal<SessionStatsDialog>({*engine_, locale_, messages_, files_, {}}, this);
}

void MainWindow::ShowHighScores() {
  OpenModal<HighScoreDialog>({*engine_, locale_, messages_, files_, {}}, this);
}

void MainWindow::ShowLogStats() {
  OpenModal<LogStatsDialog>({*engine_, locale_, messages_, files_, {}}, this);
}

void MainWindow::ShowCustomize() {
  StatsContext context{*engine_, locale_, messages_, files_, {}};
  CustomizeDialog dialog(context, Owner(this));
  dialog.exec();
  // Background, back and speeds are stored on "OK" only; the four-colour deck,
  // like the other check boxes, at once.
  ApplyAppearance();
  // The status items and the recent list change at once, also on "Cancel".
  RefreshRecentMenu();
  ClockStep();
}

}  // namespace marquell::ui
