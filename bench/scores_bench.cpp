// The statistics over a long history: 1,000,000 score lines spread over 20
// players, loaded and put through every total, ranking and filter the
// statistics, high-score and log windows ask for; and the export of it all.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/score_history.h"
#include "engine/headless.h"
#include "scores/format.h"
#include "scores/score.h"
#include "scores/score_line.h"
#include "settings/data.h"
#include "settings/dates.h"
#include "settings/folders.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

constexpr int kPlayers = 20;
constexpr int kLines = 1'000'000;

// A data folder in a temporary directory holding the players' score files.
struct History {
  std::string root;
  MemoryStore store;
  AppSettings data{store};
  FixedNow clock;
  DiskFileSystem files;
  CLocale locale;
  SilentMessages messages;
  // Members are built in declaration order, so this must stay below data and clock, which it is
  // built from.
  ScoreBook score{data, GameCatalogue(), clock};

  History() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "marquell-bench-XXXXXX").string();
    // mkdtemp fills in the trailing X characters of tmpl in place and creates the folder, so each
    // History gets a folder of its own.
    root = mkdtemp(tmpl.data());
    data.Init(kProductName, kProductVersion);
    data.SetDefaultGName(GameCatalogue().GetGame(1));
    data.SetDataRoot(root);
    EnsureDataFolders(data, files);
    // Must come after the folders exist and before OpenAllScore reads the players' files.
    score.SetPlatform(files, locale, messages);
    const Catalogue& cat = GameCatalogue();
    for (int p = 0; p < kPlayers; ++p)
      data.SetPlayer(p + 1, "Player" + std::to_string(p + 1), false);
    // A new day every 900 games gives about 1,112 days; games go to the players in turn, 50,000
    // each.
    const std::vector<std::string> text = SyntheticScoreText(cat, locale, kPlayers, kLines, 900);
    for (int p = 0; p < kPlayers; ++p)
      files.Replace(ScoreFile(data, data.GetPlayer(p + 1)), text[p]);
  }
  ~History() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root, ec);
  }
};

// Everything the statistics, high-score and log windows compute.
void ComputeAll(ScoreBook& s, const AppSettings& d, const ILocale& loc, const DateTime& now) {
  benchmark::DoNotOptimize(GeneralSummary(s.GetGenStat(), loc));
  const Catalogue& cat = GameCatalogue();
  // Game ids run from 1 to TotalGames.
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string& name = cat.GetGame(sid);
    benchmark::DoNotOptimize(WinPercent(s.GetGameStat(name), loc));
    s.Sort(name, "", false);
    benchmark::DoNotOptimize(s.GetTopScore(1));
  }
  for (i32 r = 1; r <= 50; ++r) benchmark::DoNotOptimize(s.GetGameScore("Klondike", r));
  for (const char* key : {"5d", "10d", "30d", "5m", "10m", "5y"})
    benchmark::DoNotOptimize(s.GetDateWise(key, now));
  for (int p = 1; p <= d.TotalPlayers(); ++p) {
    benchmark::DoNotOptimize(PlayerWinPercent(s.GetPlayerStat(d.GetPlayer(p)), loc));
    s.Sort("", d.GetPlayer(p), false);
  }
  // All players and all games, once with each value of the last flag.
  s.Sort("", "", false);
  s.Sort("", "", true);
  s.RankWins(ScoreBook::WinOrder::kFewestMoves);
  s.RankWins(ScoreBook::WinOrder::kShortestTime);
  for (const char* period : {"", "t", "3d", "7d", "30d", "3m", "5m"})
    benchmark::DoNotOptimize(s.LogRows("", "", period, now));
  benchmark::DoNotOptimize(s.LogRows("Player7", "Klondike", "5m", now));
}

void BM_LoadAndComputeEverything(benchmark::State& state) {
  History h;
  for (auto _ : state) {
    // Opening and closing inside the loop makes every iteration load the million lines from disk
    // again.
    h.score.OpenAllScore();
    ComputeAll(h.score, h.data, h.locale, h.clock.Now());
    h.score.CloseScore();
  }
  state.counters["lines"] = kLines;
}
// A few iterations only, since each loads and ranks the whole history.
BENCHMARK(BM_LoadAndComputeEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadOnly(benchmark::State& state) {
  History h;
  for (auto _ : state) {
    h.score.OpenAllScore();
    benchmark::DoNotOptimize(h.score.ScoreTop());
    h.score.CloseScore();
  }
}
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Export(benchmark::State& state) {
  History h;
  // Kept inside root so that ~History removes it.
  const std::string path = h.root + "/Scoreboard.txt";
  for (auto _ : state) {
    h.score.OpenAllScore();
    benchmark::DoNotOptimize(h.score.WriteStat(path));
    h.score.CloseScore();
  }
  // Read after the loop while h still holds the folder.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace marquell
