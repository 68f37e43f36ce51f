// Hint and Show Solution on the offscreen platform: the next move of a
// winning line framed on the table, a deal proved lost and one beyond the
// time allowed said so, the player's next action ending a search or a hint,
// a solution played out as a game given up, and random deals drawn until
// one is proved winnable.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "cli_play.h"
#include "engine/engine.h"
#include "recorded_win.h"
#include "rules/table_model.h"
#include "settings/memory_store.h"
#include "solver/solver.h"
#include "ui/deal_search.h"
#include "ui/flow/game_over_dialog.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

using namespace marquell;
using namespace marquell::ui;
using marquell::test::KlondikeWin1;

namespace {

struct Window {
  explicit Window(const std::string& variant, int number) {
    store.Set("Data", "Autoplay", "1");
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(1200, 850);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table()->SetPacing(false);
    w->table()->setFocus();
    w->StartGame(variant, GameNo::Number(number));
  }
  Engine& e() { return w->engine(); }
  TableView* t() { return w->table(); }
  QString Status() { return w->findChild<QLabel*>("lblSaid")->text(); }
  void Hint() { w->findChild<QAction*>("actHint")->trigger(); }

  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<MainWindow> w;
};

// True when one move of the player wins from the table as it is.
bool OneMoveFromWin(Engine& e) {
  const TableModel m = e.Play().Model();
  MoveList legal;
  LegalMoves(m.book, m.pos, legal);
  for (const PlayMove& move : legal)
    if (IsWon(m.book, Apply(m.book, m.pos, move))) return true;
  return false;
}

// Plays the recorded win of Klondike game 1 up to `stop` lines before the
// position one move from the win; the number of lines played.
int PlayKlondikeWin1(Window& w, int stop) {
  ScriptPlayer player(w.e());
  const QStringList lines = KlondikeWin1();
  int before_win = 0;
  {
    Window probe("Klondike", 1);
    ScriptPlayer probe_player(probe.e());
    std::string error;
    while (before_win < lines.size() && !OneMoveFromWin(probe.e()))
      probe_player.Apply(lines[before_win++].toStdString(), error);
  }
  const int played = std::max(0, before_win - stop);
  std::string error;
  for (int i = 0; i < played; ++i) player.Apply(lines[i].toStdString(), error);
  return played;
}

// Counts the game-over dialogs that open (and closes them).
struct GameOverCounter {
  GameOverCounter() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* dialog = dynamic_cast<GameOverDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      ++shown;
      dialog->reject();
    });
    timer.start();
  }
  QTimer timer;
  int shown = 0;
};

}  // namespace

class HintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // The recorded win played up to the position one move before the win: the
  // hint is a move that wins, framed on the table (its run and the target
  // pile), and a click on the table takes the frames away.
  void HintOneMoveFromWinShowsTheWinningMove() {
    Window w("Klondike", 1);
    ScriptPlayer player(w.e());
    const QStringList lines = KlondikeWin1();
    QVERIFY(lines.size() > 10);
    for (const QString& line : lines) {
      if (OneMoveFromWin(w.e())) break;
      std::string error;
      QVERIFY2(player.Apply(line.toStdString(), error), error.c_str());
    }
    QVERIFY(OneMoveFromWin(w.e()));
    QVERIFY(w.e().Data().game_running);
    w.Hint();
    QTRY_VERIFY_WITH_TIMEOUT(w.t()->HasHint(), 5000);
    const TableModel m = w.e().Play().Model();
    const PlayMove hint = w.t()->HintMove();
    QVERIFY(IsWon(m.book, Apply(m.book, m.pos, hint)));
    QVERIFY(!w.t()->HintFromRect().isEmpty());
    if (hint.kind == PlayKind::kDrop) QVERIFY(!w.t()->HintToRect().isEmpty());
    QVERIFY(w.Status().startsWith("Hint: "));
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, QPoint(2, w.t()->height() - 2));
    QVERIFY(!w.t()->HasHint());
  }

  // A table proved lost: the hint says so and shows no move.
  void HintOnALostTableSaysSo() {
    Window w("Fortress", 1);
    w.Hint();
    QVERIFY(w.w->HintBusy());
    QTRY_COMPARE_WITH_TIMEOUT(
        w.Status(), QString("No winning line from here: this game can no longer be won."), 10000);
    QVERIFY(!w.w->HintBusy());
    QVERIFY(!w.t()->HasHint());
    // No move made: no earlier position to undo to.
    QVERIFY(!w.w->findChild<QPushButton*>("cmdUndoWinnable")->isVisible());
  }

  // Deals where the hint's time rarely finds a win (Forty Thieves 1 never
  // does):
  // the hint still shows a move the player can make, a winning one or the
  // one that looks best, said as such, while the search goes on.
  void HintShowsAMoveWhereNoWinIsFoundInTime_data() {
    QTest::addColumn<QString>("variant");
    QTest::newRow("Spider") << "Spider";
    QTest::newRow("Forty Thieves") << "Forty Thieves";
  }
  void HintShowsAMoveWhereNoWinIsFoundInTime() {
    QFETCH(QString, variant);
    Window w(variant.toStdString(), 1);
    w.Hint();
    QTRY_VERIFY_WITH_TIMEOUT(w.t()->HasHint(), 5000);
    const TableModel m = w.e().Play().Model();
    MoveList legal;
    LegalMoves(m.book, m.pos, legal);
    QVERIFY(std::find(legal.begin(), legal.end(), w.t()->HintMove()) != legal.end());
    const QString said = w.Status();
    QVERIFY2(said.startsWith("Hint: move ") ||
                 said.startsWith("No winning line found yet; this move looks best: move "),
             qPrintable(said));
    if (variant == "Forty Thieves") {
      QVERIFY(said.startsWith("No winning line found yet"));
      QVERIFY(w.w->HintBusy());  // searching on
    }
  }

  // A hint followed: the next hint answers at once from the line the last
  // one found (a winning line, or the line to the position that looked
  // best), with no new search; a hint from elsewhere searches again.
  void FollowedHintAnswersTheNextAtOnce_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("said");
    QTest::newRow("winning line") << "Freecell"
                                  << "Hint: move ";
    QTest::newRow("line that looks best") << "Forty Thieves"
                                          << "No winning line found yet; this move looks best: ";
  }
  void FollowedHintAnswersTheNextAtOnce() {
    QFETCH(QString, variant);
    QFETCH(QString, said);
    Window w(variant.toStdString(), 1);
    std::vector<Position> line{w.e().Play().Model().pos};
    for (int i = 0; i < 3; ++i) {
      if (i == 0) {
        w.Hint();
        QTRY_VERIFY_WITH_TIMEOUT(w.t()->HasHint(), 5000);
      }
      QVERIFY2(w.Status().startsWith(said), qPrintable(w.Status()));
      QVERIFY(w.t()->Perform(w.t()->HintMove()));
      line.push_back(w.e().Play().Model().pos);
      w.Hint();
      QVERIFY(w.t()->HasHint());
      QVERIFY(!w.w->HintBusy());
    }
    // Away from the line (not back to a position of it): a new search.
    const PlayMove next = w.t()->HintMove();
    const TableModel m = w.e().Play().Model();
    MoveList legal;
    LegalMoves(m.book, m.pos, legal);
    const auto other = std::find_if(legal.begin(), legal.end(), [&](const PlayMove& move) {
      const Position to = Apply(m.book, m.pos, move);
      return !(move == next) && move.kind == PlayKind::kDrop &&
             std::find(line.begin(), line.end(), to) == line.end();
    });
    QVERIFY(other != legal.end());
    QVERIFY(w.t()->Perform(*other));
    w.Hint();
    QVERIFY(w.w->HintBusy());
    QVERIFY(!w.t()->HasHint());
  }

  // A move that loses a deal won from its start: the hint says the table is
  // lost and offers to undo; the offer undoes back to a position the solver
  // proves winnable and shows its next move.
  void LostTableOffersUndoToAWinnablePosition() {
    Window w("Fortress", 1);
    PlayMove losing{};
    bool found = false;
    SolveLimits limits;
    limits.seconds = 2.0;
    for (int number = 1; number <= 40 && !found; ++number) {
      w.w->StartGame("Fortress", GameNo::Number(number));
      const TableModel m = w.e().Play().Model();
      if (Solve(m.book, m.pos, limits).verdict != Verdict::kWon) continue;
      MoveList legal;
      LegalMoves(m.book, m.pos, legal);
      for (const PlayMove& move : legal) {
        if (Solve(m.book, Apply(m.book, m.pos, move), limits).verdict != Verdict::kLost) continue;
        losing = move;
        found = true;
        break;
      }
    }
    QVERIFY(found);
    QVERIFY(w.t()->Perform(losing));
    const int moves = w.e().Trans().AppliedMoves();
    auto* offer = w.w->findChild<QPushButton*>("cmdUndoWinnable");
    QVERIFY(!offer->isVisible());
    w.Hint();
    QTRY_COMPARE_WITH_TIMEOUT(
        w.Status(), QString("No winning line from here: this game can no longer be won."), 10000);
    QVERIFY(offer->isVisible());
    QTest::mouseClick(offer, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w.t()->HasHint(), 10000);
    QVERIFY(!offer->isVisible());
    QVERIFY(w.e().Trans().AppliedMoves() < moves);
    QVERIFY(w.Status().startsWith("This position can still be won. Hint: "));
    const TableModel m = w.e().Play().Model();
    QCOMPARE(Solve(m.book, m.pos, limits).verdict, Verdict::kWon);
  }

  // A search that would run to its limit, ended by the player's next action
  // of each kind: the window answers at once, and nothing of the search
  // shows afterwards.
  void ActionCancelsTheSearch_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("click on the table") << 0;
    QTest::newRow("key on the table") << 1;
    QTest::newRow("menu command") << 2;
  }
  void ActionCancelsTheSearch() {
    QFETCH(int, kind);
    Window w("Forty Thieves", 1);
    w.Hint();
    QVERIFY(w.w->HintBusy());
    const std::function<void()> actions[] = {
        [&] { QTest::mouseClick(w.t(), Qt::LeftButton, {}, QPoint(2, w.t()->height() - 2)); },
        [&] { QTest::keyClick(w.t(), Qt::Key_Right); },
        [&] { w.w->findChild<QAction*>("actZoom")->trigger(); },
    };
    actions[kind]();
    QVERIFY(!w.w->HintBusy());
    QTest::qWait(1500);  // past the search's own limit
    QVERIFY(!w.t()->HasHint());
    QVERIFY(!w.Status().startsWith("No winning line"));
    QVERIFY(!w.Status().startsWith("Looking"));
  }

  // Show Solution a few moves before the end of a recorded win: the game is
  // recorded as lost when the solution starts, the rest is played through
  // the table to the win, and no game-over dialog opens nor is a win
  // recorded.
  void ShowSolutionPlaysToTheEndAsAGameGivenUp() {
    Window w("Klondike", 1);
    QVERIFY(PlayKlondikeWin1(w, 6) > 0);
    GameOverCounter dialogs;
    const int moves = w.e().Trans().AppliedMoves();
    QCOMPARE(w.e().Score().SesTop(), 0);
    w.w->findChild<QAction*>("actSolution")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.w->SolutionPlaying(), 5000);
    QCOMPARE(w.e().Score().SesTop(), 1);
    QCOMPARE(w.e().Score().GetSesGame(1).Won, i16(0));
    QTRY_VERIFY_WITH_TIMEOUT(!w.e().Data().game_running, 30000);
    QVERIFY(w.e().Trans().AppliedMoves() > moves);
    QVERIFY(!w.w->SolutionPlaying());
    QTest::qWait(50);
    QCOMPARE(dialogs.shown, 0);
    QCOMPARE(w.e().Score().SesTop(), 1);
    QCOMPARE(w.Status(), QString("Solution played to the end."));
  }

  // The player's next action stops a solution being played; the game stays
  // given up, and the player plays on by hand.
  void ActionStopsTheSolution() {
    Window w("Klondike", 1);
    w.w->findChild<QAction*>("actSolution")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(w.w->SolutionPlaying(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(w.e().Trans().AppliedMoves() > 0, 5000);
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, QPoint(2, w.t()->height() - 2));
    QVERIFY(!w.w->SolutionPlaying());
    const int moves = w.e().Trans().AppliedMoves();
    QTest::qWait(1200);
    QCOMPARE(w.e().Trans().AppliedMoves(), moves);
    QVERIFY(w.e().Data().game_running);
    QCOMPARE(w.e().Score().SesTop(), 1);
  }

  // Under Winnable deals only, each new game is a deal the solver proves
  // winnable, said in the status bar; with the option off (the default) the
  // status bar says nothing of it.
  void WinnableOnlyDrawsProvedDeals() {
    Window w("Freecell", 1);
    auto* label = w.w->findChild<QLabel*>("lblWinnable");
    QCOMPARE(w.e().Data().WinnableOnly(), i16(0));
    w.w->findChild<QAction*>("actNew")->trigger();
    QVERIFY(w.e().Data().game_running);
    QCOMPARE(label->text(), QString());
    w.e().Data().SetWinnableOnly(1);
    QCOMPARE(w.store.Get("Data", "WinnableOnly").value_or(""), std::string("1"));
    for (const char* variant : {"Klondike", "Acme"}) {
      w.w->StartRandomGame(variant);
      QVERIFY(w.w->DealSearchBusy());
      QTRY_VERIFY_WITH_TIMEOUT(!w.w->DealSearchBusy(), 60000);
      QCOMPARE(QString::fromStdString(w.e().Data().CurGName()), QString(variant));
      QCOMPARE(label->text(), QString("Winnable"));
      const std::int64_t number = w.e().Data().CurGNo.Number();
      QVERIFY2(DealVerdict(variant, number, 5.0, nullptr) == Verdict::kWon, variant);
      // The winning line holds on the table as dealt.
      const TableModel m = w.e().Play().Model();
      SolveLimits limits;
      limits.seconds = 5.0;
      QCOMPARE(Solve(m.book, m.pos, limits).verdict, Verdict::kWon);
    }
    // A typed number is played as typed, proved or not.
    w.w->StartGame("Fortress", GameNo::Typed("1"));
    QCOMPARE(w.e().Data().CurGNo.Text(), std::string("1"));
    QCOMPARE(label->text(), QString());
  }
};

QTEST_MAIN(HintTest)
#include "hint_test.moc"
