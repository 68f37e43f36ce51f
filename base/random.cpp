/*
 * Implements the deal generator whose formulas the header gives: Reset and Seed set the single
 * state word, and each Next steps it by a fixed increment and mixes it into one draw.
 */
#include "base/random.h"

#include <cstring>

namespace marquell {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void DealRandom::Reset(std::int32_t seed) {
  state_ = Mix(0x243F6A8885A308D3ULL + static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

void DealRandom::Seed(double value) {
  // -0.0 equals +0.0 but has a different bit pattern, so without this the two would seed different
  // deals.
  if (value == 0.0) value = 0.0;  // fold -0.0 into +0.0
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  state_ = Mix(state_ ^ Mix(bits + kGolden));
}

float DealRandom::Next() {
  state_ += kGolden;
  // 24 bits fit a float exactly, so the product never rounds up to 1.
  const std::uint64_t top24 = Mix(state_) >> 40;
  return static_cast<float>(top24) * (1.0f / 16777216.0f);
}

}  // namespace marquell
