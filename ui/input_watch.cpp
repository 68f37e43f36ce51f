/*
 * Installs an application-wide event filter and calls on_input_ for each key press, mouse button
 * event, wheel turn and shortcut, before the target widget sees it.
 */
#include "ui/input_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace marquell::ui {

InputWatch::InputWatch(std::function<void()> on_input, QObject* parent)
    : QObject(parent), on_input_(std::move(on_input)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
      on_input_();
      break;
    default:
      break;
  }
  // The base result is returned, so the filter never consumes an event.
  return QObject::eventFilter(watched, event);
}

}  // namespace marquell::ui
