// Calls back on every input event the application receives (a key, a mouse
// button, the wheel), before it is handled: lets a timer that follows what
// the player does rest while nobody acts.
#pragma once

#include <QObject>
#include <functional>

namespace marquell::ui {

class InputWatch : public QObject {
 public:
  // Watches the application for as long as this object lives.
  InputWatch(std::function<void()> on_input, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> on_input_;
};

}  // namespace marquell::ui
