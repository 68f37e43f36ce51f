/*
 * Implements the solve and survey commands: the options are parsed into one Options, each deal
 * comes from DealGame, and Solve searches it within the limits. solve reports a single deal,
 * either as one JSON object or as a script that marquell-cli play can run. survey goes through
 * every game number from FROM to TO for one variant or for all of them, leaving out deals of other
 * shards and deals already recorded in the --out file. It solves the rest on a pool of threads,
 * appends each finished deal to that file at once, and prints one table row per variant. SIGINT
 * and SIGTERM set a shared stop flag that cancels the solves under way and ends the run early;
 * survey --merge builds the table from records files alone.
 */
#include "cli_solve.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "cli_game_number.h"
#include "cli_play.h"
#include "cli_state.h"
#include "deal_solver.h"
#include "survey_records.h"
#include "variants/catalogue.h"

namespace marquell {

// This file's Usage prints it, and marquell_cli appends it to its own usage text.
const char kSolveUsage[] =
    "  marquell-cli solve \"<variant>\" <game number> [--json] [--timeout SECONDS]\n"
    "      [--max-nodes N] [--max-memory MB] [--autoplay on|off] [--cpu-time]\n"
    "  marquell-cli survey \"<variant>\"|all FROM TO [--timeout SECONDS] [--jobs N]\n"
    "      [--max-nodes N] [--max-memory MB] [--autoplay on|off] [--out FILE]\n"
    "      [--shard K/N] [--cpu-time]\n"
    "  marquell-cli survey --merge FILE...\n"
    "  --timeout 0 and --max-nodes 0 set no limit. With --cpu-time the timeout and\n"
    "  the seconds reported count the CPU time of the search's thread.\n";

namespace {

// Exit status for misuse, also returned for an unknown variant, a bad game number, an unreadable
// records file or worker threads that cannot start.
constexpr int kUsage = 2;

int Usage() {
  std::cerr << "usage:\n" << kSolveUsage;
  return kUsage;
}

struct Options {
  std::vector<std::string> positional;
  bool json = false;
  bool autoplay_off = false;
  // The --jobs request; Workers later lowers it to the number of deals and of cores.
  int jobs = 1;
  SolveLimits limits;
  // survey: the file of records, and this process's shard K of N.
  std::string out;
  // The 1/1 default keeps every deal in this process.
  int shard = 1, shards = 1;
};

// "K/N" with 1 <= K <= N.
bool ParseShard(const std::string& text, int& shard, int& shards) {
  // K and N may each have at most nine digits, so std::stoi below cannot overflow an int; "/3",
  // "2/" and strings with no slash are refused here.
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size() || slash > 9 ||
      text.size() - slash > 10) {
    return false;
  }
  // Only digits may appear around the slash, which also rules out signs: "2/3" gives shard 2 of 3,
  // while "0/3" and "4/3" fail the range check.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != slash && (text[i] < '0' || text[i] > '9')) return false;
  }
  shard = std::stoi(text.substr(0, slash));
  shards = std::stoi(text.substr(slash + 1));
  return shard >= 1 && shard <= shards;
}

// The whole text must be consumed and the value must be finite and non-negative: "1.5" passes,
// while "-1", "5s" and "" fail.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && out >= 0 && std::isfinite(out);
}

