// Positions the solver needs per deal, a figure that does not depend on the
// machine: solves a variant's deals (a range of game numbers, or the numbers
// in a file) in one process, each within a fixed number of positions, and
// prints each deal's verdict and positions, then their count, mean, median and
// 95th percentile. Every won deal is replayed through the table's handlers.
//   solver_positions "<variant>" FROM TO [MAX_POSITIONS] [--autoplay off]
//   solver_positions "<variant>" --file DEALS [MAX_POSITIONS] [--autoplay off]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "deal_solver.h"

int main(int argc, char** argv) {
  using namespace marquell;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool autoplay_off = false;
  if (args.size() >= 2 && args[args.size() - 2] == "--autoplay") {
    autoplay_off = args.back() == "off";
    args.resize(args.size() - 2);
  }
  if (args.size() < 3) {
    std::fprintf(stderr,
                 "usage: solver_positions VARIANT FROM TO [MAX_POSITIONS] [--autoplay off]\n"
                 "       solver_positions VARIANT --file DEALS [MAX_POSITIONS] [--autoplay off]\n");
    return 2;
  }
  const std::string variant = args[0];
  std::vector<std::string> numbers;
  if (args[1] == "--file") {
    std::ifstream in(args[2]);
    for (std::string n; in >> n;) numbers.push_back(n);
  } else {
    for (long long n = std::atoll(args[1].c_str()); n <= std::atoll(args[2].c_str()); ++n) {
      numbers.push_back(std::to_string(n));
    }
  }
  SolveLimits limits;
  limits.seconds = 0;
  limits.max_nodes = args.size() > 3 ? std::atoll(args[3].c_str()) : 2'000'000;
  std::vector<std::int64_t> nodes;
  int won = 0, lost = 0, unknown = 0, replay_failed = 0;
  double seconds = 0;
  for (const std::string& text : numbers) {
    const GameNo no = GameNo::Typed(text);
    const DealtGame game = DealGame(variant, no, autoplay_off);
    const SolveResult r = Solve(game.rules, game.start, limits);
    seconds += r.seconds;
    nodes.push_back(r.nodes);
    (r.verdict == Verdict::kWon ? won : r.verdict == Verdict::kLost ? lost : unknown)++;
    const bool replays =
        r.verdict != Verdict::kWon || ReplayWins(variant, no, SolutionScript(game, r.solution));
    replay_failed += !replays;
    std::printf("%s %s %lld%s\n", text.c_str(), VerdictName(r.verdict),
                static_cast<long long>(r.nodes), replays ? "" : " REPLAY FAILED");
  }
  if (nodes.empty()) return 2;
  std::vector<std::int64_t> sorted = nodes;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (const std::int64_t n : nodes) sum += static_cast<double>(n);
  const std::size_t count = nodes.size();
  std::printf(
      "# %s: %zu deals, won %d, lost %d, unknown %d; positions mean %.0f, median %lld, 95th "
      "percentile %lld, total %.0f; %.2f s in the solver\n",
      variant.c_str(), count, won, lost, unknown, sum / count,
      static_cast<long long>(sorted[count / 2]),
      static_cast<long long>(sorted[(count * 95 + 99) / 100 - 1]), sum, seconds);
  return replay_failed ? 1 : 0;
}
