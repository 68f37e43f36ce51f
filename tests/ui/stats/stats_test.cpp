// Statistics windows and the customize dialog on the offscreen platform: the
// figures the lists and charts show for hand-made score files, the rankings and
// filters, the session window's running line, the export's save dialog, and
// the customize dialog's working copies.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "settings/memory_store.h"
#include "stats_fixture.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/stats/customize_dialog.h"
#include "ui/stats/game_stats_dialog.h"
#include "ui/stats/high_score_dialog.h"
#include "ui/stats/log_stats_dialog.h"
#include "ui/stats/session_stats_dialog.h"
#include "ui/table_view.h"

using namespace marquell;
using marquell::test::History;
using namespace marquell::ui;

namespace {

// The text of one column for each top-level line, in list order. Child lines are not read.
QStringList Column(QTreeWidget* list, int column) {
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(column);
  return out;
}

// Every column of one top-level line. The line has to exist.
QStringList Line(QTreeWidget* list, int line) {
  QStringList out;
  QTreeWidgetItem* item = list->topLevelItem(line);
  for (int c = 0; c < list->columnCount(); ++c) out << item->text(c);
  return out;
}

QStringList Headings(QTreeWidget* list) {
  QStringList out;
  for (int c = 0; c < list->columnCount(); ++c) out << list->headerItem()->text(c);
  return out;
}

// The first top-level line whose first column equals text exactly, or null when none does.
QTreeWidgetItem* LineStartingWith(QTreeWidget* list, const QString& text) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == text) return list->topLevelItem(i);
  return nullptr;
}

// A missing child stops the whole test program with its name, instead of failing later on a null
// pointer.
template <typename T>
T* Find(QWidget* w, const char* name) {
  T* child = w->findChild<T*>(name);
  if (!child) qFatal("no child %s", name);
  return child;
}

// The column texts of the log's lines.
QStringList LogColumn(QTreeView* view, int column) {
  QStringList out;
  const QAbstractItemModel* m = view->model();
  for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, column).data().toString();
  return out;
}

// The look the lists use for the column they rank by: bold, with foreground (128, 0, 0).
bool IsKeyLook(const QTreeWidgetItem* item, int column) {
  return item->font(column).bold() && item->foreground(column).color() == QColor(128, 0, 0);
}

}  // namespace

class StatsTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Game statistics -------------------------------------------------------------------

  void EmptyStatisticsShowZeros() {
    History h;
    GameStatsDialog w(h.context);
    auto* general = Find<QTreeWidget>(&w, "lvGeneral");
    QCOMPARE(Column(general, 0),
             QStringList({"Games Played : 0", "Games Won : 0", "Games Lost : 0", "Total Moves : 0",
                          "Total Score : 0", "Total Time : 0:00:00", "Moves Per Game : 0",
                          "Score Per Game : 0", "Time Per Game : 0:00:00", "Games Per Hour : 0",
                          "Moves Per Hour : 0", "Score Per Hour : 0", "Winning Percentage : 0%"}));
    auto* games = Find<QTreeWidget>(&w, "lvGames");
    // One line per variant, 100 in all, with zeros for variants never played.
    QCOMPARE(games->topLevelItemCount(), 100);  // every variant, also never played
    QCOMPARE(Line(games, 0),
             QStringList({"Baker's Dozen", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
    auto* players = Find<QTreeWidget>(&w, "lvPlayer");
    QCOMPARE(Line(players, 0), QStringList({"Player1", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
    QCOMPARE(Find<ChartView>(&w, "chGen")->Table().columns, QStringList({"Won : 0", "Lost : 0"}));
    QCOMPARE(Find<ChartView>(&w, "chGames1")->Table().rows.size(), 0);
    QCOMPARE(Find<QTabWidget>(&w, "SSTab1")->currentIndex(), 0);
    // isVisibleTo checks visibility against the dialog, which is never shown here.
    QVERIFY(!Find<QLabel>(&w, "lblSkipped")->isVisibleTo(&w));
  }

  // The charts are drawn by the chart module, never shown as plain text: a
  // build or an installation without the module fails here.
  void ChartsAreDrawnByTheModule() {
    History h;
    h.Add("Player1", "Klondike", 1, 1, h.DaysBack(0, 9));
    h.Flush();
    GameStatsDialog stats(h.context);
    SessionStatsDialog session(h.context);
    for (QDialog* w : std::initializer_list<QDialog*>{&stats, &session}) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      auto* tabs = w->findChild<QTabWidget*>();
      int charts = 0;
      // Each tab is made current and events are processed so its charts are laid out. Every chart
      // found is counted, but only the visible ones must report Drawn.
      for (int i = 0; tabs && i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (QWidget* child : w->findChildren<QWidget*>()) {
          auto* chart = dynamic_cast<ChartView*>(child);
          if (!chart) continue;
          ++charts;
          if (chart->isVisible()) QVERIFY2(chart->Drawn(), qPrintable(chart->objectName()));
        }
      }
      QVERIFY(charts > 0);
      w->close();
    }
  }

  void PercentagesOfTheThreeLists() {
    History h({"Ann"});
    // Three Klondike games: times 10 + 11 + 10 = 31 s, moves 3 × 80 = 240, scores 100 + 50 − 300 =
    // −150, one won. That makes 33.33% in the general and variant lists and 33% in the player
    // list.
    h.Add("Ann", "Klondike", 100, 1, h.DaysBack(1), 10);
    h.Add("Ann", "Klondike", 50, 0, h.DaysBack(1), 11);
    h.Add("Ann", "Klondike", -300, 0, h.DaysBack(1), 10);
    h.Flush();
    GameStatsDialog w(h.context);
    const QStringList general = Column(Find<QTreeWidget>(&w, "lvGeneral"), 0);
    QCOMPARE(general.last(), "Winning Percentage : 33.33%");
    // 31 s over 3 games is 10.33 s, shown as 0:00:10.
    QCOMPARE(general[8], "Time Per Game : 0:00:10");  // 31 / 3
    QCOMPARE(LineStartingWith(Find<QTreeWidget>(&w, "lvGames"), "Klondike")->text(7), "33.33%");
    QCOMPARE(Line(Find<QTreeWidget>(&w, "lvPlayer"), 0),
             QStringList({"Ann", "3", "1", "2", "0:00:31", "240", "-150", "33%"}));
    // A negative score total is charted as 0, listed with its sign.
    QCOMPARE(Find<ChartView>(&w, "chGen1")->Table().rows, QList<QList<double>>({{0, 240, 31}}));
    QCOMPARE(Find<ChartView>(&w, "chPlayer1")->Table().rows.first().first(), 0.0);
    QCOMPARE(Find<ChartView>(&w, "chPlayer")->Table().columns,
             QStringList({"Won : 1", "Lost : 2"}));
  }

  void GameChartsTheFirstFiftyRecordsOfTheChosenVariant() {
    History h({"A", "B"});
    // Sixty Spider records: B's 30 wins scoring 1000 to 1029, and A's 30 losses scoring 0 to 29,
    // while A's file is read first.
    for (int i = 0; i < 30; ++i) h.Add("B", "Spider", 1000 + i, 1, h.DaysBack(2));
    for (int i = 0; i < 30; ++i) h.Add("A", "Spider", i, 0, h.DaysBack(1));
    h.Add("A", "Freecell", 77, 1, h.DaysBack(1));
    h.Flush();
    // The last game played picks the variant the window starts on.
    h.engine.Data().SetLastGName("Freecell");
    GameStatsDialog w(h.context);
    auto* picker = Find<QComboBox>(&w, "cmGames");
    QCOMPARE(picker->currentText(), "Freecell");
    QVERIFY(picker->itemText(0) < picker->itemText(1));  // sorted by name
    // The one Freecell row is score 77 with the default 80 moves and 100 seconds.
    QCOMPARE(Find<ChartView>(&w, "chGames1")->Table().rows, QList<QList<double>>({{77, 80, 100}}));
    picker->setCurrentText("Spider");
    const ChartTable t = Find<ChartView>(&w, "chGames1")->Table();
    QCOMPARE(t.columns, QStringList({"Score", "Moves", "Time"}));
    QCOMPARE(t.rows.size(), 50);
    // Rows 0 to 29 are A's games, scored 0 to 29. Rows 30 to 49 are B's first 20, scored 1000 to
    // 1019. The won and lost counts still take in all 60.
    QCOMPARE(t.rows.first().first(), 0.0);  // A's oldest game comes first (list order)
    QCOMPARE(t.rows[30].first(), 1000.0);   // then B's
    QCOMPARE(Find<ChartView>(&w, "chGames")->Table().columns,
             QStringList({"Won : 30", "Lost : 30"}));
    // The list follows the picker, and a line of the list picks its variant.
    auto* list = Find<QTreeWidget>(&w, "lvGames");
    QCOMPARE(list->currentItem()->text(0), "Spider");
    // Choosing a line in the list moves the picker and the pie chart to that variant.
    list->setCurrentItem(LineStartingWith(list, "Freecell"));
    QCOMPARE(picker->currentText(), "Freecell");
    QCOMPARE(Find<ChartView>(&w, "chGames")->Table().columns, QStringList({"Won : 1", "Lost : 0"}));
  }

  void DateWiseHeadingsAndPeriods() {
    History h;
    // The clock reads 2026-12-16 10:30. The three games fall on Dec 15 at 23:59, Dec 16 at 00:01,
    // and Oct 15 (62 days back).
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(1, 23, 59));  // yesterday's line
    h.Add("Player1", "Klondike", 10, 0, h.DaysBack(0, 0, 1));
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(62));  // October
    h.Flush();
    GameStatsDialog w(h.context);
    auto* list = Find<QTreeWidget>(&w, "lvDate");
    QCOMPARE(Headings(list), QStringList({"Day", "Played", "Won"}));
    // Five days ending today. Dec 15 holds the won game and Dec 16 the lost one.
    QCOMPARE(Column(list, 0), QStringList({"Dec 12", "Dec 13", "Dec 14", "Dec 15", "Dec 16"}));
    QCOMPARE(Column(list, 1), QStringList({"0", "0", "0", "1", "1"}));
    QCOMPARE(Column(list, 2), QStringList({"0", "0", "0", "1", "0"}));
    Find<QComboBox>(&w, "imcDate")->setCurrentIndex(3);  // Last 5 Months
    QCOMPARE(Headings(list), QStringList({"Month", "Played", "Won"}));
    QCOMPARE(Column(list, 0), QStringList({"Aug 26", "Sep 26", "Oct 26", "Nov 26", "Dec 26"}));
    // The month view counts the October game under Oct 26 and both December games under Dec 26.
    QCOMPARE(Column(list, 1), QStringList({"0", "0", "1", "0", "2"}));
    QCOMPARE(Find<ChartView>(&w, "chDate")->Table().rows.size(), 5);
    QCOMPARE(Find<ChartView>(&w, "chDate1")->Table().columns,
             QStringList({"Score", "Moves", "Time"}));
    Find<QComboBox>(&w, "imcDate")->setCurrentIndex(5);  // Last 5 Years
    QCOMPARE(Headings(list).first(), "Year");
    QCOMPARE(Column(list, 0).last(), "2026");
  }

  void UnreadableLinesAreCountedUnderTheList() {
    History h;
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(1));
    // Two lines that are not score records. Both are counted in the note, and the one good record
    // still counts.
    h.AddRaw("Player1", "not a score line\r\n\"x\",1\r\n");
    h.Flush();
    GameStatsDialog w(h.context);
    auto* note = Find<QLabel>(&w, "lblSkipped");
    QVERIFY(note->isVisibleTo(&w));
    QCOMPARE(note->text(), "2 unreadable lines of the score files were left out.");
    QCOMPARE(Column(Find<QTreeWidget>(&w, "lvGeneral"), 0).first(), "Games Played : 1");
  }

  void ExportKeepsTheWindowsFiguresAndClosingEmptiesTheTable() {
    History h;
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(1));
    h.Add("Player1", "Spider", 20, 1, h.DaysBack(1));
    h.Flush();
    const QString path = h.dir.filePath("report.txt");
    h.export_path = path;
    {
      GameStatsDialog w(h.context);
      QTest::mouseClick(Find<QPushButton>(&w, "cmdExport"), Qt::LeftButton);
      QVERIFY(QFile::exists(path));
      QCOMPARE(h.messages.shown.back(),
               "Statistics Successfully Exported to " + path.toStdString());
      // The window's own table is still loaded: another variant still has its figures.
      QCOMPARE(h.engine.Score().ScoreTop(), 2);
      Find<QComboBox>(&w, "cmGames")->setCurrentText("Spider");
      QCOMPARE(Find<ChartView>(&w, "chGames")->Table().columns,
               QStringList({"Won : 1", "Lost : 0"}));
    }
    // Destroying the dialog empties the engine's score table.
    QCOMPARE(h.engine.Score().ScoreTop(), 0);
  }

  void CancelledExportWritesAndShowsNothing() {
    History h;
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(1));
    h.Flush();
    GameStatsDialog w(h.context);
    QTest::mouseClick(Find<QPushButton>(&w, "cmdExport"), Qt::LeftButton);
    // With an empty export_path the chooser was asked once. No message appears and no file is
    // written in the top-level folder.
    QCOMPARE(h.export_asked, 1);
    QVERIFY(h.messages.shown.empty());
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files).size(), 0);
    // Clearing deletes the files, the window keeps its figures.
    QTest::mouseClick(Find<QPushButton>(&w, "cmdClear"), Qt::LeftButton);
    QCOMPARE(h.messages.shown.back(), "Statistics, High Score and Log have been Cleared.");
    QVERIFY(!QFile::exists(QString::fromStdString(ScoreFile(h.engine.Data(), "Player1"))));
    // After Clear, the player pie chart still shows the figures loaded when the window opened.
    Find<QComboBox>(&w, "imcPlayer")->setCurrentIndex(0);
    QCOMPARE(Find<ChartView>(&w, "chPlayer")->Table().columns,
             QStringList({"Won : 1", "Lost : 0"}));
  }

  // ---- High scores -----------------------------------------------------------------------

  void HighScoreTiesLimitAndKeyColumn() {
    History h({"A", "B"});
    // A has 24 wins scoring 10 to 240, numbered 1 to 24. B adds a lost Klondike at 240 and a
    // Spider win scoring 0.
    for (int i = 1; i <= 24; ++i)
      h.Add("A", "Klondike", i * 10, 1, h.DaysBack(1), 100, 80, GameNo::Number(i));
    h.Add("B", "Klondike", 240, 0, h.DaysBack(1), 100, 80,
          GameNo::Typed("00123"));                                        // ties A's best
    h.Add("B", "Spider", 0, 1, h.DaysBack(1), 30, 5, GameNo::Number(9));  // won with 0
    h.Flush();
    HighScoreDialog w(h.context);
    auto* top = Find<QTreeWidget>(&w, "lvTop");
    // The top list stops at 20 lines and also takes lost games.
    QCOMPARE(top->topLevelItemCount(), 20);
    QCOMPARE(Line(top, 0),
             QStringList({"Klondike", "B", "240", "0:01:40", "80", "Lost", "12/15/26", "00123"}));
    QCOMPARE(Line(top, 1).mid(1, 2), QStringList({"A", "240"}));
    QCOMPARE(Line(top, 19).at(2), "60");
    QVERIFY(IsKeyLook(top->topLevelItem(0), 2));
    QVERIFY(!IsKeyLook(top->topLevelItem(0), 3));

    auto* games = Find<QTreeWidget>(&w, "lvGames");
    // The first variant while no game has been started; a variant never played lists nothing.
    QCOMPARE(Find<QComboBox>(&w, "imcGames")->currentText(), "Baker's Dozen");
    QCOMPARE(games->topLevelItemCount(), 0);
    Find<QComboBox>(&w, "imcGames")->setCurrentText("Klondike");
    QCOMPARE(Column(games, 0).first(), "1");
    QCOMPARE(Column(games, 0).last(), "20");
    // A score of 0 is never ranked, so Spider lists nothing and B's list holds only Klondike.
    Find<QComboBox>(&w, "imcGames")->setCurrentText("Spider");  // only a score of 0
    QCOMPARE(games->topLevelItemCount(), 0);

    auto* player = Find<QTreeWidget>(&w, "lvPlayer");
    QCOMPARE(Find<QComboBox>(&w, "imcPlayer")->currentText(), "A");
    QCOMPARE(player->topLevelItemCount(), 20);
    Find<QComboBox>(&w, "imcPlayer")->setCurrentText("B");
    QCOMPARE(Column(player, 1), QStringList({"Klondike"}));

    // Finished games: the lost game never, the won game with score 0 only by moves and time.
    auto* fin = Find<QTreeWidget>(&w, "lvFin");
    auto* key = Find<QComboBox>(&w, "imcFin");
    // The lost game is never ranked among finished games, whatever the key.
    QCOMPARE(fin->topLevelItemCount(), 20);
    QVERIFY(!Column(fin, 2).contains("B"));
    QVERIFY(IsKeyLook(fin->topLevelItem(0), 3));
    key->setCurrentText("Moves");
    QCOMPARE(Line(fin, 0).mid(1, 2), QStringList({"Spider", "B"}));
    QVERIFY(IsKeyLook(fin->topLevelItem(0), 5));
    // Equal moves: the later record first.
    QCOMPARE(Line(fin, 1).last(), "24");
    key->setCurrentText("Time");
    QCOMPARE(Line(fin, 0).mid(1, 2), QStringList({"Spider", "B"}));
    QVERIFY(IsKeyLook(fin->topLevelItem(0), 4));
  }

  // ---- Log -------------------------------------------------------------------------------

  void LogFilters() {
    History h({"A", "B"});
    // Each score, 1 to 6, identifies its game in the log's column 3.
    h.Add("A", "Klondike", 1, 1, h.DaysBack(0, 0, 5));    // today 00:05
    h.Add("A", "Klondike", 2, 0, h.DaysBack(1, 23, 55));  // yesterday 23:55
    h.Add("A", "Spider", 3, 1, h.DaysBack(3, 8));
    h.Add("A", "Klondike", 4, 1, h.DaysBack(4, 8));
    h.Add("B", "Klondike", 5, 1, h.DaysBack(0, 9));
    h.Add("B", "Spider", 6, 0, h.DaysBack(40, 9));
    h.Flush();
    LogStatsDialog w(h.context);
    auto* log = Find<QTreeView>(&w, "lvLog");
    auto* player = Find<QComboBox>(&w, "imcPlayer");
    auto* games = Find<QComboBox>(&w, "imcGames");
    auto* period = Find<QComboBox>(&w, "imcDate");
    QCOMPARE(player->currentText(), "All Players");
    QCOMPARE(games->currentText(), "All Games");
    QCOMPARE(period->currentText(), "Show All");
    // With no filter, the log lists A's file then B's, each in file order.
    QCOMPARE(LogColumn(log, 3), QStringList({"1", "2", "3", "4", "5", "6"}));  // table order
    QCOMPARE(log->model()->headerData(7, Qt::Horizontal).toString(), "Game Number");
    QCOMPARE(LogColumn(log, 0).first(), "12/16/26");
    QCOMPARE(LogColumn(log, 6).mid(0, 2), QStringList({"Won", "Lost"}));

    period->setCurrentText("Show Today");
    // Today keeps 00:05 and 09:00 today, not yesterday at 23:55.
    QCOMPARE(LogColumn(log, 3), QStringList({"1", "5"}));
    period->setCurrentText("Last 3 Days");
    // Last 3 Days reaches back to the game three days back but not to the one four days back.
    QCOMPARE(LogColumn(log, 3), QStringList({"1", "2", "3", "5"}));
    period->setCurrentText("Last 3 Months");
    // Last 3 Months takes in B's game from 40 days back.
    QCOMPARE(LogColumn(log, 3).size(), 6);
    player->setCurrentText("A");
    games->setCurrentText("Klondike");
    QCOMPARE(LogColumn(log, 3), QStringList({"1", "2", "4"}));
    QCOMPARE(Find<QLabel>(&w, "lblCount")->text(), "3 games");
  }

  // ---- Session ---------------------------------------------------------------------------

  void SessionListsTotalsAndTheRunningGame() {
    History h({"Ann", "Bob"});
    AppSettings& d = h.engine.Data();
    h.engine.StartGame("Klondike", GameNo::Number(815));
    d.CurTime = 125, d.CurMoves = 87, d.CurScore = 640;
    h.engine.EndGame(1);
    d.SetCurPlayer("Bob");
    h.engine.StartGame("Spider", GameNo::Typed("00123"));
    d.CurTime = 40, d.CurMoves = 12, d.CurScore = -5;
    h.engine.EndGame(0);
    h.engine.StartGame("Freecell", GameNo::Number(7));
    d.CurTime = 3, d.CurMoves = 2, d.CurScore = 15;

    SessionStatsDialog w(h.context);
    // The session window steps itself every 500 ms.
    QVERIFY(w.Timer().isActive());
    QCOMPARE(w.Timer().interval(), 500);
    auto* list = Find<QTreeWidget>(&w, "lvSession");
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(Line(list, 0), QStringList({"Klondike", "815", "Ann", "0:02:05", "87", "Won", "640"}));
    QCOMPARE(Line(list, 1), QStringList({"Spider", "00123", "Bob", "0:00:40", "12", "Lost", "-5"}));
    QCOMPARE(Line(list, 2), QStringList({"Freecell", "7", "Bob", "0:00:03", "2", "Running", "15"}));
    for (int c = 0; c < 7; ++c) {
      // The running line is coloured (120, 0, 0) in every column, and the ended lines are not.
      QCOMPARE(list->topLevelItem(2)->foreground(c).color(), QColor(120, 0, 0));
      QVERIFY(list->topLevelItem(1)->foreground(c).color() != QColor(120, 0, 0));
    }
    auto* session = Find<QWidget>(&w, "fraSession");
    QStringList texts;
    for (QLabel* l : session->findChildren<QLabel*>()) texts << l->text();
    QVERIFY(texts.contains("Games Played : 2"));
    QVERIFY(texts.contains("Games Won : 1"));
    QVERIFY(texts.contains("Games Lost : 1"));
    // Only ended games count: played 2, and a score of 640 + (−5) = 635.
    QVERIFY(texts.contains("Total Score : 635"));
    QCOMPARE(Find<ChartView>(&w, "chSummary")->Table().columns,
             QStringList({"Won : 1", "Lost : 1"}));
    auto* details = Find<QTreeWidget>(&w, "lvSesChart");
    QCOMPARE(Line(details, 2), QStringList({"3", "0:00:03", "2", "15"}));
    ChartView* chart = Find<ChartView>(&w, "chChart");
    QCOMPARE(chart->Table().rows.size(), 3);

    // The half-second step moves the running figures on; moves stay.
    d.CurTime = 64, d.CurScore = 25, d.CurMoves = 9;
    h.clock.now.second += 30;
    w.Tick();
    QCOMPARE(Line(list, 2), QStringList({"Freecell", "7", "Bob", "0:01:04", "2", "Running", "25"}));
    QCOMPARE(Line(details, 2), QStringList({"3", "0:01:04", "2", "25"}));
    QStringList game;
    for (QLabel* l : Find<QWidget>(&w, "fraGame")->findChildren<QLabel*>()) game << l->text();
    QVERIFY(game.contains("Time Elapsed : 0:01:04"));
    QVERIFY(game.contains("Score : 25"));
    QVERIFY(game.contains("Moves : 2"));
    QCOMPARE(chart->Table().rows.last(), QList<double>({15, 2, 3}));
    QTest::mouseClick(Find<QPushButton>(&w, "cmdRefresh"), Qt::LeftButton);
    QCOMPARE(chart->Table().rows.last(), QList<double>({25, 9, 64}));
    QCOMPARE(chart->Table().rows.first(), QList<double>({640, 87, 125}));
  }

  void SessionWithoutGamesOrRunningGame() {
    History h;
    SessionStatsDialog w(h.context);
    QCOMPARE(Find<QTreeWidget>(&w, "lvSession")->topLevelItemCount(), 0);
    ChartView* chart = Find<ChartView>(&w, "chChart");
    // With no games, the chart still keeps one empty row as the running game's place, also after
    // Refresh.
    QCOMPARE(chart->Table().rows, QList<QList<double>>({{}}));  // the running game's empty place
    QTest::mouseClick(Find<QPushButton>(&w, "cmdRefresh"), Qt::LeftButton);
    QCOMPARE(chart->Table().rows, QList<QList<double>>({{}}));
    QStringList texts;
    for (QLabel* l : Find<QWidget>(&w, "fraSession")->findChildren<QLabel*>()) texts << l->text();
    QVERIFY(texts.contains("Games Played : 0"));
    QStringList game;
    for (QLabel* l : Find<QWidget>(&w, "fraGame")->findChildren<QLabel*>()) game << l->text();
    QVERIFY(game.contains("Game : "));
    QVERIFY(game.contains("Game Number : "));
  }

  // ---- Customize -------------------------------------------------------------------------

  void CustomizeDefaults() {
    History h;
    CustomizeDialog w(h.context);
    QCOMPARE(Find<QTabWidget>(&w, "SSTab1")->currentIndex(), 0);
    QCOMPARE(Find<QTabWidget>(&w, "SSTab1")->tabText(3), "&Animation && Sounds");
    auto* range = Find<QComboBox>(&w, "imcRange");
    // The range picker has 15 entries and starts on its last one.
    QCOMPARE(range->count(), 15);
    QCOMPARE(range->itemText(3), "9,999");
    QCOMPARE(range->currentText(), "999,999,999,999,999");
    QList<int> sliders;
    for (const char* name : {"Slider1", "Slider2", "Slider3", "Slider4"})
      sliders << Find<QSlider>(&w, name)->value();
    QCOMPARE(sliders, QList<int>({45, 45, 48, 43}));
    QCOMPARE(Find<QTreeWidget>(&w, "tvBGround")->currentItem()->text(0), "Dark Green");
    QCOMPARE(Find<QTreeWidget>(&w, "tvDeck")->currentItem()->text(0), "Misc 01");
    QVERIFY(Find<QCheckBox>(&w, "chkFade")->isEnabled());
    QVERIFY(Find<QCheckBox>(&w, "chkFade")->isChecked());
    QVERIFY(!Find<QPushButton>(&w, "cmdColors")->isEnabled());
    QVERIFY(!Find<QPushButton>(&w, "cmdClearRecent")->isEnabled());  // empty recent list
    auto* sounds = Find<QTreeWidget>(&w, "lvSound");
    QCOMPARE(Column(sounds, 0), QStringList({"Initial Shuffle", "Card Up", "Card Down",
                                             "Autoplay Move", "Undo", "Redo", "Game Won"}));
    QList<bool> checked;
    for (int i = 0; i < 7; ++i) checked << (sounds->topLevelItem(i)->checkState(0) == Qt::Checked);
    QCOMPARE(checked, QList<bool>({true, false, false, true, true, true, true}));
    auto* preview = Find<AppearancePreview>(&w, "picDeck");
    QCOMPARE(preview->Back(), 531);
    QCOMPARE(preview->Index(), 1007);
    // The deck tree: five groups, 15 backs, 545 not offered.
    auto* decks = Find<QTreeWidget>(&w, "tvDeck");
    QCOMPARE(decks->topLevelItem(0)->childCount(), 5);
    // Deck tag 544 is offered and 545 is not; background tag 1020 is offered and 1021 is not.
    QVERIFY(CustomizeDialog::ItemWithTag(decks, 544));
    QVERIFY(!CustomizeDialog::ItemWithTag(decks, 545));
    QVERIFY(CustomizeDialog::ItemWithTag(Find<QTreeWidget>(&w, "tvBGround"), 1020));
    QVERIFY(!CustomizeDialog::ItemWithTag(Find<QTreeWidget>(&w, "tvBGround"), 1021));
  }

  void CustomizeBackgroundTree() {
    History h;
    CustomizeDialog w(h.context);
    auto* tree = Find<QTreeWidget>(&w, "tvBGround");
    auto* colors = Find<QPushButton>(&w, "cmdColors");
    auto* fade = Find<QCheckBox>(&w, "chkFade");
    auto* preview = Find<AppearancePreview>(&w, "picBG");
    // Tag 1000 enables both the colour button and the fade box.
    tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 1000));
    QVERIFY(colors->isEnabled() && fade->isEnabled());
    QCOMPARE(w.WorkingBackground(), 1000);
    // Picture tag 22 disables both controls and shows in both previews.
    tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 22));
    QCOMPARE(tree->currentItem()->text(0), "Paper 02");
    QVERIFY(!colors->isEnabled() && !fade->isEnabled());
    QCOMPARE(preview->Index(), 22);
    QCOMPARE(Find<AppearancePreview>(&w, "picDeck")->Index(), 22);
    // A group changes nothing but the two buttons.
    tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 1005));
    QVERIFY(fade->isEnabled());
    // Choosing the "Stars" group after tag 1005 keeps 1005 as the working background and preview,
    // and only disables the two controls.
    tree->setCurrentItem(tree->findItems("Stars", Qt::MatchExactly | Qt::MatchRecursive).first());
    QCOMPARE(w.WorkingBackground(), 1005);
    QVERIFY(!colors->isEnabled() && !fade->isEnabled());
    QCOMPARE(preview->Index(), 1005);
    QCOMPARE(h.engine.Data().BGIndex(), 1007);  // nothing stored before "OK"
  }

  void CustomizeCancelKeepsWhatWasStoredAtOnce() {
    History h;
    CustomizeDialog w(h.context);
    w.show();
    // The time check box is stored at once, so reject does not undo it.
    QTest::mouseClick(Find<QCheckBox>(&w, "chkTime"), Qt::LeftButton);
    QCOMPARE(h.store.Get("Data", "ShowTime").value_or(""), "0");
    // Setting the index from code stores nothing.
    Find<QComboBox>(&w, "imcRange")->setCurrentIndex(4);
    QVERIFY(!h.store.Has("Data", "RangeIndex"));  // only a user's choice stores it
    auto* tree = Find<QTreeWidget>(&w, "tvBGround");
    tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 33));
    Find<QSlider>(&w, "Slider1")->setValue(10);
    // Reject drops the working background, slider and other copies, so none of their keys is
    // stored.
    w.reject();
    QCOMPARE(h.engine.Data().ShowTime(), 0);
    for (const char* key : {"BGIndex", "CardSpeed", "DeckIndex", "Fade", "CustomColor", "SoundWin"})
      QVERIFY2(!h.store.Has("Data", key), key);
  }

  // The four-colour deck is a check box on the Decks tab, stored at once (also
  // when the dialog is then cancelled) and switched on in the artwork.
  void CustomizeFourColourDeckIsStoredAtOnce() {
    History h;
    CustomizeDialog w(h.context);
    w.show();
    auto* box = Find<QCheckBox>(&w, "chkFourColour");
    QCOMPARE(box->text(), QString("Four-Colour Deck"));
    QVERIFY(!box->isChecked());
    w.findChild<QTabWidget*>()->setCurrentIndex(2);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(h.store.Get("Data", "FourColourDeck").value_or(""), "1");
    QVERIFY(art::FourColourDeck());
    w.reject();
    QCOMPARE(h.store.Get("Data", "FourColourDeck").value_or(""), "1");
    CustomizeDialog again(h.context);
    auto* box2 = Find<QCheckBox>(&again, "chkFourColour");
    QVERIFY(box2->isChecked());
    box2->click();
    QCOMPARE(h.store.Get("Data", "FourColourDeck").value_or(""), "0");
    QVERIFY(!art::FourColourDeck());
  }

  void CustomizeOkStoresTheWorkingCopies() {
    History h;
    CustomizeDialog w(h.context);
    // The colour chooser is replaced so the click answers (1, 2, 3) with no dialog.
    w.SetColourChooser(
        [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); });
    auto* tree = Find<QTreeWidget>(&w, "tvBGround");
    tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 1000));
    QTest::mouseClick(Find<QPushButton>(&w, "cmdColors"), Qt::LeftButton);
    QCOMPARE(w.WorkingColour(), art::PackColour(1, 2, 3));
    QCOMPARE(Find<AppearancePreview>(&w, "picBG")->CustomColour(), art::PackColour(1, 2, 3));
    // Fade starts checked, so this click turns it off, and it is stored as 0.
    Find<QCheckBox>(&w, "chkFade")->click();
    auto* decks = Find<QTreeWidget>(&w, "tvDeck");
    decks->setCurrentItem(CustomizeDialog::ItemWithTag(decks, 512));
    QCOMPARE(Find<AppearancePreview>(&w, "picDeck")->Back(), 512);
    // Choosing the tree's root keeps 512 as the working back.
    decks->setCurrentItem(decks->topLevelItem(0));  // the root: the back stays
    Find<QSlider>(&w, "Slider4")->setValue(50);
    Find<QTreeWidget>(&w, "lvSound")->topLevelItem(1)->setCheckState(0, Qt::Checked);
    Find<QTreeWidget>(&w, "lvSound")->topLevelItem(6)->setCheckState(0, Qt::Unchecked);
    // OK stores every working copy. The speeds below are what Slider4 at 50 and the untouched
    // sliders store. Sound 1 (Card Up) was switched on and sound 6 (Game Won) off.
    Find<QPushButton>(&w, "cmdOK")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    const AppSettings& d = h.engine.Data();
    QCOMPARE(d.BGIndex(), 1000);
    QCOMPARE(d.CustomColor(), art::PackColour(1, 2, 3));
    QCOMPARE(d.Fade(), 0);
    QCOMPARE(d.DeckIndex(), 512);
    QCOMPARE(d.ReplaySpeed(), 0);
    QCOMPARE(d.CardSpeed(), 5);
    QVERIFY(d.SoundCardUp());
    QVERIFY(!d.SoundWin());
    QVERIFY(d.SoundStart());
  }

  void CustomizeRecentListAndStatistics() {
    History h;
    h.engine.Data().SetRecent("Klondike");
    h.Add("Player1", "Klondike", 10, 1, h.DaysBack(1));
    h.Flush();
    CustomizeDialog w(h.context);
    auto* clear = Find<QPushButton>(&w, "cmdClearRecent");
    QVERIFY(clear->isEnabled());
    // Answering no to the question keeps the recent list and the button.
    h.messages.answer = false;
    clear->click();
    QCOMPARE(h.engine.Data().RecentCount(), 1);
    QVERIFY(clear->isEnabled());
    h.messages.answer = true;
    clear->click();
    QCOMPARE(h.engine.Data().RecentCount(), 0);
    QVERIFY(!clear->isEnabled());
    QCOMPARE(h.messages.shown.back(), "Recent Games List has been Cleared.");

    // export_path is still empty here, so the first export is cancelled.
    Find<QPushButton>(&w, "cmdExport")->click();  // cancelled
    QCOMPARE(h.export_asked, 1);
    h.export_path = h.dir.filePath("board.txt");
    Find<QPushButton>(&w, "cmdExport")->click();
    QFile report(h.export_path);
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().startsWith("Marquell 5.0 Score Board\r\n"));
    // After the export, the customize dialog holds no score table.
    QCOMPARE(h.engine.Score().ScoreTop(), 0);
    Find<QPushButton>(&w, "cmdClearStat")->click();
    QVERIFY(!QFile::exists(QString::fromStdString(ScoreFile(h.engine.Data(), "Player1"))));
  }

  // The table window's commands open each window modally; closing it empties the table.
  void CommandsOpenTheWindowsModally() {
    QTemporaryDir dir;
    MemoryStore store;
    MainWindow main(store, dir.path());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const std::pair<void (MainWindow::*)(), QString> commands[] = {
        {&MainWindow::ShowGameStats, "frmGameStat"},  {&MainWindow::ShowHighScores, "frmHighScore"},
        {&MainWindow::ShowLogStats, "frmLogStat"},    {&MainWindow::ShowSessionStats, "frmSesStat"},
        {&MainWindow::ShowCustomize, "frmCustomize"},
    };
    for (const auto& [command, name] : commands) {
      QString opened;
      // A zero timer runs inside the modal dialog's own loop. It records the dialog's name and
      // rejects it so the command returns. With no modal dialog, opened stays empty and the
      // comparison fails.
      QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        opened = w->objectName();
        static_cast<QDialog*>(w)->reject();
      });
      (main.*command)();
      QCOMPARE(opened, name);
      // Each window, once closed, leaves the score table empty.
      QCOMPARE(main.engine().Score().ScoreTop(), 0);
    }
  }

  // "OK" repaints the table window's background and card backs at once.
  void CustomizeOkRepaintsTheTable() {
    QTemporaryDir dir;
    MemoryStore store;
    MainWindow main(store, dir.path());
    main.resize(1000, 700);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.table()->SetPacing(false);
    main.StartGame("Klondike", GameNo::Number(5));
    // A point at the left edge, halfway down, where the background shows.
    const QPoint corner(4, main.table()->height() / 2);
    const QColor before = main.table()->grab().toImage().pixelColor(corner);
    // The stock's top card lies face down (inside its rounded corners no background shows).
    const QRect stock = main.table()
                            ->CardRect(main.engine().Array().TopCard(kStock, 0))
                            .toRect()
                            .adjusted(8, 8, -8, -8);
    const QImage back_before = main.table()->grab(stock).toImage();
    bool done = false;
    // Runs inside the modal customize dialog: picks Blue, clicks fade off, picks back 501, then
    // presses OK.
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(w && w->objectName() == "frmCustomize");
      auto* tree = Find<QTreeWidget>(w, "tvBGround");
      tree->setCurrentItem(CustomizeDialog::ItemWithTag(tree, 1001));  // Blue
      Find<QCheckBox>(w, "chkFade")->click();                          // solid
      auto* decks = Find<QTreeWidget>(w, "tvDeck");
      decks->setCurrentItem(CustomizeDialog::ItemWithTag(decks, 501));
      Find<QPushButton>(w, "cmdOK")->click();
      done = true;
    });
    main.ShowCustomize();
    QVERIFY(done);
    const QColor after = main.table()->grab().toImage().pixelColor(corner);
    QVERIFY(before != after);
    // Blue with fade switched off paints solid (0, 0, 255).
    QCOMPARE(after, QColor(0, 0, 255));
    QVERIFY(main.table()->grab(stock).toImage() != back_before);
    QCOMPARE(main.engine().Data().DeckIndex(), 501);
  }
};

QTEST_MAIN(StatsTest)
#include "stats_test.moc"