// Reads the options; false (after saying why) when one is malformed.
bool ParseOptions(const std::vector<std::string>& args, bool survey, Options& o) {
  // The default timeout is set before the loop so that a later --timeout replaces it: 1 s per deal
  // for a survey, 10 s for a solve.
  o.limits.seconds = survey ? 1 : 10;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    double v = 0;
    // Outside solve, --json falls through to the bad-option branch below, as do --jobs, --out and
    // --shard outside survey.
    if (a == "--json" && !survey) {
      o.json = true;
    } else if (a == "--autoplay" && has_value && (args[i + 1] == "on" || args[i + 1] == "off")) {
      o.autoplay_off = args[++i] == "off";
    } else if (a == "--cpu-time") {
      o.limits.time_measure = TimeMeasure::kThreadCpu;
    } else if (a == "--timeout" && has_value && ParseNumber(args[i + 1], v)) {
      o.limits.seconds = v;
      ++i;
    } else if (a == "--max-nodes" && has_value && ParseNumber(args[i + 1], v)) {
      // The node count is truncated, so --max-nodes 2.7 gives 2.
      o.limits.max_nodes = static_cast<std::int64_t>(v);
      ++i;
    } else if (a == "--max-memory" && has_value && ParseNumber(args[i + 1], v) && v >= 1) {
      // Megabytes of 1024*1024 bytes, at least one: --max-memory 1.5 gives 1572864 bytes.
      o.limits.max_bytes = static_cast<std::size_t>(v * 1024 * 1024);
      ++i;
    } else if (a == "--jobs" && survey && has_value && ParseNumber(args[i + 1], v) && v >= 1) {
      // Capped at a million so the cast to int cannot overflow.
      o.jobs = static_cast<int>(std::min(v, 1e6));
      ++i;
    } else if (a == "--out" && survey && has_value) {
      o.out = args[++i];
    } else if (a == "--shard" && survey && has_value &&
               ParseShard(args[i + 1], o.shard, o.shards)) {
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

// Builds a fresh catalogue and lists the variant names in catalogue order, from index 1 to
// TotalGames.
std::vector<std::string> AllVariants() {
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) names.push_back(c.GetGame(sid));
  return names;
}

// An index of 0 from CatalogueIndexOf means the name is not in the catalogue.
bool KnownVariant(const std::string& name) {
  Catalogue c;
  c.AddAllFamilies();
  if (c.CatalogueIndexOf(name) != 0) return true;
  std::cerr << "marquell-cli: unknown variant \"" << name
            << "\" (marquell-cli variants lists them)\n";
  return false;
}

// FROM and TO of a survey: game numbers that are whole.
bool ParseGameNumber(const std::string& text, std::int64_t& out) {
  const std::optional<GameNo> no = GameNumberArgument(text);
  if (!no) return false;
  const double v = no->Value();
  // A fractional game number such as "12.5" is refused with a message; text that
  // GameNumberArgument rejects returns false with no message from here.
  if (v != std::floor(v)) {
    std::cerr << "marquell-cli: a survey runs from one whole game number to another, not from \""
              << text << "\"\n";
    return false;
  }
  out = static_cast<std::int64_t>(v);
  return true;
}

// Three decimals: 0.1234 gives "0.123".
std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", s);
  return buf;
}

}  // namespace

// Exit 2 on bad arguments, otherwise 0 whatever the verdict; the limits in o.limits bound the
// single Solve call.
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
  // Only a won deal gets a script: the optional "autoplay" line, then one move line per solution
  // move.
  if (r.verdict == Verdict::kWon) script = SolutionScript(game, r.solution);
  // The move to make now: the first of the winning line, or else of the line
  // to the position that looked best; none for a deal proved lost.
  const std::vector<PlayMove>& line = r.verdict == Verdict::kWon ? r.solution : r.best_line;
  // Stays the JSON literal null for a lost deal or an empty line; otherwise it holds the quoted
  // first move.
  std::string hint = "null";
  if (r.verdict != Verdict::kLost && !line.empty()) {
    hint = JsonString(MoveLine(line.front()));
  }
  if (o.json) {
    std::ostringstream out;
    out << "{\"variant\": " << JsonString(variant) << ", \"game_number\": " << JsonString(no.Text())
        << ", \"autoplay\": " << (game.autoplay ? "true" : "false") << ", \"verdict\": \""
        << VerdictName(r.verdict) << "\", \"limit\": \"" << SolveLimitName(r.limit)
        << "\", \"nodes\": " << r.nodes << ", \"seconds\": " << Seconds(r.seconds)
        << ", \"hint\": " << hint << ", \"solution\": [";
    for (std::size_t i = 0; i < script.size(); ++i) {
      out << (i ? ", " : "") << JsonString(script[i]);
    }
    out << "]}\n";
    std::cout << out.str();
  } else {
    // The verdict as comment lines, so that the output plays as it is.
    std::cout << "# " << VerdictName(r.verdict);
    // Only an unknown verdict has a limit that explains it, so only that verdict names one.
    if (r.verdict == Verdict::kUnknown)
      std::cout << " (" << SolveLimitName(r.limit) << " limit reached)";
    std::cout << "\n# " << r.nodes << " positions, " << Seconds(r.seconds) << " s, autoplay "
              << (game.autoplay ? "on" : "off") << "\n";
    for (const std::string& line : script) std::cout << line << "\n";
  }
  return 0;
}

