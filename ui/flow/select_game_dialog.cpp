#include "ui/flow/select_game_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/data.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"
#include "ui/flow/variant_preview.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

constexpr int kSidRole = Qt::UserRole;      // the variant's SiD; empty on roots and families
constexpr int kKeyRole = Qt::UserRole + 1;  // "Main" on the roots, the family name on families

QString Q(const std::string& s) { return QString::fromStdString(s); }

QTreeWidget* MakeTree(const char* name, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIconSize(QSize(16, 16));
  tree->setUniformRowHeights(true);
  tree->setMinimumSize(250, 400);
  return tree;
}

QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& text, const QIcon& icon) {
  auto* item = new QTreeWidgetItem(parent, QStringList(text));
  item->setIcon(0, icon);
  return item;
}

}  // namespace

SelectGameDialog::SelectGameDialog(const AppSettings& data, VariantPreviews& previews,
                                   const MiniatureLook& look, QWidget* parent)
    : QDialog(parent),
      data_(data),
      previews_(previews),
      look_(look),
      tabs_(new QTabWidget(this)),
      all_(MakeTree("tvwAll", this)),
      groups_(MakeTree("tvwGroups", this)),
      player_(new QComboBox(this)),
      name_(new QLabel(this)),
      picture_(new QLabel(this)),
      play_(new QPushButton("Play", this)),
      rules_(new QPushButton("Rules", this)) {
  setObjectName("frmSelect");
  setWindowTitle(Q(data.ProdName()));
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  const Catalogue& cat = GameCatalogue();
  const std::string last = data.LastGName();
  const QIcon folder = flow_icons::Folder();
  const QIcon game = flow_icons::Game();

  // Players: the first, then the current one.
  player_->setObjectName("imcPlayer");
  player_->setAccessibleName("Player");
  player_->setIconSize(QSize(16, 16));
  const QIcon person = flow_icons::Player();
  for (int i = 1; i <= data.TotalPlayers(); ++i) player_->addItem(person, Q(data.GetPlayer(i)));
  player_->setCurrentIndex(0);
  if (const int i = player_->findText(Q(data.CurPlayer()), Qt::MatchExactly); i >= 0)
    player_->setCurrentIndex(i);

  // A tree view tells assistive technology it has the focus whenever its
  // current item changes, shown or not: the trees are filled quietly.
  const QSignalBlocker quiet_all(all_->selectionModel());
  const QSignalBlocker quiet_groups(groups_->selectionModel());

  // All games: every variant under one root, sorted by name.
  auto* root = new QTreeWidgetItem(all_, QStringList("All Games"));
  root->setIcon(0, folder);
  root->setData(0, kKeyRole, "Main");
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    QTreeWidgetItem* item = Node(root, Q(cat.GetGame(sid)), game);
    item->setData(0, kSidRole, int(sid));
    if (cat.GetGame(sid) == last) all_->setCurrentItem(item);
  }
  root->sortChildren(0, Qt::AscendingOrder);
  root->setExpanded(true);

  // Groups: the families in order, each with its variants in catalogue order.
  auto* groups_root = new QTreeWidgetItem(groups_, QStringList("Game Groups"));
  groups_root->setIcon(0, folder);
  groups_root->setData(0, kKeyRole, "Main");
  for (i16 gid = 1; gid <= cat.TotalGroups(); ++gid) {
    QTreeWidgetItem* family = Node(groups_root, Q(cat.FamilyName(gid)), folder);
    family->setData(0, kKeyRole, Q(cat.FamilyName(gid)));
  }
  groups_root->setExpanded(true);
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    for (int f = 0; f < groups_root->childCount(); ++f) {
      QTreeWidgetItem* family = groups_root->child(f);
      if (family->text(0) != Q(cat.FamilyOf(sid))) continue;
      QTreeWidgetItem* item = Node(family, Q(cat.GetGame(sid)), game);
      item->setData(0, kSidRole, int(sid));
      if (cat.GetGame(sid) == last) {
        family->setExpanded(true);
        groups_->setCurrentItem(item);
      }
      break;
    }
  }

  all_->setAccessibleName("All Games");
  groups_->setAccessibleName("Game Groups");
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(all_, "All Games");
  tabs_->addTab(groups_, "Groups");

  // The right-hand frame: player, buttons and the picture of the variant.
  auto* stats = new QPushButton("Statistics", this);
  stats->setObjectName("cmdStat");
  stats->setAutoDefault(false);
  rules_->setObjectName("cmdRules");
  rules_->setAutoDefault(false);
  name_->setObjectName("lblName");
  name_->setAlignment(Qt::AlignCenter);
  QFont bold = name_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  name_->setFont(bold);
  QPalette red = name_->palette();
  red.setColor(QPalette::WindowText, QColor(128, 0, 0));
  name_->setPalette(red);
  picture_->setObjectName("imgPick");
  picture_->setFixedSize(kPreviewSize);
  picture_->setAlignment(Qt::AlignCenter);

  auto* area = new QFrame(this);
  area->setObjectName("picArea");
  area->setFrameShape(QFrame::StyledPanel);
  area->setFrameShadow(QFrame::Sunken);
  area->setAutoFillBackground(true);
  QPalette white = area->palette();
  white.setColor(QPalette::Window, Qt::white);
  area->setPalette(white);
  auto* area_layout = new QVBoxLayout(area);
  area_layout->setContentsMargins(10, 8, 10, 10);
  area_layout->setSpacing(10);
  area_layout->addStretch(1);
  area_layout->addWidget(name_);
  area_layout->addWidget(picture_, 0, Qt::AlignHCenter);
  area_layout->addStretch(1);

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* buttons_row = new QHBoxLayout;
  buttons_row->addWidget(stats);
  buttons_row->addWidget(rules_);
  buttons_row->addStretch(1);
  auto* frame_layout = new QVBoxLayout(frame);
  // A combo box is named by its label on Linux (its own name is its value).
  auto* player_label = new QLabel("Player:", frame);
  player_label->setObjectName("lblPlayer");
  player_label->setBuddy(player_);
  frame_layout->addWidget(player_label);
  frame_layout->addWidget(player_);
  frame_layout->addLayout(buttons_row);
  frame_layout->addWidget(area, 1);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  cancel->setAutoDefault(false);
  play_->setObjectName("cmdPlay");
  play_->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(cancel);
  bottom->addWidget(play_);

  auto* top = new QHBoxLayout;
  top->addWidget(tabs_);
  top->addWidget(frame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(play_, &QPushButton::clicked, this, [this] { Play(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(rules_, &QPushButton::clicked, this, [this] { Rules(); });
  connect(stats, &QPushButton::clicked, this, [this] {
    if (on_statistics) on_statistics();
  });
  for (QTreeWidget* tree : {all_, groups_}) {
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree] {
      if (tree != VisibleTree()) return;
      ShowSelection();
      UpdateButtons();
    });
    // A double click on a variant plays it.
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      if (item->data(0, kSidRole).isValid()) Play();
    });
  }

  ShowSelection();
  tabs_->setCurrentIndex(data.TvIndex() == 0 ? 0 : 1);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    ShowSelection();
    UpdateButtons();
  });
  ShowSelection();
  UpdateButtons();
  // Tab follows the layout: the tabs and their tree, the player and the
  // frame's buttons, then Cancel and Play.
  QWidget* const order[] = {tabs_->tabBar(), all_, groups_, player_, stats, rules_, cancel, play_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  VisibleTree()->setFocus();
  if (QTreeWidgetItem* item = VisibleTree()->currentItem())
    VisibleTree()->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

QTreeWidget* SelectGameDialog::VisibleTree() const {
  return tabs_->currentIndex() == 0 ? all_ : groups_;
}

// Roots and family nodes carry no SiD and leave the name and picture as they are.
void SelectGameDialog::ShowSelection() {
  const QTreeWidgetItem* item = VisibleTree()->currentItem();
  if (!item || !item->data(0, kSidRole).isValid()) return;
  if (name_->text() == item->text(0) && !picture_->pixmap().isNull()) return;
  name_->setText(item->text(0));
  // The caption stays the product's name; a screen reader hears the choice.
  setAccessibleName(QStringLiteral("Select Game: %1").arg(item->text(0)));
  picture_->setAccessibleName(QStringLiteral("Picture of %1").arg(item->text(0)));
  picture_->setPixmap(previews_.Preview(item->text(0).toStdString(), kPreviewSize,
                                        picture_->devicePixelRatioF(), look_));
}

// "Play" and "Rules" need a node named after a variant: a variant or a family
// (a family bears the name of one of its variants), never a root.
void SelectGameDialog::UpdateButtons() {
  const bool known = GameCatalogue().CatalogueIndexOf(ChosenGame()) != 0;
  play_->setEnabled(known);
  rules_->setEnabled(known);
}

std::string SelectGameDialog::ChosenGame() const {
  const QTreeWidgetItem* item = VisibleTree()->currentItem();
  return item ? item->text(0).toStdString() : std::string();
}

std::string SelectGameDialog::ChosenPlayer() const { return player_->currentText().toStdString(); }

int SelectGameDialog::ChosenTab() const { return tabs_->currentIndex(); }

QString SelectGameDialog::ShownName() const { return name_->text(); }

void SelectGameDialog::Play() {
  if (GameCatalogue().CatalogueIndexOf(ChosenGame()) == 0) return;
  accept();
}

void SelectGameDialog::Rules() {
  const i16 topic = GameCatalogue().GetGameID(ChosenGame());
  if (topic != 0 && on_rules) on_rules(topic);
}

}  // namespace marquell::ui
