#include "ui/keys/table_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "ui/keys/table_speech.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

// The piles in play in the order the keyboard walks them.
std::vector<PileRef> Piles(Engine& e) {
  std::vector<PileRef> out;
  for (const auto& row : PileRows(e)) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// A part of the table: a pile, or a card of one. Reads the table as it is
// whenever asked.
class TablePart : public QAccessibleInterface {
 public:
  explicit TablePart(TableView* table) : table_(table) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  Engine* engine() const { return table_ ? table_->engine() : nullptr; }
  QRect Global(const QRectF& r) const {
    if (!table_ || r.isEmpty()) return {};
    return QRect(table_->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
  }
  QPointer<TableView> table_;
};

class PileAccessible;

class CardAccessible : public TablePart {
 public:
  CardAccessible(TableView* table, int pic) : TablePart(table), pic_(pic) {}
  bool isValid() const override {
    Engine* e = engine();
    return e && e->Views().cards[pic_].Visible;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    Engine* e = engine();
    if (!e || t != QAccessible::Name) return {};
    return CardName(*e, pic_);
  }
  QRect rect() const override { return isValid() ? Global(table_->CardRect(pic_)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invisible = true;
      return s;
    }
    const KeyStop at = Stop();
    s.focusable = true;
    s.selectable = true;
    s.focused = table_->hasFocus() && table_->Focus() == at;
    const KeyStop lifted = table_->Lifted();
    s.selected = lifted.pos >= 0 && lifted.pile == at.pile && at.pos >= lifted.pos;
    return s;
  }
  KeyStop Stop() const {
    const OrvCard& c = engine()->Views().cards[pic_];
    return KeyStop{PileRef{static_cast<Cell>(c.Cell), c.Pile}, c.Pos};
  }

 private:
  int pic_;
};

class PileAccessible : public TablePart {
 public:
  PileAccessible(TableView* table, PileRef pile) : TablePart(table), pile_(pile) {}
  bool isValid() const override {
    Engine* e = engine();
    if (!e) return false;
    const auto piles = Piles(*e);
    return std::find(piles.begin(), piles.end(), pile_) != piles.end();
  }
  QAccessibleInterface* parent() const override {
    return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override {
    Engine* e = engine();
    return e ? e->Array().GetTop(pile_.cell, pile_.pile) + 1 : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    Engine* e = engine();
    if (!e || t != QAccessible::Name) return {};
    return PileSummary(*e, pile_);
  }
  QRect rect() const override {
    Engine* e = engine();
    if (!e) return {};
    const cArray& a = e->Array();
    QRectF r = table_->SlotRect(pile_.cell, pile_.pile, 0);
    for (int i = 0; i <= a.GetTop(pile_.cell, pile_.pile); ++i) {
      const int pic = a.GetPicID(pile_.cell, pile_.pile, i);
      if (pic >= 0) r = r.united(table_->CardRect(pic));
    }
    return Global(r);
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused =
        table_ && table_->hasFocus() && table_->Focus().pile == pile_ && table_->Focus().pos < 0;
    return s;
  }

 private:
  PileRef pile_;
};

class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableView* table)
      : QAccessibleWidget(table, QAccessible::Pane, QStringLiteral("Card table")) {}
  ~TableAccessible() override {
    for (QAccessibleInterface* i : piles_)
      if (i) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    for (QAccessibleInterface* i : cards_)
      if (i) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
  }
  TableView* Table() const { return static_cast<TableView*>(widget()); }

  int childCount() const override {
    Engine* e = Table()->engine();
    return e ? static_cast<int>(Piles(*e).size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    Engine* e = Table()->engine();
    if (!e) return nullptr;
    const auto piles = Piles(*e);
    if (index < 0 || index >= static_cast<int>(piles.size())) return nullptr;
    return Pile(piles[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    TableView* t = Table();
    Engine* e = t->engine();
    if (!e || !t->hasFocus() || e->Data().GameRunning != kTrue) return nullptr;
    const KeyStop f = t->Focus();
    if (f.pos < 0) return Pile(f.pile);
    const int pic = e->Array().GetPicID(f.pile.cell, f.pile.pile, f.pos);
    return pic >= 0 ? Card(pic) : Pile(f.pile);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return Table()->LastSaid();
    if (t == QAccessible::Name) return QStringLiteral("Card table");
    return QAccessibleWidget::text(t);
  }

  QAccessibleInterface* Pile(PileRef p) const {
    auto& slot = piles_[static_cast<std::size_t>(PileIndex(p))];
    if (!slot) {
      slot = new PileAccessible(Table(), p);
      QAccessible::registerAccessibleInterface(slot);
    }
    return slot;
  }
  QAccessibleInterface* Card(int pic) const {
    auto& slot = cards_[static_cast<std::size_t>(pic)];
    if (!slot) {
      slot = new CardAccessible(Table(), pic);
      QAccessible::registerAccessibleInterface(slot);
    }
    return slot;
  }

 private:
  mutable std::array<QAccessibleInterface*, kPositionPiles> piles_{};
  mutable std::array<QAccessibleInterface*, kMaxCards> cards_{};
};

TableAccessible* Of(TableView* table) {
  return static_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table));
}

QAccessibleInterface* CardAccessible::parent() const {
  if (!isValid()) return nullptr;
  return Of(table_.data())->Pile(Stop().pile);
}

QAccessibleInterface* PileAccessible::child(int index) const {
  Engine* e = engine();
  if (!e || index < 0 || index >= childCount()) return nullptr;
  const int pic = e->Array().GetPicID(pile_.cell, pile_.pile, index);
  return pic >= 0 ? Of(table_.data())->Card(pic) : nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* table = dynamic_cast<TableView*>(object)) return new TableAccessible(table);
  return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void NotifyTableFocus(TableView* table) {
  if (!QAccessible::isActive() || !table->hasFocus()) return;
  QAccessibleInterface* current = Of(table)->focusChild();
  if (!current) return;
  QAccessibleEvent event(current, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void NotifyTableSaid(TableView* table) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(table, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace marquell::ui
