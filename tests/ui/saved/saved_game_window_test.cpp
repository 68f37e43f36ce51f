// Saved games in the table window, on the offscreen platform: Save Game and
// Open Game bring back the same table, log and clock, undo goes on across the
// save; hostile files change nothing; another player's game is asked about;
// "Remember the game on exit" keeps a closed game for the next start and
// records it once, with its whole time, when it ends.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "cli_play.h"
#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/headless.h"
#include "scores/score_line.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

using namespace marquell;
using marquell::ui::MainWindow;

namespace {

// The first lines of the recorded Klondike win, with undos and Autoplay
// switched off and on among them.
std::vector<std::string> Script() {
  // Reads at most the first 40 lines of the recorded win, blank lines and '#' lines included, so
  // the insert positions below count those lines as well.
  std::ifstream in(MARQUELL_TEST_DATA "/cli/klondike_win_1.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line) && lines.size() < 40;) lines.push_back(line);
  lines.insert(lines.begin() + 10, {"autoplay", "undo", "undo"});
  lines.insert(lines.begin() + 25, "autoplay");
  lines.insert(lines.end(), {"undo", "undo", "undo"});
  return lines;
}

// One ScriptPlayer takes every line in order. On the first line it refuses, QVERIFY2 leaves Play
// with the player's error text. The caller keeps running, but the test is already marked failed.
void Play(Engine& e, const std::vector<std::string>& lines) {
  ScriptPlayer player(e);
  std::string error;
  for (const std::string& line : lines) QVERIFY2(player.Apply(line, error), error.c_str());
}

// A snapshot of one card's place that can be compared: cell, pile, position in the pile, face-down
// flag, and Left/Top narrowed to i16. The defaulted == lets whole snapshots be compared with
// vector ==.
struct Card {
  i16 cell, pile, pos, face, left, top;
  bool operator==(const Card&) const = default;
};
// One Card per picture index from 0 to Array().Size(), in index order, so two snapshots of the
// same deal compare card by card.
std::vector<Card> Cards(Engine& e) {
  std::vector<Card> out;
  for (int pic = 0; pic < e.Array().Size(); ++pic) {
    const CardView& c = e.Views().cards[pic];
    out.push_back({c.Cell, c.Pile, c.Pos, c.face_down, i16(c.Left), i16(c.Top)});
  }
  return out;
}

struct Row {
  std::string source, destination;
  int cards, mark;
  bool operator==(const Row&) const = default;
};
// Copies the engine's history rows into plain Rows, with mark as an int, so the log shown before a
// save can be compared with the one after opening.
std::vector<Row> History(Engine& e) {
  std::vector<Row> out;
  for (const HistoryRow& r : e.Trans().HistoryRows())
    out.push_back({r.source, r.destination, r.cards, int(r.mark)});
  return out;
}

// A table window on a settings store and data folder that outlive it, so a
// second window can start where the first one closed.
struct Home {
  // The folder and the store are members, so a second Open() sees what the first window stored and
  // wrote. w is declared last, so it is destroyed before the store and the folder it uses.
  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<MainWindow> w;

  MainWindow& Open() {
    // make_unique builds the new window before the assignment destroys the old one.
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(1200, 850);
    w->show();
    // A window that is not reported exposed only gives a warning, so the test still goes on.
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
    // Pacing is switched off here, before any game is started or played in this window.
    w->table()->SetPacing(false);
    return *w;
  }
  Engine& e() { return w->engine(); }
  QAction* act(const char* name) { return w->findChild<QAction*>(name); }
  QStringList ScoreLines() {
    // The file is Player1.sre in the engine's AppDir. It splits on CRLF and drops empty parts, so
    // a missing file and an empty file both give an empty list.
    QFile f(QString::fromStdString(e().Data().AppDir()) + "Player1.sre");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  // The place under the data folder where the tests expect the kept game to be written on close
  // and removed on resume.
  QString KeptGame() const { return dir.filePath(QStringLiteral("Orvane/Marquell 5.0/kept.mqg")); }
  // Moves the clock of the running game on by seconds.
  void Wait(int seconds) { SetElapsedSeconds(e(), ElapsedSeconds(e()) + seconds); }
};

// Answers the next message box (Yes, or OK) and hands back its text.
void AnswerMessage(QString* text, QMessageBox::StandardButton answer = QMessageBox::Ok) {
  // The timer is parented to qApp, so it outlives this call and fires while the caller is blocked
  // in the message box's own event loop. It polls every 5 ms. After 1000 polls with no visible
  // modal box, about five seconds, it deletes itself. The counter is shared so the lambda's copies
  // all see the same count.
  auto* timer = new QTimer(qApp);
  auto tries = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, text, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
      if (++*tries > 1000) timer->deleteLater();
      return;
    }
    timer->stop();
    timer->deleteLater();
    // The text is written through the caller's pointer. The caller's QString has to live until the
    // box appears, which it does in these tests because the box comes up during the very next
    // call.
    if (text) *text = box->text();
    // If the box has no button for the asked answer, it is rejected instead.
    if (QAbstractButton* b = box->button(answer)) {
      b->click();
    } else {
      box->reject();
    }
  });
  timer->start();
}

}  // namespace

class SavedGameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void SaveStartAnotherOpenGoesOnWhereItStood() {
    Home h;
    MainWindow& w = h.Open();
    w.StartGame("Klondike", GameNo::Number(1));
    Play(h.e(), Script());
    // Moves the game clock 100 seconds on, so the time restored by Open Game can be told apart
    // from a fresh clock.
    h.Wait(100);
    const auto cards = Cards(h.e());
    const auto history = History(h.e());
    const i16 moves = h.e().Trans().AppliedMoves();
    // Precondition: the save must carry both undoable moves and redoable moves (from the three
    // trailing undos).
    QVERIFY(moves > 5 && h.e().Trans().RedoPossible());

    // choose_game_file stands in for the file dialog. It returns the path when asked for a save
    // and an empty string (cancel) when asked for an open.
    w.choose_game_file = [&h](bool save) { return save ? h.Path("game.mqg") : QString(); };
    // Commands are refreshed before the enabled state of Save Game is checked.
    w.UpdateCommands();
    QVERIFY(h.act("actSaveGame")->isEnabled());
    h.act("actSaveGame")->trigger();
    QVERIFY(QFile::exists(h.Path("game.mqg")));

    w.StartGame("Freecell", GameNo::Number(3));
    h.e().Data().SetAutoplay(0);  // changed meanwhile: the game goes on with its own
    // The reverse answer: an empty string for a save, the saved file for an open.
    w.choose_game_file = [&h](bool save) { return save ? QString() : h.Path("game.mqg"); };
    h.act("actOpenGame")->trigger();
    QCOMPARE(h.e().Data().CurGName(), std::string("Klondike"));
    QCOMPARE(w.windowTitle(), QString("Marquell 5.0 [Klondike] [Player1] [1]"));
    QVERIFY(Cards(h.e()) == cards);
    QVERIFY(History(h.e()) == history);
    QCOMPARE(h.e().Trans().AppliedMoves(), moves);
    // The range leaves room for real seconds passing during the test on top of the 100 added.
    QVERIFY(ElapsedSeconds(h.e()) >= 100 && ElapsedSeconds(h.e()) < 110);
    QCOMPARE(h.e().Data().Autoplay(), i16(1));  // as the script left it
    w.UpdateCommands();
    QVERIFY(h.act("actAutoplay")->isChecked());

