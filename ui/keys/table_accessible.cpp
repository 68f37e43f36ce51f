#include "ui/keys/table_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "engine/engine.h"
#include "ui/keys/table_speech.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

// From Qt 6.8 a name or description change carries the new text and there is
// an announcement event; before, the change events carry a reference to the
// object, which a screen reader following that object tries to speak.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool kHasAnnouncements = true;
#else
constexpr bool kHasAnnouncements = false;
#endif

// The piles in play in the order the keyboard walks them.
std::vector<PileRef> Piles(Engine& e) {
  std::vector<PileRef> out;
  for (const auto& row : PileRows(e)) out.insert(out.end(), row.begin(), row.end());
  return out;
}

class TableAccessible;
TableAccessible* Of(TableView* table);

// A part of the table: a pile, or a card of one. Reads the table as it is
// whenever asked. Each part has two identities used in turn (see Renew); the
// one not in use has no place on the screen, so that a screen reader which
// takes objects of the same name and place for one does not take the two
// identities for one.
class TablePart : public QAccessibleInterface {
 public:
  TablePart(TableView* table, bool pile, int index)
      : table_(table), pile_part_(pile), index_(index) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text t) const override;
  virtual QString Name() const = 0;
  bool IsPile() const { return pile_part_; }
  int Index() const { return index_; }

 protected:
  Engine* engine() const { return table_ ? table_->engine() : nullptr; }
  // The identity of this part that assistive technology is told about now.
  bool Current() const;
  QRect Global(const QRectF& r) const {
    if (!table_ || r.isEmpty()) return {};
    return QRect(table_->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
  }
  QPointer<TableView> table_;

 private:
  bool pile_part_;
  int index_;  // the pile's index, or the card's picture number
};

class CardAccessible : public TablePart {
 public:
  CardAccessible(TableView* table, int pic) : TablePart(table, false, pic) {}
  bool isValid() const override {
    Engine* e = engine();
    return e && e->Views().cards[Index()].Visible;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString Name() const override {
    Engine* e = engine();
    return e ? CardName(*e, Index()) : QString();
  }
  QRect rect() const override {
    return isValid() && Current() ? Global(table_->CardRect(Index())) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invisible = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.focused = Current() && table_->hasFocus() && table_->Focus() == Stop();
    s.selected = Lifted();
    return s;
  }
  KeyStop Stop() const {
    const CardView& c = engine()->Views().cards[Index()];
    return KeyStop{PileRef{static_cast<Cell>(c.Cell), c.Pile}, c.Pos};
  }
  // The card is in the run lifted by the keys.
  bool Lifted() const {
    if (!isValid()) return false;
    const KeyStop at = Stop();
    const KeyStop lifted = table_->Lifted();
    return lifted.pos >= 0 && lifted.pile == at.pile && at.pos >= lifted.pos;
  }
};

class PileAccessible : public TablePart {
 public:
  PileAccessible(TableView* table, PileRef pile)
      : TablePart(table, true, PileIndex(pile)), pile_(pile) {}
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
  QString Name() const override {
    Engine* e = engine();
    return e ? PileSummary(*e, pile_) : QString();
  }
  QRect rect() const override {
    Engine* e = engine();
    if (!e || !Current()) return {};
    const CardStore& a = e->Array();
    QRectF r = table_->SlotRect(pile_.cell, pile_.pile, 0);
    for (int i = 0; i <= a.GetTop(pile_.cell, pile_.pile); ++i) {
      const int pic = a.CardAt(pile_.cell, pile_.pile, i);
      if (pic >= 0) r = r.united(table_->CardRect(pic));
    }
    return Global(r);
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  PileRef Where() const { return pile_; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = Current() && table_ && table_->hasFocus() && table_->Focus().pile == pile_ &&
                table_->Focus().pos < 0;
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
    auto drop = [](const Slot& s) {
      for (QAccessibleInterface* id : s.ids)
        if (id) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(id));
    };
    std::for_each(piles_.begin(), piles_.end(), drop);
    std::for_each(cards_.begin(), cards_.end(), drop);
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
    if (!e || !t->hasFocus() || !e->Data().game_running) return nullptr;
    const KeyStop f = t->Focus();
    if (f.pos < 0) return Pile(f.pile);
    const int pic = e->Array().CardAt(f.pile.cell, f.pile.pile, f.pos);
    return pic >= 0 ? Card(pic) : Pile(f.pile);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) return Table()->LastSaid();
    if (t == QAccessible::Name) return QStringLiteral("Card table");
    return QAccessibleWidget::text(t);
  }

  QAccessibleInterface* Pile(PileRef p) const {
    return Id(piles_[static_cast<std::size_t>(PileIndex(p))],
              [&] { return new PileAccessible(Table(), p); });
  }
  QAccessibleInterface* Card(int pic) const {
    return Id(cards_[static_cast<std::size_t>(pic)],
              [&] { return new CardAccessible(Table(), pic); });
  }
  bool IsCurrent(const TablePart* part) const { return SlotOf(part).Current() == part; }
  void Listen(std::function<void(QAccessibleEvent*)> listener) { listener_ = std::move(listener); }
  QString WordsFor(const TablePart* part) const { return part == words_at_ ? words_ : QString(); }

