// The players dialog: the list of players with "New", "Edit" and "Delete",
// and "Select" to make the selected player the current one. The current
// player can never be deleted.
#pragma once

#include <QDialog>
#include <string>

class QListWidget;
class QToolButton;

namespace marquell {
class AppSettings;
class IFileSystem;
}  // namespace marquell

namespace marquell::ui {

class PlayersDialog : public QDialog {
 public:
  PlayersDialog(AppSettings& data, IFileSystem& files, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }

 private:
  void Fill();
  void UpdateButtons();
  std::string Selected() const;
  void Add();
  void Edit();
  void Delete();
  void Select();

  AppSettings& data_;
  IFileSystem& files_;
  QListWidget* list_;
  QToolButton* edit_;
  QToolButton* delete_;
};

}  // namespace marquell::ui