namespace {

// Set from the signal handler when SIGINT or SIGTERM asks the survey to stop:
// the solves under way stop, and the table ends saying it was cut short.
std::atomic<bool> survey_stop{false};
// The signal that stopped the survey, read after the run to pick the message and the exit code; it
// is a sig_atomic_t so that the handler may write it.
volatile std::sig_atomic_t survey_signal = 0;

// Does nothing but store the two flags, which keeps the handler within what a signal handler may
// do.
extern "C" void OnSurveySignal(int signal) {
  survey_signal = signal;
  survey_stop.store(true);
}

// Installs the handler for SIGINT and SIGTERM while it lives.
class StopOnSignal {
 public:
  // Clears both flags so that each survey starts unstopped, then installs the handler for both
  // signals with an empty mask, keeping the previous actions in the fields.
  StopOnSignal() {
    survey_stop = false;
    survey_signal = 0;
    struct sigaction sa {};
    sa.sa_handler = OnSurveySignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &old_int_);
    sigaction(SIGTERM, &sa, &old_term_);
  }
  // Puts back the actions saved by the constructor, so the handler is active only for the lifetime
  // of this object.
  ~StopOnSignal() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGTERM, &old_term_, nullptr);
  }

 private:
  struct sigaction old_int_ {
  }, old_term_{};
};

// survey --merge FILE...: the table of the records of every file.
int MergeCommand(const std::vector<std::string>& files) {
  if (files.empty()) return Usage();
  RecordMap records;
  for (const std::string& f : files) {
    std::string error;
    if (!ReadRecords(f, records, error)) {
      std::cerr << "marquell-cli: " << error << "\n";
      return kUsage;
    }
  }
  // The variants in the catalogue's order, any others after them.
  std::vector<std::string> order = AllVariants();
  // Variants absent from the catalogue are added in the order the map visits them.
  for (const auto& [key, r] : records) {
    if (std::find(order.begin(), order.end(), key.first) == order.end()) {
      order.push_back(key.first);
    }
  }
  std::cout << TableHead();
  int replay_failures = 0;
  for (const std::string& variant : order) {
    std::vector<DealRecord> rows;
    // Keys sort by variant, then number, so lower_bound at INT64_MIN lands on the variant's first
    // record, and the loop runs to the last one, in number order.
    for (auto it = records.lower_bound({variant, INT64_MIN});
         it != records.end() && it->first.first == variant; ++it) {
      rows.push_back(it->second);
      replay_failures += it->second.replay_failed;
    }
    if (!rows.empty()) std::cout << TableRow(variant, rows) << "\n";
  }
  // Exit 1 when any merged record says its replay failed.
  return replay_failures ? 1 : 0;
}

