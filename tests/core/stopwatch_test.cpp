#include "solver/detail/stopwatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace marquell::solving {
namespace {

// A survey on a busy machine counts only the time its searches ran: a
// thread that waits adds nothing to its CPU time.
TEST(Stopwatch, ThreadCpuTimeLeavesOutWaiting) {
  const Stopwatch wall(TimeMeasure::kWallClock);
  const Stopwatch cpu(TimeMeasure::kThreadCpu);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_GE(wall.Seconds(), 0.05);
  EXPECT_LT(cpu.Seconds(), 0.03);
}

TEST(Stopwatch, ThreadCpuTimeCountsWork) {
  const Stopwatch cpu(TimeMeasure::kThreadCpu);
  volatile std::uint64_t sum = 0;
  while (cpu.Seconds() < 0.02) {
    for (int i = 0; i < 10000; ++i) sum = sum + static_cast<std::uint64_t>(i);
  }
  EXPECT_GE(cpu.Seconds(), 0.02);
}

}  // namespace
}  // namespace marquell::solving
