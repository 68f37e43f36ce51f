/*
 * Builds the players dialog around a list filled from AppSettings, with "New", "Edit" and "Delete"
 * beside it. Each button hands its work to a helper: NameDialog for names, or Players for the add
 * check and for deletion. Afterwards it calls Fill, which rebuilds the list, reselects the current
 * player and refreshes the buttons through UpdateButtons. Select writes the selected name back as
 * the current player and accepts. The settings and the file system are held by reference and
 * changed only through those helpers.
 */
#include "ui/flow/players_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/data.h"
#include "settings/players.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"
#include "ui/flow/name_dialog.h"
#include "ui/qt_platform.h"

namespace marquell::ui {
namespace {

// Side-button setup: a 32-pixel icon above the text, a fixed height and a width of at least 76
// pixels.
QToolButton* PictureButton(const char* name, const QString& text, const QIcon& icon,
                           QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(text);
  b->setIcon(icon);
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  b->setMinimumWidth(76);
  return b;
}

}  // namespace

PlayersDialog::PlayersDialog(AppSettings& data, IFileSystem& files, QWidget* parent)
    : QDialog(parent), data_(data), files_(files), list_(new QListWidget(this)) {
  setObjectName("frmPlayers");
  setWindowTitle("Players");
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  list_->setObjectName("lvPlayer");
  list_->setIconSize(QSize(24, 24));
  list_->setMinimumSize(220, 260);
  list_->setSpacing(1);

  auto* add = PictureButton("cmdAdd", "New", flow_icons::AddPlayer(), this);
  edit_ = PictureButton("cmdEdit", "Edit", flow_icons::EditPlayer(), this);
  delete_ = PictureButton("cmdDelete", "Delete", flow_icons::DeletePlayer(), this);
  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(edit_);
  side->addWidget(delete_);
  side->addStretch(1);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* inner = new QHBoxLayout(frame);
  inner->addWidget(list_, 1);
  inner->addLayout(side);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  cancel->setAutoDefault(false);
  auto* select = new QPushButton("Select", this);
  select->setObjectName("cmdSelect");
  select->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(select);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(add, &QToolButton::clicked, this, [this] { Add(); });
  connect(edit_, &QToolButton::clicked, this, [this] { Edit(); });
  connect(delete_, &QToolButton::clicked, this, [this] { Delete(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(select, &QPushButton::clicked, this, [this] { Select(); });
  connect(list_, &QListWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Select(); });

  // Fill selects the current player and runs UpdateButtons, so Edit and Delete already match the
  // starting selection.
  Fill();
  delete_->setEnabled(false);
  list_->setFocus();
}

void PlayersDialog::Fill() {
  // Clearing first keeps the list an exact mirror of players 1 to TotalPlayers after every add,
  // edit or delete.
  list_->clear();
  const QIcon person = flow_icons::Player();
  const std::string current = data_.CurPlayer();
  for (int i = 1; i <= data_.TotalPlayers(); ++i) {
    const std::string name = data_.GetPlayer(i);
    auto* item = new QListWidgetItem(person, QString::fromStdString(name), list_);
    // When no name matches the current player, no line is selected and both Edit and Delete end up
    // disabled.
    if (name == current) list_->setCurrentItem(item);
  }
  // Refreshes the buttons for whatever selection Fill left, including none.
  UpdateButtons();
}

// "Delete" only for a player who is not the current one; "Edit" needs a line.
void PlayersDialog::UpdateButtons() {
  const std::string name = Selected();
  // For example, with the current player selected Delete is off and Edit on; selecting any other
  // name turns both on.
  delete_->setEnabled(!name.empty() && name != data_.CurPlayer());
  edit_->setEnabled(!name.empty());
}

std::string PlayersDialog::Selected() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->text().toStdString() : std::string();
}

void PlayersDialog::Add() {
  QtMessages messages(this, QString::fromStdString(data_.ProdName()));
  // CanAdd is asked first. When it refuses, no name dialog opens and the list is left as it is.
  if (!Players(data_, files_, messages).CanAdd()) return;
  // The dialog's result is ignored: Fill runs either way, so a cancelled dialog just redraws the
  // same list.
  NameDialog(data_, files_, "Add Player", QString(), this).exec();
  Fill();
}

void PlayersDialog::Edit() {
  const std::string name = Selected();
  if (name.empty()) return;
  // The selected name is passed in as the starting text.
  NameDialog(data_, files_, "Edit Player", QString::fromStdString(name), this).exec();
  Fill();
}

void PlayersDialog::Delete() {
  const std::string name = Selected();
  // Repeats the rule behind the Delete button: with no selection, or with the current player
  // selected, it returns at once.
  if (name.empty() || name == data_.CurPlayer()) return;
  QtMessages messages(this, QString::fromStdString(data_.ProdName()));
  // Nothing is deleted unless the confirmation is answered positively.
  if (!messages.Ask("Are you sure you want to delete this player", MsgIcon::kCritical)) return;
  Players(data_, files_, messages).Delete(name);
  Fill();
}

void PlayersDialog::Select() {
  const std::string name = Selected();
  // With nothing selected, the current player is left as it was, yet the dialog still accepts.
  if (!name.empty()) data_.SetCurPlayer(name);
  accept();
}

}  // namespace marquell::ui
