// Recording fakes of the platform and a fixture that owns an engine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "model/legal_moves.h"
#include "settings/memory_store.h"

namespace marquell::test {

class RecordingSurface : public ITableSurface {
 public:
  Engine* engine = nullptr;
  int repaints = 0;
  int processed = 0;
  int track = -1;  // card whose position is recorded at every repaint
  std::vector<Point> track_path;
  std::function<void()> on_repaint;  // called at every repaint, when set
  void Repaint() override;
  void ProcessEvents() override { ++processed; }
};

class RecordingSound : public ISoundOutput {
 public:
  std::vector<std::string> played;
  void Play(const std::string& resource) override { played.push_back(resource); }
  int Count(const std::string& resource) const;
};

class FixedClock : public IClock {
 public:
  DateTime now{2026, 12, 16, 10, 30, 0};
  DateTime Now() const override { return now; }
  std::uint64_t Entropy() const override { return 42; }
};

class RecordingDialogs : public IDialogs {
 public:
  Engine* engine = nullptr;
  int game_overs = 0;
  bool end_game_on_win = true;  // as the game-over dialog does
  std::function<void()> on_started;
  void ShowGameOver() override;
  void GameStarted() override {
    if (on_started) on_started();
  }
};

// A table with one engine on recording fakes.
class Table {
 public:
  Table();
  Engine& e() { return *engine; }
  // Starts a game of variant with the number.
  void Start(const std::string& variant, std::int64_t number);
  // Configures variant and clears the table without dealing, for hand-made
  // layouts; Run() then marks the game running.
  void Empty(const std::string& variant);
  void Run() { engine->Data().game_running = true; }
  // Cards in a pile bottom to top.
  std::vector<int> Pile(int cell, int pile);
  int Count(int cell);  // cards in all piles of a cell
  // Verifies every invariant of the store; returns an empty text when fine.
  std::string Check();

  MemoryStore store;
  RecordingSurface surface;
  RecordingDialogs dialogs;
  RecordingSound sound;
  FixedClock clock;
  std::unique_ptr<Engine> engine;
};

// Where every card lies and which way up: for comparing whole tables.
struct Snapshot {
  std::vector<std::array<int, 4>> cards;  // cell, pile, pos, face per card
  bool operator==(const Snapshot&) const = default;
};
Snapshot Snap(Engine& e);

// Puts the card with the given rank and suit at a slot of a hand-made table:
// used to build small fixtures without a deal.
class Layout {
 public:
  // Gathers every card in the stock, face down, as the deal does.
  explicit Layout(Table& t);
  // Takes the stock's top card, gives it rank and suit and places it on top of
  // (cell, pile), face up unless face_down. Returns its card.
  int Put(int cell, int pile, int num, int suit, bool face_down = false);
  // The cards not placed stay in the stock.
  void RestToStock() {}

 private:
  Table& t_;
};

// Plays a model move on the table through the rules' entry for typed moves,
// which ends where a player's drag, press or click ends. False when the table
// did not take it.
bool PlayOnTable(Engine& e, const PlayMove& m);

}  // namespace marquell::test