    // Undo goes back through the moves made before the save, as on a table
    // that never left the game.
    HeadlessEngine same;
    // A headless engine replays the same deal and script as a reference. Undo and redo on it must
    // leave the same cards and log as on the window that went through the save.
    same.engine.InitEngine();
    same.engine.StartGame("Klondike", GameNo::Number(1));
    Play(same.engine, Script());
    QVERIFY(Cards(same.engine) == cards);
    // Undo on both engines, one step at a time, comparing after every step, until the opened game
    // has nothing left to undo.
    while (h.e().Trans().UndoPossible()) {
      h.act("actUndo")->trigger();
      i16 speed = 1;
      // Undo and RedoAll take speed by reference, so it is held in a local variable.
      same.engine.Trans().Undo(speed);
      QVERIFY(Cards(h.e()) == Cards(same.engine));
      QVERIFY(History(h.e()) == History(same.engine));
    }
    h.act("actRedoAll")->trigger();
    i16 speed = 1;
    same.engine.Trans().RedoAll(speed);
    QVERIFY(Cards(h.e()) == Cards(same.engine));
    QVERIFY(History(h.e()) == History(same.engine));

    // Given up, the game is recorded once: the Freecell game, then Klondike.
    w.ClockStep();
    w.CloseGame();
    const QStringList lines = h.ScoreLines();
    // The three records come from three steps: starting Freecell gave up Klondike, opening the
    // saved game gave up Freecell, and CloseGame gave up the reopened Klondike.
    QCOMPARE(lines.size(), 3);  // Klondike left for Freecell, Freecell, Klondike
    const auto rec = ParseScoreLine(lines.last().toStdString());
    QVERIFY(rec);
    QCOMPARE(rec->GName, std::string("Klondike"));
    // The Klondike record carries the time restored from the file, at least the 100 seconds added
    // before the save.
    QVERIFY(rec->Time >= 100);
  }

  void HostileFilesChangeNothing() {
    Home h;
    MainWindow& w = h.Open();
    w.StartGame("Spider", GameNo::Number(2));
    Play(h.e(), {"press stock 0 0", "undo", "press stock 0 0"});
    const auto cards = Cards(h.e());
    const auto history = History(h.e());
    auto write = [&h](const char* name, const std::string& text) {
      // Writes the exact bytes in binary mode and hands back the file's path.
      std::ofstream(h.Path(name).toStdString(), std::ios::binary) << text;
      return h.Path(name);
    };
    const std::string fifo = h.Path("fifo.mqg").toStdString();
    // A named pipe carrying the .mqg name. The window is expected to refuse it with its own
    // message rather than read it.
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
      QString path;
      const char* says;
    } cases[] = {
        {write("text.mqg", "Dear diary\n"), "not a Marquell saved game"},
        {write("newer.mqg", "Marquell saved game 9\n"), "newer version"},
        {write("cut.mqg", "Marquell saved game 1\nvariant Spider\nnumber 2\n"), "cut short"},
        {QString::fromStdString(fifo), "not a file that holds a saved game"},
        {h.Path("missing.mqg"), "cannot be read"},
    };
    // For each case: the open fails with the expected phrase in the message. The running Spider
    // game stays as it was, with its cards, log and running flag, and nothing is written to the
    // score file.
    for (const auto& c : cases) {
      QString message;
      AnswerMessage(&message);
      QVERIFY(!w.OpenSavedGame(c.path));
      QVERIFY2(message.contains(c.says), qPrintable(message));
      QCOMPARE(h.e().Data().CurGName(), std::string("Spider"));
      QVERIFY(Cards(h.e()) == cards);
      QVERIFY(History(h.e()) == history);
      QVERIFY(h.e().Data().game_running);
      QVERIFY(h.ScoreLines().isEmpty());
    }
  }

  void AnotherPlayersGameIsAskedAbout() {
    Home h;
    MainWindow& w = h.Open();
    w.StartGame("Klondike", GameNo::Number(5));
    w.choose_game_file = [&h](bool) { return h.Path("ann.mqg"); };
    h.act("actSaveGame")->trigger();
    w.CloseGame();
    // The current player changes to Bob, while the file still names Player1 as the player who
    // saved it.
    h.e().Data().SetCurPlayer("Bob");
    w.StartGame("Freecell", GameNo::Number(8));
    QString question;
    // Answering No to the question keeps the running Freecell game.
    AnswerMessage(&question, QMessageBox::No);
    QVERIFY(!w.OpenSavedGame(h.Path("ann.mqg")));
    QVERIFY2(question.contains("saved by Player1") && question.contains("Bob"),
             qPrintable(question));
    QCOMPARE(h.e().Data().CurGName(), std::string("Freecell"));
    // Answering Yes opens the game, and the title shows it now runs under Bob.
    AnswerMessage(nullptr, QMessageBox::Yes);
    QVERIFY(w.OpenSavedGame(h.Path("ann.mqg")));
    QCOMPARE(h.e().Data().CurGName(), std::string("Klondike"));
    QCOMPARE(w.windowTitle(), QString("Marquell 5.0 [Klondike] [Bob] [5]"));
  }

  void RememberedGameIsKeptAndRecordedOnceWithItsWholeTime() {
    Home h;
    // The option is stored before the window is built, so that window starts with it switched on.
    h.store.Set("Data", "RememberGame", "1");
    h.Open().StartGame("Klondike", GameNo::Number(1));
    Play(h.e(), Script());
    h.Wait(100);
    const auto cards = Cards(h.e());
    const auto history = History(h.e());
    // With the option on, closing writes no score record and leaves the kept game on disk.
    QVERIFY(h.w->close());
    QVERIFY(h.ScoreLines().isEmpty());
    QVERIFY(QFile::exists(h.KeptGame()));

    MainWindow& w = h.Open();
    QVERIFY(w.ResumeKeptGame());
    // Resuming takes the kept file away, so a later start cannot resume it a second time.
    QVERIFY(!QFile::exists(h.KeptGame()));
    QVERIFY(h.e().Data().game_running);
    QVERIFY(Cards(h.e()) == cards);
    QVERIFY(History(h.e()) == history);
    h.Wait(50);
    w.ClockStep();
    w.StartGame("Freecell", GameNo::Number(2));  // the kept game given up, as any other
    const QStringList lines = h.ScoreLines();
    QCOMPARE(lines.size(), 1);
    const auto rec = ParseScoreLine(lines[0].toStdString());
    QVERIFY(rec);
    QCOMPARE(rec->GName, std::string("Klondike"));
    QCOMPARE(rec->Won, i16(0));
    // The time is 100 seconds before the close plus 50 after the resume. The range allows for real
    // seconds passing.
    QVERIFY2(rec->Time >= 150 && rec->Time < 160, qPrintable(QString::number(rec->Time)));
    QVERIFY(!w.ResumeKeptGame());  // taken up once
  }

  // Without the option, closing records the started game once, keeps no file, and the next window
  // starts with no game running.
  void WithoutTheOptionClosingRecordsTheGameAndKeepsNothing() {
    Home h;
    h.Open().StartGame("Klondike", GameNo::Number(1));
    QVERIFY(h.w->close());
    QCOMPARE(h.ScoreLines().size(), 1);
    QVERIFY(!QFile::exists(h.KeptGame()));
    QVERIFY(!h.Open().ResumeKeptGame());
    QVERIFY(!h.e().Data().game_running);
  }

  void AKeptGameThatCannotBeResumedIsSetAside() {
    Home h;
    h.Open();
    QFile f(h.KeptGame());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A kept file holding only its header line: resuming fails with "cut short", the file is
    // renamed with ".bad" beside it, and no game runs.
    f.write("Marquell saved game 1\n");
    f.close();
    QString message;
    AnswerMessage(&message);
    QVERIFY(!h.w->ResumeKeptGame());
    QVERIFY2(message.contains("cut short"), qPrintable(message));
    QVERIFY(!QFile::exists(h.KeptGame()));
    QVERIFY(QFile::exists(h.KeptGame() + ".bad"));
    QVERIFY(!h.e().Data().game_running);
  }
};

QTEST_MAIN(SavedGameWindowTest)
#include "saved_game_window_test.moc"
