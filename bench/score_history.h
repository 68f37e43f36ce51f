// A made-up history for the statistics benchmarks: the same pseudo-random
// games every run, spread over the players in turn, a fixed number a day.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/platform.h"
#include "scores/score_line.h"
#include "settings/dates.h"
#include "variants/catalogue.h"

namespace marquell {

// A clock that always reads the same moment, so date filters see one history.
class FixedNow : public IClock {
 public:
  DateTime Now() const override { return DateTime{2026, 12, 16, 10, 30, 0}; }
  std::uint64_t Entropy() const override { return 1; }
};

// The score-file text of each of `players` players for `games` games.
inline std::vector<std::string> SyntheticScoreText(const Catalogue& cat, const ILocale& locale,
                                                   int players, int games, int games_a_day) {
  std::vector<std::string> text(players);
  std::uint64_t x = 88172645463325252ull;
  DateTime when{2024, 1, 1, 8, 0, 0};
  for (int i = 0; i < games; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    if (i % games_a_day == 0) when = AddInterval(when, 'd', 1);
    when.second = i % 60, when.minute = i / 60 % 60;
    ScoreRec r;
    r.GDate = GeneralDate(when, locale);
    r.GName = cat.GetGame(static_cast<i16>(x % 100 + 1));
    r.GNo = i % 10 == 0 ? GameNo::Typed(std::to_string(x % 100000)) : GameNo::Number(x % 1000000);
    r.Time = static_cast<i32>(x % 3000);
    r.Moves = static_cast<i32>(x % 400);
    r.Score = static_cast<i32>(x % 1500) - 200;
    r.Won = static_cast<i16>(x % 3 == 0);
    text[i % players] += ScoreLine(r);
  }
  return text;
}

}  // namespace marquell
