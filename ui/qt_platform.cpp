/*
 * Adapts the platform services to Qt. QtClock reads the local date and time and draws entropy from
 * the system random generator. QtMessages opens a modal box with the caption and owner it was
 * built with, and the call blocks until the box is closed.
 */
#include "ui/qt_platform.h"

#include <QDateTime>
#include <QMessageBox>
#include <QRandomGenerator>

namespace marquell::ui {
namespace {

// Any icon other than a question or critical one, kInformation included, falls through to the
// Information icon.
QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::kQuestion:
      return QMessageBox::Question;
    case MsgIcon::kCritical:
      return QMessageBox::Critical;
    case MsgIcon::kInformation:
      break;
  }
  return QMessageBox::Information;
}

}  // namespace

DateTime QtClock::Now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::uint64_t QtClock::Entropy() const { return QRandomGenerator::system()->generate64(); }

void QtMessages::Show(const std::string& text, MsgIcon icon) {
  QMessageBox box(BoxIcon(icon), caption_, QString::fromStdString(text), QMessageBox::Ok, owner_);
  box.exec();
}

// Returns true only when Yes is pressed; closing the box with Escape counts as No.
bool QtMessages::Ask(const std::string& text, MsgIcon icon) {
  QMessageBox box(BoxIcon(icon), caption_, QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, owner_);
  // Every question asks before something is deleted: Enter and Escape keep it.
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace marquell::ui
