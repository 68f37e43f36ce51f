// Pictures of the statistics windows, the export's save dialog and the
// customize dialog with a made-up history of five players over the last year,
// for the documentation. Run under an X server (Xvfb):
//   stats_shots <output folder>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <random>

#include "engine/engine.h"
#include "engine/headless.h"
#include "platform/qt/qt_locale.h"
#include "scores/score_line.h"
#include "settings/dates.h"
#include "settings/folders.h"
#include "ui/stats/customize_dialog.h"
#include "ui/stats/export_dialog.h"
#include "ui/stats/game_stats_dialog.h"
#include "ui/stats/high_score_dialog.h"
#include "ui/stats/log_stats_dialog.h"
#include "ui/stats/session_stats_dialog.h"
#include "variants/catalogue.h"

using namespace marquell;
using namespace marquell::ui;

namespace {

// The folder the pictures are written to. main sets it before the first Save.
QString out_dir;

// Pumps events for ms milliseconds, each processEvents call taking at most 20 ms, so layout,
// painting and charts are done before a grab.
void Settle(int ms = 400) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// grab() renders the widget into a pixmap. A failed save only warns, so the other pictures are
// still taken. A saved one prints its path.
void Save(QWidget* w, const QString& name) {
  Settle();
  const QString path = QDir(out_dir).filePath(name);
  if (!w->grab().save(path))
    qWarning("could not save %s", qPrintable(path));
  else
    qInfo("%s", qPrintable(path));
}

// Shows a window, saves it on each of the given tabs, closes it.
void Shoot(QDialog& w, const QList<QPair<int, QString>>& tabs) {
  w.show();
  // Without an "SSTab1" tab widget the window is saved as it stands under each given name.
  auto* t = w.findChild<QTabWidget*>("SSTab1");
  for (const auto& [tab, name] : tabs) {
    if (t) t->setCurrentIndex(tab);
    Save(&w, name);
  }
  w.close();
}

}  // namespace

