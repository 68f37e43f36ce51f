// The help commands of the table window.
#include "ui/main_window.h"

namespace marquell::ui {

void MainWindow::ShowRules() {}
void MainWindow::ShowContents() {}
void MainWindow::ShowHelpTopic(int) {}
void MainWindow::CloseHelp() {}

}  // namespace marquell::ui
