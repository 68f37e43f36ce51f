// Qt implementations of the small platform services: the clock and the message
// boxes.
#pragma once

#include <QString>

#include "base/platform.h"
#include "settings/files.h"

class QWidget;

namespace marquell::ui {

class QtClock : public IClock {
 public:
  DateTime Now() const override;
  std::uint64_t Entropy() const override;
};

// Message boxes captioned with the product name, owned by a window.
class QtMessages : public IMessageBox {
 public:
  QtMessages(QWidget* owner, QString caption) : owner_(owner), caption_(std::move(caption)) {}
  void Show(const std::string& text, MsgIcon icon) override;
  bool Ask(const std::string& text, MsgIcon icon) override;

 private:
  QWidget* owner_;
  QString caption_;
};

}  // namespace marquell::ui
