// Opening the statistics windows over a long history: 100,000 recorded games
// spread over 20 players. Each iteration builds a window (it loads every score
// file), shows it, lets it paint once and closes it (it empties the table).
// Runs on the offscreen platform unless another one is chosen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/score_history.h"
#include "engine/engine.h"
#include "engine/headless.h"
#include "scores/score_line.h"
#include "settings/dates.h"
#include "settings/folders.h"
#include "ui/stats/customize_dialog.h"
#include "ui/stats/game_stats_dialog.h"
#include "ui/stats/high_score_dialog.h"
#include "ui/stats/log_stats_dialog.h"
#include "ui/stats/session_stats_dialog.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

constexpr int kPlayers = 20;
constexpr int kGames = 100'000;
constexpr int kSessionGames = 200;

// The players' score files in a scratch data folder, and a session of 200
// ended games with one running.
struct History {
  QTemporaryDir dir;
  MemoryStore store;
  NullSurface surface;
  NullSound sound;
  CallbackDialogs dialogs;
  FixedNow clock;
  DiskFileSystem files;
  CLocale locale;
  SilentMessages messages;
  Engine engine{Platform{store, surface, dialogs, sound, clock}};
  ui::StatsContext context{engine, locale, messages, files, {}};

  History() {
    engine.InitEngine();
    AppSettings& d = engine.Data();
    d.SetDataRoot(dir.path().toStdString());
    EnsureDataFolders(d, files);
    engine.Score().SetPlatform(files, locale, messages);
    for (int p = 0; p < kPlayers; ++p) d.SetPlayer(p + 1, "Player" + std::to_string(p + 1), p == 0);
    const Catalogue& cat = GameCatalogue();
    const std::vector<std::string> text = SyntheticScoreText(cat, locale, kPlayers, kGames, 90);
    for (int p = 0; p < kPlayers; ++p) files.Replace(ScoreFile(d, d.GetPlayer(p + 1)), text[p]);
    // The session's games go to the score files too: write them elsewhere.
    d.SetDataRoot("");
    for (int i = 0; i < kSessionGames; ++i) {
      engine.StartGame(cat.GetGame(static_cast<i16>(i % 100 + 1)), GameNo::Number(i + 1));
      d.CurTime = 100 + i, d.CurMoves = static_cast<i16>(50 + i % 90),
      d.CurScore = static_cast<i16>(i * 3);
      engine.EndGame(static_cast<i16>(i % 2));
    }
    engine.StartGame("Klondike", GameNo::Number(815));
    d.SetDataRoot(dir.path().toStdString());
  }
};

History& Shared() {
  static History h;
  return h;
}

template <typename W>
void Open(benchmark::State& state) {
  History& h = Shared();
  for (auto _ : state) {
    auto w = std::make_unique<W>(h.context);
    w->show();
    QApplication::processEvents();
    w.reset();
  }
  state.counters["games"] = kGames;
}

void BM_GameStatistics(benchmark::State& s) { Open<ui::GameStatsDialog>(s); }
void BM_HighScore(benchmark::State& s) { Open<ui::HighScoreDialog>(s); }
void BM_LogStatistics(benchmark::State& s) { Open<ui::LogStatsDialog>(s); }
void BM_SessionStatistics(benchmark::State& s) { Open<ui::SessionStatsDialog>(s); }
void BM_Customize(benchmark::State& s) { Open<ui::CustomizeDialog>(s); }

// The first opening of a window with charts also loads the chart module.
BENCHMARK(BM_GameStatistics)
    ->Name("GameStatistics/first")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HighScore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LogStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SessionStatistics)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Customize)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace marquell

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  marquell::Shared();  // the history is written before any timing
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
