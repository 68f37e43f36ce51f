// The engine: owns the settings object, the variant definition, the card store,
// the move log and the score store, and runs the life of a game.
#pragma once

#include <memory>
#include <string>

#include "base/platform.h"
#include "movelog/replay.h"
#include "movelog/trans.h"
#include "rules/rules.h"
#include "scores/score.h"
#include "settings/data.h"
#include "settings/sounds.h"
#include "table/array.h"
#include "table/move_hooks.h"
#include "table/views.h"
#include "variants/games.h"

namespace marquell {

struct Platform {
  ISettingsStore& store;
  ITableSurface& surface;
  IDialogs& dialogs;
  ISoundOutput& sound;
  IClock& clock;
};

class Engine : private IMoveHooks {
 public:
  explicit Engine(Platform platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  AppSettings& Data() { return data_; }
  VariantRules& Games() { return games_; }
  CardStore& Array() { return array_; }
  MoveLog& Trans() { return trans_; }
  ScoreBook& Score() { return score_; }
  TableViews& Views() { return views_; }
  Rules& Play() { return rules_; }
  Replay& Replayer() { return replay_; }
  ITableSurface& Surface() { return platform_.surface; }
  IDialogs& Dialogs() { return platform_.dialogs; }
  IClock& Clock() { return platform_.clock; }

  // Start-up of the engine: session start, default player, catalogue.
  void InitEngine();
  void StartGame(const std::string& name, const GameNo& game_no);
  void EndGame(i16 won);
  // Records the running game as lost now, while it goes on (the player gave
  // it up to see it played out); its end records nothing more.
  void GiveUp();
  bool GivenUp() const { return given_up_; }
  void CheckWin();
  void ConfigureVariant(const std::string& name);
  i16 CurrentScore() const;
  // Main window caption for the running game.
  std::string Caption() const;

  // Lays out a freshly shuffled deck (runs inside StartGame).
  void DealGame();
  // Gives each card view its card from the shuffled order.
  void AssignCards();

  // Empties the move log for a new game.
  void NewLog() { trans_.Clear(); }

  void PlaySound(const std::string& name) { sounds_.PlaySound(name); }

  // Stock redeals used in the current game.
  i16 RedealCount = 0;

 private:
  bool given_up_ = false;
  // What follows each move of the card store.
  void RecordMove(int card, int cell, int pile, int pos, int run, MoveKind kind) override;
  void Autoplay() override { rules_.DoAutoplay(); }
  void MoveDone() override;

  void PlaceMarker(MarkerView& marker, int cell, int pile, i16 picture);
  void DealFoundations();
  void DealMarkers();
  bool DealTableau();  // false when the stock ran out in the reverse triangle
  void SinkKings();
  bool StockEmpty() { return array_.GetTop(kStock, 0) < 0; }
  void DealFromStock(int cell, int pile, int pos, bool face_down);

  Platform platform_;
  AppSettings data_;
  VariantRules games_;
  TableViews views_;
  CardStore array_;
  MoveLog trans_;
  ScoreBook score_;
  SoundPlayer sounds_;
  Rules rules_;
  Replay replay_;
};

}  // namespace marquell
