#include "ui/status_items.h"

#include <QAction>
#include <QActionEvent>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

namespace marquell::ui {
namespace {

constexpr char kStatusItem[] = "marquellStatusItem";
constexpr char kLaidOutWidth[] = "marquellLaidOutWidth";
constexpr char kFilterName[] = "marquellStatusItemFilter";

// The menu bar lays itself out and repaints whole at every change of any of
// its actions. A status item's new caption as wide as the one the bar laid
// out (the clock's next second, mostly) only needs that item's rectangle
// painted again: the bar does not hear of it.
class StatusItemFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ActionChanged) return false;
    QAction* item = static_cast<QActionEvent*>(event)->action();
    if (!item || !item->property(kStatusItem).toBool()) return false;
    auto* bar = static_cast<QMenuBar*>(watched);
    const int width = bar->fontMetrics().horizontalAdvance(item->text());
    if (width != item->property(kLaidOutWidth).toInt()) {
      item->setProperty(kLaidOutWidth, width);
      return false;  // a new width: the bar lays itself out again
    }
    bar->update(bar->actionGeometry(item));
    return true;
  }
};

}  // namespace

QAction* AddStatusItem(QMenuBar* bar, const char* name) {
  // Found by name: the filter class has no meta-object of its own, so a
  // search by type would find any child of the bar.
  if (!bar->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly)) {
    auto* filter = new StatusItemFilter(bar);
    filter->setObjectName(kFilterName);
    bar->installEventFilter(filter);
  }
  QAction* item = bar->addAction(QString());
  item->setObjectName(name);
  item->setProperty(kStatusItem, true);
  item->setProperty(kLaidOutWidth, 0);
  return item;
}

void SetStatusText(QAction* item, const QString& text) {
  if (item->text() != text) item->setText(text);
}

void StartAtNextSecond(QTimer& timer) {
  // A few milliseconds past the second, so that the tick never comes first.
  constexpr int kPastTheSecond = 5;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(1000 - QTime::currentTime().msec() + kPastTheSecond);
}

}  // namespace marquell::ui