  // Focus moved by the keys: announced unless it is on the object last
  // announced; the words said stay behind.
  void FocusMoved() {
    QAccessibleInterface* now = focusChild();
    if (!now || now == followed_) return;
    words_at_ = nullptr;
    Send(now, QAccessible::Focus);
    followed_ = now;
  }

  // The table said something: the focused object takes the words as its
  // description and is announced again.
  void Said(const QString& words) {
    words_ = words;
    if (words.isEmpty()) {
      words_at_ = nullptr;
      Changed();
      return;
    }
    QAccessibleInterface* now = focusChild();
    const bool again = now && now == followed_;
    if (again && !kHasAnnouncements) now = Renew(now);
    Changed();
    words_at_ = now;
    if (!now) {
      Announce(this, words);
      return;
    }
    if (again && kHasAnnouncements) {
      Announce(now, words);
    } else {
      Send(now, QAccessible::Focus);
    }
    followed_ = now;
  }

  // Name and selected-state changes since the last call. A change on the
  // object a screen reader follows is not sent before Qt 6.8 (the event
  // would be spoken as an object reference): that object takes a new
  // identity instead, read afresh when it is next announced.
  void Changed() {
    Engine* e = Table()->engine();
    if (!e) return;
    for (Slot& s : piles_) Check(s);
    for (Slot& s : cards_) Check(s);
  }

 private:
  struct Slot {
    std::array<QAccessibleInterface*, 2> ids{};
    int turn = 0;
    QString name;
    bool selected = false;
    QAccessibleInterface* Current() const { return ids[static_cast<std::size_t>(turn)]; }
  };

  void Post(QAccessibleEvent* event) {
    QAccessible::updateAccessibility(event);
    if (listener_) listener_(event);
  }
  void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    Post(&event);
  }

  template <typename Make>
  QAccessibleInterface* Id(Slot& slot, Make make) const {
    auto& id = slot.ids[static_cast<std::size_t>(slot.turn)];
    if (!id) {
      auto* part = make();
      if (!slot.ids[0] && !slot.ids[1]) {
        slot.name = part->Name();
        auto* card = dynamic_cast<CardAccessible*>(part);
        slot.selected = card && card->Lifted();
      }
      id = part;
      QAccessible::registerAccessibleInterface(id);
    }
    return id;
  }
  Slot& SlotOf(const TablePart* part) const {
    return part->IsPile() ? piles_[static_cast<std::size_t>(part->Index())]
                          : cards_[static_cast<std::size_t>(part->Index())];
  }
  // The part's other identity, made the current one.
  QAccessibleInterface* Renew(QAccessibleInterface* iface) {
    auto* part = static_cast<TablePart*>(iface);
    SlotOf(part).turn ^= 1;
    if (part->IsPile()) return Pile(static_cast<PileAccessible*>(part)->Where());
    return Card(part->Index());
  }
  void Check(Slot& slot) {
    QAccessibleInterface* id = slot.Current();
    if (!id || !id->isValid()) return;
    auto* part = static_cast<TablePart*>(id);
    const QString name = part->Name();
    if (name != slot.name) {
      slot.name = name;
      if (!kHasAnnouncements && id == followed_) {
        (void)Renew(id);
        id = slot.Current();
      } else {
        Send(id, QAccessible::NameChanged);
      }
    }
    if (part->IsPile()) return;
    const bool selected = static_cast<CardAccessible*>(part)->Lifted();
    if (selected == slot.selected) return;
    slot.selected = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(id, changed);
    Post(&event);
  }
  void Announce(QAccessibleInterface* iface, const QString& words) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(iface, words);
    Post(&event);
#else
    Q_UNUSED(iface);
    Q_UNUSED(words);
#endif
  }

  mutable std::array<Slot, kPositionPiles> piles_{};
  mutable std::array<Slot, kMaxCards> cards_{};
  std::function<void(QAccessibleEvent*)> listener_;
  QAccessibleInterface* followed_ = nullptr;  // the object last announced
  const QAccessibleInterface* words_at_ = nullptr;
  QString words_;
};

TableAccessible* Of(TableView* table) {
  return static_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table));
}

QString TablePart::text(QAccessible::Text t) const {
  if (!table_) return {};
  if (t == QAccessible::Name) return Name();
  if (t == QAccessible::Description) return Of(table_.data())->WordsFor(this);
  return {};
}

bool TablePart::Current() const { return table_ && Of(table_.data())->IsCurrent(this); }

QAccessibleInterface* CardAccessible::parent() const {
  if (!isValid()) return nullptr;
  return Of(table_.data())->Pile(Stop().pile);
}

QAccessibleInterface* PileAccessible::child(int index) const {
  Engine* e = engine();
  if (!e || index < 0 || index >= childCount()) return nullptr;
  const int pic = e->Array().CardAt(pile_.cell, pile_.pile, index);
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

// Sent whether or not a screen reader is known to listen (an update handler
// hears them as well): the work is a few names compared per move, and only
// for the objects assistive technology has asked for.
void NotifyTableFocus(TableView* table) {
  if (table->hasFocus()) Of(table)->FocusMoved();
}

void NotifyTableSaid(TableView* table) { Of(table)->Said(table->LastSaid()); }

void NotifyTableChanged(TableView* table) { Of(table)->Changed(); }

void ListenToTable(TableView* table, std::function<void(QAccessibleEvent*)> listener) {
  Of(table)->Listen(std::move(listener));
}

}  // namespace marquell::ui