// The records file of a survey, appended a line at a time.
class RecordFile {
 public:
  bool Open(const std::string& path, std::string& error) {
    // "ab+" creates the file if needed, appends every write at its end and also allows reading.
    file_ = std::fopen(path.c_str(), "ab+");
    if (!file_) {
      error = "cannot write \"" + path + "\": " + std::strerror(errno);
      return false;
    }
    // A line cut short by an interrupted run is left on its own line.
    if (std::fseek(file_, -1, SEEK_END) == 0 && std::fgetc(file_) != '\n') {
      std::fputc('\n', file_);
    }
    return std::fflush(file_) == 0;
  }
  ~RecordFile() {
    if (file_) std::fclose(file_);
  }
  // With no file open (no --out) every write counts as a success; flushing each line means an
  // interruption can cut short only the line being written.
  bool Write(const DealRecord& r) {
    if (!file_) return true;
    const std::string line = RecordLine(r) + "\n";
    return std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
           std::fflush(file_) == 0;
  }

 private:
  std::FILE* file_ = nullptr;
};

// The worker threads of a survey: at most one per deal and per core.
int Workers(int asked, std::size_t deals) {
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(asked), deals);
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 0) n = std::min<std::size_t>(n, cores);
  return static_cast<int>(std::max<std::size_t>(n, 1));
}

}  // namespace

