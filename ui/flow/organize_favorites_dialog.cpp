/*
 * Builds the "Organize Favorites" dialog. The constructor opens the favourites in the ScoreBook
 * and fills the left tree with every catalogue variant, selecting the current one. ShowFavorites
 * refills the right tree each time the left selection changes, listing every favourite record
 * whose variant name equals the selected item's text. A half-second timer enables "Clear
 * Favorites" while FavTop is above zero. Clear empties the store, reopens it and empties the right
 * list. The score book is held by reference, so it must outlive the dialog.
 */
#include "ui/flow/organize_favorites_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "scores/score.h"
#include "settings/data.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

// Shared setup for both trees: one column headed `column`, no expand decorations, 16-pixel icons
// and a minimum size of 210 by 320.
QTreeWidget* List(const char* name, const QString& column, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setHeaderLabels({column});
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setIconSize(QSize(16, 16));
  list->setMinimumSize(210, 320);
  return list;
}

}  // namespace

OrganizeFavoritesDialog::OrganizeFavoritesDialog(const AppSettings& data, ScoreBook& score,
                                                 QWidget* parent)
    : QDialog(parent),
      score_(score),
      games_(List("lvGames", "Game", this)),
      numbers_(List("lvFav", "Game Number", this)),
      clear_(new QPushButton("Clear Favorites", this)) {
  setObjectName("frmOrgFav");
  setWindowTitle("Organize Favorites");
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Opened before the first ShowFavorites reads FavTop and GetFav.
  score_.OpenFav();
  const Catalogue& cat = GameCatalogue();
  const QIcon game = flow_icons::Game();
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    auto* item = new QTreeWidgetItem(games_, QStringList(QString::fromStdString(cat.GetGame(sid))));
    item->setIcon(0, game);
    // The first variant is selected by default, and a later one named like data.CurGName() takes
    // over. For example, with variant 7 current, item 1 is selected and then item 7.
    if (sid == 1 || cat.GetGame(sid) == data.CurGName()) games_->setCurrentItem(item);
  }
  if (QTreeWidgetItem* item = games_->currentItem())
    games_->scrollToItem(item, QAbstractItemView::PositionAtCenter);

  clear_->setObjectName("cmdClear");
  clear_->setAutoDefault(false);
  // Starts disabled; the first timer tick, 500 ms later, enables it when favourites exist.
  clear_->setEnabled(false);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);

  auto* lists = new QHBoxLayout;
  lists->addWidget(games_);
  lists->addWidget(numbers_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(clear_, &QPushButton::clicked, this, [this] { Clear(); });
  connect(games_, &QTreeWidget::currentItemChanged, this, [this] { ShowFavorites(); });
  // Filled once by hand, since the current item was set before the currentItemChanged connection
  // existed.
  ShowFavorites();

  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, [this] { TimerStep(); });
  timer_.start();
  games_->setFocus();
}

void OrganizeFavoritesDialog::ShowFavorites() {
  numbers_->clear();
  const QTreeWidgetItem* item = games_->currentItem();
  // With no current item the right list stays empty.
  if (!item) return;
  const std::string name = item->text(0).toStdString();
  // Records run from 1 to FavTop inclusive; on an empty store the loop does not run.
  for (i32 i = 1; i <= score_.FavTop(); ++i) {
    const FavRec f = score_.GetFav(i);
    if (f.GName == name)
      new QTreeWidgetItem(numbers_, QStringList(QString::fromStdString(f.GNo.Text())));
  }
}

// Polling keeps the button in step with FavTop within half a second of any change.
void OrganizeFavoritesDialog::TimerStep() { clear_->setEnabled(score_.FavTop() > 0); }

void OrganizeFavoritesDialog::Clear() {
  score_.ClearFav();
  // Reopened after clearing, as in the constructor, before FavTop is read again.
  score_.OpenFav();
  // Only the right list is emptied; the variant tree and its selection stay.
  numbers_->clear();
}

}  // namespace marquell::ui
