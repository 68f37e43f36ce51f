/*
 * Formats and parses dates for three locale patterns, round-trips every written form, falls back
 * to ISO and C-locale forms when reading, and checks calendar arithmetic. GeneralDate drops the
 * time part at exactly midnight, and ReadDate returns an empty optional for impossible days,
 * out-of-range hours or unreadable text.
 */
#include "settings/dates.h"

#include "score_fixture.h"

namespace marquell::test {
namespace {

TEST(DatesTest, FormatsByLocalePatterns) {
  const CLocale c;
  const MonthFirstLocale us;
  const DayFirstLocale de;
  const DateTime t{2026, 3, 7, 14, 5, 9};
  EXPECT_EQ(GeneralDate(t, c), "03/07/26 14:05:09");
  EXPECT_EQ(GeneralDate(t, us), "3/7/26 2:05:09 PM");
  EXPECT_EQ(GeneralDate(t, de), "07.03.2026 14:05:09");
  // A midnight time is left out, but half past midnight is written as 12:30:00 AM.
  EXPECT_EQ(GeneralDate(DateTime{2026, 3, 7, 0, 0, 0}, us), "3/7/26");
  EXPECT_EQ(GeneralDate(DateTime{2026, 3, 7, 0, 30, 0}, us), "3/7/26 12:30:00 AM");
  EXPECT_EQ(ShortDateTime(t, us), "3/7/26 2:05 PM");
  // Quoted text in a pattern is copied as is, so 'at' and 'h' appear literally around the day and
  // hour fields.
  EXPECT_EQ(FormatDate("dddd d MMMM yyyy 'at' H'h'", t, c), "Saturday 7 March 2026 at 14h");
  EXPECT_EQ(FormatDate("MMM dd", t, c), "Mar 07");
}

TEST(DatesTest, ReadsBackWhatItWrites) {
  const MonthFirstLocale us;
  const DayFirstLocale de;
  for (const ILocale* loc : {static_cast<const ILocale*>(&us), static_cast<const ILocale*>(&de)}) {
    for (const DateTime& t : {DateTime{2026, 12, 31, 23, 59, 59}, DateTime{2000, 2, 29, 0, 0, 0},
                              DateTime{2029, 1, 1, 12, 0, 0}, DateTime{2026, 6, 15, 0, 0, 1}}) {
      // Each written form must parse back to the exact value in both locales, including a leap day
      // and a time one second past midnight.
      const auto back = ReadDate(GeneralDate(t, *loc), *loc);
      ASSERT_TRUE(back.has_value()) << GeneralDate(t, *loc);
      EXPECT_EQ(*back, t) << GeneralDate(t, *loc);
    }
  }
}

TEST(DatesTest, ReadsOtherFormsAfterTheLocaleOnes) {
  const DayFirstLocale de;
  struct Case {
    const char* text;
    std::optional<DateTime> want;
  };
  const Case cases[] = {
      {"16.12.2026 10:30:00", DateTime{2026, 12, 16, 10, 30, 0}},
      {"2026-12-16 10:30:00", DateTime{2026, 12, 16, 10, 30, 0}},  // ISO 8601
      {"2026-12-16T10:30", DateTime{2026, 12, 16, 10, 30, 0}},
      {"2026-12-16", DateTime{2026, 12, 16, 0, 0, 0}},
      {"12/16/26 10:30:00", DateTime{2026, 12, 16, 10, 30, 0}},  // the C locale's
      {"12/16/1999", DateTime{1999, 12, 16, 0, 0, 0}},
      {"31.02.2026", std::nullopt},  // no such day
      {"16.12.2026 25:00:00", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  // Locale forms are tried first; the ISO forms, with or without seconds, and the C locale's
  // month-first form are accepted after them.
  for (const Case& c : cases) EXPECT_EQ(ReadDate(c.text, de), c.want) << c.text;
  // Two-digit years: 00 to 29 this century, 30 to 99 the last.
  const MonthFirstLocale us;
  EXPECT_EQ(ReadDate("1/2/29", us)->year, 2029);
  // The two-digit year cut lies between 29 and 30.
  EXPECT_EQ(ReadDate("1/2/30", us)->year, 1930);
  // Times with the narrow no-break space some locales use before AM/PM.
  EXPECT_EQ(ReadDate("1/2/26 1:02:03\xE2\x80\xAFPM", us), (DateTime{2026, 1, 2, 13, 2, 3}));
}

TEST(DatesTest, CalendarArithmetic) {
  const DateTime t{2026, 3, 31, 10, 0, 0};
  // Adding months clamps to the end of a shorter month, so going back one month from a 31st gives
  // the 28th; 31 days back reaches the same point.
  EXPECT_EQ(AddInterval(t, 'm', -1), (DateTime{2026, 2, 28, 10, 0, 0}));
  EXPECT_EQ(AddInterval(t, 'd', -31), (DateTime{2026, 2, 28, 10, 0, 0}));
  EXPECT_EQ(AddInterval(t, 'd', 1), (DateTime{2026, 4, 1, 10, 0, 0}));
  EXPECT_EQ(AddInterval(t, 'm', -15), (DateTime{2024, 12, 31, 10, 0, 0}));
  EXPECT_EQ(AddInterval(DateTime{2024, 2, 29}, 'y', -1), (DateTime{2023, 2, 28}));
  // DaysBetween counts calendar days crossed, not full 24-hour spans, so two minutes over midnight
  // count as 1.
  EXPECT_EQ(DaysBetween(DateTime{2026, 12, 15, 23, 59, 0}, DateTime{2026, 12, 16, 0, 1, 0}), 1);
  EXPECT_EQ(DaysBetween(DateTime{2025, 12, 31}, DateTime{2026, 1, 1}), 1);
  EXPECT_EQ(MonthsBetween(DateTime{2025, 12, 31}, DateTime{2026, 1, 1}), 1);
  // Month differences are signed, going back one month gives -1.
  EXPECT_EQ(MonthsBetween(DateTime{2026, 1, 31}, DateTime{2025, 12, 1}), -1);
  EXPECT_EQ(DayNumber(1970, 1, 1), 0);
  // Day numbers count from the day that returns 0: 30 years of 365 days plus 7 leap days give
  // 10957, and the following January plus a leap February add 60, making 11017.
  EXPECT_EQ(DayNumber(2000, 3, 1), 11017);
}

}  // namespace
}  // namespace marquell::test