// Exit status: 2 for misuse, 128 plus the signal number when stopped by a signal, 1 for a failed
// record write or a failed replay, otherwise 0.
int SurveyCommand(const std::vector<std::string>& args) {
  // --merge is recognised only as the very first argument; everything after it is taken as file
  // names.
  if (!args.empty() && args[0] == "--merge") return MergeCommand({args.begin() + 1, args.end()});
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
  // What an earlier run with the same file solved is not solved again.
  RecordMap done;
  RecordFile out;
  if (!o.out.empty()) {
    std::string error;
    // A missing file is fine and starts empty; an existing file that cannot be read, or that
    // cannot be opened for appending, ends the run with 2.
    std::ifstream exists(o.out);
    if ((exists && !ReadRecords(o.out, done, error)) || !out.Open(o.out, error)) {
      std::cerr << "marquell-cli: " << error << "\n";
      return kUsage;
    }
  }
  // The handler is installed only once the files are ready, and the destructor restores the old
  // actions at every return below.
  StopOnSignal stop_on_signal;
  std::cout << TableHead() << std::flush;
  int replay_failures = 0;
  std::int64_t finished = 0, planned = 0;
  // The index counts deals across every variant of the run: with "all", two variants, and FROM 1
  // to TO 3, the deals get indexes 0 to 5 and shard 1/2 takes 0, 2 and 4.
  std::uint64_t index = 0;  // of the deal among all of the run's, for the shards
  std::mutex engine_lock;   // dealing and replaying run one at a time
  std::mutex out_lock;
  bool write_failed = false;
  for (const std::string& variant : variants) {
    if (survey_stop) break;
    // This shard's deals of the variant, and those still to solve.
    std::vector<DealRecord> rows;
    std::vector<std::int64_t> to_solve;
    for (std::int64_t number = from; number <= to; ++number, ++index) {
      // Deal index i belongs to shard (i mod N) + 1.
      if (index % static_cast<std::uint64_t>(o.shards) != static_cast<std::uint64_t>(o.shard - 1)) {
        continue;
      }
      ++planned;
      // A deal already recorded is counted as finished and put in the table, but it is neither
      // solved nor written again.
      const auto it = done.find({variant, number});
      if (it != done.end()) {
        rows.push_back(it->second);
        ++finished;
      } else {
        to_solve.push_back(number);
      }
    }
    // Slots are indexed by position in to_solve; each slot is filled by the one worker that drew
    // that index.
    std::vector<DealRecord> solved(to_solve.size());
    // vector<bool> packs its elements into shared words, so got is written only under out_lock.
    std::vector<bool> got(to_solve.size(), false);
    std::atomic<std::size_t> next{0};
    std::atomic<int> count{0};
    auto worker = [&] {
      // next++ is atomic, so each index goes to exactly one worker; the stop flag is checked
      // before each new index is taken.
      for (std::size_t i; !survey_stop && (i = next++) < to_solve.size();) {
        const GameNo no = GameNo::Number(to_solve[i]);
        DealtGame game;
        {
          std::lock_guard<std::mutex> hold(engine_lock);
          // The dealing runs under engine_lock, so only one deal is dealt at a time.
          game = DealGame(variant, no, o.autoplay_off);
        }
        SolveLimits limits = o.limits;
        limits.cancel = &survey_stop;
        // The search itself runs outside the lock, in parallel; the cancel pointer lets a signal
        // stop it partway.
        const SolveResult r = Solve(game.rules, game.start, limits);
        // A cancelled deal leaves got[i] false, so it appears neither in the table nor in the
        // file.
        if (r.limit == SolveLimit::kCancelled) break;
        DealRecord& rec = solved[i];
        rec.variant = variant;
        rec.number = to_solve[i];
        rec.verdict = VerdictName(r.verdict);
        rec.nodes = r.nodes;
        // Rounded to the microsecond so that this run's table matches what a later --merge reads
        // back from the file.
        rec.seconds = RecordSeconds(r.seconds);
        if (r.verdict == Verdict::kWon) {
          rec.solution_length = static_cast<std::int64_t>(r.solution.size());
          std::lock_guard<std::mutex> hold(engine_lock);
          // Replays the script in a fresh engine, under engine_lock like the dealing, to check
          // that it really wins.
          rec.replay_failed = !ReplayWins(variant, no, SolutionScript(game, r.solution));
        }
        // out_lock serialises the record write, got, the counter and the progress line.
        std::lock_guard<std::mutex> hold(out_lock);
        got[i] = true;
        // Once a write has failed the flag stays set, but the other deals are still written.
        write_failed = write_failed || !out.Write(rec);
        std::cerr << "\r" << variant << ": " << ++count << "/" << to_solve.size() << " deals"
                  << std::flush;
      }
    };
    std::vector<std::thread> threads;
    std::string thread_error;
    try {
      // The calling thread is itself one worker, so Workers - 1 extra threads are started; 4
      // workers means 3 threads.
      for (int j = 1; j < Workers(o.jobs, to_solve.size()); ++j) threads.emplace_back(worker);
    } catch (const std::system_error& e) {
      thread_error = e.what();
      survey_stop = true;
    }
    if (thread_error.empty()) worker();
    for (std::thread& t : threads) t.join();
    if (!thread_error.empty()) {
      std::cerr << "\nmarquell-cli: cannot start " << Workers(o.jobs, to_solve.size())
                << " worker threads: " << thread_error << "\n";
      return kUsage;
    }
    // "\033[K" clears what is left of the progress line.
    std::cerr << "\r\033[K" << std::flush;
    for (std::size_t i = 0; i < solved.size(); ++i) {
      if (!got[i]) continue;
      rows.push_back(solved[i]);
      ++finished;
    }
    // Sorting merges the deals from an earlier run with the new ones into game-number order.
    std::sort(rows.begin(), rows.end(),
              [](const DealRecord& a, const DealRecord& b) { return a.number < b.number; });
    for (const DealRecord& r : rows) replay_failures += r.replay_failed;
    if (!rows.empty()) std::cout << TableRow(variant, rows) << "\n" << std::flush;
  }
  // Exit status is 128 plus the signal, so SIGINT (2) gives 130; with no signal recorded it is
  // reported as SIGINT.
  if (survey_stop) {
    const int signal = survey_signal;
    std::cout << "\nCut short by " << (signal == SIGTERM ? "SIGTERM" : "SIGINT") << " after "
              << finished << " of " << planned
              << " deals: the table counts only the deals finished.\n"
              << std::flush;
    return 128 + (signal ? signal : SIGINT);
  }
  // Reported only after the whole table has been printed.
  if (write_failed) {
    std::cerr << "marquell-cli: could not write every record to \"" << o.out << "\"\n";
    return 1;
  }
  return replay_failures ? 1 : 0;
}

}  // namespace marquell
