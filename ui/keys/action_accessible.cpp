/*
 * Gives screen readers a name for menu actions whose caption is empty, and presents spacing
 * actions as disabled separators. The two setters store a property on the action and install an
 * accessibility factory the first time either is called. The factory answers only for actions that
 * carry one of those properties, wrapping each in ActionAccessible. ActionAccessible finds the
 * menu or menu bar showing the action and reports the action's name, screen place, state and press
 * action.
 */
#include "ui/keys/action_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace marquell::ui {
namespace {

// These are the property names the setters write; Factory checks whether either one is set.
constexpr char kEmptyName[] = "marquellEmptyCaptionName";
constexpr char kSpacing[] = "marquellSpacing";

// Strips the mnemonic marks of a caption: "&1 Klondike" reads "1 Klondike".
QString Plain(QString text) {
  // "&&" is parked as \x01 while the single marks are removed, then turned back into "&", so "Save
  // && &Quit" reads "Save & Quit".
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

class ActionAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit ActionAccessible(QAction* action) : action_(action) {}

  // The interface is valid only while the action lives (its QPointer is set) and a menu or menu
  // bar shows it.
  bool isValid() const override { return action_ && Owner(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    QWidget* owner = Owner();
    return owner ? owner->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    QWidget* owner = Owner();
    return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    // A spacing item has no name; a caption that is empty after stripping falls back to the stored
    // name.
    if (!action_ || t != QAccessible::Name || Spacing()) return {};
    const QString caption = Plain(action_->text());
    return caption.isEmpty() ? action_->property(kEmptyName).toString() : caption;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QWidget* owner = Owner();
    QRect r;
    if (auto* menu = qobject_cast<QMenu*>(owner)) r = menu->actionGeometry(action_);
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) r = bar->actionGeometry(action_);
    // actionGeometry is relative to the menu, so it is mapped to screen coordinates. The result is
    // empty when no menu or bar shows the action.
    return r.isEmpty() ? r : QRect(owner->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    return Spacing() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    QWidget* owner = Owner();
    // Without an owner both casts below fail, so focused stays false.
    if (!owner || !owner->isVisible() || !action_->isVisible()) s.invisible = true;
    if (auto* menu = qobject_cast<QMenu*>(owner)) s.focused = menu->activeAction() == action_;
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) s.focused = bar->activeAction() == action_;
    // Separators and disabled actions report themselves as not focusable.
    s.disabled = Spacing() || !action_->isEnabled();
    s.focusable = !s.disabled;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (Spacing()) return {};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    // Only the press action triggers, and never for a spacing item.
    if (action_ && !Spacing() && name == pressAction()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool Spacing() const { return action_ && action_->property(kSpacing).toBool(); }
  // The menu or menu bar showing the item.
  QWidget* Owner() const {
    if (!action_) return nullptr;
    // The first menu or menu bar among the action's associated objects is taken as its owner.
    for (QObject* o : action_->associatedObjects()) {
      if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
    }
    return nullptr;
  }

  QPointer<QAction> action_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  // Every other action gets nullptr, so Qt uses its default interface for it.
  if (!action || (!action->property(kEmptyName).isValid() && !action->property(kSpacing).isValid()))
    return nullptr;
  return new ActionAccessible(action);
}

void Install() {
  // The static flag makes repeated setter calls install the factory only once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

}  // namespace

void SetEmptyCaptionName(QAction* action, const QString& name) {
  Install();
  action->setProperty(kEmptyName, name);
}

void MarkAsSpacing(QAction* action) {
  Install();
  action->setProperty(kSpacing, true);
}

}  // namespace marquell::ui
