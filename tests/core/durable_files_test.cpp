// The user's files under real faults: a write that fails halfway, a process
// killed in the middle of a write, two processes appending at once, a crash
// between the steps of a player change, and a FIFO where a file should be.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "score_fixture.h"
#include "settings/players.h"

namespace marquell::test {
namespace {

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

// ---- Replacing a whole file -------------------------------------------------------------

TEST(ReplaceFile, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  TempDir tmp;
  DiskFileSystem files;
  const std::string path = tmp.path() + "/report.txt";
  ASSERT_TRUE(files.Replace(path, "the old report\r\n"));
  // A file size limit makes the write stop partway, as a full disk does.
  const std::string big(256 * 1024, 'x');
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old;
  limited.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool ok = files.Replace(path, big);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFile(path), "the old report\r\n");
  EXPECT_EQ(NamesIn(tmp.path()), std::set<std::string>{"report.txt"}) << "no stray temporary file";
}

TEST(ReplaceFile, AKillDuringTheWriteLeavesTheOldOrTheNewReport) {
  TempDir tmp;
  DiskFileSystem files;
  const std::string path = tmp.path() + "/report.txt";
  const std::string a(2 << 20, 'a'), b(3 << 20, 'b');
  ASSERT_TRUE(files.Replace(path, a));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) files.Replace(path, i % 2 ? a : b);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = ReadFile(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
  }
}

TEST(ReplaceFile, RefusesAnythingButARegularFile) {
  TempDir tmp;
  DiskFileSystem files;
  const std::string fifo = tmp.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(files.Replace(fifo, "text"));
  EXPECT_FALSE(files.Replace(tmp.path(), "text"));
}

// ---- Appending from two processes -------------------------------------------------------

TEST(AppendLine, TwoProcessesAppendingAtOnceKeepEveryLineWhole) {
  TempDir tmp;
  const std::string path = tmp.path() + "/Player1.sre";
  constexpr int kLines = 400;
  std::vector<pid_t> children;
  for (int writer = 0; writer < 2; ++writer) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DiskFileSystem files;
      for (int i = 0; i < kLines; ++i) {
        const std::string line = "\"12/16/26\",\"Writer " + std::to_string(writer) + "\"," +
                                 std::to_string(i) + ",1,1,1,1\r\n";
        if (!files.AppendLine(path, line)) _exit(1);
      }
      _exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = ReadFile(path);
  std::set<std::string> lines;
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a line without its end";
    lines.insert(text.substr(at, end - at));
    ++count;
    at = end + 2;
  }
  EXPECT_EQ(count, 2u * kLines);
  for (int writer = 0; writer < 2; ++writer)
    for (int i = 0; i < kLines; ++i)
      EXPECT_TRUE(lines.count("\"12/16/26\",\"Writer " + std::to_string(writer) + "\"," +
                              std::to_string(i) + ",1,1,1,1"))
          << writer << " " << i;
}

// ---- FIFOs and other files that are not files -------------------------------------------

