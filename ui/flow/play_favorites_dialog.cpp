/*
 * Builds "Play from Favorites": a combo box of every catalogue variant and a list of that
 * variant's favourite numbers. The combo box is preselected to data.LastGName(), or to the first
 * entry when that name is not found. ShowFavorites refills the list on each combo change. Play
 * accepts only when a number is selected and the dialog is still visible; the caller then reads
 * ChosenGame and ChosenNumber. The favourites are opened in the ScoreBook once, in the
 * constructor, before the first fill.
 */
#include "ui/flow/play_favorites_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "scores/score.h"
#include "settings/data.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"
#include "variants/catalogue.h"

namespace marquell::ui {

PlayFavoritesDialog::PlayFavoritesDialog(const AppSettings& data, ScoreBook& score, QWidget* parent)
    : QDialog(parent),
      score_(score),
      games_(new QComboBox(this)),
      numbers_(new QTreeWidget(this)),
      play_(new QPushButton("Play", this)) {
  setObjectName("frmPlayFav");
  setWindowTitle("Play from Favorites");
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  score_.OpenFav();
  games_->setObjectName("cmGames");
  games_->setIconSize(QSize(16, 16));
  games_->setMaxVisibleItems(20);
  const QIcon game = flow_icons::Game();
  const Catalogue& cat = GameCatalogue();
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid)
    games_->addItem(game, QString::fromStdString(cat.GetGame(sid)));
  // findText gives -1 when the last game is not listed, and std::max turns that into 0, the first
  // variant. The index is set before the currentIndexChanged connection, so the explicit
  // ShowFavorites call further down does the first fill.
  games_->setCurrentIndex(
      std::max(0, games_->findText(QString::fromStdString(data.LastGName()), Qt::MatchExactly)));

  numbers_->setObjectName("lvFav");
  numbers_->setHeaderLabels({"Game Number"});
  numbers_->setRootIsDecorated(false);
  numbers_->setUniformRowHeights(true);
  numbers_->setMinimumSize(260, 260);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  cancel->setAutoDefault(false);
  play_->setObjectName("cmdPlay");
  play_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(play_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(games_);
  layout->addWidget(numbers_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(play_, &QPushButton::clicked, this, [this] { Play(); });
  connect(games_, &QComboBox::currentIndexChanged, this, [this] { ShowFavorites(); });
  // Enter or a double click on a number plays it (activation follows the
  // style: a double click, or a single click where the desktop asks for it).
  connect(numbers_, &QTreeWidget::itemActivated, this, [this] { Play(); });
  // With both signals connected, one double click can reach Play twice. The first accept hides the
  // dialog, and the isVisible check in Play turns the second call away.
  connect(numbers_, &QTreeWidget::itemDoubleClicked, this, [this] { Play(); });
  ShowFavorites();
  games_->setFocus();
}

// The favourites of the chosen variant in the order added; the last one is
// selected, and "Play" is enabled only when there is one.
void PlayFavoritesDialog::ShowFavorites() {
  // Play stays disabled unless the loop finds at least one favourite of this variant.
  play_->setEnabled(false);
  numbers_->clear();
  const std::string name = games_->currentText().toStdString();
  for (i32 i = 1; i <= score_.FavTop(); ++i) {
    const FavRec f = score_.GetFav(i);
    if (f.GName != name) continue;
    auto* item = new QTreeWidgetItem(numbers_, QStringList(QString::fromStdString(f.GNo.Text())));
    // Setting the current item on every match leaves the last-added number selected; with three
    // matches, the third.
    numbers_->setCurrentItem(item);
    play_->setEnabled(true);
  }
  // Brings that last number into view; skipped when the list is empty.
  if (QTreeWidgetItem* item = numbers_->currentItem()) numbers_->scrollToItem(item);
}

std::string PlayFavoritesDialog::ChosenGame() const { return games_->currentText().toStdString(); }

std::string PlayFavoritesDialog::ChosenNumber() const {
  const QTreeWidgetItem* item = numbers_->currentItem();
  // Empty when no number is selected, which Play treats as nothing to play.
  return item ? item->text(0).toStdString() : std::string();
}

void PlayFavoritesDialog::Play() {
  // The Play button, activation and double click all land here. An empty choice or a hidden dialog
  // returns without accepting.
  if (ChosenNumber().empty() || !isVisible()) return;
  accept();
}

}  // namespace marquell::ui
