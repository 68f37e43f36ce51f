// The player list and the score files over the real settings store, as the
// program runs them: a settings file that cannot be written, a process killed
// in the middle of a rename, and two processes at once (one ending games, the
// other renaming the player). Each process is a fork of this test with a
// settings object of its own; the test reads the results straight from the
// files, as the next start of the program would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/headless.h"
#include "platform/qt/qt_settings.h"
#include "scores/score.h"
#include "settings/data.h"
#include "settings/folders.h"
#include "settings/players.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

namespace fs = std::filesystem;

struct CountingMessages : IMessageBox {
  std::vector<std::string> shown;
  void Show(const std::string& text, MsgIcon) override { shown.push_back(text); }
  bool Ask(const std::string&, MsgIcon) override { return true; }
};

// The program's settings, data folder and score object in this process.
struct Program {
  QtSettingsStore store{std::string(kProductName) + " " + kProductVersion};
  AppSettings data{store};
  DiskFileSystem files;
  CLocale locale;
  CountingMessages messages;
  SystemClock clock;
  ScoreBook score{data, GameCatalogue(), clock};
  Players players{data, files, messages};
  Program() {
    data.Init(kProductName, kProductVersion);
    data.SetDefaultGName(GameCatalogue().GetGame(1));
    data.SetDataRoot(UserDataRoot());
    score.SetPlatform(files, locale, messages);
  }
  // Starts a game (which writes, and so reads, the settings), plays it for a
  // while and ends it for the current player.
  void PlayGame(i32 seconds, std::chrono::milliseconds playing = {}) {
    data.SetCurGName("Klondike");
    data.CurGNo = GameNo::Number(seconds);
    data.CurTime = seconds;
    std::this_thread::sleep_for(playing);
    score.AddScore(1);
  }
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs body in a child process; returns its pid.
pid_t Spawn(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class QtPlayersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
  void SetUp() override { QDir(QDir::homePath() + "/.qttest").removeRecursively(); }

  // Players and score files set up by a process of their own.
  void Start(const std::vector<std::string>& names, const std::string& current,
             const std::map<std::string, std::string>& score_files) {
    ASSERT_EQ(Wait(Spawn([&] {
                Program p;
                EnsureDataFolders(p.data, p.files);
                if (!p.data.SetPlayerList(names, current)) _exit(1);
                for (const auto& [name, text] : score_files)
                  std::ofstream(ScoreFile(p.data, name), std::ios::binary) << text;
              })),
              0);
  }
  static fs::path DataDir() { return UserDataRoot() + "/Orvane/Marquell 5.0"; }
  static fs::path SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/Orvane/Marquell 5.0.conf";
  }
  // The player list and current player as written in the settings file.
  static std::pair<std::vector<std::string>, std::string> Stored() {
    std::istringstream in(ReadText(SettingsFile()));
    std::vector<std::string> names;
    std::string current, line;
    bool users = false;
    while (std::getline(in, line)) {
      if (line.starts_with("[")) users = line == "[Users]";
      const auto eq = line.find('=');
      if (!users || eq == std::string::npos || eq + 1 == line.size()) continue;
      (line.substr(0, eq) == "100" ? current : names.emplace_back()) = line.substr(eq + 1);
    }
    return {names, current};
  }
  // The data folder's files with their texts.
  static std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(DataDir()))
      out[e.path().filename().string()] = ReadText(e.path());
    return out;
  }
};

constexpr const char* kHistory = "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n";