int main(int argc, char** argv) {
  // A made-up home folder for the save dialog, with an earlier report in its documents.
  QTemporaryDir dir;
  // The temporary folder holds both the made-up home and the data root, and it is removed when
  // main returns.
  const QString home = dir.filePath("home/alice");
  QDir().mkpath(home + "/Documents");
  QFile earlier(home + "/Documents/Scoreboard November.txt");
  if (earlier.open(QIODevice::WriteOnly)) earlier.write("Marquell 5.0 Score Board\r\n");
  earlier.close();
  // HOME is changed before the QApplication is built.
  qputenv("HOME", home.toLocal8Bit());
  QApplication app(argc, argv);
  // The first argument names the output folder. Without one, pictures go to the current folder.
  out_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out_dir);

  MemoryStore store;
  NullSurface surface;
  NullSound sound;
  CallbackDialogs dialogs;
  // The real clock, so the history is dated back from the day the pictures are taken.
  SystemClock clock;
  DiskFileSystem files;
  // English (United States) forms, so dates and numbers in the pictures read the same on any
  // machine.
  QtLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
  SilentMessages messages;
  Engine engine(Platform{store, surface, dialogs, sound, clock});
  engine.InitEngine();
  AppSettings& d = engine.Data();
  d.SetDataRoot(dir.path().toStdString());
  EnsureDataFolders(d, files);
  engine.Score().SetPlatform(files, locale, messages);

  // Five players and about 2,400 games over the last fourteen months.
  const std::vector<std::string> players = {"Alice", "Bob", "Carol", "Dave", "Erin"};
  for (int i = 0; i < int(players.size()); ++i) d.SetPlayer(i + 1, players[i], i == 0);
  const std::vector<std::string> favourites = {
      "Klondike",      "Freecell",           "Spider", "Canfield", "Yukon", "Forty Thieves",
      "Baker's Dozen", "Beleaguered Castle", "Golf",   "Scorpion"};
  // A fixed seed gives the same history on every run, apart from the dates, which follow today.
  std::mt19937 rng(20261216);
  const DateTime now = clock.Now();
  for (int p = 0; p < int(players.size()); ++p) {
    std::string text;
    // Each later player plays more and wins more often: Alice plays 300 games with skill 0.25,
    // Erin plays 900 with skill 0.65.
    const int games = 300 + 150 * p;
    const double skill = 0.25 + 0.1 * p;
    for (int g = 0; g < games; ++g) {
      // Oldest first: spread over 420 days, the last few days busier.
      const int back = int(420.0 * (games - g) / games * (0.7 + 0.3 * (g % 3) / 2.0));
      DateTime when = AddInterval(now, 'd', -back);
      when.hour = 8 + int(rng() % 14), when.minute = int(rng() % 60), when.second = int(rng() % 60);
      // A game dated today is never put at a later hour than now.
      if (back == 0 && (when.hour > now.hour)) when.hour = now.hour;
      ScoreRec r;
      r.GDate = GeneralDate(when, locale);
      // Bob and Dave (odd p) draw from all ten favourites, the others from the first five.
      std::string name = favourites[rng() % (p % 2 ? favourites.size() : 5)];
      // A favourite whose catalogue index comes out as 0 is written as Klondike instead.
      if (GameCatalogue().CatalogueIndexOf(name) == 0) name = "Klondike";
      r.GName = name;
      // One game in ten gets a typed number below 100000, the rest a number below a billion.
      r.GNo = rng() % 10 == 0 ? GameNo::Typed(std::to_string(rng() % 100000))
                              : GameNo::Number(std::int64_t(rng() % 1000000000));
      const bool won = std::uniform_real_distribution<>(0, 1)(rng) < skill;
      r.Won = won ? 1 : 0;
      r.Time = 90 + int(rng() % (won ? 900 : 600));
      r.Moves = 40 + int(rng() % (won ? 220 : 140));
      // A won game with Time 300 and Moves 100 scores 520 − 100 − 50 plus 0 to 299, so 370 to 669.
      // A lost one usually scores far lower and can go below zero.
      r.Score = won ? 520 - r.Time / 3 - r.Moves / 2 + int(rng() % 300)
                    : int(rng() % 360) - r.Time / 6 - 40;
      text += ScoreLine(r);
    }
    // Each player's file is written whole, in one Replace.
    files.Replace(ScoreFile(d, players[p]), text);
  }

  // A session: four ended games and one running.
  d.SetLastGName("Klondike");
  const struct {
    const char* player;
    const char* game;
    i32 time, moves, score;
    i16 won;
  } session[] = {{"Alice", "Klondike", 412, 131, 395, 1},
                 {"Alice", "Spider", 655, 210, 112, 0},
                 {"Bob", "Freecell", 298, 96, 512, 1},
                 {"Bob", "Klondike", 524, 143, 433, 1}};
  // Each session game is started under its player, given its figures, and ended with its won flag,
  // so it lands in the session and in the score files.
  for (const auto& s : session) {
    d.SetCurPlayer(s.player);
    engine.StartGame(s.game, GameNo::Number(std::int64_t(rng() % 100000000)));
    d.CurTime = s.time, d.CurMoves = s.moves, d.CurScore = i16(s.score);
    engine.EndGame(s.won);
  }
  d.SetCurPlayer("Alice");
  // Alice's Freecell game is left running, so the session window shows a running line.
  engine.StartGame("Freecell", GameNo::Number(31415926));
  d.CurTime = 187, d.CurMoves = 58, d.CurScore = 284;
  d.SetRecent("Spider");
  d.SetRecent("Freecell");

  // The chooser returns an empty path, as if the save dialog were cancelled.
  StatsContext context{engine, locale, messages, files, [](QWidget*) { return QString(); }};
  {
    GameStatsDialog w(context);
    w.findChild<QComboBox*>("cmGames")->setCurrentText("Klondike");
    // Index 3 of the period picker is "Last 5 Months".
    w.findChild<QComboBox*>("imcDate")->setCurrentIndex(3);
    Shoot(w, {{0, "stats-game-general.png"},
              {1, "stats-game-gamewise.png"},
              {2, "stats-game-datewise.png"},
              {3, "stats-game-playerwise.png"}});
  }
  {
    HighScoreDialog w(context);
    w.findChild<QComboBox*>("imcFin")->setCurrentText("Time");
    Shoot(w, {{0, "stats-highscore-top.png"}, {3, "stats-highscore-finished.png"}});
  }
  {
    LogStatsDialog w(context);
    w.findChild<QComboBox*>("imcDate")->setCurrentText("Last 30 Days");
    Shoot(w, {{0, "stats-log.png"}});
  }
  {
    SessionStatsDialog w(context);
    Shoot(w, {{0, "stats-session-summary.png"}, {1, "stats-session-details.png"}});
  }
  {
    CustomizeDialog w(context);
    Shoot(w, {{0, "stats-customize-general.png"},
              {1, "stats-customize-background.png"},
              {2, "stats-customize-decks.png"},
              {3, "stats-customize-sounds.png"}});
  }
  {
    // The save dialog of the export, as the user sees it.
    QTimer::singleShot(600, [] {
      if (auto* w = QApplication::activeModalWidget()) {
        Save(w, "stats-export.png");
        w->close();
      }
    });
    ChooseExportFile(nullptr);
  }
  // The program ends without running app.exec(), since every window was shown and closed above.
  return 0;
}
