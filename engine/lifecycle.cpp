/*
 * Engine ties the platform's store, surface, clock, sound and dialogs to its members and runs a
 * game's life. StartGame ends any running game, configures the variant through every family,
 * resets the counters, fills the card array from the game number, assigns faces, deals, marks the
 * game running and runs autoplay. Each finished move checks for a win while a game runs. EndGame
 * and GiveUp share given_up_, so a game's score is added only once.
 */
#include "engine/commands.h"
#include "engine/engine.h"
#include "variants/catalogue.h"
#include "variants/family.h"

namespace marquell {

Engine::Engine(Platform platform)
    : platform_(platform),
      data_(platform.store),
      array_(games_, views_, platform.surface, *this),
      trans_(array_, views_, sounds_),
      score_(data_, GameCatalogue(), platform.clock),
      sounds_(data_, platform.sound),
      rules_(PlayTable{.games = games_,
                       .store = array_,
                       .views = views_,
                       .data = data_,
                       .log = trans_,
                       .sounds = sounds_,
                       .surface = platform.surface,
                       .redeals_used = RedealCount}),
      replay_(trans_, data_) {
  data_.Init("Marquell", "5.0");
  data_.SetDefaultGName(GameCatalogue().GetGame(1));
}

void Engine::RecordMove(int card, int cell, int pile, int pos, int run, MoveKind kind) {
  trans_.Add(card, cell, pile, pos, run, kind);
}

void Engine::MoveDone() {
  if (data_.game_running) CheckWin();
}

void Engine::InitEngine() {
  data_.SesStartTime = DateTimeText(platform_.clock.Now());
  views_.Reset();
  // Makes sure at least one player exists before any score is recorded.
  if (data_.TotalPlayers() == 0) data_.SetPlayer(1, "Player1", true);
}

void Engine::ConfigureVariant(const std::string& name) {
  games_.NewGameStart();
  // NewGameStart runs first so that each family in ConfigureOrder configures the name onto a fresh
  // variant.
  for (const Family* family : ConfigureOrder()) family->Configure(name, games_);
}

void Engine::StartGame(const std::string& name, const GameNo& game_no) {
  // A game still running is recorded as lost (won 0) unless it was already given up.
  if (data_.game_running) EndGame(0);
  data_.SetRecent(name);
  ConfigureVariant(name);
  data_.CurGNo = game_no;
  data_.SetCurGName(name);
  platform_.dialogs.GameNamed();
  data_.CurTime = 0;
  data_.CurMoves = 0;
  data_.CurScore = 0;
  array_.Init(game_no);
  AssignCards();
  NewLog();
  data_.GameStartTime = DateTimeText(platform_.clock.Now());
  given_up_ = false;
  DealGame();
  data_.game_running = true;
  platform_.dialogs.GameStarted();
  rules_.DoAutoplay();
  RedealCount = 0;
}

void Engine::EndGame(i16 won) {
  if (!given_up_) {
    score_.AddScore(won);
    score_.AddSesGame(won);
  }
  // Cleared here so that the next game can be given up.
  given_up_ = false;
  data_.game_running = false;
  views_.Reset();
}

void Engine::GiveUp() {
  if (!data_.game_running || given_up_) return;
  score_.AddScore(0);
  score_.AddSesGame(0);
  given_up_ = true;
}

void Engine::CheckWin() {
  // The game is won once the goal piles hold every card of the variant.
  if (array_.TotalGoalCards() == games_.TotalCards()) platform_.dialogs.ShowGameOver();
}

i16 Engine::CurrentScore() const {
  if (!data_.game_running) return 0;
  const i16 goal = static_cast<i16>(10 * array_.TotalGoalCards());
  // For example, 20 goal cards, CurTime 30 and CurMoves 41 give 200 - (10 + 20.5) = 169.5 before
  // rounding and clamping.
  const double v = goal - (data_.CurTime / 3.0 + data_.CurMoves / 2.0);
  return ClampI16(RoundHalfEven(v));
}

std::string Engine::Caption() const {
  return data_.ProdName() + " [" + data_.CurGName() + "] [" + data_.CurPlayer() + "] [" +
         data_.CurGNo.Text() + "]";
}

void Engine::AssignCards() {
  const int n = array_.Size();
  const i32 suit_type = games_.SuitType();
  for (int j = 0; j < n; ++j) {
    const int c = array_.GetRandom(j);
    i16 suit = 0;
    // suit_type 1 gives 0 or 1, suit_type 2 gives 0 to 3, and any other type leaves 0. For c = 60,
    // type 2 gives suit 0, rank 8 and 4 from c / 13.
    if (suit_type == 1) suit = static_cast<i16>((c % 52) / 26);
    if (suit_type == 2) suit = static_cast<i16>((c % 52) / 13);
    views_.cards[j].SetValue(suit, static_cast<i16>(c % 13), static_cast<i16>(c / 13));
    // Cards are raised in index order, so a later card lies above an earlier one.
    views_.BringToFront(j);
  }
}

}  // namespace marquell
