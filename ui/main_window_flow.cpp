// The game flow commands of the table window: game selection, game number,
// the game-over dialog, players, the move history and favourites.
#include <QInputDialog>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>

#include "engine/commands.h"
#include "engine/engine.h"
#include "ui/main_window.h"
#include "ui/select_dialog.h"
#include "ui/table_view.h"

namespace marquell::ui {

void MainWindow::SelectGame() {
  if (dealing_) return;
  SelectDialog dialog(engine_->Data().Games(), engine_->Data().LastGName(), this);
  if (dialog.exec() != QDialog::Accepted || dialog.Selected().empty()) return;
  const cData& d = engine_->Data();
  StartGame(dialog.Selected(), GameNo::Number(RandomGameNumber(
                                   d.RangeIndex(), QRandomGenerator::global()->generate64())));
}

// A plain stand-in for the game-number dialog: a number for the last variant.
void MainWindow::SelectNumber() {
  if (dealing_) return;
  bool ok = false;
  const QString text =
      QInputDialog::getText(this, QStringLiteral("Select a Number"), QStringLiteral("Game number:"),
                            QLineEdit::Normal, QString(), &ok)
          .trimmed();
  if (!ok || !GameNo::IsNumericText(text.toStdString())) return;
  std::string name = engine_->Data().LastGName();
  if (engine_->Data().Games().SidfromName(name) == 0) name = "Klondike";
  StartGame(name, GameNo::Typed(text.toStdString()));
}

// A stand-in for the game-over dialog: the game is recorded as won at once and
// a short message follows the last move.
void MainWindow::ShowGameOver() {
  engine_->EndGame(1);
  QTimer::singleShot(0, this, [this] {
    table_->update();
    QMessageBox::information(this, QString::fromStdString(engine_->Data().ProdName()),
                             QStringLiteral("Congratulations, you have won this game!"));
  });
}

void MainWindow::OpenPlayers() {}
void MainWindow::OpenHistory() {}
void MainWindow::AddFavorite() {}
void MainWindow::OrganizeFavorites() {}
void MainWindow::PlayFavorite() {}

}  // namespace marquell::ui
