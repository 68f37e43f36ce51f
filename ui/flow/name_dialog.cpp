/*
 * Builds the one-field name dialog and passes the typed name to Players on OK. The constructor
 * keeps the preset name as the old name. Ok builds Players over the settings and the file system,
 * with a message sink on this dialog. The dialog closes only when SubmitName accepts the name;
 * otherwise focus returns to the field.
 */
#include "ui/flow/name_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings/data.h"
#include "settings/players.h"
#include "ui/art/art.h"
#include "ui/qt_platform.h"

namespace marquell::ui {

NameDialog::NameDialog(AppSettings& data, IFileSystem& files, const QString& prompt,
                       const QString& name, QWidget* parent)
    : QDialog(parent),
      data_(data),
      files_(files),
      old_name_(name.toStdString()),
      name_(new QLineEdit(this)) {
  setObjectName("dlGInput");
  setWindowTitle(QString::fromStdString(data.ProdName()));
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* label = new QLabel(prompt, this);
  label->setObjectName("Label1");
  label->setBuddy(name_);
  name_->setObjectName("Text1");
  // The field cannot take more characters than kMaxNameLength.
  name_->setMaxLength(kMaxNameLength);
  name_->setText(name);
  // The preset name is wholly selected, so typing replaces it.
  name_->selectAll();
  name_->setMinimumWidth(260);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  // Without auto-default, Enter always goes to OK, even while Cancel has focus.
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addSpacing(4);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  name_->setFocus();
}

void NameDialog::Ok() {
  QtMessages messages(this, QString::fromStdString(data_.ProdName()));
  Players players(data_, files_, messages);
  // SubmitName gets the old name along with the new one and decides on its own whether to accept.
  if (players.SubmitName(old_name_, name_->text().toStdString())) {
    accept();
    return;
  }
  // After a refusal the dialog stays open, with focus back in the field.
  name_->setFocus();
}

}  // namespace marquell::ui
