// What a solve costs the first time in a process, against the same solve in
// a process that has solved before: the processor time of the solve of one
// deal (user and system, page faults included, so that other work on a
// shared machine counts little), each first solve in a process of its own
// (this program started again, as marquell-cli solve is), the later ones in
// this process. The difference is the set-up a one-deal solve pays.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "deal_solver.h"

namespace marquell {
namespace {

struct Figures {
  double seconds = 0;  // processor time of the solve
  long faults = 0;     // minor page faults during the solve
};

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Figures Timed(const DealtGame& game) {
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  SolveLimits limits;
  limits.max_nodes = 200'000;
  const double start = ThreadSeconds();
  Solve(game.rules, game.start, limits);
  const double seconds = ThreadSeconds() - start;
  getrusage(RUSAGE_SELF, &after);
  return {seconds, after.ru_minflt - before.ru_minflt};
}

void Report(benchmark::State& state, double faults) {
  state.counters["page_faults"] = benchmark::Counter(faults / state.iterations());
}

// The path of this program, to start it again.
std::string& Self() {
  static std::string self;
  return self;
}

// In a process started with --first-solve VARIANT NUMBER FD: deals, solves
// and writes the figures to FD.
int FirstSolve(char** argv) {
  const DealtGame game = DealGame(argv[2], GameNo::Number(std::atoi(argv[3])), false);
  const Figures f = Timed(game);
  return write(std::atoi(argv[4]), &f, sizeof f) == sizeof f ? 0 : 1;
}

void FirstSolveInAProcess(benchmark::State& state, const char* variant, int number) {
  double faults = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const std::string n = std::to_string(number), fd = std::to_string(fds[1]);
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      execl(Self().c_str(), Self().c_str(), "--first-solve", variant, n.c_str(), fd.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    Figures f;
    if (read(fds[0], &f, sizeof f) != sizeof f) std::abort();
    waitpid(child, nullptr, 0);
    close(fds[0]);
    state.SetIterationTime(f.seconds);
    faults += static_cast<double>(f.faults);
  }
  Report(state, faults);
}

// Each timed solve follows a solve of the next deal, as in a process that
// solves deal after deal, so that the caches and branch predictors do not
// hold the timed deal's own searches.
void LaterSolve(benchmark::State& state, const char* variant, int number) {
  const DealtGame game = DealGame(variant, GameNo::Number(number), false);
  const DealtGame other = DealGame(variant, GameNo::Number(number + 1), false);
  double faults = 0;
  for (auto _ : state) {
    Timed(other);
    const Figures f = Timed(game);
    state.SetIterationTime(f.seconds);
    faults += static_cast<double>(f.faults);
  }
  Report(state, faults);
}

BENCHMARK_CAPTURE(FirstSolveInAProcess, Freecell2, "Freecell", 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstSolveInAProcess, Klondike3, "Klondike", 3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FirstSolveInAProcess, Spider1, "Spider", 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaterSolve, Freecell2, "Freecell", 2)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaterSolve, Klondike3, "Klondike", 3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LaterSolve, Spider1, "Spider", 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marquell

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--first-solve") return marquell::FirstSolve(argv);
  marquell::Self() = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
