// The name dialog of the players dialog: adds a player (empty preset name) or
// renames one (the preset name), refusing an empty or existing name and
// staying open until a name is taken or the dialog is cancelled.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;

namespace marquell {
class AppSettings;
class IFileSystem;
}  // namespace marquell

namespace marquell::ui {

class NameDialog : public QDialog {
 public:
  NameDialog(AppSettings& data, IFileSystem& files, const QString& prompt, const QString& name,
             QWidget* parent = nullptr);

  QLineEdit* NameBox() const { return name_; }

 private:
  void Ok();

  AppSettings& data_;
  IFileSystem& files_;
  std::string old_name_;
  QLineEdit* name_;
};

}  // namespace marquell::ui
