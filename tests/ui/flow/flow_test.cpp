// Game-flow window tests on the offscreen platform: the game selection and
// game-number dialogs, the players and name dialogs, the game-over dialog, the
// move history with replay, and the favourites dialogs, each driven through
// the table window's commands with the dialogs answered as a player would.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "cli_play.h"
#include "engine/engine.h"
#include "recorded_win.h"
#include "scores/score_line.h"
#include "settings/folders.h"
#include "settings/memory_store.h"
#include "ui/charts/chart.h"
#include "ui/flow/game_over_dialog.h"
#include "ui/flow/history_window.h"
#include "ui/flow/name_dialog.h"
#include "ui/flow/number_dialog.h"
#include "ui/flow/organize_favorites_dialog.h"
#include "ui/flow/play_favorites_dialog.h"
#include "ui/flow/players_dialog.h"
#include "ui/flow/select_game_dialog.h"
#include "ui/flow/variant_preview.h"
#include "ui/main_window.h"
#include "ui/table_view.h"
#include "variants/catalogue.h"

using namespace marquell;
using namespace marquell::ui;
using marquell::test::KlondikeWin1;

namespace {

// A shown table window on an in-memory settings store and a scratch data
// folder, by default without automatic moves so every deal stays as dealt.
struct Window {
  // Autoplay is stored before MainWindow is built, so the window reads the value there. If the
  // window is never exposed, QVERIFY records the failure and returns from the constructor before
  // pacing is turned off.
  explicit Window(bool autoplay = false) {
    if (!autoplay) store.Set("Data", "Autoplay", "0");
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(1200, 850);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table()->SetPacing(false);
  }
  Engine& e() { return w->engine(); }
  AppSettings& d() { return w->engine().Data(); }
  QAction* act(const char* name) { return w->findChild<QAction*>(name); }
  // Returns an empty string when the file cannot be opened, so a player without a score file has
  // no score lines.
  QString File(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }
  QStringList ScoreLines(const std::string& player) {
    // Lines are split on CRLF with empty parts skipped, so a trailing CRLF adds no empty line.
    return File(ScoreFile(d(), player)).split("\r\n", Qt::SkipEmptyParts);
  }
  void Touch(const std::string& path) {
    // Opening for writing creates the file if it does not exist and leaves it empty.
    QFile f(QString::fromStdString(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
  }
  // Clicks the stock n times: n logged moves.
  void Deal(int n) {
    for (int i = 0; i < n; ++i) {
      // Takes the stock's current top card each time; the check fails if the stock runs out before
      // n clicks.
      const int pic = e().Array().TopCard(kStock, 0);
      QVERIFY(pic >= 0);
      QTest::mouseClick(w->table(), Qt::LeftButton, {},
                        w->table()->CardRect(pic).center().toPoint());
    }
    w->UpdateCommands();
  }

  // Members are destroyed in reverse order, so the window goes first, before the store and the
  // data folder it uses.
  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<MainWindow> w;
};

// Runs fn on the modal window of type T as soon as it is shown; a later call
// to a command that opens T is what shows it.
// Watchers not yet fired; the next test must not inherit them.
QList<QPointer<QTimer>>& Watchers() {
  // The list holds QPointers, so an entry becomes null once its timer is deleted. cleanup only
  // deletes the timers that are still alive.
  static QList<QPointer<QTimer>> watchers;
  return watchers;
}

// Polls every 5 ms for an active modal widget of type T that is visible and is not except, then
// runs fn on it once. It must be armed before the command that opens T, because that command
// blocks in the modal loop. After 1000 tries, about 5 s, the timer deletes itself.
template <typename T>
void WhenShown(std::function<void(T*)> fn, const QWidget* except = nullptr) {
  auto* timer = new QTimer(qApp);
  Watchers() << timer;
  // The lambda is not mutable, so the try counter lives behind a shared pointer that every copy
  // can increment.
  auto tries = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, fn, except] {
    auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
    // except lets a nested watcher skip the dialog that is already open and wait for the one
    // opened over it.
    if (!modal || modal == except || !modal->isVisible()) {
      if (++*tries > 1000) timer->deleteLater();  // never shown: the test's checks fail
      return;
    }
    // The timer is stopped before fn runs, because fn may open nested modal loops in which the
    // timer would fire again.
    timer->stop();
    timer->deleteLater();
    fn(modal);
    // A failed check leaves the window open: close it so the test ends.
    if (QTest::currentTestFailed()) {
      // Up to five rounds each reject the topmost modal dialog, so nested dialogs close from the
      // top down and the blocking command returns.
      for (int i = 0; i < 5; ++i) {
        if (auto* open = dynamic_cast<QDialog*>(QApplication::activeModalWidget())) open->reject();
      }
    }
  });
  timer->start();
}

// Closes the next window opened over `over`.
void CloseNextWindow(const QWidget* over) {
  // Rejects the first modal QDialog other than over, whatever its type.
  WhenShown<QDialog>([](QDialog* d) { d->reject(); }, over);
}

// Answers the next message box and returns its text through *text.
void AnswerMessage(QString* text, QMessageBox::StandardButton answer = QMessageBox::Ok) {
  WhenShown<QMessageBox>([text, answer](QMessageBox* box) {
    if (text) *text = box->text();
    // If the box has no button of the requested kind, it is rejected so that it still closes. text
    // may be null when the answer is not needed.
    if (QAbstractButton* b = box->button(answer)) {
      b->click();
    } else {
      box->reject();
    }
  });
}

// Returns null after a warning when no child has that name; callers use the result directly.
template <typename T = QPushButton>
T* Child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) qWarning("no child %s", name);
  return c;
}

QTreeWidgetItem* FindNode(QTreeWidget* tree, const QString& text) {
  // The search is exact and recursive, and the first hit in tree order wins; it returns null when
  // nothing matches.
  const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// A snapshot of one card's place and face; the defaulted == compares all six fields.
struct Card {
  i16 suit, num, cell, pile, pos, face;
  bool operator==(const Card&) const = default;
};
// Only visible cards are kept, in the order of Views().cards, so two snapshots are equal only when
// every card is in the same place and order.
std::vector<Card> Table(Engine& e) {
  std::vector<Card> cards;
  for (const CardView& c : e.Views().cards)
    if (c.Visible) cards.push_back({c.Suit, c.Num, c.Cell, c.Pile, c.Pos, c.face_down});
  return cards;
}

// Drags card pic with real mouse events from the visible strip at its top so
// that it lands on the next free slot of the pile.
void DragToPile(Window& w, int pic, int cell, int pile) {
  TableView* t = w.w->table();
  const CardView& c = w.e().Views().cards[pic];
  // The target is the slot just above the pile's current top card.
  const int next = w.e().Array().GetTop(cell, pile) + 1;
  // k turns twips into widget pixels, and the offset from the card to the slot is rounded to whole
  // pixels.
  const double k = t->Scale() / kTwipsPerPixel;
  const QPoint delta(int(std::lround((w.e().Array().SlotX(cell, pile, next) - c.Left) * k)),
                     int(std::lround((w.e().Array().SlotY(cell, pile, next) - c.Top) * k)));
  const QRectF r = t->CardRect(pic);
  const QPoint from(int(r.center().x()), int(r.y() + 3));
  QTest::mousePress(t, Qt::LeftButton, {}, from);
  // Four intermediate moves at quarter steps make the table see a drag in progress before the
  // release.
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(t, from + delta * i / 4);
  QTest::mouseRelease(t, Qt::LeftButton, {}, from + delta);
}

}  // namespace

class FlowTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode points QStandardPaths at test locations instead of the user's own folders.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void cleanup() {
    // Runs after each test; timers already deleted are null here, and deleting null does nothing.
    for (const QPointer<QTimer>& t : Watchers()) delete t.data();
    Watchers().clear();
  }

  // ---- Game number ------------------------------------------------------------------------

  void NumberCheckExcludesBothBounds_data() {
    // Each row gives the range index, the text typed, whether it is accepted and the range label.
    // Range 1 has bounds 0 and 9, and both bounds are refused, so only 1 to 8 pass; range 5
    // refuses 99,999 but takes 99,998.
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("label");
    QTest::newRow("range 1, 0") << 1 << "0" << false << "0 and 9";
    QTest::newRow("range 1, 1") << 1 << "1" << true << "0 and 9";
    QTest::newRow("range 1, 8") << 1 << "8" << true << "0 and 9";
    QTest::newRow("range 1, 9") << 1 << "9" << false << "0 and 9";
    QTest::newRow("range 5, 99998") << 5 << "99998" << true << "0 and 99,999";
    QTest::newRow("range 5, 99999") << 5 << "99999" << false << "0 and 99,999";
    QTest::newRow("range 5, letters") << 5 << "12ab" << false << "0 and 99,999";
    QTest::newRow("range 5, empty") << 5 << "" << false << "0 and 99,999";
  }
  void NumberCheckExcludesBothBounds() {
    QFETCH(int, range);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, label);
    Window w;
    w.store.Set("Data", "RangeIndex", std::to_string(range));
    w.store.Set("Data", "LastGName", "Freecell");
    QString message, range_label, after;
    bool stayed = false;
    WhenShown<NumberDialog>([&](NumberDialog* dialog) {
      range_label = Child<QLabel>(dialog, "lblRange")->text();
      auto* box = Child<QLineEdit>(dialog, "Text1");
      QCOMPARE(box->selectedText(), box->text());  // typing replaces the proposal
      box->setText(typed);
      // The message watcher is armed just before the click, because the click opens the box
      // modally.
      if (!accepted) AnswerMessage(&message);
      Child(dialog, "cmdSelect")->click();
      after = box->text();
      stayed = dialog->isVisible();
      // A refused number leaves the dialog open; it has to be cancelled, or SelectNumber never
      // returns.
      if (stayed) Child(dialog, "cmdCancel")->click();
    });
    w.w->SelectNumber();
    QCOMPARE(range_label, label);
    QCOMPARE(stayed, !accepted);
    if (accepted) {
      QVERIFY(w.d().game_running);
      QCOMPARE(w.d().CurGName(), std::string("Freecell"));
      QCOMPARE(w.d().CurGNo, GameNo::Typed(typed.toStdString()));
    } else {
      QCOMPARE(message, "Please enter a number between " + label);
      // After a refusal the box is reset to "0".
      QCOMPARE(after, QString("0"));
      QVERIFY(!w.d().game_running);
    }
  }

  void TypedNumberIsKeptAsText() {
    Window w;
    w.d().SetPlayer(2, "Bob", false);
    // A pointer is captured so that the lambda reads the settings at the moment the dialog is
    // shown.
    const AppSettings* dialog_data = &w.d();
    WhenShown<NumberDialog>([dialog_data](NumberDialog* dialog) {
      auto* games = Child<QComboBox>(dialog, "cmGames");
      QCOMPARE(games->currentText(), QString::fromStdString(dialog_data->LastGName()));
      // The comparison is strict, so the list is sorted case-insensitively and holds no
      // duplicates.
      for (int i = 1; i < games->count(); ++i)  // sorted by name
        QVERIFY(QString::compare(games->itemText(i - 1), games->itemText(i), Qt::CaseInsensitive) <
                0);
      games->setCurrentText("Spider");
      auto* players = Child<QComboBox>(dialog, "cmPlayer");
      QCOMPARE(players->currentText(), QString("Player1"));
      players->setCurrentText("Bob");
      Child<QLineEdit>(dialog, "Text1")->setText("00123");
      Child(dialog, "cmdSelect")->click();
    });
    w.w->SelectNumber();
    QCOMPARE(w.d().CurGName(), std::string("Spider"));
    QCOMPARE(w.d().CurPlayer(), std::string("Bob"));
    QVERIFY(w.d().CurGNo.IsText());
    QCOMPARE(w.d().CurGNo.Text(), std::string("00123"));
    QCOMPARE(w.w->windowTitle(), QString("Marquell 5.0 [Spider] [Bob] [00123]"));
    // Closing the game writes one score line for the chosen player, which keeps the typed number.
    w.act("actClose")->trigger();
    const QStringList lines = w.ScoreLines("Bob");
    QCOMPARE(lines.size(), 1);
    const auto rec = ParseScoreLine(lines[0].toStdString());
    QVERIFY(rec);
    QCOMPARE(rec->GNo, GameNo::Typed("00123"));
  }

  // A game given up for a game of another player is the first player's.
  void ChangingThePlayerRecordsTheRunningGameForItsPlayer() {
    Window w;
    w.d().SetPlayer(2, "Bob", false);
    // Starting a game here gives the first player a running game that the number dialog must
    // record.
    w.w->StartGame("Klondike", GameNo::Number(31));
    WhenShown<NumberDialog>([](NumberDialog* dialog) {
      Child<QComboBox>(dialog, "cmPlayer")->setCurrentText("Bob");
      Child<QLineEdit>(dialog, "Text1")->setText("32");
      Child(dialog, "cmdSelect")->click();
    });
    w.w->SelectNumber();
    QCOMPARE(w.d().CurPlayer(), std::string("Bob"));
    // Digits typed into the number dialog still count as typed text, so this equals Typed("32"),
    // not Number(32).
    QCOMPARE(w.d().CurGNo, GameNo::Typed("32"));
    // The first player's game 31 was recorded when the player changed; the second player has
    // nothing yet.
    QCOMPARE(w.ScoreLines("Player1").size(), 1);
    QCOMPARE(w.ScoreLines("Bob").size(), 0);
    WhenShown<SelectGameDialog>([](SelectGameDialog* dialog) {
      Child<QComboBox>(dialog, "imcPlayer")->setCurrentText("Player1");
      Child(dialog, "cmdPlay")->click();
    });
    w.w->SelectGame();
    QCOMPARE(w.d().CurPlayer(), std::string("Player1"));
    QCOMPARE(w.ScoreLines("Player1").size(), 1);
    // Switching back through the selection dialog records the second player's game 32 under that
    // player.
    QCOMPARE(w.ScoreLines("Bob").size(), 1);
  }

  // ---- Game selection ---------------------------------------------------------------------

  void SelectionRemembersTheTabAfterPlayOnly() {
    Window w;
    w.store.Set("Data", "TvIndex", "0");
    w.store.Set("Data", "LastGName", "Yukon");
    // Cancel: the tab changed in the dialog is not stored.
    WhenShown<SelectGameDialog>([](SelectGameDialog* dialog) {
      auto* tabs = Child<QTabWidget>(dialog, "SSTab1");
      QCOMPARE(tabs->currentIndex(), 0);
      // Both trees open with the stored LastGName as the current item.
      QCOMPARE(dialog->AllTree()->currentItem()->text(0), QString("Yukon"));
      QCOMPARE(dialog->GroupsTree()->currentItem()->text(0), QString("Yukon"));
      tabs->setCurrentIndex(1);
      Child(dialog, "cmdCancel")->click();
    });
    w.w->SelectGame();
    // TvIndex stays 0 because Cancel was pressed.
    QCOMPARE(w.d().TvIndex(), i16(0));
    QVERIFY(!w.d().game_running);
    // Play from the "Groups" tab: stored, and shown again next time.
    WhenShown<SelectGameDialog>([](SelectGameDialog* dialog) {
      auto* tabs = Child<QTabWidget>(dialog, "SSTab1");
      QCOMPARE(tabs->currentIndex(), 0);
      tabs->setCurrentIndex(1);
      dialog->GroupsTree()->setCurrentItem(FindNode(dialog->GroupsTree(), "Spiderette"));
      QCOMPARE(dialog->ShownName(), QString("Spiderette"));
      Child(dialog, "cmdPlay")->click();
    });
    w.w->SelectGame();
    QCOMPARE(w.d().TvIndex(), i16(1));
    QVERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGName(), std::string("Spiderette"));
    // A game played from the selection dialog gets a numeric game number, not a typed one.
    QVERIFY(!w.d().CurGNo.IsText());
    int tab = -1;
    // Reopening shows tab 1, the value stored by the Play above.
    WhenShown<SelectGameDialog>([&tab](SelectGameDialog* dialog) {
      tab = Child<QTabWidget>(dialog, "SSTab1")->currentIndex();
      dialog->reject();
    });
    w.w->SelectGame();
    QCOMPARE(tab, 1);
  }

  // Tab walks the dialog as it is laid out, and every stop shows its focus.
  void SelectionTabOrderFollowsTheLayout() {
    // Starting from tvwAll, eight Tab presses record the focus owner each time, and the sequence
    // must wrap back to tvwAll. Any stop that is hidden or has NoFocus is collected, and that list
    // must stay empty.
    Window w;
    w.store.Set("Data", "TvIndex", "0");
    w.store.Set("Data", "LastGName", "Yukon");
    QStringList stops;
    QStringList hidden;
    WhenShown<SelectGameDialog>([&](SelectGameDialog* dialog) {
      dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      dialog->AllTree()->setFocus(Qt::OtherFocusReason);
      // QTRY is used because the focus change may need events to be processed first.
      QTRY_COMPARE(QApplication::focusWidget(), dialog->AllTree());
      for (int i = 0; i < 8; ++i) {
        QWidget* focus = QApplication::focusWidget();
        stops << (focus ? focus->objectName() : QString());
        if (focus && (!focus->isVisible() || focus->focusPolicy() == Qt::NoFocus))
          hidden << focus->objectName();
        // Falls back to the dialog when no widget has focus, so the key still goes somewhere.
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Tab);
      }
      dialog->reject();
    });
    w.w->SelectGame();
    QCOMPARE(stops, QStringList({"tvwAll", "imcPlayer", "cmdStat", "cmdRules", "cmdCancel",
                                 "cmdPlay", "qt_tabwidget_tabbar", "tvwAll"}));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
  }

  // TvIndex 1 opens the Groups tab with Freecell current.
  void FamilyAndRootNodes() {
    Window w;
    w.store.Set("Data", "TvIndex", "1");
    w.store.Set("Data", "LastGName", "Freecell");
    w.d().SetPlayer(2, "Ann", false);
    WhenShown<SelectGameDialog>([](SelectGameDialog* dialog) {
      QTreeWidget* tree = dialog->GroupsTree();
      auto* picture = Child<QLabel>(dialog, "imgPick");
      auto* play = Child(dialog, "cmdPlay");
      QCOMPARE(dialog->ShownName(), QString("Freecell"));
      // The pixmap's cache key is kept to check later that the picture was not replaced.
      const qint64 shown = picture->pixmap().cacheKey();
      QVERIFY(!picture->pixmap().isNull());
      // A family node changes neither the name nor the picture; its name is a
      // variant's, so it can be played.
      QTreeWidgetItem* family = tree->topLevelItem(0)->child(0);
      QCOMPARE(family->text(0), QString("Baker's Dozen"));
      tree->setCurrentItem(family);
      QCOMPARE(dialog->ShownName(), QString("Freecell"));
      QCOMPARE(picture->pixmap().cacheKey(), shown);
      QVERIFY(play->isEnabled());
      // The root names no variant: nothing to play.
      tree->setCurrentItem(tree->topLevelItem(0));
      QVERIFY(!play->isEnabled());
      QVERIFY(!Child(dialog, "cmdRules")->isEnabled());
      QCOMPARE(dialog->ShownName(), QString("Freecell"));
      tree->setCurrentItem(family);
      Child<QComboBox>(dialog, "imcPlayer")->setCurrentText("Ann");
      // Return plays the selected family node, so its variant name and the chosen player take
      // effect.
      QTest::keyClick(dialog, Qt::Key_Return);  // "Play" is the default button
    });
    w.w->SelectGame();
    QCOMPARE(w.d().CurGName(), std::string("Baker's Dozen"));
    QCOMPARE(w.d().CurPlayer(), std::string("Ann"));
  }

  // The All Games node must list every variant in non-decreasing order. Each group's children must
  // follow the variant ids 1, 2, 3 and so on. Ending at TotalGames + 1 proves that each variant
  // appears in exactly one group.
  void TreesListEveryVariant() {
    Window w;
    const Catalogue& cat = GameCatalogue();
    WhenShown<SelectGameDialog>([&cat](SelectGameDialog* dialog) {
      QTreeWidgetItem* all = dialog->AllTree()->topLevelItem(0);
      QCOMPARE(all->text(0), QString("All Games"));
      QCOMPARE(all->childCount(), int(cat.TotalGames()));
      for (int i = 1; i < all->childCount(); ++i)
        QVERIFY(all->child(i - 1)->text(0) <= all->child(i)->text(0));
      QTreeWidgetItem* groups = dialog->GroupsTree()->topLevelItem(0);
      QCOMPARE(groups->text(0), QString("Game Groups"));
      QCOMPARE(groups->childCount(), int(cat.TotalGroups()));
      i16 sid = 1;
      for (int g = 0; g < groups->childCount(); ++g) {
        QTreeWidgetItem* family = groups->child(g);
        QCOMPARE(family->text(0), QString::fromStdString(cat.FamilyName(g + 1)));
        for (int k = 0; k < family->childCount(); ++k, ++sid)
          QCOMPARE(family->child(k)->text(0), QString::fromStdString(cat.GetGame(sid)));
      }
      QCOMPARE(sid, i16(cat.TotalGames() + 1));
      dialog->reject();
    });
    w.w->SelectGame();
  }

  // The same variant at the same size returns the same cached pixmap without dealing again. A new
  // variant deals once more. An unknown name gives a null pixmap.
  void PreviewsAreDealtOncePerVariant() {
    VariantPreviews previews;
    const MiniatureLook look;
    const QSize size = SelectGameDialog::kPreviewSize;
    const QPixmap spider = previews.Preview("Spider", size, 1.0, look);
    QCOMPARE(spider.size(), size);
    QCOMPARE(previews.Preview("Spider", size, 1.0, look).cacheKey(), spider.cacheKey());
    QCOMPARE(previews.Deals(), 1);
    const QImage a = spider.toImage();
    const QImage b = previews.Preview("Klondike", size, 1.0, look).toImage();
    QCOMPARE(previews.Deals(), 2);
    QVERIFY(a != b);
    // Cards are drawn: the light faces on the dark table.
    int light = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) light += b.pixelColor(x, y).lightness() > 220;
    // More than 2% of the preview's pixels must have lightness above 220.
    QVERIFY2(light > b.width() * b.height() / 50, qPrintable(QString::number(light)));
    QVERIFY(previews.Preview("No Such Game", size, 1.0, look).isNull());
  }

  // ---- Players ----------------------------------------------------------------------------

  void TwentyPlayersAtMost() {
    Window w;
    // Slots 2 to 20 are filled, which with Player1 makes 20 players.
    for (int i = 2; i <= 20; ++i) w.d().SetPlayer(i, "P" + std::to_string(i), false);
    QString message;
    bool name_dialog = false;
    WhenShown<PlayersDialog>([&](PlayersDialog* dialog) {
      QCOMPARE(dialog->List()->count(), 20);
      AnswerMessage(&message);
      // This watcher only notes whether the name dialog opens; if it never does, cleanup deletes
      // it.
      WhenShown<NameDialog>([&name_dialog](NameDialog* d) {
        name_dialog = true;
        d->reject();
      });
      Child<QToolButton>(dialog, "cmdAdd")->click();
      dialog->reject();
    });
    w.w->OpenPlayers();
    QCOMPARE(message, QString("Maximum 20 Players Only!"));
    QVERIFY(!name_dialog);
    QCOMPARE(w.d().TotalPlayers(), 20);
  }

  // The delete button is disabled for the current player. After each deletion the selection
  // returns to that player and the button is disabled again. One player has a score file and the
  // other does not.
  void DeletingPlayersWithAndWithoutScoreFile() {
    Window w;
    w.d().SetPlayer(1, "A", true);
    w.d().SetPlayer(2, "B", false);
    w.d().SetPlayer(3, "C", false);
    w.Touch(ScoreFile(w.d(), "B"));
    QStringList messages;
    WhenShown<PlayersDialog>([&](PlayersDialog* dialog) {
      QListWidget* list = dialog->List();
      auto* del = Child<QToolButton>(dialog, "cmdDelete");
      QCOMPARE(list->currentItem()->text(), QString("A"));
      QVERIFY(!del->isEnabled());  // the current player
      for (const char* name : {"B", "C"}) {
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
        QVERIFY(del->isEnabled());
        WhenShown<QMessageBox>([&messages](QMessageBox* box) {
          messages << box->text();
          box->button(QMessageBox::Yes)->click();
        });
        del->click();
        QCOMPARE(list->currentItem()->text(), QString("A"));
        QVERIFY(!del->isEnabled());
      }
      QCOMPARE(list->count(), 1);
      dialog->reject();
    });
    w.w->OpenPlayers();
    // Only the question each time; no message about a missing file.
    QCOMPARE(messages, QStringList({"Are you sure you want to delete this player",
                                    "Are you sure you want to delete this player"}));
    QCOMPARE(w.d().GetPlayer(1), std::string("A"));
    // After both deletions slot 2 is empty and only one player is left.
    QCOMPARE(w.d().GetPlayer(2), std::string());
    QCOMPARE(w.d().TotalPlayers(), 1);
    QVERIFY(!QFile::exists(QString::fromStdString(ScoreFile(w.d(), "B"))));
  }

  // Row 1 is the second player. Answering No keeps all three; Yes removes it and the third player
  // moves up to slot 2, leaving slot 3 empty.
  void DeleteClosesTheGapAndNoKeepsThePlayer() {
    Window w;
    w.d().SetPlayer(1, "A", true);
    w.d().SetPlayer(2, "B", false);
    w.d().SetPlayer(3, "C", false);
    WhenShown<PlayersDialog>([](PlayersDialog* dialog) {
      QListWidget* list = dialog->List();
      list->setCurrentRow(1);
      AnswerMessage(nullptr, QMessageBox::No);
      Child<QToolButton>(dialog, "cmdDelete")->click();
      QCOMPARE(list->count(), 3);
      list->setCurrentRow(1);
      AnswerMessage(nullptr, QMessageBox::Yes);
      Child<QToolButton>(dialog, "cmdDelete")->click();
      QCOMPARE(list->count(), 2);
      dialog->reject();
    });
    w.w->OpenPlayers();
    QCOMPARE(w.d().GetPlayer(2), std::string("C"));
    QCOMPARE(w.d().GetPlayer(3), std::string());
  }

  // Enter on a question that deletes something keeps it: No is the default.
  void EnterNeverDeletesAPlayerOrTheStatistics() {
    Window w;
    w.d().SetPlayer(2, "B", false);
    w.Touch(ScoreFile(w.d(), "B"));
    w.Touch(ScoreFile(w.d(), "Player1"));
    QStringList defaults;
    // The default button of each question is recorded before Return is pressed, so the result
    // shows which button Enter chose.
    auto answer_with_enter = [&defaults] {
      WhenShown<QMessageBox>([&defaults](QMessageBox* box) {
        defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
        QTest::keyClick(box, Qt::Key_Return);
      });
    };
    WhenShown<PlayersDialog>([&](PlayersDialog* dialog) {
      dialog->List()->setCurrentRow(1);
      answer_with_enter();
      Child<QToolButton>(dialog, "cmdDelete")->click();
      QCOMPARE(dialog->List()->count(), 2);
      dialog->reject();
    });
    w.w->OpenPlayers();
    // Armed before ClearStat because ClearStat asks its question modally.
    answer_with_enter();
    // ClearStat reports false when the question is answered No.
    QVERIFY(!w.e().Score().ClearStat());
    QCOMPARE(defaults, QStringList({"&No", "&No"}));
    QCOMPARE(w.d().GetPlayer(2), std::string("B"));
    QVERIFY(QFile::exists(QString::fromStdString(ScoreFile(w.d(), "B"))));
    QVERIFY(QFile::exists(QString::fromStdString(ScoreFile(w.d(), "Player1"))));
  }

  // Choosing another player, then renaming them, shows the new name in the
  // caption beside the game shown, also once that game is over.
  void CaptionFollowsAPlayerChosenAndRenamed() {
    Window w;
    w.d().SetPlayer(2, "Bob", false);
    w.w->StartGame("Klondike", GameNo::Number(6));
    // The game is closed before the other player is chosen, yet the caption still names that game
    // and number.
    w.w->CloseGame();
    WhenShown<PlayersDialog>([](PlayersDialog* dialog) {
      dialog->List()->setCurrentRow(1);
      Child(dialog, "cmdSelect")->click();
    });
    w.w->OpenPlayers();
    QCOMPARE(w.w->windowTitle(), QString("Marquell 5.0 [Klondike] [Bob] [6]"));
    WhenShown<PlayersDialog>([](PlayersDialog* dialog) {
      WhenShown<NameDialog>([](NameDialog* d) {
        // The name box starts fully selected, so typing replaces the old name.
        QTest::keyClicks(d->NameBox(), "Robert");
        Child(d, "OKButton")->click();
      });
      Child<QToolButton>(dialog, "cmdEdit")->click();
      // Cancel on the players dialog does not undo the rename, which the name dialog has already
      // applied.
      Child(dialog, "cmdCancel")->click();
    });
    w.w->OpenPlayers();
    QCOMPARE(w.d().CurPlayer(), std::string("Robert"));
    QCOMPARE(w.w->windowTitle(), QString("Marquell 5.0 [Klondike] [Robert] [6]"));
  }

  // Renaming the current player keeps them current and carries their score file over to the new
  // name. The old file is gone, and the running game stays in the caption.
  void RenamingTheCurrentPlayerKeepsThemCurrent() {
    Window w;
    w.w->StartGame("Klondike", GameNo::Number(5));
    w.w->CloseGame();  // a score line for Player1
    w.w->StartGame("Klondike", GameNo::Number(6));
    WhenShown<PlayersDialog>([](PlayersDialog* dialog) {
      WhenShown<NameDialog>([](NameDialog* d) {
        QCOMPARE(Child<QLabel>(d, "Label1")->text(), QString("Edit Player"));
        QCOMPARE(d->NameBox()->text(), QString("Player1"));
        QCOMPARE(d->NameBox()->selectedText(), QString("Player1"));
        QCOMPARE(d->NameBox()->maxLength(), 25);
        QTest::keyClicks(d->NameBox(), "Zed");
        Child(d, "OKButton")->click();
      });
      Child<QToolButton>(dialog, "cmdEdit")->click();
      QCOMPARE(dialog->List()->currentItem()->text(), QString("Zed"));
      Child(dialog, "cmdSelect")->click();
    });
    w.w->OpenPlayers();
    QCOMPARE(w.d().GetPlayer(1), std::string("Zed"));
    QCOMPARE(w.d().CurPlayer(), std::string("Zed"));
    QCOMPARE(w.ScoreLines("Zed").size(), 1);
    QVERIFY(!QFile::exists(QString::fromStdString(ScoreFile(w.d(), "Player1"))));
    QCOMPARE(w.w->windowTitle(), QString("Marquell 5.0 [Klondike] [Zed] [6]"));
  }

  // OK with the name unchanged gives "Player Exists !", and an empty name gives "Please Enter a
  // Valid Name"; in both cases the dialog stays open. A name that differs only in case is
  // accepted. Adding a player starts from an empty box and does not change the current player.
  void NameDialogRefusesEmptyAndExistingNames() {
    Window w;
    w.d().SetPlayer(2, "Bob", false);
    QStringList messages;
    bool stayed_unchanged = false, stayed_empty = false;
    WhenShown<PlayersDialog>([&](PlayersDialog* dialog) {
      dialog->List()->setCurrentRow(1);
      WhenShown<NameDialog>([&](NameDialog* d) {
        // Each message watcher is armed right before the click it answers, because one watcher
        // handles only one box.
        WhenShown<QMessageBox>([&messages](QMessageBox* box) {
          messages << box->text();
          box->accept();
        });
        Child(d, "OKButton")->click();  // unchanged
        stayed_unchanged = d->isVisible();
        d->NameBox()->clear();
        WhenShown<QMessageBox>([&messages](QMessageBox* box) {
          messages << box->text();
          box->accept();
        });
        Child(d, "OKButton")->click();
        stayed_empty = d->isVisible();
        d->NameBox()->setText("bob");  // differs in case only: another player
        Child(d, "OKButton")->click();
      });
      Child<QToolButton>(dialog, "cmdEdit")->click();
      // A new player is added, not made current.
      WhenShown<NameDialog>([](NameDialog* d) {
        QCOMPARE(Child<QLabel>(d, "Label1")->text(), QString("Add Player"));
        QVERIFY(d->NameBox()->text().isEmpty());
        d->NameBox()->setText("Carol");
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
      });
      Child<QToolButton>(dialog, "cmdAdd")->click();
      Child(dialog, "cmdCancel")->click();
    });
    w.w->OpenPlayers();
    QCOMPARE(messages, QStringList({"Player Exists !", "Please Enter a Valid Name"}));
    QVERIFY(stayed_unchanged);
    QVERIFY(stayed_empty);
    QCOMPARE(w.d().GetPlayer(2), std::string("bob"));
    QCOMPARE(w.d().GetPlayer(3), std::string("Carol"));
    QCOMPARE(w.d().CurPlayer(), std::string("Player1"));
  }

  // ---- Game over --------------------------------------------------------------------------

  void GameOverRecordsTheWinBeforeAnyButton() {
    // The game-over dialog writes the won game's score line when it opens, before any button is
    // pressed, and the game is no longer running by then.
    Window w;
    w.w->StartGame("Klondike", GameNo::Number(4242));
    const std::vector<Card> dealt = Table(w.e());
    // Five stock clicks with no card sent home leave the recorded score below 0.
    w.Deal(5);  // five moves, no card home: the score goes below 0
    QStringList list, lines_at_open;
    ChartTable chart;
    bool running = true;
    WhenShown<GameOverDialog>([&](GameOverDialog* dialog) {
      for (int i = 0; i < dialog->List()->count(); ++i) list << dialog->List()->item(i)->text();
      chart = dialog->Chart()->Table();
      QVERIFY(dialog->Chart()->Drawn());  // by the chart module, not as text
      lines_at_open = w.ScoreLines("Player1");
      running = w.d().game_running;
      QCOMPARE(dialog->windowTitle(), QString("Congrats"));
      QCOMPARE(Child<QGroupBox>(dialog, "Frame1")->title(), QString("Klondike"));
      QStringList captions;
      for (QAction* a : Child<QWidget>(dialog, "Toolbar1")->actions()) captions << a->text();
      QCOMPARE(captions, QStringList({"New Game", "Select Game", "Restart Game", "Statistics",
                                      "High Score", "Close"}));
      QTest::mouseClick(Child<QToolButton>(dialog, "tbRestart"), Qt::LeftButton);
    });
    w.w->ShowGameOver();
    QVERIFY(!running);
    QCOMPARE(lines_at_open.size(), 1);
    const auto rec = ParseScoreLine(lines_at_open[0].toStdString());
    QVERIFY(rec);
    QCOMPARE(rec->Won, i16(1));
    QCOMPARE(rec->Moves, 5);
    QVERIFY(rec->Score < 0);
    QCOMPARE(list.size(), 5);
    QCOMPARE(list[0], QString(" Game : 4242"));
    QCOMPARE(list[1], QString(" Player : Player1"));
    // The time starts with "0:00:0", so the game took under ten seconds.
    QVERIFY(list[2].startsWith(" Time : 0:00:0"));
    QCOMPARE(list[3], QString(" Moves : 5"));
    QCOMPARE(list[4], " Score : " + QString::number(rec->Score));
    QCOMPARE(chart.columns, QStringList({"Score", "Moves", "Time"}));
    QCOMPARE(chart.rows.size(), 1);
    // The chart's score column holds 0 here, while the recorded score is below 0.
    QCOMPARE(chart.rows[0], QList<double>({0, 5, double(rec->Time)}));
    // "Restart Game": the same deal again, once the dialog has closed.
    QTRY_VERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGNo, GameNo::Number(4242));
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(0));
    // The restarted deal matches the first deal card for card, with no moves applied.
    QVERIFY(Table(w.e()) == dealt);
    // Without a running game there is nothing to win.
    w.w->CloseGame();
    w.w->ShowGameOver();
    // Two lines: the win, and the restarted game recorded by CloseGame. ShowGameOver with no
    // running game adds none.
    QCOMPARE(w.ScoreLines("Player1").size(), 2);
  }

  // The last card of a recorded winning game, played through the table's own
  // handlers, opens the dialog in the middle of the move.
  void AWinOpensTheDialogOnce() {
    // Autoplay is on here, so automatic moves follow the scripted ones.
    Window w(true);
    w.w->StartGame("Klondike", GameNo::Number(1));
    QFile file(MARQUELL_TEST_DATA "/cli/klondike_win_1.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    int shown = 0;
    QStringList list, lines_at_open;
    auto watch = [&] {
      WhenShown<GameOverDialog>([&](GameOverDialog* dialog) {
        ++shown;
        for (int i = 0; i < dialog->List()->count(); ++i) list << dialog->List()->item(i)->text();
        lines_at_open = w.ScoreLines("Player1");
        Child<QToolButton>(dialog, "tbClose")->click();
      });
    };
    watch();
    ScriptPlayer player(w.e());
    int moves = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
      const std::string line = raw.trimmed().toStdString();
      // Blank lines and lines starting with '#' in the script are skipped.
      if (line.empty() || line[0] == '#') continue;
      std::string error;
      QVERIFY2(player.Apply(line, error), error.c_str());
      ++moves;
      // Stops as soon as the dialog has been shown, so no line is applied after the win.
      if (shown) break;
    }
    QCOMPARE(shown, 1);
    QVERIFY(!w.d().game_running);
    QCOMPARE(lines_at_open.size(), 1);
    const auto rec = ParseScoreLine(lines_at_open[0].toStdString());
    QVERIFY(rec);
    QCOMPARE(rec->Won, i16(1));
    QCOMPARE(rec->GNo, GameNo::Number(1));
    QCOMPARE(list[3], " Moves : " + QString::number(rec->Moves));
    // The recorded move count includes automatic moves, so it can exceed the number of script
    // lines applied.
    QVERIFY(rec->Moves >= moves);  // the figures of the last move, automatic moves included
    // "Close" starts nothing.
    QTest::qWait(50);
    QVERIFY(!w.d().game_running);
    QCOMPARE(w.ScoreLines("Player1").size(), 1);
  }

  // The last press of a won game opens the dialog inside the table's press
  // handler, so the release goes to the dialog; the table must not keep the
  // pointer captured, or the next drag is lost.
  void AWinByAStockPressLeavesTheNextDragWorking_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("New Game") << "tbNew";
    QTest::newRow("Restart Game") << "tbRestart";
    QTest::newRow("Close") << "tbClose";
  }
  // Applies every script line except the last, a stock press, and then makes that press with a
  // real mouse event. The dialog opens and is answered within the press, so shown is already 1
  // when mousePress returns.
  void AWinByAStockPressLeavesTheNextDragWorking() {
    QFETCH(QString, button);
    Window w(true);
    w.w->StartGame("Klondike", GameNo::Number(1));
    const QStringList lines = KlondikeWin1();
    QVERIFY(lines.size() > 2);
    QVERIFY(lines.last().startsWith("press stock"));
    ScriptPlayer player(w.e());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      std::string error;
      QVERIFY2(player.Apply(lines[i].toStdString(), error), error.c_str());
    }
    QVERIFY(w.d().game_running);
    int shown = 0;
    WhenShown<GameOverDialog>([&](GameOverDialog* dialog) {
      ++shown;
      QTest::mouseRelease(dialog, Qt::LeftButton);  // where the player lets go
      Child<QToolButton>(dialog, button.toLatin1().constData())->click();
    });
    TableView* t = w.w->table();
    const int stock = w.e().Array().TopCard(kStock, 0);
    QVERIFY(stock >= 0);
    QTest::mousePress(t, Qt::LeftButton, {}, t->CardRect(stock).center().toPoint());
    QCOMPARE(shown, 1);
    // No card may stay captured by the table after the press that opened the dialog.
    QCOMPARE(t->CapturedCard(), -1);
    // The first drag of the deal, on game 1 again, is the player's next action.
    if (button != "tbClose") QTRY_VERIFY(w.d().game_running);  // dealt after the dialog
    // For Close and New Game, game 1 is started again so that the first scripted drag applies.
    if (button != "tbRestart") w.w->StartGame("Klondike", GameNo::Number(1));
    QVERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGNo, GameNo::Number(1));
    QCOMPARE(lines[0], QString("drag tableau 3 3 to tableau 6"));
    const int pic = w.e().Array().CardAt(kTableau, 3, 3);
    DragToPile(w, pic, kTableau, 6);
    QCOMPARE(w.e().Views().cards[pic].Pile, i16(6));
    // The real drag lands the card on pile 6 as the first applied move.
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(1));
  }

  void GameOverNewGameAndStatistics() {
    Window w;
    w.w->StartGame("Canfield", GameNo::Number(7));
    // Starting Yukon records the running Canfield game as lost.
    w.w->StartGame("Yukon", GameNo::Number(8));
    bool stays_open = false;
    WhenShown<GameOverDialog>([&](GameOverDialog* dialog) {
      // The statistics window opens over the dialog, which stays open.
      CloseNextWindow(dialog);
      dialog->findChild<QAction*>("Statistics")->trigger();
      stays_open = dialog->isVisible();
      dialog->findChild<QAction*>("New")->trigger();
    });
    w.w->ShowGameOver();
    QVERIFY(stays_open);
    QTRY_VERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGName(), std::string("Yukon"));
    // Two lines: Canfield lost when Yukon started, and Yukon won when the dialog opened; New Game
    // deals Yukon again.
    QCOMPARE(w.ScoreLines("Player1").size(), 2);  // Canfield lost, Yukon won
  }

  // ---- History and replay -----------------------------------------------------------------

  void HistoryColoursTheLastMoveAndTheUndoneMoves() {
    // Five moves with two undone leave three applied. Rows 1 and 2 keep the normal colour, row 3,
    // the last move, is (128, 0, 0) and bold, and the two undone rows are (128, 128, 0).
    Window w;
    w.w->StartGame("Klondike", GameNo::Number(99));
    w.Deal(5);
    w.w->Undo();
    w.w->Undo();
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(3));
    QStringList header;
    QList<QColor> colours;
    QList<bool> bold;
    QStringList first;
    WhenShown<HistoryWindow>([&](HistoryWindow* window) {
      QCOMPARE(window->windowTitle(), QString("Game History"));
      QTreeWidget* list = window->List();
      for (int c = 0; c < list->columnCount(); ++c) header << list->headerItem()->text(c);
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        // Columns 1 to 3 must match column 0 in colour and weight.
        for (int c = 1; c < 4; ++c) {  // every column alike
          QCOMPARE(item->foreground(c), item->foreground(0));
          QCOMPARE(item->font(c).bold(), item->font(0).bold());
        }
        colours << item->foreground(0).color();
        bold << item->font(0).bold();
      }
      QTreeWidgetItem* one = list->topLevelItem(0);
      first = QStringList{one->text(0), one->text(1), one->text(2), one->text(3)};
      QCOMPARE(Child<QLabel>(window, "Label1")->text(), QString("Undo"));
      QCOMPARE(Child<QLabel>(window, "Label2")->text(), QString("Last Move"));
      Child(window, "cmdClose")->click();
    });
    w.act("actHistory")->trigger();
    QCOMPARE(header, QStringList({"", "Source", "Destination", "Cards"}));
    QCOMPARE(colours.size(), 5);
    // The default foreground of a fresh tree item stands for the normal colour.
    const QColor normal = QTreeWidgetItem().foreground(0).color();
    QCOMPARE(colours[0], normal);
    QCOMPARE(colours[1], normal);
    QCOMPARE(colours[2], QColor(128, 0, 0));
    QCOMPARE(colours[3], QColor(128, 128, 0));
    QCOMPARE(colours[4], QColor(128, 128, 0));
    QCOMPARE(bold, QList<bool>({false, false, true, false, false}));
    QCOMPARE(first[0], QString("1"));
    QVERIFY2(first[1].startsWith("Stock (Pile 1, Card "), qPrintable(first[1]));
    QCOMPARE(first[2], QString("Waste (Pile 1, Card 1)"));
    QCOMPARE(first[3], QString("1"));
  }

  // Every text shows whole, the bold last move and two-digit piles included,
  // and the window can be made larger or smaller.
  void HistoryColumnsFitTheirTextsAndTheWindowResizes() {
    // Plays all but the last line of a recorded win, which gives a long history with foundation
    // moves and long fans. Every text in columns 1 to 3 needs its width plus 4 pixels. The window
    // must also accept a resize of 120 x 80 and give the list more than 305 pixels of height.
    Window w(true);
    w.w->StartGame("Klondike", GameNo::Number(1));
    const QStringList lines = KlondikeWin1();
    ScriptPlayer player(w.e());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {  // foundation moves, long fans
      std::string error;
      QVERIFY2(player.Apply(lines[i].toStdString(), error), error.c_str());
    }
    QVERIFY(w.d().game_running);
    bool resizable = false;
    QStringList cut;
    WhenShown<HistoryWindow>([&](HistoryWindow* window) {
      QTreeWidget* list = window->List();
      QVERIFY(list->topLevelItemCount() >= 12);
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        for (int c = 1; c < 4; ++c) {
          const int need = QFontMetrics(item->font(c)).horizontalAdvance(item->text(c));
          if (list->columnWidth(c) < need + 4) cut << item->text(c);
        }
      }
      resizable = window->minimumSize() != window->maximumSize();
      const QSize before = window->size();
      window->resize(before + QSize(120, 80));
      QCoreApplication::processEvents();
      resizable = resizable && window->size() == before + QSize(120, 80) && list->height() > 305;
      Child(window, "cmdClose")->click();
    });
    w.act("actHistory")->trigger();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    QVERIFY(resizable);
  }

  // Replay All takes every move back at once. It then replays them one by one with Stop enabled
  // and Forward disabled. When it ends, all three moves are applied again, Stop is disabled and
  // Back is enabled.
  void ReplayAllStopsByItself() {
    Window w;
    w.w->StartGame("Klondike", GameNo::Number(99));
    w.store.Set("Data", "ReplaySpeed", "1");
    w.Deal(3);
    w.act("actReplayAll")->trigger();
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(0));  // every move taken back at once
    QTRY_VERIFY_WITH_TIMEOUT(w.act("actStop")->isEnabled(), 2000);
    QVERIFY(!w.act("actForward")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!w.e().Replayer().Running(), 5000);
    QCOMPARE(w.e().Trans().AppliedMoves(), i16(3));
    QTRY_VERIFY_WITH_TIMEOUT(!w.act("actStop")->isEnabled(), 1000);
    QVERIFY(w.act("actBack")->isEnabled());
  }

  // ---- Favourites -------------------------------------------------------------------------

  void FavouritesAreListedPerVariantInTheOrderAdded() {
    // Each add shows a confirmation. The same number can be added twice, and entries are listed
    // per variant in the order they were added.
    Window w;
    QStringList messages;
    auto add = [&](const char* game, const GameNo& no) {
      w.w->StartGame(game, no);
      WhenShown<QMessageBox>([&messages](QMessageBox* box) {
        messages << box->text();
        box->accept();
      });
      w.act("actAddFav")->trigger();
    };
    add("Klondike", GameNo::Number(815));
    add("Freecell", GameNo::Number(5));
    add("Klondike", GameNo::Number(815));
    add("Klondike", GameNo::Typed("00123"));
    QCOMPARE(messages[0],
             QString("Game <815> Successfully Added to Favorites Under <Klondike> Folder"));
    QCOMPARE(messages[3],
             QString("Game <00123> Successfully Added to Favorites Under <Klondike> Folder"));
    w.w->StartGame("Freecell", GameNo::Number(77));  // the current game picks the variant
    QStringList klondike, freecell, after_clear;
    // Each flag starts opposite to the expected result, so a watcher that never ran fails the
    // checks.
    bool clear_at_open = true, clear_later = false, clear_after = true;
    WhenShown<OrganizeFavoritesDialog>([&](OrganizeFavoritesDialog* dialog) {
      auto numbers = [dialog] {
        QStringList n;
        for (int i = 0; i < dialog->Numbers()->topLevelItemCount(); ++i)
          n << dialog->Numbers()->topLevelItem(i)->text(0);
        return n;
      };
      auto* clear = Child(dialog, "cmdClear");
      clear_at_open = clear->isEnabled();
      QCOMPARE(dialog->Games()->currentItem()->text(0), QString("Freecell"));
      freecell = numbers();
      dialog->Games()->setCurrentItem(FindNode(dialog->Games(), "Klondike"));
      klondike = numbers();
      // Clear is enabled only some time after a variant with favourites is selected, so the check
      // polls for up to a second.
      QTRY_VERIFY_WITH_TIMEOUT(clear->isEnabled(), 1000);
      clear_later = true;
      clear->click();
      after_clear = numbers();
      QTRY_VERIFY_WITH_TIMEOUT(!clear->isEnabled(), 1000);
      clear_after = false;
      QTest::keyClick(dialog, Qt::Key_Return);  // "Close"
    });
    w.act("actOrganizeFav")->trigger();
    QVERIFY(!clear_at_open);
    QVERIFY(clear_later);
    QVERIFY(!clear_after);
    QCOMPARE(freecell, QStringList({"5"}));
    QCOMPARE(klondike, QStringList({"815", "815", "00123"}));
    QVERIFY(after_clear.isEmpty());
    // After Clear the favourites file no longer exists, although a Freecell entry was listed when
    // the dialog opened.
    QVERIFY(!QFile::exists(QString::fromStdString(FavFile(w.d()))));
  }

  // The dialog opens on LastGName with the last-added number current. A variant without favourites
  // disables Play, and choosing Spider again makes the last entry current once more. A number
  // played from favourites comes back as typed text.
  void PlayFromFavoritesSelectsTheLastOne() {
    Window w;
    for (const char* n : {"11", "22", "33"})
      QVERIFY(w.e().Score().AddFav("Spider", GameNo::Number(std::atoll(n))));
    QVERIFY(w.e().Score().AddFav("Yukon", GameNo::Number(44)));
    w.store.Set("Data", "LastGName", "Spider");
    WhenShown<PlayFavoritesDialog>([](PlayFavoritesDialog* dialog) {
      auto* play = Child(dialog, "cmdPlay");
      QCOMPARE(dialog->Games()->currentText(), QString("Spider"));
      QCOMPARE(dialog->Numbers()->topLevelItemCount(), 3);
      QCOMPARE(dialog->Numbers()->currentItem()->text(0), QString("33"));
      QVERIFY(play->isEnabled());
      dialog->Games()->setCurrentText("Klondike");
      QCOMPARE(dialog->Numbers()->topLevelItemCount(), 0);
      QVERIFY(!play->isEnabled());
      dialog->Games()->setCurrentText("Spider");
      QCOMPARE(dialog->Numbers()->currentItem()->text(0), QString("33"));
      play->click();
    });
    w.act("actPlayFav")->trigger();
    QVERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGName(), std::string("Spider"));
    QCOMPARE(w.d().CurGNo, GameNo::Typed("33"));
  }

  void PlayFromFavoritesByEnterOrDoubleClick_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("Enter") << true;
    QTest::newRow("double click") << false;
  }
  // A click on the second row makes it current, and then Enter or a double click plays it. If the
  // dialog is still open, it is rejected so the test can end.
  void PlayFromFavoritesByEnterOrDoubleClick() {
    QFETCH(bool, enter);
    Window w;
    for (long long n : {11, 22, 33}) QVERIFY(w.e().Score().AddFav("Spider", GameNo::Number(n)));
    w.store.Set("Data", "LastGName", "Spider");
    WhenShown<PlayFavoritesDialog>([enter](PlayFavoritesDialog* dialog) {
      QTreeWidget* numbers = dialog->Numbers();
      QTreeWidgetItem* item = numbers->topLevelItem(1);
      const QPoint at = numbers->visualItemRect(item).center();
      QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, at);
      QCOMPARE(numbers->currentItem(), item);
      if (enter) {
        QTest::keyClick(numbers, Qt::Key_Return);
      } else {
        QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {}, at);
      }
      if (dialog->isVisible()) dialog->reject();  // nothing happened
    });
    w.act("actPlayFav")->trigger();
    QVERIFY(w.d().game_running);
    QCOMPARE(w.d().CurGName(), std::string("Spider"));
    QCOMPARE(w.d().CurGNo, GameNo::Typed("22"));
  }

  void NoFavouritesFileNothingToPlayOrClear() {
    Window w;
    bool play = true, clear = true;
    int rows = -1;
    WhenShown<PlayFavoritesDialog>([&](PlayFavoritesDialog* dialog) {
      play = Child(dialog, "cmdPlay")->isEnabled();
      rows = dialog->Numbers()->topLevelItemCount();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    w.act("actPlayFav")->trigger();
    WhenShown<OrganizeFavoritesDialog>([&](OrganizeFavoritesDialog* dialog) {
      // Waits 600 ms before reading Clear, so a late enabling would be seen.
      QTest::qWait(600);
      clear = Child(dialog, "cmdClear")->isEnabled();
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    w.act("actOrganizeFav")->trigger();
    QVERIFY(!play);
    QVERIFY(!clear);
    QCOMPARE(rows, 0);
    // Escaping both dialogs starts no game.
    QVERIFY(!w.d().game_running);
  }
};

// The .moc include supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(FlowTest)
#include "flow_test.moc"
