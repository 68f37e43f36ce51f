#include "solver/detail/stopwatch.h"

#include <chrono>
#include <ctime>

namespace marquell::solving {

double Stopwatch::Now(TimeMeasure measure) {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  if (measure == TimeMeasure::kThreadCpu) {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
  }
#endif
  // Without a clock of the thread's time the wall clock stands in.
  (void)measure;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace marquell::solving
