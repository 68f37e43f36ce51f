// Work for the table window on a worker thread, so the window goes on
// answering: a search for a winning line, or a draw of a winnable deal. The
// work's answer runs on the window's thread. A new job or a cancel ends the
// one in progress. What a hint's search found, ended or cancelled, is kept
// (see KeptLine).
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "solver/solver.h"
#include "ui/hint/kept_line.h"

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
  // keep: what the search finds is kept, when it ends or is cancelled, and
  // can be read while it runs (Found).
  void Start(const Rulebook& rules, const Position& pos, double seconds,
             std::function<void(const SolveResult&)> on_done, bool keep = false);
  // What the running search has found so far (see SolveProgress); empty
  // unless it keeps what it finds.
  std::vector<PlayMove> Found(bool& wins) const;
  // What the last searches that keep what they find found.
  const KeptLine& Kept() const { return kept_; }
  // Counts the jobs started and cancelled: an answer for an older one is stale.
  int Generation() const { return generation_; }
  // Stops the job in progress (waits the moment the solver takes to see it);
  // its answer is dropped.
  void Cancel();
  bool Busy() const { return busy_; }

 private:
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  int generation_ = 0;
  bool busy_ = false;
  // The running search's progress, rules and start, when it keeps what it finds.
  std::shared_ptr<SolveProgress> progress_;
  std::shared_ptr<const Rulebook> rules_;
  Position from_;
  KeptLine kept_;
};

}  // namespace marquell::ui
