// An engine without a table window for the statistics windows: a fixed clock,
// an in-memory settings store, a scratch data folder, fixed locale forms and
// recorded message boxes; and score files written record by record.
#pragma once

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless.h"
#include "scores/score_line.h"
#include "settings/dates.h"
#include "settings/folders.h"
#include "ui/stats/stats_common.h"

namespace marquell::test {

class FixedClock : public IClock {
 public:
  DateTime now{2026, 12, 16, 10, 30, 0};
  DateTime Now() const override { return now; }
  std::uint64_t Entropy() const override { return 7; }
};

class RecordingMessages : public IMessageBox {
 public:
  std::vector<std::string> shown;
  bool answer = true;
  void Show(const std::string& text, MsgIcon) override { shown.push_back(text); }
  bool Ask(const std::string& text, MsgIcon) override {
    shown.push_back(text);
    return answer;
  }
};

struct History {
  explicit History(const std::vector<std::string>& players = {"Player1"}) {
    engine.InitEngine();
    AppSettings& d = engine.Data();
    d.SetDataRoot(dir.path().toStdString());
    EnsureDataFolders(d, files);
    engine.Score().SetPlatform(files, locale, messages);
    for (int i = 0; i < int(players.size()); ++i) d.SetPlayer(i + 1, players[i], i == 0);
  }
  ~History() { Flush(); }

  // Appends a record to a player's file (written by Flush, or at once with
  // flush true). `when` is the end of the game.
  void Add(const std::string& player, const std::string& game, i32 score, i16 won,
           const DateTime& when, i32 time = 100, i32 moves = 80, GameNo no = GameNo::Number(815)) {
    ScoreRec r;
    r.GDate = GeneralDate(when, locale);
    r.GName = game;
    r.GNo = no;
    r.Time = time;
    r.Moves = moves;
    r.Score = score;
    r.Won = won;
    pending[player] += ScoreLine(r);
  }
  void AddRaw(const std::string& player, const std::string& line) { pending[player] += line; }
  void Flush() {
    for (auto& [player, text] : pending) {
      const std::string path = ScoreFile(engine.Data(), player);
      auto old = files.ReadAll(path);
      files.Replace(path, old.value_or("") + text);
    }
    pending.clear();
  }
  DateTime DaysBack(int days, int hour = 12, int minute = 0) const {
    DateTime t = AddInterval(clock.now, 'd', -days);
    t.hour = hour, t.minute = minute, t.second = 0;
    return t;
  }

  QTemporaryDir dir;
  MemoryStore store;
  NullSurface surface;
  NullSound sound;
  CallbackDialogs dialogs;
  FixedClock clock;
  DiskFileSystem files;
  CLocale locale;
  RecordingMessages messages;
  Engine engine{Platform{store, surface, dialogs, sound, clock}};
  QString export_path;  // what the save dialog answers; empty: cancelled
  int export_asked = 0;
  ui::StatsContext context{engine, locale, messages, files, [this](QWidget*) {
                             ++export_asked;
                             return export_path;
                           }};
  std::map<std::string, std::string> pending;
};

}  // namespace marquell::test