TEST_F(QtPlayersTest, ChangesThatTheSettingsFileCannotTakeChangeNothing) {
  Start({"Ann", "Bob"}, "Ann", {{"Ann", kHistory}, {"Bob", kHistory}});
  const std::string settings_before = ReadText(SettingsFile());
  // A full disk: no file of this process may grow past a few bytes.
  EXPECT_EQ(Wait(Spawn([] {
              Program p;
              signal(SIGXFSZ, SIG_IGN);
              const rlimit tiny{16, RLIM_INFINITY};
              setrlimit(RLIMIT_FSIZE, &tiny);
              int refused = 0;
              refused += !p.players.SubmitName("Ann", "Anna");
              refused += !p.players.SubmitName("", "Cy");
              refused += !p.players.Delete("Bob");
              // The window goes on showing what is stored.
              const bool shows_stored =
                  p.data.PlayerList() == std::vector<std::string>{"Ann", "Bob"} &&
                  p.data.CurPlayer() == "Ann";
              // Room again: the next change is written.
              const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
              setrlimit(RLIMIT_FSIZE, &room);
              const bool then = p.players.SubmitName("", "Cy");
              _exit(refused == 3 && p.messages.shown.size() == 3 && shows_stored && then ? 0 : 1);
            })),
            0);
  const auto [names, current] = Stored();
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
  EXPECT_EQ(current, "Ann");
  EXPECT_EQ(Folder(),
            (std::map<std::string, std::string>{{"Ann.sre", kHistory}, {"Bob.sre", kHistory}}));
  EXPECT_NE(settings_before, ReadText(SettingsFile()));
}

TEST_F(QtPlayersTest, ARenameKilledAtAnyMomentLeavesEveryGameCountedOnce) {
  for (int round = 0; round < 24; ++round) {
    SetUp();
    Start({"A", "B"}, "A", {{"B", kHistory}});
    const pid_t renamer = Spawn([] {
      Program p;
      for (;;) {
        p.players.SubmitName("B", "Bea");
        p.players.SubmitName("Bea", "B");
      }
    });
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 1500));
    kill(renamer, SIGKILL);
    Wait(renamer);
    // The next start tidies the files; then a player of the other name is
    // added and ends a game.
    std::string kept = Stored().first.at(1);
    const std::string other = kept == "B" ? "Bea" : "B";
    ASSERT_EQ(Wait(Spawn([&] {
                Program p;
                p.players.TidyScoreFiles();
                if (!p.players.SubmitName("", other)) _exit(1);
                p.data.SetCurPlayer(other);
                p.PlayGame(7);
              })),
              0);
    SCOPED_TRACE("round " + std::to_string(round) + ", kept " + kept);
    const auto folder = Folder();
    ASSERT_EQ(folder.size(), 2u);
    EXPECT_EQ(folder.at(kept + ".sre"), kHistory);
    EXPECT_EQ(folder.at(other + ".sre").find(kHistory), std::string::npos);
  }
}

TEST_F(QtPlayersTest, GamesEndedWhileAnotherProcessRenamesThePlayerAreAllListed) {
  constexpr int kGames = 100;
  Start({"Ann", "Bob"}, "Ann", {});
  const fs::path stop = DataDir() / "stop";
  const pid_t renamer = Spawn([&] {
    Program p;
    while (!fs::exists(stop)) {
      const std::string now = p.data.CurPlayer();
      p.players.SubmitName(now, now == "Ann" ? "Anna" : "Ann");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const pid_t recorder = Spawn([] {
    Program p;
    for (int i = 1; i <= kGames; ++i) p.PlayGame(i, std::chrono::milliseconds(20));
  });
  EXPECT_EQ(Wait(recorder), 0);
  std::ofstream(stop.string()) << "";
  EXPECT_EQ(Wait(renamer), 0);
  fs::remove(stop);
  const auto [names, current] = Stored();
  ASSERT_EQ(names.size(), 2u);
  // Every game lies in the file of a listed player, and nowhere else.
  const auto folder = Folder();
  EXPECT_EQ(folder.size(), 1u);
  const std::string& games = folder.count(current + ".sre") ? folder.at(current + ".sre") : "";
  EXPECT_EQ(std::count(games.begin(), games.end(), '\n'), kGames);
}

}  // namespace
}  // namespace marquell
