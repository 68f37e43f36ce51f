/*
 * Gives the C locale's English month and day names, full or cut to their first three letters, by
 * indexing two fixed tables with the 1-based month or weekday.
 */
#include "settings/locale.h"

#include <array>

namespace marquell {
namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                              "Friday", "Saturday", "Sunday"};

// The abbreviation is the first three bytes: "May" stays "May", "September" becomes "Sep".
std::string Name(const char* full, bool abbreviated) {
  std::string s = full;
  return abbreviated ? s.substr(0, 3) : s;
}

}  // namespace

std::string CLocale::MonthName(int month, bool abbreviated) const {
  // A month outside 1 to 12 gives an empty name instead of indexing past the table.
  if (month < 1 || month > 12) return "";
  return Name(kMonths[month - 1], abbreviated);
}

std::string CLocale::DayName(int weekday, bool abbreviated) const {
  if (weekday < 1 || weekday > 7) return "";
  return Name(kDays[weekday - 1], abbreviated);
}

}  // namespace marquell
