// The time a search has taken: wall-clock time, or the CPU time of the
// thread that runs it (so that a survey's verdicts do not depend on what
// else the machine is doing).
#pragma once

#include "solver/solver.h"

namespace marquell::solving {

class Stopwatch {
 public:
  explicit Stopwatch(TimeMeasure measure = TimeMeasure::kWallClock)
      : measure_(measure), start_(Now(measure)) {}

  // Seconds since the stopwatch was made.
  double Seconds() const { return Now(measure_) - start_; }

 private:
  static double Now(TimeMeasure measure);

  TimeMeasure measure_;
  double start_;
};

}  // namespace marquell::solving
