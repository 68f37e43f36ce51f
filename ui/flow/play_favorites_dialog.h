// "Play from Favorites": a variant from a list and one of its favourite game
// numbers; the last one added is selected. "Play" closes it accepted; the
// caller deals the number, handed over as text.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace marquell {
class AppSettings;
class ScoreBook;
}  // namespace marquell

namespace marquell::ui {

class PlayFavoritesDialog : public QDialog {
 public:
  PlayFavoritesDialog(const AppSettings& data, ScoreBook& score, QWidget* parent = nullptr);

  std::string ChosenGame() const;
  std::string ChosenNumber() const;
  QComboBox* Games() const { return games_; }
  QTreeWidget* Numbers() const { return numbers_; }

 private:
  void ShowFavorites();
  void Play();

  ScoreBook& score_;
  QComboBox* games_;
  QTreeWidget* numbers_;
  QPushButton* play_;
};

}  // namespace marquell::ui
