/*
 * Searches for a winnable deal. DealVerdict builds a fresh headless engine for one game number and
 * hands the game's rules and starting position to the solver, with limits on time, memory and
 * cancellation. DrawDeal gives random numbers to DealVerdict one at a time until one is won or the
 * time runs out, then settles on a fallback number. DealSearch runs DrawDeal on a single worker
 * thread, shares a cancel flag and a try counter with it, and posts the result back through the Qt
 * event queue. A generation count drops results from draws that were cancelled or replaced.
 */
#include "ui/deal_search.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine/commands.h"
#include "engine/headless.h"

namespace marquell::ui {
namespace {

// The longest a single deal is searched: a draw tries several in its time.
constexpr double kSecondsPerDeal = 0.5;

}  // namespace

Verdict DealVerdict(const std::string& variant, std::int64_t number, double seconds,
                    const std::atomic<bool>* cancel) {
  HeadlessEngine h;
  Engine& e = h.engine;
  e.InitEngine();
  e.StartGame(variant, GameNo::Number(number));
  // The autoplay setting is reduced to a bool, so any nonzero value counts as on.
  const Rulebook rules = Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0);
  // The position is read after StartGame, so it is the table exactly as the engine dealt it.
  const Position start = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  SolveLimits limits;
  limits.seconds = seconds;
  // A memory cap of 256 MiB per deal (256 shifted left by 20 bits).
  limits.max_bytes = std::size_t{256} << 20;
  limits.cancel = cancel;
  return Solve(rules, start, limits).verdict;
}

DealDraw DrawDeal(const std::string& variant, int range_index, std::uint64_t seed, double seconds,
                  std::span<const std::int64_t> known, const std::atomic<bool>& cancel,
                  std::atomic<int>* tries) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  // The same seed gives the same order of numbers; how far along that order a draw gets depends on
  // the time.
  std::mt19937_64 draws(seed);
  DealDraw out;
  bool open = false;  // out.number is a deal not proved lost
  while (!cancel.load()) {
    const double left = seconds - std::chrono::duration<double>(Clock::now() - start).count();
    // Stops with 50 ms or less left rather than start a deal that could hardly be searched.
    if (left <= 0.05) break;
    const std::int64_t number = RandomGameNumber(range_index, draws());
    // Each deal gets the smaller of half a second and the time left; with 2 s allowed and 1.8 s
    // spent, the deal gets 0.2 s.
    const Verdict v = DealVerdict(variant, number, std::min(kSecondsPerDeal, left), &cancel);
    // A verdict cut short by cancellation is not counted as a try.
    if (cancel.load()) break;
    ++out.tries;
    // Publishes the count for DealSearch::Tries() on the window's thread.
    if (tries) tries->store(out.tries);
    if (v == Verdict::kWon) {
      out.number = number;
      out.proved = true;
      return out;
    }
    // The first deal tried is kept whatever its verdict; a later kUnknown replaces it only while
    // no open deal is kept, so the first open deal stays.
    if (out.number == 0 || (v == Verdict::kUnknown && !open)) {
      out.number = number;
      open = v == Verdict::kUnknown;
    }
  }
  // When the time runs out, a known number takes priority over the kept deal; the seed picks it,
  // e.g. seed 7 with 3 known numbers gives known[1].
  if (!known.empty()) {
    out.number = known[seed % known.size()];
    out.proved = true;
  } else if (out.number == 0) {
    // Nothing was tried (cancelled or out of time at once), so the result is an unproved random
    // number.
    out.number = RandomGameNumber(range_index, draws());
  }
  return out;
}

void DealSearch::Start(const std::string& variant, int range_index, std::uint64_t seed,
                       double seconds, std::span<const std::int64_t> known,
                       std::function<void(const DealDraw&)> on_done) {
  // Ends and joins any earlier worker first, so at most one worker runs.
  Cancel();
  // A fresh flag for each draw, so the old worker's flag stays set even after this one starts.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  tries_ = std::make_shared<std::atomic<int>>(0);
  busy_ = true;
  const int generation = ++generation_;
  // The thread gets its own copy of the numbers instead of the caller's span.
  std::vector<std::int64_t> numbers(known.begin(), known.end());
  worker_ = std::thread([this, variant, range_index, seed, seconds, numbers, generation,
                         cancel = cancel_, tries = tries_, on_done = std::move(on_done)] {
    const DealDraw draw =
        DrawDeal(variant, range_index, seed, seconds, numbers, *cancel, tries.get());
    // A cancelled draw posts nothing.
    if (cancel->load()) return;
    // The object outlives this thread (Cancel() joins it); a later draw
    // makes this one stale.
    QMetaObject::invokeMethod(
        this,
        [this, generation, draw, on_done] {
          // Cancel() or a newer Start() has bumped the generation, so this result is stale.
          if (generation_ != generation) return;
          busy_ = false;
          // Runs on the object's thread after the worker has posted; the worker is at its end, so
          // the join is brief.
          if (worker_.joinable()) worker_.join();
          on_done(draw);
        },
        Qt::QueuedConnection);
  });
}

// The generation bump also drops a result that is already queued; tries_ is kept, so Tries() still
// reports the last count.
void DealSearch::Cancel() {
  ++generation_;
  busy_ = false;
  if (cancel_) cancel_->store(true);
  if (worker_.joinable()) worker_.join();
  cancel_.reset();
}

}  // namespace marquell::ui
