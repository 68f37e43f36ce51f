/*
 * Builds a white, fixed-size dialog with three rows: a painted card fan, the product name in bold
 * at twice the label's default point size, and a default OK button that accepts the dialog.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/art/art.h"

namespace marquell::ui {
namespace {

class FanPicture : public QWidget {
 public:
  // The fixed 260 x 150 size is the room the layout keeps for the fan, because the widget has no
  // size hint of its own.
  explicit FanPicture(QWidget* parent) : QWidget(parent) { setFixedSize(260, 150); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    art::PaintCardFan(p, rect());
  }
};

}  // namespace

AboutBox::AboutBox(const QString& product_name, QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setWindowTitle("About...");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The white Window colour shows only because autofill is turned on as well. Without
  // setAutoFillBackground the dialog would keep its style's background.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->addWidget(new FanPicture(this), 0, Qt::AlignHCenter);
  auto* name = new QLabel(product_name, this);
  name->setObjectName("lblProduct");
  QFont f = name->font();
  f.setPointSizeF(f.pointSizeF() * 2.0);
  f.setBold(true);
  name->setFont(f);
  name->setAlignment(Qt::AlignCenter);
  layout->addWidget(name);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace marquell::ui
