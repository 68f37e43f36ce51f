// A platform without a window: a surface that draws nothing, no sound, the
// system clock and an in-memory settings store. Used by the command-line front
// end, the benchmarks, the rules pages and the selection dialog's previews.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>

#include "base/platform.h"
#include "engine/engine.h"
#include "settings/memory_store.h"

namespace marquell {

class NullSurface : public ITableSurface {
 public:
  void Repaint() override {}
  void ProcessEvents() override {}
};

class NullSound : public ISoundOutput {
 public:
  void Play(const std::string&) override {}
};

class SystemClock : public IClock {
 public:
  DateTime Now() const override {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  std::uint64_t Entropy() const override {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
};

// Game-over handling without a dialog: calls the given handler.
class CallbackDialogs : public IDialogs {
 public:
  std::function<void()> on_game_over;
  std::function<void()> on_game_started;
  void ShowGameOver() override {
    if (on_game_over) on_game_over();
  }
  void GameStarted() override {
    if (on_game_started) on_game_started();
  }
};

// An engine on that platform. The caller runs InitEngine when it needs the
// session set up.
struct HeadlessEngine {
  MemoryStore store;
  NullSurface surface;
  CallbackDialogs dialogs;
  NullSound sound;
  SystemClock clock;
  Engine engine{Platform{store, surface, dialogs, sound, clock}};
};

}  // namespace marquell
