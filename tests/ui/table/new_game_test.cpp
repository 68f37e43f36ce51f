// A new game asked for while the old one still shows something of its own:
// a hint, a solution being played, the offer to undo to a winnable position,
// the Winnable label. None of it may carry over, and the caption names the
// new game from the deal's first frame.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "table_tests.h"
#include "table_window.h"

using namespace marquell;
using marquell::test::TableWindow;

namespace {

// Records the window's caption at every paint of the table.
class CaptionWatch : public QObject {
 public:
  explicit CaptionWatch(TableWindow& w) : w_(w) { w_.t()->installEventFilter(this); }
  ~CaptionWatch() override { w_.t()->removeEventFilter(this); }
  QStringList captions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) captions << w_.w->windowTitle();
    return false;
  }

 private:
  TableWindow& w_;
};

}  // namespace

class NewGameTest : public QObject {
  Q_OBJECT

 private slots:
  void NothingOfTheOldGameCarriesOver_data() {
    QTest::addColumn<QString>("showing");
    QTest::newRow("hint") << "hint";
    QTest::newRow("solution") << "solution";
    QTest::newRow("undo offer") << "offer";
  }
  void NothingOfTheOldGameCarriesOver() {
    QFETCH(QString, showing);
    TableWindow w(QSize(1000, 720), true);
    auto* label = w.w->findChild<QLabel*>("lblWinnable");
    auto* offer = w.w->findChild<QPushButton*>("cmdUndoWinnable");
    // A proved Klondike deal: the Winnable label shows.
    w.e().Data().SetWinnableOnly(1);
    w.w->StartRandomGame("Klondike");
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("Winnable"), 30000);
    QVERIFY(w.w->windowTitle().contains("[Klondike]"));
    if (showing == "hint") {
      w.w->Hint();
      QTRY_VERIFY_WITH_TIMEOUT(w.t()->HasHint(), 10000);
      QVERIFY(w.Said().startsWith("Hint: "));
    } else if (showing == "solution") {
      w.w->ShowSolution();
      QTRY_VERIFY_WITH_TIMEOUT(w.w->SolutionPlaying(), 10000);
    } else {
      offer->show();
      w.t()->Say("No winning line from here: this game can no longer be won.");
    }
    w.e().Data().SetWinnableOnly(0);
    CaptionWatch watch(w);
    w.w->StartRandomGame("Spider");
    const int moves = w.e().Trans().AppliedMoves();
    QCOMPARE(w.e().Data().CurGName(), std::string("Spider"));
    QVERIFY(!w.t()->HasHint());
    QVERIFY(!w.w->HintBusy());
    QVERIFY(!w.w->SolutionPlaying());
    QVERIFY(!offer->isVisible());
    QCOMPARE(label->text(), QString());
    // Only the new deal's own words: "Spider, game N, dealt. ..."
    QVERIFY2(w.Said().isEmpty() || w.Said().startsWith("Spider, game "), qPrintable(w.Said()));
    QVERIFY(!watch.captions.isEmpty());
    for (const QString& caption : watch.captions)
      QVERIFY2(caption.contains("[Spider]"), qPrintable(caption));
    QVERIFY(w.w->windowTitle().contains("[Spider]"));
    // Nothing comes back once the events queued before the switch are handled.
    QTest::qWait(700);
    QVERIFY(!w.t()->HasHint());
    QVERIFY2(w.Said().isEmpty() || w.Said().startsWith("Spider, game "), qPrintable(w.Said()));
    QCOMPARE(w.e().Trans().AppliedMoves(), moves);
  }
};

QObject* NewNewGameTest() { return new NewGameTest; }

#include "new_game_test.moc"
