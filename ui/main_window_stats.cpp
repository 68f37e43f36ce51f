// The statistics commands of the table window and the customize dialog.
#include "ui/main_window.h"

namespace marquell::ui {

void MainWindow::ShowGameStats() {}
void MainWindow::ShowSessionStats() {}
void MainWindow::ShowHighScores() {}
void MainWindow::ShowLogStats() {}
void MainWindow::ShowCustomize() {}

}  // namespace marquell::ui
