// The help commands of the table window.
#include "engine/engine.h"
#include "ui/help/help_windows.h"
#include "ui/main_window.h"

namespace marquell::ui {

namespace {

HelpWindows& Help(HelpWindows*& help, Engine& engine, QWidget* owner) {
  if (help == nullptr) help = new HelpWindows(engine.Data().Games(), owner);
  return *help;
}

}  // namespace

void MainWindow::ShowRules() {
  // The rules of the game being played; the contents while no game runs.
  const cData& d = engine_->Data();
  const int topic = d.GameRunning == kTrue ? d.Games().GetGameID(d.CurGName()) : 0;
  if (topic == 0) {
    ShowContents();
    return;
  }
  ShowHelpTopic(topic);
}

void MainWindow::ShowContents() { Help(help_, *engine_, this).ShowContents(); }

void MainWindow::ShowHelpTopic(int topic) { Help(help_, *engine_, this).ShowTopic(topic); }

void MainWindow::CloseHelp() {
  if (help_ != nullptr) help_->CloseAll();
}

}  // namespace marquell::ui
