#include "cli_solve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "cli_game_number.h"
#include "cli_state.h"
#include "deal_solver.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

constexpr int kUsage = 2;

int Usage() {
  std::cerr << "usage:\n"
               "  marquell-cli solve \"<variant>\" <game number> [--json] [--timeout SECONDS]\n"
               "      [--max-nodes N] [--max-memory MB] [--autoplay on|off]\n"
               "  marquell-cli survey \"<variant>\"|all FROM TO [--timeout SECONDS] [--jobs N]\n"
               "      [--max-nodes N] [--max-memory MB] [--autoplay on|off]\n"
               "  --timeout 0 and --max-nodes 0 set no limit.\n";
  return kUsage;
}

struct Options {
  std::vector<std::string> positional;
  bool json = false;
  bool autoplay_off = false;
  int jobs = 1;
  SolveLimits limits;
};

bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && out >= 0 && std::isfinite(out);
}

// Reads the options; false (after saying why) when one is malformed.
bool ParseOptions(const std::vector<std::string>& args, bool survey, Options& o) {
  o.limits.seconds = survey ? 1 : 10;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    double v = 0;
    if (a == "--json" && !survey) {
      o.json = true;
    } else if (a == "--autoplay" && has_value && (args[i + 1] == "on" || args[i + 1] == "off")) {
      o.autoplay_off = args[++i] == "off";
    } else if (a == "--timeout" && has_value && ParseNumber(args[i + 1], v)) {
      o.limits.seconds = v;
      ++i;
    } else if (a == "--max-nodes" && has_value && ParseNumber(args[i + 1], v)) {
      o.limits.max_nodes = static_cast<std::int64_t>(v);
      ++i;
    } else if (a == "--max-memory" && has_value && ParseNumber(args[i + 1], v) && v >= 1) {
      o.limits.max_bytes = static_cast<std::size_t>(v * 1024 * 1024);
      ++i;
    } else if (a == "--jobs" && survey && has_value && ParseNumber(args[i + 1], v) && v >= 1) {
      o.jobs = static_cast<int>(v);
      ++i;
    } else if (a.rfind("--", 0) == 0) {
      std::cerr << "marquell-cli: bad option \"" << a << "\"\n";
      return false;
    } else {
      o.positional.push_back(a);
    }
  }
  return true;
}

std::vector<std::string> AllVariants() {
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) names.push_back(c.GetGame(sid));
  return names;
}

bool KnownVariant(const std::string& name) {
  Catalogue c;
  c.AddAllFamilies();
  if (c.SidfromName(name) != 0) return true;
  std::cerr << "marquell-cli: unknown variant \"" << name
            << "\" (marquell-cli variants lists them)\n";
  return false;
}

// FROM and TO of a survey: game numbers that are whole.
bool ParseGameNumber(const std::string& text, std::int64_t& out) {
  const std::optional<GameNo> no = GameNumberArgument(text);
  if (!no) return false;
  const double v = no->Value();
  if (v != std::floor(v)) {
    std::cerr << "marquell-cli: a survey runs from one whole game number to another, not from \""
              << text << "\"\n";
    return false;
  }
  out = static_cast<std::int64_t>(v);
  return true;
}

std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}

}  // namespace

int SolveCommand(const std::vector<std::string>& args) {
  Options o;
  if (!ParseOptions(args, false, o) || o.positional.size() != 2) return Usage();
  const std::string& variant = o.positional[0];
  if (!KnownVariant(variant)) return kUsage;
  const std::optional<GameNo> parsed = GameNumberArgument(o.positional[1]);
  if (!parsed) return kUsage;
  const GameNo& no = *parsed;
  const DealtGame game = DealGame(variant, no, o.autoplay_off);
  const SolveResult r = Solve(game.rules, game.start, o.limits);
  std::vector<std::string> script;
  if (r.verdict == Verdict::kWon) script = SolutionScript(game, r.solution);
  if (o.json) {
    std::ostringstream out;
    out << "{\"variant\": " << JsonString(variant) << ", \"game_number\": " << JsonString(no.Text())
        << ", \"autoplay\": " << (game.autoplay ? "true" : "false") << ", \"verdict\": \""
        << VerdictName(r.verdict) << "\", \"limit\": \"" << r.limit << "\", \"nodes\": " << r.nodes
        << ", \"seconds\": " << Seconds(r.seconds) << ", \"solution\": [";
    for (std::size_t i = 0; i < script.size(); ++i) {
      out << (i ? ", " : "") << JsonString(script[i]);
    }
    out << "]}\n";
    std::cout << out.str();
  } else {
    // The verdict as comment lines, so that the output plays as it is.
    std::cout << "# " << VerdictName(r.verdict);
    if (r.verdict == Verdict::kUnknown) std::cout << " (" << r.limit << " limit reached)";
    std::cout << "\n# " << r.nodes << " positions, " << Seconds(r.seconds) << " s, autoplay "
              << (game.autoplay ? "on" : "off") << "\n";
    for (const std::string& line : script) std::cout << line << "\n";
  }
  return 0;
}

