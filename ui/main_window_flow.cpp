// The game flow commands of the table window: game selection, game number,
// the game-over dialog, players, the move history and favourites.
#include <QRandomGenerator>
#include <QTimer>

#include "engine/commands.h"
#include "engine/engine.h"
#include "ui/flow/flow_windows.h"
#include "ui/flow/game_over_dialog.h"
#include "ui/flow/history_window.h"
#include "ui/flow/number_dialog.h"
#include "ui/flow/organize_favorites_dialog.h"
#include "ui/flow/play_favorites_dialog.h"
#include "ui/flow/players_dialog.h"
#include "ui/flow/select_game_dialog.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

std::int64_t RandomGameNo(const AppSettings& d) {
  return RandomGameNumber(d.RangeIndex(), QRandomGenerator::global()->generate64());
}

// The player chosen in a selection dialog plays the next game; a game still
// running is given up first, so it is recorded for the player who played it.
void ChangePlayer(MainWindow& window, const std::string& player) {
  if (player == window.engine().Data().CurPlayer()) return;
  window.CloseGame();
  window.engine().Data().SetCurPlayer(player);
}

}  // namespace

void MainWindow::SelectGame() {
  if (dealing_) return;
  if (!flow_) flow_ = new FlowWindows(this);
  AppSettings& d = engine_->Data();
  const MiniatureLook look{d.DeckIndex(), d.BGIndex(), d.Fade() == 1, d.CustomColor()};
  SelectGameDialog dialog(d, flow_->Previews(), look, this);
  dialog.on_rules = [this](int topic) { ShowHelpTopic(topic); };
  dialog.on_statistics = [this] { ShowGameStats(); };
  if (dialog.exec() != QDialog::Accepted) return;
  ChangePlayer(*this, dialog.ChosenPlayer());
  StartRandomGame(dialog.ChosenGame());
  d.SetTvIndex(static_cast<i16>(dialog.ChosenTab()));
}

void MainWindow::SelectNumber() {
  if (dealing_) return;
  AppSettings& d = engine_->Data();
  NumberDialog dialog(d, RandomGameNo(d), this);
  if (dialog.exec() != QDialog::Accepted) return;
  ChangePlayer(*this, dialog.ChosenPlayer());
  StartGame(dialog.ChosenGame(), GameNo::Typed(dialog.ChosenNumber()));
}

// Opened by the win check in the middle of the last move: the figures are
// brought up to date, the win is recorded, and the dialog runs. What it
// chooses is done once the move has finished.
void MainWindow::ShowGameOver() {
  AppSettings& d = engine_->Data();
  if (!d.game_running) return;  // a game is won once
  if (engine_->GivenUp()) {
    // Played out by Show Solution: already recorded as lost, no dialog.
    engine_->EndGame(0);
    table_->update();
    ClockStep();
    UpdateCommands();
    UpdateToolbar();
    return;
  }
  d.CurTime = ElapsedSeconds(*engine_);
  d.CurMoves = engine_->Trans().AppliedMoves();
  d.CurScore = engine_->CurrentScore();
  const GameOverFigures figures{d.CurGName(), d.CurGNo.Text(), d.CurPlayer(),
                                d.CurTime,    d.CurMoves,      d.CurScore};
  const std::string name = d.CurGName();
  const GameNo number = d.CurGNo;
  GameOverDialog dialog(figures, this);
  dialog.on_statistics = [this] { ShowGameStats(); };
  dialog.on_high_scores = [this] { ShowHighScores(); };
  engine_->PlaySound("Win");
  engine_->EndGame(1);
  table_->update();
  ClockStep();
  UpdateCommands();
  UpdateToolbar();
  dialog.exec();
  switch (dialog.Chosen()) {
    case GameOverDialog::Choice::kNew:
      QTimer::singleShot(0, this, [this] { NewGame(); });
      break;
    case GameOverDialog::Choice::kSelect:
      QTimer::singleShot(0, this, [this] { SelectGame(); });
      break;
    case GameOverDialog::Choice::kRestart:
      QTimer::singleShot(0, this, [this, name, number] { StartGame(name, number); });
      break;
    case GameOverDialog::Choice::kClose:
      break;
  }
}

void MainWindow::OpenPlayers() {
  if (dealing_) return;
  PlayersDialog dialog(engine_->Data(), files_, this);
  dialog.exec();
  // The caption names the current player beside the game shown, whether it
  // is still running or over (a rename or another player shows at once).
  if (!engine_->Data().CurGName().empty())
    setWindowTitle(QString::fromStdString(engine_->Caption()));
}

void MainWindow::OpenHistory() {
  if (dealing_ || !engine_->Data().game_running) return;
  HistoryWindow window(engine_->Trans().HistoryRows(), this);
  window.exec();
}

void MainWindow::AddFavorite() {
  AppSettings& d = engine_->Data();
  if (dealing_ || !d.game_running) return;
  if (!engine_->Score().AddFav(d.CurGName(), d.CurGNo)) return;
  messages_.Show("Game <" + d.CurGNo.Text() + "> Successfully Added to Favorites Under <" +
                     d.CurGName() + "> Folder",
                 MsgIcon::kInformation);
}

void MainWindow::OrganizeFavorites() {
  if (dealing_) return;
  OrganizeFavoritesDialog dialog(engine_->Data(), engine_->Score(), this);
  dialog.exec();
}

void MainWindow::PlayFavorite() {
  if (dealing_) return;
  PlayFavoritesDialog dialog(engine_->Data(), engine_->Score(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  StartGame(dialog.ChosenGame(), GameNo::Typed(dialog.ChosenNumber()));
}

}  // namespace marquell::ui
