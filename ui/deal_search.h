// The draw of a winnable deal, on a worker thread: random game numbers of a
// variant, each given to the solver for a moment, until one is proved
// winnable or the time allowed is up. Then a number the variant is known to
// be won with, when it has one, or else the deal that came closest (one not
// proved lost). The window reads the progress while it runs.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>

#include "solver/solver.h"

namespace marquell::ui {

struct DealDraw {
  std::int64_t number = 0;
  bool proved = false;  // proved winnable by the draw, or known to be
  int tries = 0;        // deals given to the solver
};

// The solver's verdict on a deal from its start, as the table deals it (with
// the game's first autoplay), within the time.
Verdict DealVerdict(const std::string& variant, std::int64_t number, double seconds,
                    const std::atomic<bool>* cancel);

// The draw itself, as the worker runs it: numbers in the range from seed on,
// for at most `seconds` in all, then a number of `known` (chosen by the seed).
DealDraw DrawDeal(const std::string& variant, int range_index, std::uint64_t seed, double seconds,
                  std::span<const std::int64_t> known, const std::atomic<bool>& cancel,
                  std::atomic<int>* tries = nullptr);

class DealSearch : public QObject {
 public:
  explicit DealSearch(QObject* parent = nullptr) : QObject(parent) {}
  ~DealSearch() override { Cancel(); }

  // Starts a draw (ending one in progress); on_done runs on this object's
  // thread with its result, unless the draw is cancelled first.
  void Start(const std::string& variant, int range_index, std::uint64_t seed, double seconds,
             std::span<const std::int64_t> known, std::function<void(const DealDraw&)> on_done);
  void Cancel();
  bool Busy() const { return busy_; }
  // Deals tried so far by the draw in progress.
  int Tries() const { return tries_ ? tries_->load() : 0; }

 private:
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::shared_ptr<std::atomic<int>> tries_;
  int generation_ = 0;
  bool busy_ = false;
};

}  // namespace marquell::ui
