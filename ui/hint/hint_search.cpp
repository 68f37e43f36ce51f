#include "ui/hint/hint_search.h"

#include <QMetaObject>

namespace marquell::ui {

void HintSearch::Run(Job job) {
  Cancel();
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  busy_ = true;
  const int generation = ++generation_;
  worker_ = std::thread([this, job = std::move(job), cancel = cancel_, generation] {
    std::function<void()> answer = job(*cancel);
    if (cancel->load()) return;
    // The object outlives this thread (Cancel() joins it); a call posted to
    // it goes with it, and a later job makes this one stale.
    QMetaObject::invokeMethod(
        this,
        [this, generation, answer = std::move(answer)] {
          if (generation_ != generation) return;
          busy_ = false;
          if (worker_.joinable()) worker_.join();
          answer();
        },
        Qt::QueuedConnection);
  });
}

void HintSearch::Start(const Rulebook& rules, const Position& pos, double seconds,
                       std::function<void(const SolveResult&)> on_done) {
  Run([rules, pos, seconds, on_done = std::move(on_done)](const std::atomic<bool>& cancel) {
    SolveLimits limits;
    limits.seconds = seconds;
    limits.max_bytes = std::size_t{256} << 20;
    limits.cancel = &cancel;
    SolveResult result = Solve(rules, pos, limits);
    return std::function<void()>([on_done, result = std::move(result)] { on_done(result); });
  });
}

void HintSearch::Cancel() {
  ++generation_;
  busy_ = false;
  if (cancel_) cancel_->store(true);
  if (worker_.joinable()) worker_.join();
  cancel_.reset();
}

}  // namespace marquell::ui
