// Keyboard play and the accessible table on the offscreen platform, with real
// key events sent to the table: a recorded winning deal played by keys alone,
// a refused drop and Escape, and what assistive technology reads of the
// piles and the moves.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "cli_play.h"
#include "engine/engine.h"
#include "recorded_win.h"
#include "rules/table_model.h"
#include "settings/memory_store.h"
#include "ui/flow/game_over_dialog.h"
#include "ui/help/help_windows.h"
#include "ui/keys/key_focus.h"
#include "ui/keys/table_accessible.h"
#include "ui/main_window.h"
#include "ui/table_view.h"
#include "variants/catalogue.h"

using namespace marquell;
using namespace marquell::ui;
using marquell::test::KlondikeWin1;

namespace {

struct Window {
  explicit Window(bool autoplay) {
    store.Set("Data", "Autoplay", autoplay ? "1" : "0");
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(1200, 850);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->table()->SetPacing(false);
    w->table()->setFocus();
  }
  Engine& e() { return w->engine(); }
  TableView* t() { return w->table(); }
  QString Status() { return w->findChild<QLabel*>("lblSaid")->text(); }

  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<MainWindow> w;
};

// The cards on the table: where each lies and how it faces.
std::vector<std::array<int, 4>> Table(Engine& e) {
  std::vector<std::array<int, 4>> out;
  for (const CardView& c : e.Views().cards)
    if (c.Visible) out.push_back({c.Cell, c.Pile, c.Pos, c.face_down});
  return out;
}

// Presses arrow keys until the focus is on the pile (and on the card at pos,
// unless a run is lifted); false when it does not get there.
bool GoTo(Window& w, PileRef pile, int pos) {
  for (int i = 0; i < 60; ++i) {
    const KeyStop f = w.t()->Focus();
    const bool lifted = w.t()->Lifted().pos >= 0;
    if (f.pile == pile && (lifted || f.pos == pos)) return true;
    Qt::Key key;
    if (f.pile == pile) {
      key = pos < f.pos ? Qt::Key_Up : Qt::Key_Down;
    } else {
      const auto rows = PileRows(w.e());
      int rf = -1, cf = -1, rt = -1, ct = -1;
      for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[r].size()); ++c) {
          if (rows[r][c] == f.pile) rf = r, cf = c;
          if (rows[r][c] == pile) rt = r, ct = c;
        }
      }
      if (rt < 0) return false;
      if (rf != rt) {
        key = rt < rf ? Qt::Key_Up : Qt::Key_Down;
      } else {
        key = ct < cf ? Qt::Key_Left : Qt::Key_Right;
      }
    }
    QTest::keyClick(w.t(), key);
  }
  return false;
}

// Closes the game-over dialog when it opens, counting how often it did.
void CloseGameOver(int* shown) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, shown] {
    auto* dialog = dynamic_cast<GameOverDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    ++*shown;
    dialog->reject();
    timer->deleteLater();
  });
  timer->start();
}

const char* const kRanks[13] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
const char* const kSuits[4] = {"Hearts", "Spades", "Diamonds", "Clubs"};
QString Name(const CardView& c) { return QString("%1 of %2").arg(kRanks[c.Num], kSuits[c.Suit]); }

QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& prefix) {
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* c = parent->child(i);
    if (c && c->text(QAccessible::Name).startsWith(prefix)) return c;
  }
  return nullptr;
}

// What the table sends to assistive technology while this lives: every event,
// with the name and description its object had when the event was sent.
struct Heard {
  struct Event {
    QAccessible::Event type;
    QAccessibleInterface* iface;
    QString name, description;
    bool selected_changed;
  };
  explicit Heard(TableView* table) : table_(table) {
    Events().clear();
    ListenToTable(table, &Record);
  }
  ~Heard() { ListenToTable(table_, nullptr); }
  static std::vector<Event>& Events() {
    static std::vector<Event> events;
    return events;
  }
  static void Record(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    const bool selected = e->type() == QAccessible::StateChanged &&
                          static_cast<QAccessibleStateChangeEvent*>(e)->changedStates().selected;
    Events().push_back({e->type(), i, i ? i->text(QAccessible::Name) : QString(),
                        i ? i->text(QAccessible::Description) : QString(), selected});
  }
  // An event since `from` that tells a screen reader about `iface` with
  // these words: an announcement of them, or a focus event with them as its
  // description on an object other than the one focused before (a reader
  // skips a focus event for the object it is on).
  static bool Told(std::size_t from, QAccessibleInterface* iface, const QString& words) {
    QAccessibleInterface* before = nullptr;
    for (std::size_t k = 0; k < from; ++k)
      if (Events()[k].type == QAccessible::Focus) before = Events()[k].iface;
    for (std::size_t k = from; k < Events().size(); ++k) {
      const Event& e = Events()[k];
      if (e.iface != iface) continue;
      if (e.type == QAccessible::Focus && e.description == words && iface != before) return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
      if (e.type == QAccessible::Announcement) return true;
#endif
    }
    return false;
  }
  static std::size_t Now() { return Events().size(); }
  TableView* table_;
};

