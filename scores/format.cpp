/*
 * Turns statistics totals into text: h:mm:ss times, numbers with the user's decimal separator, two
 * win percentages that round at different points, and the general summary lines. Every rate
 * divides by the games played or by the seconds, with zero taken as one, so an empty record gives
 * zeros instead of a division by zero.
 */
#include "scores/format.h"

#include <cstdio>
#include <limits>

namespace marquell {
namespace {

// Rounds to hundredths, halves to even: 200/3 = 66.666… becomes 6666.67, then 6667, then 66.67.
double RoundTo2(double v) { return RoundHalfEven(v * 100.0) / 100.0; }

// v per hour of t seconds, in wide arithmetic and kept within range.
i64 PerHour(i64 v, i64 t) {
  __extension__ using Wide = __int128;
  // v × 3600 may not fit 64 bits for a long history, so it is formed in 128 bits, truncated toward
  // zero and clamped: 7 games in 5,400 s give 4.
  const Wide q = static_cast<Wide>(v) * 3600 / t;
  constexpr i64 kMax = std::numeric_limits<i64>::max(), kMin = std::numeric_limits<i64>::min();
  return q > kMax ? kMax : q < kMin ? kMin : static_cast<i64>(q);
}

}  // namespace

std::string FormatElapsed(i64 seconds) {
  if (seconds < 0) return "-" + FormatElapsed(-seconds);
  std::string s = std::to_string(seconds / 3600);
  // 3,725 s give hours "1", m = 2 and sec = 5, so the result is "1:02:05".
  const int m = static_cast<int>(seconds / 60 % 60), sec = static_cast<int>(seconds % 60);
  const char rest[] = {':', static_cast<char>('0' + m / 10),   static_cast<char>('0' + m % 10),
                       ':', static_cast<char>('0' + sec / 10), static_cast<char>('0' + sec % 10)};
  s.append(rest, sizeof rest);
  return s;
}

std::string FormatNumber(double v, const ILocale& locale) {
  if (v == 0) v = 0;  // no "-0"
  char buf[48];
  // %.15g drops trailing zeros, so 50.0 prints as "50"; only then is the '.' replaced by the
  // locale's separator.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  if (const auto dot = s.find('.'); dot != std::string::npos)
    s.replace(dot, 1, locale.DecimalSeparator());
  return s;
}

std::string WinPercent(const StatRec& s, const ILocale& locale) {
  const double p = s.Played == 0 ? 1.0 : static_cast<double>(s.Played);
  return FormatNumber(RoundTo2(static_cast<double>(s.Won) * 100.0 / p), locale) + "%";
}

std::string PlayerWinPercent(const StatRec& s, const ILocale& locale) {
  const double p = s.Played == 0 ? 1.0 : static_cast<double>(s.Played);
  // Rounding the ratio before scaling loses precision: 2 won of 3 gives 0.67, so "67%", where
  // WinPercent gives "66.67%".
  return FormatNumber(100.0 * RoundTo2(static_cast<double>(s.Won) / p), locale) + "%";
}

std::vector<std::string> GeneralSummary(const StatRec& s, const ILocale& locale) {
  const i64 p = s.Played == 0 ? 1 : s.Played;
  const i64 t = s.Time == 0 ? 1 : s.Time;
  const auto n = [](i64 v) { return std::to_string(v); };
  // Time per game rounds half to even (90 s over 4 games is 22.5, shown as 22), while moves and
  // score per game truncate by integer division.
  const i64 per_game = static_cast<i64>(RoundHalfEven(static_cast<double>(s.Time) / p));
  return {
      "Games Played : " + n(s.Played),
      "Games Won : " + n(s.Won),
      "Games Lost : " + n(s.Lost),
      "Total Moves : " + n(s.Moves),
      "Total Score : " + n(s.Score),
      "Total Time : " + FormatElapsed(s.Time),
      "Moves Per Game : " + n(s.Moves / p),
      "Score Per Game : " + n(s.Score / p),
      "Time Per Game : " + FormatElapsed(per_game),
      "Games Per Hour : " + n(PerHour(s.Played, t)),
      "Moves Per Hour : " + n(PerHour(s.Moves, t)),
      "Score Per Hour : " + n(PerHour(s.Score, t)),
      "Winning Percentage : " + WinPercent(s, locale),
  };
}

}  // namespace marquell
