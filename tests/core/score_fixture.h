// Fakes and a fixture for the score and settings tests: a data folder in a
// fresh temporary directory, recorded message boxes and fixed locale forms.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "scores/score.h"
#include "settings/data.h"
#include "settings/files.h"
#include "settings/folders.h"
#include "settings/memory_store.h"
#include "variants/catalogue.h"

namespace marquell::test {

class RecordingMessages : public IMessageBox {
 public:
  struct Shown {
    std::string text;
    MsgIcon icon;
  };
  std::vector<Shown> shown;
  bool answer = true;
  void Show(const std::string& text, MsgIcon icon) override { shown.push_back({text, icon}); }
  bool Ask(const std::string& text, MsgIcon icon) override {
    shown.push_back({text, icon});
    return answer;
  }
};

// Day first, four-digit years, 24-hour times.
class DayFirstLocale : public CLocale {
 public:
  std::string ShortDatePattern() const override { return "dd.MM.yyyy"; }
  std::string LongTimePattern() const override { return "HH:mm:ss"; }
  std::string DecimalSeparator() const override { return ","; }
};

// Month first, two-digit years, 12-hour times.
class MonthFirstLocale : public CLocale {
 public:
  std::string ShortDatePattern() const override { return "M/d/yy"; }
  std::string LongTimePattern() const override { return "h:mm:ss AP"; }
  std::string ShortTimePattern() const override { return "h:mm AP"; }
};

// A fresh directory removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "marquell-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Settings, the data folder and a score object on a fixed clock and locale.
class ScoreTest : public ::testing::Test {
 protected:
  ScoreTest() {
    data.Init("Marquell", "5.0");
    data.SetDefaultGName(GameCatalogue().GetGame(1));
    data.SetDataRoot(tmp.path());
    EnsureDataFolders(data, files);
    score.SetPlatform(files, locale, messages);
    data.SetPlayer(1, "Player1", true);
  }
  std::string Dir() const { return data.AppDir(); }
  std::string File(const std::string& player) const { return Dir() + player + ".sre"; }
  // Ends a game of the current player as the engine does.
  void End(const std::string& game, const GameNo& no, i32 time, i16 moves, i16 points, i16 won) {
    data.SetCurGName(game);
    data.CurGNo = no;
    data.CurTime = time;
    data.CurMoves = moves;
    data.CurScore = points;
    score.AddScore(won);
    score.AddSesGame(won);
  }

  TempDir tmp;
  MemoryStore store;
  AppSettings data{store};
  FixedClock clock;
  DiskFileSystem files;
  CLocale locale;
  RecordingMessages messages;
  ScoreBook score{data, GameCatalogue(), clock};
};

}  // namespace marquell::test
