// Saved games in the table window: File > Save Game... and Open Game..., and
// the game kept on exit for the next start.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/engine.h"
#include "saves/saved_game_file.h"
#include "saves/saved_game_replay.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

constexpr char kFilter[] = "Marquell Saved Game (*.mqg)";
constexpr char kKeptName[] = "kept.mqg";

// The system's file dialog, in the user's documents folder; Save suggests a
// name after the game and asks before a file is replaced.
QString ChooseGameFile(QWidget* parent, bool save, const QString& suggested) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QFileDialog dialog(parent, save ? QStringLiteral("Save Game") : QStringLiteral("Open Game"),
                     folder, QString::fromLatin1(kFilter));
  dialog.setObjectName(save ? "dlgSaveGame" : "dlgOpenGame");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) {
    dialog.setDefaultSuffix(QStringLiteral("mqg"));
    dialog.selectFile(suggested);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

}  // namespace

void MainWindow::SaveGame() {
  AppSettings& d = engine_->Data();
  if (dealing_ || !d.game_running) return;
  if (engine_->GivenUp()) {
    // Already recorded as lost: a copy taken up later would be recorded again.
    messages_.Show("This game was given up to see its solution, so it cannot be saved.",
                   MsgIcon::kInformation);
    return;
  }
  const QString suggested = QString::fromStdString(d.CurGName() + " " + d.CurGNo.Text());
  const QString path =
      choose_game_file ? choose_game_file(true) : ChooseGameFile(this, true, suggested);
  if (path.isEmpty()) return;
  if (!WriteSavedGame(files_, Native(path), CaptureGame(*engine_)))
    messages_.Show("The game could not be saved to " + Native(path) + ".", MsgIcon::kCritical);
}

void MainWindow::OpenGame() {
  if (dealing_) return;
  const QString path = choose_game_file ? choose_game_file(false) : ChooseGameFile(this, false, {});
  if (!path.isEmpty()) OpenSavedGame(path);
}

bool MainWindow::OpenSavedGame(const QString& path) {
  if (dealing_) return false;
  const SavedGameLoad load = LoadSavedGame(Native(path));
  if (!load.game) {
    messages_.Show("The game in " + QFileInfo(path).fileName().toStdString() +
                       " cannot be opened.\n\n" + load.error,
                   MsgIcon::kCritical);
    return false;
  }
  const std::string player = engine_->Data().CurPlayer();
  if (load.game->player != player && !messages_.Ask("This game was saved by " + load.game->player +
                                                        ". Go on with it as " + player + "'s game?",
                                                    MsgIcon::kQuestion)) {
    return false;
  }
  Resume(*load.game);
  return true;
}

void MainWindow::Resume(const SavedGame& game) {
  engine_->Replayer().StopReplay();
  SyncReplayTimers();
  dealing_ = true;
  ResumeGame(*engine_, game);
  dealing_ = false;
  dealt_moves_ = 0;
  table_->update();
  UpdateCommands();
  UpdateToolbar();
  ClockStep();
}

std::string MainWindow::KeptGamePath() const {
  const std::string folder = engine_->Data().AppDir();
  return folder.empty() ? std::string() : folder + kKeptName;
}

bool MainWindow::KeepGame() {
  const std::string path = KeptGamePath();
  if (path.empty() || engine_->GivenUp()) return false;
  if (WriteSavedGame(files_, path, CaptureGame(*engine_))) return true;
  messages_.Show("The game could not be kept for the next start, so it is recorded as given up.",
                 MsgIcon::kCritical);
  return false;
}

bool MainWindow::ResumeKeptGame() {
  const std::string path = KeptGamePath();
  if (path.empty() || !files_.Exists(path)) return false;
  const SavedGameLoad load = LoadSavedGame(path);
  if (!load.game) {
    // Set aside, so that it is neither lost nor reported at every start.
    const std::string aside = path + ".bad";
    files_.Remove(aside);
    files_.Rename(path, aside);
    messages_.Show("The game kept from the last time cannot be resumed; it was set aside as " +
                       aside + ".\n\n" + load.error,
                   MsgIcon::kCritical);
    return false;
  }
  // Taken up once: from now on the game ends, or is kept again, as any other.
  files_.Remove(path);
  Resume(*load.game);
  return true;
}

}  // namespace marquell::ui
