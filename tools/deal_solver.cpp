/*
 * Each function builds its own HeadlessEngine: DealGame deals and captures rules and start
 * position for the solver, SolutionScript turns a solution into play lines, and ReplayWins runs
 * such lines in a fresh engine to confirm that they win.
 */
#include "deal_solver.h"

#include "cli_play.h"
#include "engine/engine.h"
#include "engine/headless.h"

namespace marquell {

DealtGame DealGame(const std::string& variant, const GameNo& no, bool autoplay_off) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  e.StartGame(variant, no);
  DealtGame g;
  // Autoplay holds only when the game has it and the caller did not ask for it off.
  const bool on = e.Data().Autoplay() != 0 && !autoplay_off;
  g.rules = Rulebook::FromGame(e.Games(), e.Views(), on);
  g.start = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  g.autoplay = g.rules.autoplay;
  // The "autoplay" line is needed only when the game's autoplay is on, the caller wants it off,
  // and the game does not already disable it.
  g.switch_autoplay_off = autoplay_off && e.Data().Autoplay() != 0 && !e.Games().AutoplayDisabled();
  return g;
}

std::vector<std::string> SolutionScript(const DealtGame& game, const std::vector<PlayMove>& moves) {
  std::vector<std::string> lines;
  if (game.switch_autoplay_off) lines.push_back("autoplay");
  for (const PlayMove& m : moves) lines.push_back(MoveLine(m));
  return lines;
}

bool ReplayWins(const std::string& variant, const GameNo& no,
                const std::vector<std::string>& script) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  bool won = false;
  // A game-over report is counted as the win and the game is ended at once.
  h.dialogs.on_game_over = [&] {
    won = true;
    e.EndGame(1);
  };
  e.StartGame(variant, no);
  ScriptPlayer player(e);
  std::string error;
  for (const std::string& line : script) {
    // Any line the player rejects makes the replay count as not won.
    if (!player.Apply(line, error)) return false;
  }
  return won;
}

}  // namespace marquell
