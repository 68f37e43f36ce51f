// The help commands of the table window.
#include "engine/engine.h"
#include "ui/help/help_windows.h"
#include "ui/main_window.h"
#include "variants/catalogue.h"

namespace marquell::ui {

namespace {

HelpWindows& Help(HelpWindows*& help, QWidget* owner) {
  if (help == nullptr) help = new HelpWindows(GameCatalogue(), owner);
  return *help;
}

}  // namespace

void MainWindow::ShowRules() {
  // The rules of the game being played; the contents while no game runs.
  const AppSettings& d = engine_->Data();
  const int topic = d.game_running ? GameCatalogue().GetGameID(d.CurGName()) : 0;
  if (topic == 0) {
    ShowContents();
    return;
  }
  ShowHelpTopic(topic);
}

void MainWindow::ShowContents() { Help(help_, this).ShowContents(); }

void MainWindow::ShowHelpTopic(int topic) { Help(help_, this).ShowTopic(topic); }

void MainWindow::CloseHelp() {
  if (help_ != nullptr) help_->CloseAll();
}

}  // namespace marquell::ui