namespace {

struct DealOutcome {
  Verdict verdict = Verdict::kUnknown;
  double seconds = 0;
  bool replay_failed = false;
};

struct Tally {
  int won = 0, lost = 0, unknown = 0, replay_failed = 0;
  std::vector<double> seconds;
};

// Wilson score interval of k successes in n at 95%.
void Wilson(int k, int n, double& low, double& high) {
  if (n == 0) {
    low = 0;
    high = 1;
    return;
  }
  const double z = 1.959964, p = static_cast<double>(k) / n, z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n)) / (1 + z2n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

std::string Percent(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", 100 * x);
  return buf;
}

std::string Row(const std::string& variant, Tally& t) {
  const int n = t.won + t.lost + t.unknown;
  double low, high;
  Wilson(t.won, n, low, high);
  std::sort(t.seconds.begin(), t.seconds.end());
  double mean = 0;
  for (double s : t.seconds) mean += s;
  mean = n ? mean / n : 0;
  const double p95 = n ? t.seconds[static_cast<std::size_t>(std::ceil(0.95 * n)) - 1] : 0;
  std::ostringstream o;
  o << "| " << variant << " | " << n << " | " << t.won << " | " << t.lost << " | " << t.unknown
    << " | " << Percent(n ? static_cast<double>(t.won) / n : 0) << " (" << Percent(low) << "–"
    << Percent(high) << ") | " << Seconds(mean) << " | " << Seconds(p95) << " |";
  if (t.replay_failed) o << " replay failed: " << t.replay_failed;
  return o.str();
}

}  // namespace

int SurveyCommand(const std::vector<std::string>& args) {
  Options o;
  if (!ParseOptions(args, true, o) || o.positional.size() != 3) return Usage();
  std::vector<std::string> variants;
  if (o.positional[0] == "all") {
    variants = AllVariants();
  } else {
    if (!KnownVariant(o.positional[0])) return kUsage;
    variants.push_back(o.positional[0]);
  }
  std::int64_t from, to;
  if (!ParseGameNumber(o.positional[1], from) || !ParseGameNumber(o.positional[2], to)) {
    return kUsage;
  }
  if (to < from) return Usage();
  const std::int64_t per_variant = to - from + 1;
  std::cout
      << "| Variant | Deals | Won | Lost | Unknown | Won (95% interval) | Mean s | 95th pct s |\n"
         "|---|---:|---:|---:|---:|---|---:|---:|\n";
  int replay_failures = 0;
  std::mutex engine_lock;  // dealing and replaying run one at a time
  for (const std::string& variant : variants) {
    std::vector<DealOutcome> outcomes(static_cast<std::size_t>(per_variant));
    std::atomic<std::int64_t> next{0};
    std::atomic<int> done{0};
    auto worker = [&] {
      for (std::int64_t i; (i = next++) < per_variant;) {
        const GameNo no = GameNo::Number(from + i);
        DealtGame game;
        {
          std::lock_guard<std::mutex> hold(engine_lock);
          game = DealGame(variant, no, o.autoplay_off);
        }
        const SolveResult r = Solve(game.rules, game.start, o.limits);
        DealOutcome& out = outcomes[static_cast<std::size_t>(i)];
        out.verdict = r.verdict;
        out.seconds = r.seconds;
        std::lock_guard<std::mutex> hold(engine_lock);
        if (r.verdict == Verdict::kWon) {
          out.replay_failed = !ReplayWins(variant, no, SolutionScript(game, r.solution));
        }
        std::cerr << "\r" << variant << ": " << ++done << "/" << per_variant << " deals"
                  << std::flush;
      }
    };
    std::vector<std::thread> threads;
    for (int j = 1; j < o.jobs; ++j) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    std::cerr << "\r\033[K" << std::flush;
    Tally t;
    for (const DealOutcome& d : outcomes) {
      (d.verdict == Verdict::kWon ? t.won : d.verdict == Verdict::kLost ? t.lost : t.unknown)++;
      t.replay_failed += d.replay_failed;
      t.seconds.push_back(d.seconds);
    }
    replay_failures += t.replay_failed;
    std::cout << Row(variant, t) << "\n" << std::flush;
  }
  return replay_failures ? 1 : 0;
}

}  // namespace marquell
