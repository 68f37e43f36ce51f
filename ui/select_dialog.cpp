/*
 * Builds a one-column tree of the catalogue's variants, with each variant under a node for its
 * group. The group nodes cannot be selected, and OK is enabled only while a variant is current.
 * Selected reads back the current item after the dialog is closed.
 */
#include "ui/select_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "variants/catalogue.h"

namespace marquell::ui {

SelectDialog::SelectDialog(const Catalogue& catalogue, const std::string& current, QWidget* parent)
    : QDialog(parent), tree_(new QTreeWidget(this)) {
  setObjectName("frmSelect");
  setWindowTitle("Select Game");
  tree_->setObjectName("tvGames");
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  QTreeWidgetItem* family = nullptr;
  QTreeWidgetItem* chosen = nullptr;
  // A new group node starts whenever a variant's group differs from the one before it. Variants of
  // the same group therefore share a node only when their ids are consecutive.
  for (i16 sid = 1; sid <= catalogue.TotalGames(); ++sid) {
    const QString group = QString::fromStdString(catalogue.GroupfromSiD(sid));
    if (!family || family->text(0) != group) {
      family = new QTreeWidgetItem(tree_, QStringList(group));
      family->setFlags(Qt::ItemIsEnabled);
    }
    const std::string& name = catalogue.GetGame(sid);
    auto* item = new QTreeWidgetItem(family, QStringList(QString::fromStdString(name)));
    // With no current game, Klondike is preselected.
    if (name == (current.empty() ? std::string("Klondike") : current)) chosen = item;
  }
  // When no name matches, the first variant of the first group is chosen.
  if (!chosen && family) chosen = tree_->topLevelItem(0)->child(0);
  if (chosen) {
    tree_->setCurrentItem(chosen);
    chosen->parent()->setExpanded(true);
    tree_->scrollToItem(chosen, QAbstractItemView::PositionAtCenter);
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Activating a group node only expands or collapses it; only a variant closes the dialog.
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    if (item->parent()) accept();
  });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [buttons](QTreeWidgetItem* item) {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(item && item->parent());
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_);
  layout->addWidget(buttons);
  resize(340, 480);
}

std::string SelectDialog::Selected() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  // A group node or no selection gives an empty result.
  if (!item || !item->parent()) return {};
  return item->text(0).toStdString();
}

}  // namespace marquell::ui
