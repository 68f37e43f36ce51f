// The generator behind the shuffle. It must never change: game numbers stored
// in score and favourites files name deals made with it.
//
// State: one 64-bit word.
//   Reset(seed):  state = Mix(0x243F6A8885A308D3 + (uint64)(int64)seed).
//   Seed(value):  state = Mix(state ^ Mix(bits(value) + 0x9E3779B97F4A7C15)),
//                 bits(value) being the IEEE-754 binary64 pattern of value,
//                 with -0.0 taken as +0.0. The value is mixed into the state,
//                 so seeding twice with one value does not restart a sequence.
//   Next():       state += 0x9E3779B97F4A7C15; the top 24 bits of Mix(state)
//                 divided by 2^24: a single-precision value in [0, 1).
// Mix is the SplitMix64 finaliser.
#pragma once

#include <cstdint>

namespace marquell {

class DealRandom {
 public:
  void Reset(std::int32_t seed);
  void Seed(double value);
  float Next();
  std::uint64_t State() const { return state_; }

 private:
  std::uint64_t state_ = 0;
};

}  // namespace marquell
