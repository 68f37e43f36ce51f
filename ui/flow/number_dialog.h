// The game-number dialog: a variant from an alphabetical list, the player and
// a game number typed by the player, checked against the number range.
// "Select" closes it accepted when the number passes; the caller starts the
// game with the number kept as typed.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace marquell {
class AppSettings;
}

namespace marquell::ui {

class NumberDialog : public QDialog {
 public:
  // proposed: the random number put into the box.
  NumberDialog(const AppSettings& data, std::int64_t proposed, QWidget* parent = nullptr);

  std::string ChosenGame() const;
  std::string ChosenPlayer() const;
  // The number as typed (trimmed of surrounding blanks).
  std::string ChosenNumber() const;

  // "0 and " followed by the largest number of the range with thousands separators.
  static QString RangeText(int range_index);

 private:
  void Select();

  const AppSettings& data_;
  QComboBox* games_;
  QComboBox* players_;
  QLineEdit* number_;
};

}  // namespace marquell::ui
