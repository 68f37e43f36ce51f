// Work for the table window on a worker thread, so the window goes on
// answering: a search for a winning line, or a draw of a winnable deal. The
// work's answer runs on the window's thread. A new job or a cancel ends the
// one in progress.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "solver/solver.h"

namespace marquell::ui {

class HintSearch : public QObject {
 public:
  // Runs on the worker thread with the cancel flag; returns what is to run
  // on this object's thread when it is done.
  using Job = std::function<std::function<void()>(const std::atomic<bool>& cancel)>;

  explicit HintSearch(QObject* parent = nullptr) : QObject(parent) {}
  ~HintSearch() override { Cancel(); }

  void Run(Job job);
  // A search from pos; on_done gets its result unless it is cancelled first.
  void Start(const Rulebook& rules, const Position& pos, double seconds,
             std::function<void(const SolveResult&)> on_done);
  // Stops the job in progress (waits the moment the solver takes to see it);
  // its answer is dropped.
  void Cancel();
  bool Busy() const { return busy_; }

 private:
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  int generation_ = 0;
  bool busy_ = false;
};

}  // namespace marquell::ui
