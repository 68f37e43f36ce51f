// Records of the score files, the session and the favourites, and the totals
// computed from them.
#pragma once

#include <cstdint>
#include <string>

#include "base/types.h"

namespace marquell {

using i64 = std::int64_t;

struct ScoreRec {
  std::string GDate;  // the date text as written; empty in the session list
  std::string GName;
  GameNo GNo;
  i32 Time = 0;
  i32 Moves = 0;
  i32 Score = 0;
  i16 Won = 0;  // 1 won, anything else lost
  std::string Player;
  bool operator==(const ScoreRec&) const = default;
};

// Totals over records. The sums are 64-bit: a long history overflows 32 bits.
struct StatRec {
  i64 Played = 0;
  i64 Won = 0;
  i64 Lost = 0;
  i64 Score = 0;
  i64 Moves = 0;
  i64 Time = 0;
  bool operator==(const StatRec&) const = default;
};

struct DateStatRec {
  i64 Played = 0;
  i64 Won = 0;
  i64 Lost = 0;
  std::string Label;
  i64 Score = 0;
  i64 Moves = 0;
  i64 Time = 0;
};

struct FavRec {
  std::string GName;
  GameNo GNo;
  bool operator==(const FavRec&) const = default;
};

inline const char* StatusText(i16 won) { return won == 1 ? "Won" : "Lost"; }

}  // namespace marquell
