#include "variants/known_wins.h"

#include <array>

namespace marquell {
namespace {

// Up to four numbers a variant; unused places hold 0, which is no game number.
struct Entry {
  std::string_view variant;
  std::array<std::int64_t, 4> numbers;
};

constexpr Entry kEntries[] = {
#include "variants/known_wins.inc"
};

}  // namespace

std::span<const std::int64_t> KnownWins(std::string_view variant) {
  for (const Entry& e : kEntries) {
    if (e.variant != variant) continue;
    std::size_t n = 0;
    while (n < e.numbers.size() && e.numbers[n] > 0) ++n;
    return {e.numbers.data(), n};
  }
  return {};
}

}  // namespace marquell
