// A plain game-selection dialog: every variant of the catalogue under its
// family, the last played one selected.
#pragma once

#include <QDialog>
#include <string>

class QTreeWidget;

namespace marquell {
class Catalogue;
}

namespace marquell::ui {

class SelectDialog : public QDialog {
 public:
  SelectDialog(const Catalogue& catalogue, const std::string& current, QWidget* parent = nullptr);
  // The chosen variant; empty when none is chosen.
  std::string Selected() const;
  QTreeWidget* Tree() const { return tree_; }

 private:
  QTreeWidget* tree_;
};

}  // namespace marquell::ui
