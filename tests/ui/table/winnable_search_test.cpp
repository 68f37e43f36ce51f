// The draw of a winnable deal under Winnable deals only, in the window: the
// game on the table frozen with its clock stopped while the status bar counts
// the deals tried; Cancel gives the game back untouched; the wait is bounded;
// a variant with known wins gets one of them.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <vector>

#include "engine/commands.h"
#include "table_tests.h"
#include "table_window.h"
#include "variants/known_wins.h"

using namespace marquell;
using marquell::test::TableWindow;

namespace {

// Where every card lies and which way up, and the log's length.
struct TableState {
  std::vector<std::array<int, 6>> cards;
  int moves = 0;
  bool operator==(const TableState&) const = default;
};

TableState StateOf(Engine& e) {
  TableState s;
  for (const CardView& c : e.Views().cards)
    s.cards.push_back({c.Cell, c.Pile, c.Pos, c.face_down, c.Left, c.Top});
  s.moves = e.Trans().AppliedMoves();
  return s;
}

// A Klondike game with a move made by the player (a card from the stock).
void KlondikeWithAMove(TableWindow& w) {
  w.w->StartGame("Klondike", GameNo::Number(12345));
  const int before = w.e().Trans().AppliedMoves();
  QVERIFY(w.t()->Perform(PlayMove{PlayKind::kStockPress, 0, 0, 0}));
  QVERIFY(w.e().Trans().AppliedMoves() > before);
}

// A variant no random deal of which is proved winnable in a moment, and with
// no known wins: the draw runs its whole time.
constexpr char kUnprovable[] = "Tam o 'Shanter";

}  // namespace

class WinnableSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void CancelGivesTheFrozenGameBackUntouched() {
    TableWindow w;
    KlondikeWithAMove(w);
    QVERIFY(KnownWins(kUnprovable).empty());
    const TableState before = StateOf(w.e());
    const QString caption = w.w->windowTitle();
    w.e().Data().SetWinnableOnly(1);
    auto* cancel = w.w->findChild<QPushButton*>("cmdCancelSearch");
    auto* undo = w.w->findChild<QAction*>("actUndo");
    auto* time = w.w->findChild<QAction*>("mTime");
    w.w->UpdateCommands();
    QVERIFY(undo->isEnabled());
    w.w->StartRandomGame(kUnprovable);
    cancel = w.w->findChild<QPushButton*>("cmdCancelSearch");
    QVERIFY(cancel && cancel->isVisible());
    QVERIFY(w.w->DealSearchBusy());
    QVERIFY(w.w->windowTitle().contains(QString("[") + kUnprovable + "]"));
    // Frozen: no input on the table, no command that moves, the clock still.
    QVERIFY(!w.t()->isEnabled());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!w.w->findChild<QAction*>("actHint")->isEnabled());
    const QString clock = time->text();
    QTRY_VERIFY_WITH_TIMEOUT(w.Said().contains(" tried, 2 s."), 5000);
    QVERIFY2(w.Said().startsWith(QString("Looking for a winnable ") + kUnprovable + " deal: "),
             qPrintable(w.Said()));
    w.w->UpdateCommands();
    w.w->ClockStep();
    QCOMPARE(time->text(), clock);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(StateOf(w.e()), before);

    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!w.w->DealSearchBusy());
    QVERIFY(!cancel->isVisible());
    QVERIFY(w.t()->isEnabled());
    QCOMPARE(w.e().Data().CurGName(), std::string("Klondike"));
    QCOMPARE(w.w->windowTitle(), caption);
    QCOMPARE(StateOf(w.e()), before);
    w.w->UpdateCommands();
    QVERIFY(undo->isEnabled());
    // The seconds frozen do not count.
    QVERIFY(ElapsedSeconds(w.e()) <= 1);
    // Nothing of the draw arrives later.
    QTest::qWait(800);
    QCOMPARE(w.e().Data().CurGName(), std::string("Klondike"));
    QCOMPARE(StateOf(w.e()), before);
  }

  void BoundedWaitDealsTheBestDealFound() {
    TableWindow w;
    KlondikeWithAMove(w);
    w.e().Data().SetWinnableOnly(1);
    w.w->StartRandomGame(kUnprovable);
    QVERIFY(w.w->DealSearchBusy());
    QTRY_COMPARE_WITH_TIMEOUT(w.e().Data().CurGName(), std::string(kUnprovable), 15000);
    QVERIFY(!w.w->DealSearchBusy());
    QVERIFY(w.t()->isEnabled());
    QCOMPARE(w.w->findChild<QLabel*>("lblWinnable")->text(), QString());
    QVERIFY2(w.Said().contains("not proved winnable"), qPrintable(w.Said()));
    QVERIFY(w.w->windowTitle().contains(QString::fromStdString(w.e().Data().CurGNo.Text())));
  }

  // Sir Tommy is seldom proved at random in a second; its known wins give a
  // proved deal at once.
  void KnownWinsGiveAProvedDeal() {
    const auto known = KnownWins("Sir Tommy");
    if (known.empty()) QSKIP("no known win of Sir Tommy");
    TableWindow w;
    w.e().Data().SetWinnableOnly(1);
    w.w->StartRandomGame("Sir Tommy");
    QTRY_COMPARE_WITH_TIMEOUT(w.e().Data().CurGName(), std::string("Sir Tommy"), 8000);
    QCOMPARE(w.w->findChild<QLabel*>("lblWinnable")->text(), QString("Winnable"));
    QVERIFY2(w.Said().startsWith("Sir Tommy, game "), qPrintable(w.Said()));  // no warning
  }
};

QObject* NewWinnableSearchTest() { return new WinnableSearchTest; }

#include "winnable_search_test.moc"
