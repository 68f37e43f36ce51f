// Dates as the user writes them: formatting and reading by locale patterns,
// calendar arithmetic and the distances the statistics count in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/platform.h"
#include "settings/locale.h"

namespace marquell {

std::string FormatDate(std::string_view pattern, const DateTime& t, const ILocale& locale);
// Reads text that must match the whole pattern; nullopt when it does not or the
// date does not exist.
std::optional<DateTime> ParseDate(std::string_view pattern, std::string_view text,
                                  const ILocale& locale);

// The general date text: short date, one blank, long time; the date alone at
// exactly midnight.
std::string GeneralDate(const DateTime& t, const ILocale& locale);
std::string ShortDate(const DateTime& t, const ILocale& locale);
// Short date, one blank, short time.
std::string ShortDateTime(const DateTime& t, const ILocale& locale);

// Reads stored date texts: the locale's general and short date forms first,
// then ISO 8601, then the C locale's forms. Keeps the locale's patterns, so
// reading many dates asks the locale once.
class DateReader {
 public:
  explicit DateReader(const ILocale& locale);
  ~DateReader();
  std::optional<DateTime> Read(std::string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
std::optional<DateTime> ReadDate(std::string_view text, const ILocale& locale);

// Days since 1970-01-01 of a calendar date.
long DayNumber(int year, int month, int day);
int DaysInMonth(int year, int month);
// Moves a date by n days ('d'), months ('m') or years ('y'); a day past the end
// of the target month becomes its last day.
DateTime AddInterval(const DateTime& t, char interval, int n);
// Calendar-day and calendar-month boundaries crossed from a to b (negative when
// b is earlier).
long DaysBetween(const DateTime& a, const DateTime& b);
long MonthsBetween(const DateTime& a, const DateTime& b);

}  // namespace marquell
