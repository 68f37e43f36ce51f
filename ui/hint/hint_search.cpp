/*
 * Runs one job at a time on a worker thread and delivers each job's answer on this object's
 * thread. Run first cancels any job in progress, then starts a thread with a fresh cancel flag and
 * a generation number. The answer is posted back as a queued call and dropped if Cancel or a newer
 * Run has bumped generation_ since. Start wraps a solver search as such a job; when the search is
 * to keep what it finds, a shared progress record lets Found read the line so far, and lets Cancel
 * or the answer store it in kept_.
 */
#include "ui/hint/hint_search.h"

#include <QMetaObject>

namespace marquell::ui {

void HintSearch::Run(Job job) {
  Cancel();
  // Each job gets its own flag, shared with its thread, so setting an old job's flag never stops a
  // new job.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  busy_ = true;
  const int generation = ++generation_;
  worker_ = std::thread([this, job = std::move(job), cancel = cancel_, generation] {
    std::function<void()> answer = job(*cancel);
    // A cancelled job posts no answer.
    if (cancel->load()) return;
    // The object outlives this thread (Cancel() joins it); a call posted to
    // it goes with it, and a later job makes this one stale.
    QMetaObject::invokeMethod(
        this,
        [this, generation, answer = std::move(answer)] {
          if (generation_ != generation) return;
          busy_ = false;
          // The thread has already posted its answer and is returning, so this join waits only for
          // it to exit. It also frees worker_ for the next Run.
          if (worker_.joinable()) worker_.join();
          answer();
        },
        Qt::QueuedConnection);
  });
}

void HintSearch::Start(const Rulebook& rules, const Position& pos, double seconds,
                       std::function<void(const SolveResult&)> on_done, bool keep) {
  Cancel();
  // A progress record exists only when keep is set; Found and the keeping below test for it.
  auto progress = keep ? std::make_shared<SolveProgress>() : nullptr;
  // The rules are copied once into shared ownership, so the worker, the answer and rules_ all use
  // a copy that outlives the caller's.
  auto book = std::make_shared<const Rulebook>(rules);
  Run([this, book, pos, seconds, progress,
       on_done = std::move(on_done)](const std::atomic<bool>& cancel) {
    SolveLimits limits;
    limits.seconds = seconds;
    // The memory limit is 256 << 20 = 268435456 bytes, that is 256 MiB.
    limits.max_bytes = std::size_t{256} << 20;
    limits.cancel = &cancel;
    limits.progress = progress.get();
    SolveResult result = Solve(*book, pos, limits);
    return std::function<void()>([this, book, pos, progress, on_done, result = std::move(result)] {
      if (progress) {
        progress_.reset();
        // A lost verdict clears kept_. A win keeps the solution marked as winning; any other
        // verdict keeps the best line found.
        if (result.verdict == Verdict::kLost) {
          kept_.Clear();
        } else {
          const bool wins = result.verdict == Verdict::kWon;
          kept_.Keep(*book, pos, wins ? result.solution : result.best_line, wins);
        }
      }
      on_done(result);
    });
  });
  // These are set after Run, because the Cancel inside Run would otherwise treat the new search as
  // an old one and keep its empty line.
  progress_ = progress;
  rules_ = book;
  from_ = pos;
}

std::vector<PlayMove> HintSearch::Found(bool& wins) const {
  wins = false;
  return progress_ ? progress_->Line(&wins) : std::vector<PlayMove>{};
}

void HintSearch::Cancel() {
  // Bumping the generation makes any answer already queued for the old job return without running.
  ++generation_;
  busy_ = false;
  if (cancel_) cancel_->store(true);
  if (worker_.joinable()) worker_.join();
  cancel_.reset();
  if (progress_) {
    // The search has stopped: what it found so far stays of use.
    bool wins = false;
    const std::vector<PlayMove> line = progress_->Line(&wins);
    // The line is kept from the rules and start position that Start recorded for this search.
    if (!line.empty()) kept_.Keep(*rules_, from_, line, wins);
    progress_.reset();
  }
}

}  // namespace marquell::ui
