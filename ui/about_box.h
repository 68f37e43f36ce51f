// The about box: the card artwork and the product name on white, with OK.
#pragma once

#include <QDialog>

namespace marquell::ui {

class AboutBox : public QDialog {
 public:
  AboutBox(const QString& product_name, QWidget* parent = nullptr);
};

}  // namespace marquell::ui
