// Looks for a Klondike deal that a simple greedy player wins and prints its
// script for marquell-cli play. Used to make the scripted-win fixture.
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "../../tools/cli_play.h"
#include "engine/engine.h"
#include "engine/headless.h"

using namespace marquell;

namespace {

// Headless engine that notices a win: the game-over dialog hook sets won and ends the game, so
// TryWin's loop stops on the very step that finished the deal.
struct Game : HeadlessEngine {
  bool won = false;
  Game() {
    engine.InitEngine();
    dialogs.on_game_over = [this] {
      won = true;
      engine.EndGame(1);
    };
  }
};

// The cell value indexes kNames directly, so it must lie in 0..4 and the cell constants must
// follow the order of this list.
std::string Addr(int cell, int pile, int pos) {
  static const char* kNames[] = {"tableau", "stock", "waste", "foundation", "reserve"};
  return std::string(kNames[cell]) + " " + std::to_string(pile) + " " + std::to_string(pos);
}

// Each step collects candidate drags, shuffles them with a generator seeded by the deal number,
// then stable-sorts by priority: foundation moves (0), then tableau to tableau (1), then waste to
// tableau (2), in random order within each priority. The first candidate that is applied or wins
// is recorded. When none works, the stock's top card is pressed, or "marker" is applied once the
// stock is empty. The same deal number always yields the same script.
bool TryWin(const std::string& variant, std::int64_t no, std::vector<std::string>& script) {
  Game g;
  Engine& e = g.engine;
  e.StartGame(variant, GameNo::Number(no));
  ScriptPlayer player(e);
  std::mt19937 rng(static_cast<unsigned>(no));
  std::string err;
  int idle_cycles = 0;
  for (int step = 0; step < 3000 && !g.won; ++step) {
    CardStore& a = e.Array();
    struct Cand {
      int prio;
      std::string line;
    };
    std::vector<Cand> cands;
    // Foundation drags are offered only for a pile's top card.
    auto add_sources = [&](int cell, int pile, int pos, bool uncovers, bool from_bottom) {
      const std::string src = Addr(cell, pile, pos);
      for (int f = 0; f < e.Games().Piles(kFoundation); ++f)
        if (pos == a.GetTop(cell, pile))
          cands.push_back({0, "drag " + src + " to foundation " + std::to_string(f)});
      for (int q = 0; q < e.Games().Piles(kTableau); ++q) {
        if (cell == kTableau && q == pile) continue;
        // Between tableau piles only a run whose removal exposes a face-down card is offered, so a
        // run starting at position 0 is never moved between piles.
        if (cell == kTableau && !uncovers && !(from_bottom && false)) continue;
        const int prio = cell == kTableau ? 1 : 2;
        cands.push_back({prio, "drag " + src + " to tableau " + std::to_string(q)});
      }
    };
    for (int p = 0; p < e.Games().Piles(kTableau); ++p) {
      const int top = a.GetTop(kTableau, p);
      for (int k = 0; k <= top; ++k) {
        // Face-down cards cannot be picked up, so they are skipped as sources.
        if (e.Views().cards[a.CardAt(kTableau, p, k)].face_down) continue;
        const bool uncovers = k > 0 && e.Views().cards[a.CardAt(kTableau, p, k - 1)].face_down;
        add_sources(kTableau, p, k, uncovers, k == 0);
      }
    }
    if (a.GetTop(kWaste, 0) >= 0) add_sources(kWaste, 0, a.GetTop(kWaste, 0), false, false);
    std::shuffle(cands.begin(), cands.end(), rng);
    std::stable_sort(cands.begin(), cands.end(),
                     [](const Cand& x, const Cand& y) { return x.prio < y.prio; });
    bool moved = false;
    for (const Cand& c : cands) {
      // Success is judged by a change in the applied-move count, not by err, because a refused
      // drag leaves that count unchanged.
      const int before = e.Trans().AppliedMoves();
      player.Apply(c.line, err);
      if (g.won || e.Trans().AppliedMoves() != before) {
        script.push_back(c.line);
        moved = true;
        idle_cycles = 0;
        break;
      }
    }
    if (moved) continue;
    if (a.GetTop(kStock, 0) >= 0) {
      const std::string line = "press " + Addr(kStock, 0, a.GetTop(kStock, 0));
      player.Apply(line, err);
      script.push_back(line);
    } else {
      // idle_cycles is reset only by a successful drag. After four steps in a row with an empty
      // stock and no move, the deal counts as lost.
      if (++idle_cycles > 3) return false;
      player.Apply("marker", err);
      script.push_back("marker");
    }
  }
  return g.won;
}

}  // namespace

// Tries deals 1 to 1999 of the variant named in the first argument, or Klondike by default. It
// prints a "# variant number" line and the script of the first deal won, and exits with 1 if none
// is won.
int main(int argc, char** argv) {
  const std::string variant = argc > 1 ? argv[1] : "Klondike";
  for (std::int64_t no = 1; no < 2000; ++no) {
    std::vector<std::string> script;
    if (TryWin(variant, no, script)) {
      std::cout << "# " << variant << " " << no << "\n";
      for (const auto& l : script) std::cout << l << "\n";
      return 0;
    }
  }
  return 1;
}
