// "Organize Favorites": the variants on the left, the game numbers kept as
// favourites of the selected variant on the right, in the order added, and
// "Clear Favorites" to delete them all.
#pragma once

#include <QDialog>
#include <QTimer>
#include <string>

class QPushButton;
class QTreeWidget;

namespace marquell {
class AppSettings;
class ScoreBook;
}  // namespace marquell

namespace marquell::ui {

class OrganizeFavoritesDialog : public QDialog {
 public:
  OrganizeFavoritesDialog(const AppSettings& data, ScoreBook& score, QWidget* parent = nullptr);

  QTreeWidget* Games() const { return games_; }
  QTreeWidget* Numbers() const { return numbers_; }
  // The 500 ms step that enables "Clear Favorites" while there are favourites.
  void TimerStep();

 private:
  void ShowFavorites();
  void Clear();

  ScoreBook& score_;
  QTreeWidget* games_;
  QTreeWidget* numbers_;
  QPushButton* clear_;
  QTimer timer_;
};

}  // namespace marquell::ui