// Buttons of a window that show a picture only and have no accessible name.
QStringList Unnamed(QWidget* window) {
  QStringList out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->isVisible() && b->text().trimmed().isEmpty() && b->accessibleName().isEmpty())
      out << window->objectName() + "/" + b->objectName();
  }
  return out;
}

// Closes with Escape, sent where the keyboard focus is, every modal window
// that opens, noting its name, its buttons without a name and those Tab does
// not reach. Buttons named in `press` for a window are pressed with Space
// first, and the windows they open are checked and closed the same way
// (noted as "outer>inner").
struct EscapeCloser {
  explicit EscapeCloser(QMap<QString, QStringList> press = {}, QWidget* outer = nullptr)
      : press_(std::move(press)), outer_(outer) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == outer_ || !modal->isVisible()) return;
      Check(modal);
    });
    timer.start();
  }

  void Check(QWidget* modal) {
    // As a window manager would: the offscreen platform does not always
    // make a window opened in the middle of a key press the active one.
    if (QApplication::activeWindow() != modal) {
      modal->activateWindow();
      if (!QTest::qWaitForWindowActive(modal)) QApplication::setActiveWindow(modal);
    }
    const QString name = modal->objectName();
    closed << name;
    unnamed << Unnamed(modal);
    // Tab goes round every enabled button of the window; where the window
    // could not be made active, the chain Tab follows stands in for it.
    QSet<QWidget*> reached;
    for (int i = 0; i < 120; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus || !modal->isAncestorOf(focus)) break;
      reached << focus;
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    if (QApplication::activeWindow() != modal) {
      for (QWidget* c = modal->nextInFocusChain(); c != modal; c = c->nextInFocusChain())
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled()) reached << c;
    }
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
      if (b->isVisible() && b->isEnabled() && !reached.contains(b))
        unreachable << name + "/" + b->objectName() + " " + b->text();
    }
    for (const QString& button : press_.value(name)) {
      auto* b = modal->findChild<QAbstractButton*>(button);
      if (!b || !b->isEnabled()) {
        not_opened << name + "/" + button;
        continue;
      }
      EscapeCloser inner(press_, modal);
      QTest::keyClick(b, Qt::Key_Space);
      if (inner.closed.isEmpty()) not_opened << name + "/" + button;
      for (const QString& c : inner.closed) closed << name + ">" + c;
      still_open << inner.still_open;
      unnamed << inner.unnamed;
      unreachable << inner.unreachable;
      not_opened << inner.not_opened;
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && modal->isAncestorOf(focus) ? focus : modal, Qt::Key_Escape);
    if (modal->isVisible()) still_open << name;
  }

  QMap<QString, QStringList> press_;
  QWidget* outer_;
  QTimer timer;
  QStringList closed, still_open, unnamed, unreachable, not_opened;
};

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // The recorded win, played first through the script player (the handlers
  // the mouse reaches), then by keys alone in a second window: the player's
  // move of each line (the first log entry it made) becomes arrows and Enter
  // (Space for the stock), each lift lifts what the move took, and after
  // each line the two tables are the same, up to the win.
  void KlondikeIsWonWithKeysOnly() {
    const QStringList lines = KlondikeWin1();
    QVERIFY(lines.size() > 10);
    struct Step {
      QString line;
      bool moved = false;
      LoggedMove move;
      std::vector<std::array<int, 4>> table;
    };
    std::vector<Step> steps;
    {
      Window mouse(true);
      mouse.w->StartGame("Klondike", GameNo::Number(1));
      int shown = 0;
      CloseGameOver(&shown);
      ScriptPlayer player(mouse.e());
      for (const QString& line : lines) {
        const int before = mouse.e().Trans().AppliedMoves();
        std::string error;
        QVERIFY2(player.Apply(line.toStdString(), error), error.c_str());
        Step s;
        s.line = line;
        s.moved = mouse.e().Trans().AppliedMoves() > before;
        if (s.moved) s.move = mouse.e().Trans().Entry(before + 1);
        s.table = Table(mouse.e());
        steps.push_back(s);
        if (shown) break;
      }
      QCOMPARE(shown, 1);
    }
    Window w(true);
    w.w->StartGame("Klondike", GameNo::Number(1));
    int to_foundation = 0;
    // The game-over dialog too goes round its buttons with Tab and closes
    // with Escape.
    EscapeCloser closer;
    auto shown = [&] { return !closer.closed.isEmpty(); };
    for (const Step& s : steps) {
      if (!s.moved) continue;
      const QByteArray what = s.line.toUtf8();
      const LoggedMove& m = s.move;
      if ((m.from_cell == kStock && m.to_cell != kFoundation) || m.to_cell == kStock) {
        // A deal or a redeal.
        QVERIFY2(GoTo(w, PileRef{kStock, 0}, w.e().Array().GetTop(kStock, 0)), what);
        QTest::keyClick(w.t(), m.to_cell == kStock ? Qt::Key_Return : Qt::Key_Space);
      } else {
        const PileRef source{static_cast<Cell>(m.from_cell), m.from_pile};
        QVERIFY2(GoTo(w, source, m.from_pos), what);
        QTest::keyClick(w.t(), Qt::Key_Return);
        QVERIFY2(w.t()->Lifted() == (KeyStop{source, m.from_pos}), what);
        QVERIFY2(GoTo(w, PileRef{static_cast<Cell>(m.to_cell), m.to_pile}, -1), what);
        QTest::keyClick(w.t(), Qt::Key_Return);
      }
      if (shown()) break;
      // The player's move is said first, the automatic moves after it.
      const CardView& c = w.e().Views().cards[m.card];
      const QString said = w.t()->LastSaid();
      QVERIFY2(
          said.startsWith(Name(c) + " ") || said.startsWith("Deal ") || said.startsWith("Redeal: "),
          qPrintable(said));
      to_foundation += said.count(" to the foundation");
      QVERIFY2(Table(w.e()) == s.table, what);
      QCOMPARE(w.t()->Lifted().pos, -1);
    }
    QCOMPARE(closer.closed, QStringList{"frmFinish"});
    QVERIFY2(closer.unreachable.isEmpty(), qPrintable(closer.unreachable.join(", ")));
    QVERIFY(!w.e().Data().game_running);
    QCOMPARE(w.e().Array().TotalGoalCards(), i16(52));
    QVERIFY(to_foundation >= 10);
  }

  // In every variant, the first legal moves of game 1 made by keys: the
  // arrows reach each pile and card the move needs, and the table after it
  // is the position the rule model gives for that move.
  void EveryVariantPlaysItsFirstMovesByKeys() {
    Window w(false);
    const Catalogue& cat = GameCatalogue();
    int moves = 0;
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      const std::string name = cat.GetGame(sid);
      w.w->StartGame(name, GameNo::Number(1));
      for (int k = 0; k < 4 && w.e().Data().game_running; ++k) {
        const TableModel before = w.e().Play().Model();
        MoveList list;
        LegalMoves(before.book, before.pos, list);
        if (list.size() == 0) break;
        // A drop first, else a deal, else a redeal of the empty stock.
        const PlayMove* m = nullptr;
        for (PlayKind kind : {PlayKind::kDrop, PlayKind::kStockPress, PlayKind::kRedeal}) {
          for (const PlayMove& d : list)
            if (!m && d.kind == kind) m = &d;
        }
        if (m->kind == PlayKind::kRedeal && !before.pos.Empty(kStockPile)) break;
        const QByteArray what = QString("%1, move %2").arg(name.c_str()).arg(k).toUtf8();
        if (m->kind == PlayKind::kDrop) {
          const PileRef from = PileOfIndex(m->from);
          const int pos = before.pos.Size(m->from) - m->count;
          QVERIFY2(GoTo(w, from, pos), what);
          QTest::keyClick(w.t(), Qt::Key_Return);
          QVERIFY2(w.t()->Lifted() == (KeyStop{from, pos}), what);
          QVERIFY2(GoTo(w, PileOfIndex(m->to), -1), what);
        } else {
          QVERIFY2(GoTo(w, PileRef{kStock, 0}, w.e().Array().GetTop(kStock, 0)), what);
        }
        QTest::keyClick(w.t(), Qt::Key_Return);
        const TableModel after = w.e().Play().Model();
        QVERIFY2(after.pos == Apply(before.book, before.pos, *m), what);
        QCOMPARE(w.t()->Lifted().pos, -1);
        ++moves;
      }
    }
    QVERIFY(moves > 300);
  }

  // A drop the rules refuse leaves the run lifted and says why; Escape puts
  // it back. Neither changes the table or the log.
  void RefusedDropKeepsTheRunLiftedAndEscapeReturnsIt() {
    Window w(false);
    w.w->StartGame("Klondike", GameNo::Number(1));
    const auto table = Table(w.e());
    const PileRef source{kTableau, 0};
    QVERIFY(GoTo(w, source, 0));
    QTest::keyClick(w.t(), Qt::Key_Space);
    QCOMPARE(w.t()->Lifted(), (KeyStop{source, 0}));
    // The first tableau pile to the right that does not take the card.
    const TableModel m = w.e().Play().Model();
    int target = -1;
    for (int p = 1; p < 7 && target < 0; ++p)
      if (!AcceptsDrop(m.book, m.pos, 0, 1, p)) target = p;
    QVERIFY(target > 0);
    QVERIFY(GoTo(w, PileRef{kTableau, static_cast<i16>(target)}, -1));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QCOMPARE(w.t()->Lifted(), (KeyStop{source, 0}));
    QVERIFY(!w.t()->LiftedRect().isEmpty());
    const QString top = Name(w.e().Views().cards[w.e().Array().TopCard(kTableau, target)]);
    const QString card = Name(w.e().Views().cards[w.e().Array().TopCard(kTableau, 0)]);
    QCOMPARE(w.Status(),
             QString("Tableau %1 does not take the %2 on the %3.").arg(target + 1).arg(card, top));
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(0));
    QVERIFY(Table(w.e()) == table);
    // The foundation refuses it too (no ace), and says so.
    QVERIFY(GoTo(w, PileRef{kFoundation, 0}, -1));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QCOMPARE(w.t()->Lifted(), (KeyStop{source, 0}));
    QVERIFY(w.Status().startsWith("Foundation 1, empty, does not take the " + card));

    QTest::keyClick(w.t(), Qt::Key_Escape);
    QCOMPARE(w.t()->Lifted().pos, -1);
    QCOMPARE(w.t()->Focus(), (KeyStop{source, 0}));
    QCOMPARE(w.Status(), card + " put back.");
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(0));
    QVERIFY(Table(w.e()) == table);
    // The mouse still plays as before, and takes the frame away.
    QVERIFY(w.t()->ShowsFocus());
    const int stock = w.e().Array().TopCard(kStock, 0);
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, w.t()->CardRect(stock).center().toPoint());
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(1));
    QVERIFY(!w.t()->ShowsFocus());
  }

  // Enter on a card that cannot be lifted (face down) lifts nothing and says
  // so; Enter on the empty stock's marker redeals.
  void FaceDownCardsStayAndTheMarkerRedeals() {
    Window w(false);
    w.w->StartGame("Klondike", GameNo::Number(1));
    QVERIFY(GoTo(w, PileRef{kTableau, 6}, 6));
    QTest::keyClick(w.t(), Qt::Key_Up);  // no other card of the pile can be lifted
    QCOMPARE(w.t()->Focus().pile.cell, kFoundation);
    QVERIFY(GoTo(w, PileRef{kStock, 0}, w.e().Array().GetTop(kStock, 0)));
    const int stock = w.e().Array().GetTop(kStock, 0) + 1;
    for (int i = 0; i < stock && w.e().Array().GetTop(kStock, 0) >= 0; ++i)
      QTest::keyClick(w.t(), Qt::Key_Return);
    QCOMPARE(w.e().Array().GetTop(kStock, 0), i16(-1));
    QCOMPARE(w.e().Array().GetTop(kWaste, 0), i16(stock - 1));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QCOMPARE(w.e().Array().GetTop(kWaste, 0), i16(-1));
    QCOMPARE(w.e().Array().GetTop(kStock, 0), i16(stock - 1));
    QVERIFY2(w.Status().startsWith("Redeal: "), qPrintable(w.Status()));
  }

  // The accessible tree: the table holds one object per pile, named with
  // what lies on it; the focused card is its current item; every move and
  // the status items on request are said in its description.
  void PilesAndMovesAreReadByAssistiveTechnology() {
    Window w(true);
    w.w->StartGame("Klondike", GameNo::Number(1));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w.t());
    QVERIFY(table);
    QCOMPARE(table->childCount(), 7 + 1 + 1 + 4);
    Engine& e = w.e();
    const CardView& top3 = e.Views().cards[e.Array().TopCard(kTableau, 3)];
    QAccessibleInterface* pile = ChildNamed(table, "Tableau 4,");
    QVERIFY(pile);
    QCOMPARE(pile->text(QAccessible::Name), "Tableau 4, 4 cards, 3 face down, top: " + Name(top3));
    QCOMPARE(pile->childCount(), 4);
    QCOMPARE(pile->child(3)->text(QAccessible::Name), Name(top3));
    QCOMPARE(pile->child(0)->text(QAccessible::Name), QString("face-down card"));
    QCOMPARE(ChildNamed(table, "Foundation 2")->text(QAccessible::Name),
             QString("Foundation 2, empty"));
    QCOMPARE(ChildNamed(table, "Stock")->text(QAccessible::Name),
             QString("Stock, 24 cards, 24 face down"));

    // The first move of the recorded win: tableau 4's top card to tableau 7.
    QVERIFY(GoTo(w, PileRef{kTableau, 3}, 3));
    QCOMPARE(table->focusChild()->text(QAccessible::Name), Name(top3));
    QVERIFY(table->focusChild()->state().focused);
    QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY(table->focusChild()->state().selected);
    QVERIFY(GoTo(w, PileRef{kTableau, 6}, -1));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QCOMPARE(e.Views().cards[e.Array().TopCard(kTableau, 6)].Num, top3.Num);
    const QString moved = Name(top3) + " to tableau 7, " +
                          Name(e.Views().cards[e.Array().TopCard(kTableau, 3)]) + " turned up.";
    QCOMPARE(table->text(QAccessible::Description), moved);
    QCOMPARE(w.Status(), moved);
    QVERIFY(pile->text(QAccessible::Name).startsWith("Tableau 4, 3 cards, 2 face down, top: "));

    // A card dealt from the stock, by the mouse as well.
    const int stock = e.Array().TopCard(kStock, 0);
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, w.t()->CardRect(stock).center().toPoint());
    const QString dealt = "Deal 1 card from the stock: " + Name(e.Views().cards[stock]) + ".";
    QCOMPARE(table->text(QAccessible::Description), dealt);
    // Undo says what it took back.
    w.w->Undo();
    QCOMPARE(table->text(QAccessible::Description), "Undone: " + dealt);
    // The status items on request.
    w.w->ClockStep();
    QTest::keyClick(w.t(), Qt::Key_S);
    QVERIFY2(table->text(QAccessible::Description).contains("Moves: 1"),
             qPrintable(table->text(QAccessible::Description)));
    // A long stretch is said by its first eight actions and a count.
    QVERIFY(GoTo(w, PileRef{kStock, 0}, e.Array().GetTop(kStock, 0)));
    for (int i = 0; i < 10; ++i) QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY(table->text(QAccessible::Description).startsWith("Deal 1 card from the stock: "));
    w.w->UndoAll();
    const QString said = table->text(QAccessible::Description);
    QVERIFY2(said.startsWith("Undone: ") && said.endsWith(" more moves.") && said.count(". ") == 8,
             qPrintable(said));
  }

  // Every result of an action reaches the object a screen reader follows,
  // the focused card or pile: its description holds the words said and it
  // is announced with them; piles send their new names and lifted cards
  // their selected state.
  void MovesAreToldOnTheFocusedObject() {
    Window w(false);
    Heard heard(w.t());
    w.w->StartGame("Klondike", GameNo::Number(1));
    Engine& e = w.e();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w.t());
    QVERIFY(table->text(QAccessible::Description).startsWith("Klondike, game 1, dealt."));
    auto focused = [&] { return table->focusChild(); };
    auto expect_told = [&](std::size_t from, const QString& words) {
      QAccessibleInterface* now = focused();
      QVERIFY(now);
      QCOMPARE(now->text(QAccessible::Description), words);
      QCOMPARE(w.Status(), words);
      QVERIFY2(Heard::Told(from, now, words), qPrintable(words));
    };

    // Lift the top card of tableau 4: told, and the card is selected.
    const int moved = e.Array().TopCard(kTableau, 3);
    const int under = e.Array().CardAt(kTableau, 3, 2);
    const QString card = Name(e.Views().cards[moved]);
    QVERIFY(GoTo(w, PileRef{kTableau, 3}, 3));
    std::size_t from = Heard::Now();
    QTest::keyClick(w.t(), Qt::Key_Return);
    expect_told(from, card + " lifted: choose a pile and press Enter; Escape puts it back.");
    QVERIFY(focused()->state().selected);
    auto selected_sent = [&](std::size_t since) {
      for (std::size_t k = since; k < Heard::Now(); ++k)
        if (Heard::Events()[k].selected_changed && Heard::Events()[k].name == card) return true;
      return false;
    };
    QVERIFY(selected_sent(from));

    // A refused drop: the focus stays on the card of the pile that refused,
    // which is told again with the reason.
    const TableModel m = e.Play().Model();
    int target = -1;
    for (int p = 0; p < 6 && target < 0; ++p)
      if (p != 3 && !AcceptsDrop(m.book, m.pos, 3, 1, p)) target = p;
    QVERIFY(target >= 0);
    QVERIFY(GoTo(w, PileRef{kTableau, static_cast<i16>(target)}, -1));
    const QString target_top = Name(e.Views().cards[e.Array().TopCard(kTableau, target)]);
    from = Heard::Now();
    QTest::keyClick(w.t(), Qt::Key_Return);
    expect_told(from, QString("Tableau %1 does not take the %2 on the %3.")
                          .arg(target + 1)
                          .arg(card, target_top));
    QCOMPARE(focused()->text(QAccessible::Name), target_top);

    // The drop: the focus goes with the card, told with what it uncovered;
    // the pile it left (known to the reader) sends its new name, the card its
    // state.
    QVERIFY(ChildNamed(table, "Tableau 4,"));
    QVERIFY(GoTo(w, PileRef{kTableau, 6}, -1));
    from = Heard::Now();
    QTest::keyClick(w.t(), Qt::Key_Return);
    const QString uncovered = Name(e.Views().cards[under]);
    expect_told(from, card + " to tableau 7, " + uncovered + " turned up.");
    QCOMPARE(focused()->text(QAccessible::Name), card);
    QVERIFY(!focused()->state().selected);
    QVERIFY(selected_sent(from));
    const QString pile4 = "Tableau 4, 3 cards, 2 face down, top: " + uncovered;
    bool renamed = false;
    for (std::size_t k = from; k < Heard::Now(); ++k)
      renamed |=
          Heard::Events()[k].type == QAccessible::NameChanged && Heard::Events()[k].name == pile4;
    QVERIFY2(renamed, qPrintable(pile4));

    // Moving on leaves the words behind: the next card has no description.
    QTest::keyClick(w.t(), Qt::Key_Left);
    QVERIFY(focused()->text(QAccessible::Description).isEmpty());

    // A deal from the stock names the card turned onto the waste.
    QVERIFY(GoTo(w, PileRef{kStock, 0}, e.Array().GetTop(kStock, 0)));
    from = Heard::Now();
    QTest::keyClick(w.t(), Qt::Key_Return);
    const QString dealt = Name(e.Views().cards[e.Array().TopCard(kWaste, 0)]);
    expect_told(from, "Deal 1 card from the stock: " + dealt + ".");
  }

  // What autoplay sends home from the deal is said with the deal, not with
  // the player's first move.
  void AutoplayAtTheDealIsSaidWithIt() {
    Window w(true);
    int game = 1;
    for (; game <= 60; ++game) {
      w.w->StartGame("Klondike", GameNo::Number(game));
      if (w.e().Trans().AppliedMoves() > 0) break;
    }
    QVERIFY2(game <= 60, "no deal among the first 60 sends a card home");
    const QString said = w.t()->LastSaid();
    QVERIFY2(said.startsWith(QString("Klondike, game %1, dealt. ").arg(game)) &&
                 said.contains(" to the foundation."),
             qPrintable(said));
    QCOMPARE(w.Status(), said);
    const int stock = w.e().Array().TopCard(kStock, 0);
    QVERIFY(GoTo(w, PileRef{kStock, 0}, w.e().Array().GetTop(kStock, 0)));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY2(
        w.Status().startsWith("Deal 1 card from the stock: " + Name(w.e().Views().cards[stock])),
        qPrintable(w.Status()));
  }

  // Every item of the menu bar and of the recent-games menu says what it is
  // to a screen reader, its caption empty or not; so does the toolbar.
  void MenuItemsAndTheToolbarAreNamed() {
    Window w(false);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.w->menuBar());
    QVERIFY(bar);
    QStringList unnamed;
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* item = bar->child(i);
      if (item->role() != QAccessible::Separator && item->text(QAccessible::Name).isEmpty())
        unnamed << QString::number(i);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QCOMPARE(bar->child(bar->childCount() - 1)->text(QAccessible::Name),
             QString("Moves, not shown"));
    QAccessibleInterface* recent =
        QAccessible::queryAccessibleInterface(w.w->findChild<QMenu*>("mnuRecent"));
    QCOMPARE(recent->child(0)->text(QAccessible::Name), QString("No recent games"));
    w.w->StartGame("Klondike", GameNo::Number(1));
    w.w->UpdateCommands();
    QCOMPARE(recent->child(0)->text(QAccessible::Name), QString("1 Klondike"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.w->findChild<QToolBar*>("Toolbar1"))
                 ->text(QAccessible::Name),
             QString("Toolbar"));
  }

  // The focus and lifted frames are drawn in whole pixels of one colour
  // around the run, and never over the corner index of a face-up card, in
  // the fixed table and fitted to two window sizes.
  void FramesLeaveEveryIndexShowing_data() {
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QSize>("size");
    QTest::newRow("fixed") << false << QSize(1200, 850);
    QTest::newRow("fitted, small") << true << QSize(640, 420);
    QTest::newRow("fitted, large") << true << QSize(1600, 1000);
  }
  void FramesLeaveEveryIndexShowing() {
    QFETCH(bool, fit);
    QFETCH(QSize, size);
    Window w(false);
    w.w->resize(size);
    if (w.t()->ZoomToFit() != fit) w.w->ToggleZoom();
    w.w->StartGame("Klondike", GameNo::Number(1));
    // A deep fan to frame: tableau 7 with a few cards dealt onto it.
    QVERIFY(GoTo(w, PileRef{kTableau, 3}, 3));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY(GoTo(w, PileRef{kTableau, 6}, -1));
    QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY(GoTo(w, PileRef{kTableau, 6}, 6));  // lifts the run of two
    QTest::keyClick(w.t(), Qt::Key_Return);
    QVERIFY(w.t()->Lifted().pos == 6);
    QVERIFY(GoTo(w, PileRef{kTableau, 2}, -1));
    QCoreApplication::processEvents();
    const QImage with = w.t()->grab().toImage();
    w.t()->clearFocus();
    QVERIFY(!w.t()->ShowsFocus());
    const QImage without = w.t()->grab().toImage();
    const qreal dpr = with.devicePixelRatio();
    int differ = 0, focus_colour = 0, lifted_colour = 0;
    for (int y = 0; y < with.height(); ++y) {
      for (int x = 0; x < with.width(); ++x) {
        const QRgb a = with.pixel(x, y);
        if (a == without.pixel(x, y)) continue;
        ++differ;
        focus_colour += a == qRgb(255, 214, 32);
        lifted_colour += a == qRgb(64, 206, 255);
      }
    }
    // Every changed pixel is frame or its black edge.
    QVERIFY(focus_colour > 0 && lifted_colour > 0);
    int other = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const QRgb a = with.pixel(x, y);
        if (a != without.pixel(x, y) && a != qRgb(255, 214, 32) && a != qRgb(64, 206, 255) &&
            a != qRgb(0, 0, 0))
          ++other;
      }
    QCOMPARE(other, 0);
    QVERIFY(differ < with.width() * with.height() / 20);
    // No changed pixel inside the corner index of a face-up card.
    for (int pic = 0; pic < kMaxCards; ++pic) {
      const CardView& c = w.e().Views().cards[pic];
      if (!c.Visible || c.face_down) continue;
      const QRectF r = w.t()->CardRect(pic);
      for (const QRectF& corner : {QRectF(r.x(), r.y(), r.width() / 2, r.height() / 8),
                                   QRectF(r.x(), r.y(), r.width() / 6, r.height() / 3)}) {
        const QRect d(int(corner.x() * dpr), int(corner.y() * dpr), int(corner.width() * dpr),
                      int(corner.height() * dpr));
        for (int y = std::max(0, d.top()); y <= std::min(with.height() - 1, d.bottom()); ++y)
          for (int x = std::max(0, d.left()); x <= std::min(with.width() - 1, d.right()); ++x)
            QVERIFY2(with.pixel(x, y) == without.pixel(x, y), qPrintable(Name(c)));
      }
    }
  }

  // Tab goes from the table to the toolbar buttons, which have names for
  // assistive technology, and back round to the table.
  void TabLeavesTheTableForTheToolbar() {
    Window w(false);
    w.w->StartGame("Klondike", GameNo::Number(1));
    QVERIFY(w.t()->hasFocus());
    QTest::keyClick(w.t(), Qt::Key_Tab);
    auto* toolbar = w.w->findChild<QToolBar*>("Toolbar1");
    QVERIFY(toolbar->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(Unnamed(toolbar).isEmpty());
    QSet<QWidget*> seen;
    for (int i = 0; i < 20 && !w.t()->hasFocus(); ++i) {
      seen << QApplication::focusWidget();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(w.t()->hasFocus());
    // Disabled buttons (Undo, with no move yet) are passed by.
    QVERIFY(seen.contains(toolbar->widgetForAction(w.w->findChild<QAction*>("tbNew"))));
    QVERIFY(seen.contains(toolbar->widgetForAction(w.w->findChild<QAction*>("tbHelp"))));
    QVERIFY(w.t()->ShowsFocus());
  }

  // Every menu command, opened with Alt and its letter and chosen with the
  // arrows and Enter; every window a command opens closes with Escape.
  void EveryMenuCommandAndDialogByKeys() {
    Window w(false);
    w.w->StartGame("Klondike", GameNo::Number(1));
    // The windows opened from windows: name, export, confirmations.
    EscapeCloser closer({{"frmSelect", {"cmdStat"}},
                         {"frmPlayers", {"cmdAdd", "cmdEdit"}},
                         {"frmGameStat", {"cmdExport", "cmdClear"}},
                         {"frmCustomize", {"cmdExport", "cmdClearStat"}}});
    QStringList run, help;
    QAction* exit = nullptr;
    for (QAction* top : w.w->menuBar()->actions()) {
      QMenu* menu = top->menu();
      if (!menu) continue;
      const int amp = menu->title().indexOf('&');
      QVERIFY2(amp >= 0, qPrintable(menu->title() + " has no letter for Alt"));
      const QChar letter = menu->title().at(amp + 1).toUpper();
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->objectName() == "actExit") {
          exit = a;
          continue;
        }
        QList<QAction*> path{a};
        if (a->menu()) {
          path.clear();
          for (QAction* sub : a->menu()->actions())
            if (sub->isVisible() && !sub->text().isEmpty()) path << sub;
        }
        for (QAction* target : path) {
          if (!w.e().Data().game_running) w.w->StartGame("Klondike", GameNo::Number(1));
          if (w.e().Trans().AppliedMoves() == 0) {
            // A move, for Undo, the history and the replay.
            QVERIFY(GoTo(w, PileRef{kStock, 0}, w.e().Array().GetTop(kStock, 0)));
            QTest::keyClick(w.t(), Qt::Key_Return);
          }
          w.w->UpdateCommands();
          if (!target->isEnabled()) continue;
          // The offscreen platform leaves a closed menu the active window.
          w.w->activateWindow();
          QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
          QTest::keyClick(w.w.get(), Qt::Key(letter.unicode()), Qt::AltModifier);
          QTest::qWait(20);
          QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->title() + " " + target->objectName()));
          QMenu* in = menu;
          if (a->menu()) {
            for (int i = 0; i < 20 && menu->activeAction() != a; ++i)
              QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Right);
            in = a->menu();
            QTRY_VERIFY(in->isVisible());
          }
          for (int i = 0; i < 20 && in->activeAction() != target; ++i)
            QTest::keyClick(in, Qt::Key_Down);
          QVERIFY2(in->activeAction() == target, qPrintable(target->objectName()));
          QTest::keyClick(in, Qt::Key_Return);
          QTRY_VERIFY(!menu->isVisible());
          run << target->objectName();
          // The help has a window of its own, not modal.
          auto* browser = w.w->findChild<HelpBrowser*>("txtHelp");
          if (browser && browser->window()->isVisible()) {
            help << target->objectName();
            QTest::keyClick(browser, Qt::Key_Escape);
            QTRY_VERIFY(!browser->window()->isVisible());
          }
          QVERIFY2(closer.still_open.isEmpty(), qPrintable(closer.still_open.join(' ')));
        }
      }
    }
    for (const char* name :
         {"actNew",         "actSelect",    "actRestart",   "actNumber",       "actRecent1",
          "actUndo",        "actAutoplay",  "actToolbar",   "actZoom",         "actAddFav",
          "actOrganizeFav", "actPlayFav",   "actGameStats", "actSessionStats", "actHighScores",
          "actLogStats",    "actCustomize", "actPlayers",   "actHistory",      "actRules",
          "actContents",    "actAbout",     "actClose"})
      QVERIFY2(run.contains(name), name);
    QCOMPARE(help, QStringList({"actRules", "actContents"}));
    // Every window those commands open, and those opened from them (the
    // message boxes have no name), closed by Escape.
    QCOMPARE(closer.closed, QStringList({"frmSelect",
                                         "frmSelect>frmGameStat",
                                         "frmSelect>frmGameStat>dlgExport",
                                         "frmSelect>frmGameStat>",
                                         "frmChoose",
                                         "dlgOpenGame",
                                         "dlgSaveGame",
                                         "",
                                         "frmOrgFav",
                                         "frmPlayFav",
                                         "frmGameStat",
                                         "frmGameStat>dlgExport",
                                         "frmGameStat>",
                                         "frmSesStat",
                                         "frmHighScore",
                                         "frmLogStat",
                                         "frmCustomize",
                                         "frmCustomize>dlgExport",
                                         "frmCustomize>",
                                         "frmPlayers",
                                         "frmPlayers>dlGInput",
                                         "frmPlayers>dlGInput",
                                         "frmHistory",
                                         "frmAbout"}));
    QVERIFY2(closer.not_opened.isEmpty(), qPrintable(closer.not_opened.join(", ")));
    QVERIFY2(closer.still_open.isEmpty(), qPrintable(closer.still_open.join(", ")));
    QVERIFY2(closer.unnamed.isEmpty(), qPrintable(closer.unnamed.join(' ')));
    QVERIFY2(closer.unreachable.isEmpty(), qPrintable(closer.unreachable.join(", ")));
    // Exit, last.
    QVERIFY(exit);
    w.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.w.get()));
    QTest::keyClick(w.w.get(), Qt::Key_F, Qt::AltModifier);
    auto* file = w.w->findChild<QMenu*>("mnuFile");
    QTRY_VERIFY(file->isVisible());
    for (int i = 0; i < 20 && file->activeAction() != exit; ++i)
      QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction(), exit);
    QTest::keyClick(file, Qt::Key_Return);
    QTRY_VERIFY(!w.w->isVisible());
  }

  // The help contents lead to a page of every key; Escape closes the help.
  void TheKeyboardHelpPage() {
    Window w(false);
    QTest::keyClick(w.w.get(), Qt::Key_F1);  // the contents, with no game running
    auto* browser = w.w->findChild<HelpBrowser*>("txtHelp");
    QVERIFY(browser);
    QVERIFY(browser->toHtml().contains("help:keyboard"));
    browser->setSource(QUrl("help:keyboard"));
    QCOMPARE(browser->window()->windowTitle(), QString("Keyboard - Marquell Help"));
    const QString html = browser->toHtml();
    for (const char* key :
         {"Left", "Right", "Up", "Down", "Space", "Enter", "Escape", "Tab", "S", "Alt"})
      QVERIFY2(html.contains(QString(">%1</").arg(key)), key);
    QTest::keyClick(browser, Qt::Key_Escape);
    QVERIFY(!browser->window()->isVisible());
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
