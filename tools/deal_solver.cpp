#include "deal_solver.h"

#include "cli_play.h"
#include "engine/engine.h"
#include "engine/headless.h"

namespace marquell {
namespace {

std::string Address(int pile, int pos) {
  static const char* kNames[kCells] = {"tableau", "stock", "waste", "foundation", "reserve"};
  const PileRef ref = PileOfIndex(pile);
  std::string s = std::string(kNames[ref.cell]) + " " + std::to_string(ref.pile);
  if (pos >= 0) s += " " + std::to_string(pos);
  return s;
}

}  // namespace

DealtGame DealGame(const std::string& variant, const GameNo& no, bool autoplay_off) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  e.StartGame(variant, no);
  DealtGame g;
  const bool on = e.Data().Autoplay() != 0 && !autoplay_off;
  g.rules = Rulebook::FromGame(e.Games(), e.Views(), on);
  g.start = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  g.autoplay = g.rules.autoplay;
  g.switch_autoplay_off = autoplay_off && e.Data().Autoplay() != 0 && !e.Games().AutoplayDisabled();
  return g;
}

std::vector<std::string> SolutionScript(const DealtGame& game, const std::vector<PlayMove>& moves) {
  std::vector<std::string> lines;
  if (game.switch_autoplay_off) lines.push_back("autoplay");
  Position p = game.start;
  for (const PlayMove& m : moves) {
    switch (m.kind) {
      case PlayKind::kDrop:
        lines.push_back("drag " + Address(m.from, p.Size(m.from) - m.count) + " to " +
                        Address(m.to, -1));
        break;
      case PlayKind::kStockPress:
        lines.push_back("press " + Address(kStockPile, p.Size(kStockPile) - 1));
        break;
      case PlayKind::kRedeal:
        lines.push_back("marker");
        break;
    }
    p = Apply(game.rules, p, m);
  }
  return lines;
}

bool ReplayWins(const std::string& variant, const GameNo& no,
                const std::vector<std::string>& script) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  bool won = false;
  h.dialogs.on_game_over = [&] {
    won = true;
    e.EndGame(1);
  };
  e.StartGame(variant, no);
  ScriptPlayer player(e);
  std::string error;
  for (const std::string& line : script) {
    if (!player.Apply(line, error)) return false;
  }
  return won;
}

}  // namespace marquell
