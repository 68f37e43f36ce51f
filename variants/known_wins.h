// Game numbers whose deals are known to be winnable: for every variant with
// one, a few numbers the solver proved ahead of time (scripts/known_wins.sh).
// A draw of a winnable deal falls back on them where proving takes long.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace marquell {

// The solver's position limit the listed deals were proved within.
inline constexpr std::uint64_t kKnownWinNodes = 300'000;

// The variant's known winnable game numbers, smallest first; empty when none
// is known (or the name is not a variant's).
std::span<const std::int64_t> KnownWins(std::string_view variant);

}  // namespace marquell