// Runs fn on a thread and reports whether it ended within a few seconds; a
// FIFO that blocked it is then opened for writing, so the thread can end.
bool EndsSoon(const std::function<void()>& fn, const std::vector<std::string>& fifos) {
  auto done = std::async(std::launch::async, fn);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  for (const std::string& f : fifos) {
    const int fd = open(f.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  }
  return false;
}

using Fifos = ScoreTest;

TEST_F(Fifos, AFifoInPlaceOfAScoreOrFavouritesFileIsSkippedWithoutBlocking) {
  ASSERT_EQ(mkfifo(File("Player1").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(FavFile(data).c_str(), 0600), 0);
  const std::vector<std::string> fifos{File("Player1"), FavFile(data)};
  EXPECT_TRUE(EndsSoon([&] { score.OpenAllScore(); }, fifos));
  EXPECT_EQ(score.ScoreTop(), 0);
  EXPECT_EQ(score.UnreadFiles(), 1);
  EXPECT_TRUE(EndsSoon([&] { score.OpenFav(); }, fifos));
  EXPECT_EQ(score.FavTop(), 0);
  // Appending refuses the FIFO too: the game's end is reported, not lost in a pipe.
  EXPECT_TRUE(EndsSoon([&] { End("Klondike", GameNo::Number(1), 1, 1, 1, 1); }, fifos));
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_FALSE(files.AppendLine(FavFile(data), "x\r\n"));
}

// ---- The player list under a crash ------------------------------------------------------

struct Killed {};

// A settings store and a file system that die after a set number of writes,
// as a process killed between two of them; what was written stays.
struct CrashBudget {
  int left = 0;
  void Spend() {
    if (left-- <= 0) throw Killed{};
  }
};

class DyingStore : public ISettingsStore {
 public:
  DyingStore(MemoryStore& disk, CrashBudget& budget) : disk_(disk), budget_(budget) {}
  std::optional<std::string> Get(const std::string& s, const std::string& k) const override {
    return disk_.Get(s, k);
  }
  void Set(const std::string& s, const std::string& k, const std::string& v) override {
    budget_.Spend();
    disk_.Set(s, k, v);
  }
  bool SetMany(const std::string& s,
               const std::vector<std::pair<std::string, std::string>>& values) override {
    budget_.Spend();
    for (const auto& [k, v] : values) disk_.Set(s, k, v);
    return true;
  }

 private:
  MemoryStore& disk_;
  CrashBudget& budget_;
};

class DyingFiles : public DiskFileSystem {
 public:
  explicit DyingFiles(CrashBudget& budget) : budget_(budget) {}
  bool Remove(const std::string& p) override { return budget_.Spend(), DiskFileSystem::Remove(p); }
  bool Rename(const std::string& f, const std::string& t) override {
    return budget_.Spend(), DiskFileSystem::Rename(f, t);
  }
  bool Link(const std::string& f, const std::string& t) override {
    return budget_.Spend(), DiskFileSystem::Link(f, t);
  }

 private:
  CrashBudget& budget_;
};

class PlayerCrash : public ::testing::Test {
 protected:
  // Players A (current), B with a score file, and C.
  void Reset() {
    disk = MemoryStore();
    AppSettings setup(disk);
    setup.Init("Marquell", "5.0");
    setup.SetDataRoot(tmp.path());
    std::filesystem::remove_all(tmp.path() + "/");
    std::filesystem::create_directories(tmp.path());
    EnsureDataFolders(setup, real_files);
    setup.SetPlayerList({"A", "B", "C"}, std::string("A"));
    WriteFile(ScoreFile(setup, "B"), kHistory);
  }
  // Runs change on a fresh program over the starting store and folder, killed
  // after `writes` writes; true when it ran to its end.
  bool RunKilledAfter(int writes, const std::function<void(Players&)>& change) {
    Reset();
    CrashBudget budget{writes};
    DyingStore store(disk, budget);
    DyingFiles files(budget);
    AppSettings data(store);
    data.Init("Marquell", "5.0");
    data.SetDataRoot(tmp.path());
    RecordingMessages messages;
    Players players(data, files, messages);
    try {
      change(players);
    } catch (const Killed&) {
      return false;
    }
    return true;
  }
  // The players as the next start of the program reads them.
  std::vector<std::string> Listed() {
    AppSettings data(disk);
    data.Init("Marquell", "5.0");
    std::vector<std::string> out;
    for (int i = 1; i <= data.TotalPlayers(); ++i) out.push_back(data.GetPlayer(i));
    return out;
  }
  std::string History(const std::string& player) {
    AppSettings data(disk);
    data.Init("Marquell", "5.0");
    data.SetDataRoot(tmp.path());
    return ReadFile(ScoreFile(data, player));
  }

  static constexpr const char* kHistory = "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n";
  static constexpr const char* kNewGame = "\"12/2/26\",\"Spider\",2,20,2,2,0\r\n";
  void NextStartAndPlay(const std::string& name);
  std::map<std::string, std::string> Folder();
  TempDir tmp;
  MemoryStore disk;
  DiskFileSystem real_files;
};

TEST_F(PlayerCrash, DeleteKilledAtAnyPointLeavesTheListWholeOrChanged) {
  const std::vector<std::string> before{"A", "B", "C"}, after{"A", "C"};
  for (int writes = 0;; ++writes) {
    const bool finished = RunKilledAfter(writes, [](Players& p) { ASSERT_TRUE(p.Delete("B")); });
    const std::vector<std::string> listed = Listed();
    ASSERT_TRUE(listed == before || listed == after) << "killed after " << writes << " writes";
    if (listed == before) {
      EXPECT_EQ(History("B"), kHistory) << "a listed player keeps the file";
    }
    if (finished) {
      EXPECT_EQ(listed, after);
      break;
    }
  }
}

TEST_F(PlayerCrash, RenameKilledAtAnyPointKeepsTheHistoryUnderTheListedName) {
  for (int writes = 0;; ++writes) {
    const bool finished =
        RunKilledAfter(writes, [](Players& p) { ASSERT_TRUE(p.SubmitName("B", "Bea")); });
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_TRUE(listed[1] == "B" || listed[1] == "Bea") << listed[1];
    EXPECT_EQ(History(listed[1]), kHistory) << "killed after " << writes << " writes";
    if (finished) {
      EXPECT_EQ(listed[1], "Bea");
      EXPECT_EQ(History("B"), "") << "the old name is gone";
      break;
    }
  }
}

// The next start of the program over what a killed one left: the score files
// are tidied, then a player of the given name is added (unless listed) and
// ends one game.
void PlayerCrash::NextStartAndPlay(const std::string& name) {
  AppSettings data(disk);
  data.Init("Marquell", "5.0");
  data.SetDataRoot(tmp.path());
  RecordingMessages messages;
  Players players(data, real_files, messages);
  players.TidyScoreFiles();
  if (players.SlotOf(name) == 0) {
    ASSERT_TRUE(players.SubmitName("", name));
  }
  ASSERT_TRUE(real_files.AppendLine(ScoreFile(data, name), kNewGame));
}

// Every file of the data folder by name, with its text.
std::map<std::string, std::string> PlayerCrash::Folder() {
  AppSettings data(disk);
  data.Init("Marquell", "5.0");
  data.SetDataRoot(tmp.path());
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(data.AppDir()))
    out[e.path().filename().string()] = ReadFile(e.path().string());
  return out;
}

TEST_F(PlayerCrash, AfterARenameKilledAnywhereNoGameCountsTwice) {
  for (int writes = 0;; ++writes) {
    const bool finished =
        RunKilledAfter(writes, [](Players& p) { ASSERT_TRUE(p.SubmitName("B", "Bea")); });
    const std::string kept = Listed()[1];
    const std::string other = kept == "B" ? "Bea" : "B";
    NextStartAndPlay(other);
    SCOPED_TRACE("killed after " + std::to_string(writes) + " writes");
    EXPECT_EQ(History(kept), kHistory);
    EXPECT_EQ(History(other), kNewGame) << "the new player starts with their own game only";
    // No file of the folder holds the old games but the renamed player's.
    for (const auto& [file, text] : Folder()) {
      if (file != kept + ".sre") {
        EXPECT_EQ(text.find(kHistory), std::string::npos) << file;
      }
    }
    if (finished) break;
  }
}

TEST_F(PlayerCrash, AfterADeleteKilledAnywhereANewPlayerOfTheNameStartsAfresh) {
  for (int writes = 0;; ++writes) {
    const bool finished = RunKilledAfter(writes, [](Players& p) { ASSERT_TRUE(p.Delete("B")); });
    const bool still_listed = Listed().size() == 3;
    NextStartAndPlay("B");
    SCOPED_TRACE("killed after " + std::to_string(writes) + " writes");
    const auto folder = Folder();
    if (still_listed) {
      EXPECT_EQ(History("B"), std::string(kHistory) + kNewGame);
    } else {
      EXPECT_EQ(History("B"), kNewGame);
      // The deleted player's games were set aside, not inherited, when the
      // delete was cut short before the file went.
      if (!finished) {
        EXPECT_EQ(folder.count("B.sre.unlisted") ? folder.at("B.sre.unlisted") : "", kHistory);
      }
    }
    if (finished) {
      EXPECT_EQ(folder.count("B.sre.unlisted"), 0u);
      break;
    }
  }
}

TEST_F(PlayerCrash, TidyingKilledAnywhereLosesNothingAndEndsTheSame) {
  const std::map<std::string, std::string> want{
      {"B.sre", kHistory},
      {"D.sre.unlisted", "an older set-aside file\r\n"},
      {"D.sre.unlisted-2", "D's games\r\n"},
  };
  for (int writes = 0;; ++writes) {
    const bool finished = RunKilledAfter(writes, [this](Players& p) {
      // A second name of B's file (a rename cut short), the file of a
      // deleted player, and an earlier set-aside file in the way.
      const std::string dir = tmp.path() + "/Orvane/Marquell 5.0/";
      ASSERT_EQ(link((dir + "B.sre").c_str(), (dir + "Bea.sre").c_str()), 0);
      WriteFile(dir + "D.sre", "D's games\r\n");
      WriteFile(dir + "D.sre.unlisted", "an older set-aside file\r\n");
      p.TidyScoreFiles();
    });
    SCOPED_TRACE("killed after " + std::to_string(writes) + " writes");
    NextStartAndPlay("A");
    auto folder = Folder();
    EXPECT_EQ(folder["A.sre"], kNewGame);
    folder.erase("A.sre");
    EXPECT_EQ(folder, want);
    if (finished) break;
  }
}

TEST_F(PlayerCrash, AListWithAGapOrADuplicateShowsEveryPlayerOnce) {
  disk.Set("Users", "1", "Bob");
  disk.Set("Users", "2", "Bob");
  disk.Set("Users", "3", "");
  disk.Set("Users", "4", "Carol");
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Bob", "Carol"}));
}

}  // namespace
}  // namespace marquell::test
