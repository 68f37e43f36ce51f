#include "ui/status_items.h"

#include <QActionEvent>
#include <QLabel>
#include <QMenuBar>
#include <QWidgetAction>

namespace marquell::ui {
namespace {

constexpr char kStatusItem[] = "marquellStatusItem";

// The menu bar lays itself out and repaints whole at every change of any of
// its actions; a status item's label shows its text by itself, so the bar
// need not hear of it.
class StatusItemFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ActionChanged) return false;
    const QAction* a = static_cast<QActionEvent*>(event)->action();
    return a && a->property(kStatusItem).toBool();
  }
};

}  // namespace

QAction* AddStatusItem(QMenuBar* bar, const char* name, const QString& widest) {
  if (!bar->findChild<StatusItemFilter*>()) bar->installEventFilter(new StatusItemFilter(bar));
  auto* label = new QLabel(bar);
  label->setObjectName(QString(name) + "Label");
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  label->setContentsMargins(8, 0, 8, 0);
  // Opaque, so that a new text repaints the label and not the bar behind it.
  label->setBackgroundRole(bar->backgroundRole());
  label->setAutoFillBackground(true);
  // A fixed size: a new text never asks the bar for a new layout.
  label->setFixedSize(label->fontMetrics().horizontalAdvance(widest) + 16,
                      bar->fontMetrics().height() + 8);
  auto* item = new QWidgetAction(bar);
  item->setObjectName(name);
  item->setDefaultWidget(label);
  item->setProperty(kStatusItem, true);
  bar->addAction(item);
  return item;
}

void SetStatusText(QAction* item, const QString& text) {
  if (item->text() == text) return;
  item->setText(text);
  if (auto* w = qobject_cast<QWidgetAction*>(item))
    if (auto* label = qobject_cast<QLabel*>(w->defaultWidget())) label->setText(text);
}

}  // namespace marquell::ui
