// Texts of the statistics: elapsed times, numbers, percentages and the lines
// of the general summary.
#pragma once

#include <string>
#include <vector>

#include "scores/records.h"
#include "settings/locale.h"

namespace marquell {

// h:mm:ss, hours without a leading zero and not wrapped: 65 reads 0:01:05,
// 100 hours read 100:00:00. A negative count is shown with a minus sign.
std::string FormatElapsed(i64 seconds);

// Shortest decimal form with the user's decimal separator: 50, 33.33.
std::string FormatNumber(double v, const ILocale& locale);

// Won / Played × 100 rounded to 2 places, halves to even, then "%"; the
// general summary and the game-wise list.
std::string WinPercent(const StatRec& s, const ILocale& locale);
// 100 × (Won / Played rounded to 2 places), then "%"; the player-wise list.
std::string PlayerWinPercent(const StatRec& s, const ILocale& locale);

// The thirteen lines of the general summary.
std::vector<std::string> GeneralSummary(const StatRec& s, const ILocale& locale);

}  // namespace marquell
