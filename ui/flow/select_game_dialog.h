// The game-selection dialog: a variant chosen from the "All Games" tree
// (alphabetical) or the "Groups" tree (by family), the player who plays, and a
// picture of the variant's deal. "Play" closes it accepted; the caller starts
// the game.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "ui/flow/table_miniature.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace marquell {
class AppSettings;
}

namespace marquell::ui {

class VariantPreviews;

class SelectGameDialog : public QDialog {
 public:
  static constexpr QSize kPreviewSize{352, 255};

  SelectGameDialog(const AppSettings& data, VariantPreviews& previews, const MiniatureLook& look,
                   QWidget* parent = nullptr);

  // The "Rules" button with the help topic of the chosen variant, and the
  // "Statistics" button.
  std::function<void(int topic)> on_rules;
  std::function<void()> on_statistics;

  // After "Play": the variant (the text of the selected node on the visible
  // tab), the player and the tab.
  std::string ChosenGame() const;
  std::string ChosenPlayer() const;
  int ChosenTab() const;

  // The name shown above the picture.
  QString ShownName() const;
  QTreeWidget* AllTree() const { return all_; }
  QTreeWidget* GroupsTree() const { return groups_; }

 private:
  QTreeWidget* VisibleTree() const;
  void ShowSelection();
  void UpdateButtons();
  void Play();
  void Rules();

  const AppSettings& data_;
  VariantPreviews& previews_;
  MiniatureLook look_;
  QTabWidget* tabs_;
  QTreeWidget* all_;
  QTreeWidget* groups_;
  QComboBox* player_;
  QLabel* name_;
  QLabel* picture_;
  QPushButton* play_;
  QPushButton* rules_;
};

}  // namespace marquell::ui
