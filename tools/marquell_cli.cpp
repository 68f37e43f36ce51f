// marquell-cli: the game engine on the command line. Plays with the default
// options and touches no user data; export and stats only read the scores.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_game_number.h"
#include "cli_play.h"
#include "cli_saved.h"
#include "cli_scores.h"
#include "cli_solve.h"
#include "cli_state.h"
#include "engine/engine.h"
#include "engine/headless.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

// Exit status for misuse, the same value as in cli_solve.
constexpr int kUsage = 2;

// Its last line bounds the game numbers by the default range's maximum.
int Usage() {
  std::cerr << "usage:\n"
               "  marquell-cli variants\n"
               "  marquell-cli deal \"<variant>\" <game number> [--json]\n"
               "  marquell-cli export FILE\n"
               "  marquell-cli stats\n"
               "  marquell-cli play \"<variant>\" <game number> [--json] < SCRIPT\n"
               "      [--from FILE] [--save FILE]\n"
            << kSolveUsage << "  Game numbers lie between 0 and " << MaxGameNo(kDefaultRangeIndex)
            << ", both excluded.\n";
  return kUsage;
}

// Every command engine is initialised on construction, before any game starts.
struct Headless : HeadlessEngine {
  Headless() { engine.InitEngine(); }
};

// One tab-separated line per variant: catalogue index, family id, place in family, game id, family
// and name.
int Variants() {
  const Catalogue& c = GameCatalogue();
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) {
    const std::string& name = c.GetGame(sid);
    std::cout << sid << '\t' << c.FamilyIdOf(sid) << '\t' << c.PlaceInFamilyOf(sid) << '\t'
              << c.GetGameID(name) << '\t' << c.FamilyOf(sid) << '\t' << name << '\n';
  }
  return 0;
}

// Checks the variant and game number; on failure prints why and returns false.
bool ParseGame(const std::string& variant, const std::string& number, GameNo& out) {
  if (GameCatalogue().CatalogueIndexOf(variant) == 0) {
    std::cerr << "marquell-cli: unknown variant \"" << variant
              << "\" (marquell-cli variants lists them)\n";
    return false;
  }
  const std::optional<GameNo> no = GameNumberArgument(number);
  if (no) out = *no;
  return no.has_value();
}

// One entry per card from the engine's GetRandom, as a JSON array.
std::string ShuffleJson(Engine& e) {
  std::ostringstream o;
  o << "[";
  for (int j = 0; j < e.Array().Size(); ++j) o << (j ? ", " : "") << e.Array().GetRandom(j);
  o << "]";
  return o.str();
}

// Starts a game as StartGame does, keeping the table right after the deal.
struct StartedGame {
  std::string dealt;
};

void StartGame(Headless& h, const std::string& variant, const GameNo& no, StartedGame& s) {
  // The table is captured when the game is marked running, before its first autoplay.
  h.dialogs.on_game_started = [&] { s.dealt = StateJson(h.engine); };
  h.engine.StartGame(variant, no);
  // The hook is cleared so that later game starts, such as a new game begun during play, do not
  // overwrite the captured table.
  h.dialogs.on_game_started = nullptr;
}

// Takes exactly the variant and the number, plus an optional --json that must come third.
int Deal(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "--json"))
    return Usage();
  Headless h;
  GameNo no;
  if (!ParseGame(args[0], args[1], no)) return kUsage;
  StartedGame s;
  StartGame(h, args[0], no, s);
  Engine& e = h.engine;
  if (args.size() == 3) {
    std::cout << "{\"variant\": " << JsonString(args[0])
              << ", \"game_number\": " << JsonString(no.Text())
              << ", \"total_cards\": " << e.Games().TotalCards()
              << ", \"shuffle\": " << ShuffleJson(e) << ", \"dealt\": " << s.dealt
              << ", \"started\": " << StateJson(e) << "}\n";
  } else {
    std::cout << e.Data().ProdName() << " [" << args[0] << "] [" << no.Text() << "]\n"
              << StateText(e);
  }
  return 0;
}

// Script lines come from standard input; --from resumes a saved game in place of dealing a new
// one, and --save writes the final game, turning a failed save into exit 1.
int Play(const std::vector<std::string>& args) {
  if (args.size() < 2) return Usage();
  bool json = false;
  std::string from, save;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if ((args[i] == "--from" || args[i] == "--save") && i + 1 < args.size()) {
      (args[i] == "--from" ? from : save) = args[i + 1];
      ++i;
    } else {
      return Usage();
    }
  }
  Headless h;
  GameNo no;
  if (!ParseGame(args[0], args[1], no)) return kUsage;
  Engine& e = h.engine;
  int wins = 0;
  std::string won_state;
  i16 won_moves = 0;
  // The table and move count are captured at the moment of the win, since EndGame follows and
  // further script lines may go on changing the table.
  h.dialogs.on_game_over = [&] {
    // As the game-over dialog: the game ends as won; the table is kept for the report.
    ++wins;
    won_state = StateJson(e);
    won_moves = e.Trans().AppliedMoves();
    e.PlaySound("Win");
    e.EndGame(1);
  };
  StartedGame s;
  if (from.empty()) {
    StartGame(h, args[0], no, s);
  } else if (!ResumeFromFile(e, from, args[0], no)) {
    return kUsage;
  }
  ScriptPlayer player(e);
  std::string line, error;
  // Lines are numbered from 1 for the error message; the first rejected line ends play with exit
  // 2.
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (!player.Apply(line, error)) {
      std::cerr << "marquell-cli: line " << number << ": " << error << "\n";
      return kUsage;
    }
  }
  // After a win, the report shows the table and move count of the last win rather than the current
  // ones.
  const std::string state = wins > 0 ? won_state : StateJson(e);
  const int moves = wins > 0 ? won_moves : e.Trans().AppliedMoves();
  if (json) {
    std::cout << "{\"variant\": " << JsonString(args[0])
              << ", \"game_number\": " << JsonString(no.Text()) << ", \"state\": " << state
              << ", \"moves\": " << moves << ", \"log\": " << LogJson(e)
              << ", \"won\": " << (wins > 0 ? "true" : "false") << "}\n";
  } else {
    if (wins == 0) std::cout << StateText(e);
    std::cout << "Moves: " << moves << "\n" << (wins > 0 ? "Won\n" : "Not won\n");
  }
  return save.empty() || SaveToFile(e, save) ? 0 : 1;
}

}  // namespace
}  // namespace marquell

// The first argument picks the command and the rest go to it; an unknown command, or "variants"
// with arguments, prints the usage and exits with 2.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return marquell::Usage();
  const std::string cmd = args[0];
  args.erase(args.begin());
  if (cmd == "variants" && args.empty()) return marquell::Variants();
  if (cmd == "deal") return marquell::Deal(args);
  if (cmd == "play") return marquell::Play(args);
  if (cmd == "solve") return marquell::SolveCommand(args);
  if (cmd == "survey") return marquell::SurveyCommand(args);
  if (cmd == "export" || cmd == "stats") return marquell::ScoresCommand(cmd, args);
  return marquell::Usage();
}
