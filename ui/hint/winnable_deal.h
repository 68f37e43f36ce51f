// Random game numbers drawn until the solver proves a deal winnable.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace marquell::ui {

struct WinnableDraw {
  std::int64_t number = 0;
  bool proved = false;  // false: no deal drawn was proved within the tries
};

// True when the solver finds a winning line for the deal from its start (as
// the table deals it, with the game's autoplay) within the time.
bool ProvedWinnable(const std::string& variant, std::int64_t number, double seconds,
                    const std::atomic<bool>* cancel = nullptr);

// Draws numbers in the range (as RandomGameNumber) from seed on, each given
// seconds_per_deal, until one is proved winnable, at most tries of them.
WinnableDraw DrawWinnable(const std::string& variant, int range_index, std::uint64_t seed,
                          double seconds_per_deal, int tries, const std::atomic<bool>& cancel);

}  // namespace marquell::ui
