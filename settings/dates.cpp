/*
 * Formats and reads dates by locale patterns and does the calendar arithmetic on them. Compile
 * splits a pattern into tokens once, and both FormatDate and Parse walk that token list, one
 * writing each field and the other consuming it through Reader. Reading compares text against
 * DateNames, the locale's month, day and marker names in lower case, so matching ignores case.
 * DateReader compiles its patterns and builds its names once and then tries each pattern in turn,
 * so one reader serves many texts. DayNumber and AddInterval convert between calendar dates and a
 * day count from 1970-01-01.
 */
#include "settings/dates.h"

#include <array>
#include <cctype>
#include <memory>
#include <vector>

namespace marquell {
namespace {

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
  // Field letter of the run; count is its length and text holds the literal, so "dd" gives letter
  // 'd' with count 2.
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string text;
};

bool IsFieldLetter(char c) {
  return std::string_view("dMyhHmsAaPpzt").find(c) != std::string_view::npos;
}

// A quoted part becomes one literal token with '' inside it standing for one quote. "AP" or "ap"
// becomes a two-letter marker token. A run of one field letter becomes one token, so "yyyy" gives
// count 4. Any other text runs up to the next quote or field letter. An unclosed quote takes the
// rest of the pattern.
std::vector<Token> Compile(std::string_view p) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < p.size()) {
    Token t;
    const char c = p[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      while (j < p.size()) {
        if (p[j] == '\'') {
          if (j + 1 < p.size() && p[j + 1] == '\'') {
            t.text += '\'';
            j += 2;
            continue;
          }
          break;
        }
        t.text += p[j++];
      }
      // An empty quote pair, or a lone quote at the end, gives one quote character, so "''" yields
      // "'".
      if (j == i + 1) t.text = "'";  // '' is a quote
      i = j + 1;
    } else if ((c == 'A' || c == 'a') && i + 1 < p.size() && (p[i + 1] == 'P' || p[i + 1] == 'p')) {
      t.letter = c;
      t.count = 2;
      i += 2;
    } else if (IsFieldLetter(c)) {
      std::size_t j = i;
      while (j < p.size() && p[j] == c) ++j;
      t.letter = c;
      t.count = static_cast<int>(j - i);
      i = j;
    } else {
      std::size_t j = i;
      while (j < p.size() && p[j] != '\'' && !IsFieldLetter(p[j])) ++j;
      t.text = p.substr(i, j - i);
      i = j;
    }
    out.push_back(std::move(t));
  }
  return out;
}

bool HasMarker(const std::vector<Token>& tokens) {
  for (const Token& t : tokens)
    if (t.letter == 'A' || t.letter == 'a' || t.letter == 'P' || t.letter == 'p') return true;
  return false;
}

int Weekday(const DateTime& t) {
  // Day 0 gives (0 + 7 + 3) % 7 + 1 = 4, and the result cycles through 1 to 7 as the days go on.
  // The + 7 keeps the value positive for dates before 1970.
  const long n = DayNumber(t.year, t.month, t.day);  // 1970-01-01 was a Thursday
  return static_cast<int>(((n % 7) + 7 + 3) % 7) + 1;
}

// Digits are written into buf in reverse, padded with zeros up to width, and then copied out
// backwards. Pad(out, 7, 2) appends "07", and a width of 0 or 1 adds no zeros. At most 15
// characters are written.
void Pad(std::string& out, int v, int width) {
  char buf[16];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0 && n < 15);
  while (n < width && n < 15) buf[n++] = '0';
  while (n > 0) out += buf[--n];
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Lower(std::string s) {
  for (char& c : s) c = Lower(c);
  return s;
}

// Blanks of any kind, including the no-break spaces some locales put in times.
std::size_t BlankAt(std::string_view s, std::size_t i) {
  // Returns the byte length of the blank at i, or 0. Multi-byte blanks count as one, so callers
  // step over the whole sequence.
  if (i < s.size() && (s[i] == ' ' || s[i] == '\t')) return 1;
  if (s.substr(i, 2) == "\xC2\xA0") return 2;
  if (s.substr(i, 3) == "\xE2\x80\xAF" || s.substr(i, 3) == "\xE2\x80\x89") return 3;
  return 0;
}

}  // namespace

// The locale's names in lower case, for reading.
struct DateNames {
  std::array<std::string, 12> month_short, month_long;
  std::array<std::string, 7> day_short, day_long;
  std::array<std::string, 2> marker;
  explicit DateNames(const ILocale& l) {
    for (int i = 0; i < 12; ++i) {
      month_short[i] = Lower(l.MonthName(i + 1, true));
      month_long[i] = Lower(l.MonthName(i + 1, false));
    }
    for (int i = 0; i < 7; ++i) {
      day_short[i] = Lower(l.DayName(i + 1, true));
      day_long[i] = Lower(l.DayName(i + 1, false));
    }
    marker = {Lower(l.AmText()), Lower(l.PmText())};
  }
};

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // Reads up to max_digits digits. out gets the value read even when fewer than min_digits were
  // found. With limits (1, 2), "2024" yields 20 and leaves "24" unread.
  bool Number(int min_digits, int max_digits, int& out) {
    int n = 0, v = 0;
    while (n < max_digits && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
      v = v * 10 + (s_[i_++] - '0');
      ++n;
    }
    out = v;
    return n >= min_digits;
  }
  // The longest of the names (lower case) that the text continues with, in any
  // case; out is its place from 1.
  template <std::size_t N>
  bool Name(const std::array<std::string, N>& names, int& out) {
    std::size_t best = 0;
    for (std::size_t k = 0; k < N; ++k) {
      const std::string& n = names[k];
      // Names no longer than the best match so far are skipped, so "june" wins over "jun". An
      // empty name never matches.
      if (n.empty() || n.size() <= best || s_.size() - i_ < n.size()) continue;
      std::size_t j = 0;
      while (j < n.size() && Lower(s_[i_ + j]) == n[j]) ++j;
      if (j == n.size()) {
        best = n.size();
        out = static_cast<int>(k) + 1;
      }
    }
    i_ += best;
    return best > 0;
  }
  bool Literal(std::string_view lit) {
    for (std::size_t k = 0; k < lit.size();) {
      // A blank in the pattern matches any run of blanks in the text, including none, so the
      // pattern "1 2" also reads "12".
      if (const std::size_t b = BlankAt(lit, k)) {
        SkipBlanks();
        k += b;
        continue;
      }
      if (i_ >= s_.size() || s_[i_] != lit[k]) return false;
      ++i_, ++k;
    }
    return true;
  }
  void SkipBlanks() {
    while (const std::size_t b = BlankAt(s_, i_)) i_ += b;
  }
  bool AtEnd() const { return i_ == s_.size(); }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

std::optional<DateTime> Parse(const std::vector<Token>& tokens, std::string_view text,
                              const DateNames& names) {
  Reader r(text);
  DateTime t{};
  bool pm = false, marker = false;
  int ignored = 0;
  // Blanks before and after the text are allowed.
  r.SkipBlanks();
  for (const Token& k : tokens) {
    const int n = k.count;
    bool ok = true;
    switch (k.letter) {
      case 0:
        ok = r.Literal(k.text);
        break;
      case 'd':
        if (n <= 2)
          ok = r.Number(1, 2, t.day);
        else
          ok = r.Name(n == 3 ? names.day_short : names.day_long, ignored);
        break;
      case 'M':
        if (n <= 2)
          ok = r.Number(1, 2, t.month);
        else
          ok = r.Name(n == 3 ? names.month_short : names.month_long, t.month);
        break;
      case 'y':
        if (n <= 2) {
          // Two-digit years: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.
          ok = r.Number(2, 2, t.year);
          // Any year token of three or more letters needs exactly four digits.
          t.year += t.year < 30 ? 2000 : 1900;
        } else {
          ok = r.Number(4, 4, t.year);
        }
        break;
      case 'h':
      case 'H':
        ok = r.Number(1, 2, t.hour);
        break;
      case 'm':
        ok = r.Number(1, 2, t.minute);
        break;
      case 's':
        ok = r.Number(1, 2, t.second);
        break;
      case 'z':
        // Milliseconds are read and discarded.
        ok = r.Number(1, 3, ignored);
        break;
      case 'A':
      case 'a':
      case 'P':
      case 'p': {
        int which = 0;
        ok = r.Name(names.marker, which);
        marker = true;
        pm = which == 2;
        break;
      }
      default:
        // 't' and the other unhandled letters consume nothing.
        break;
    }
    if (!ok) return std::nullopt;
  }
  r.SkipBlanks();
  if (!r.AtEnd()) return std::nullopt;
  if (marker) {
    if (t.hour < 1 || t.hour > 12) return std::nullopt;
    // With a marker, hours 1 to 12 map as 12 AM to 0, 12 PM to 12 and 7 PM to 19.
    t.hour = t.hour % 12 + (pm ? 12 : 0);
  }
  // The month is checked before DaysInMonth is called, so that function only ever sees months 1 to
  // 12.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace

// Years are counted from March, so February 29 falls at the end of a year. era is a 400-year cycle
// of 146097 days, and doy counts days from March 1. The offset 719468 makes 1970-01-01 yield 0:
// that date gives era 4, yoe 369 and doy 306, so 584388 + 135080 - 719468 = 0.
long DayNumber(int y, int m, int d) {
  // Days from civil, proleptic Gregorian calendar.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

int DaysInMonth(int y, int m) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Requires m from 1 to 12. 1900 has 28 days in February and 2000 has 29.
  if (m == 2) return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28;
  return kDays[m - 1];
}

DateTime AddInterval(const DateTime& t, char interval, int n) {
  DateTime r = t;
  // Adds n to the day count and then inverts DayNumber. The time of day is kept from t.
  if (interval == 'd') {
    long z = DayNumber(t.year, t.month, t.day) + n + 719468;
    // Civil from days.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    r.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    r.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    r.year = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (r.month <= 2);
    return r;
  }
  // Every letter other than 'd' and 'm', 'y' included, counts n as years. January 31 plus one
  // month lands on February and is clamped to its last day.
  const int months = interval == 'm' ? n : n * 12;
  const int total = t.year * 12 + (t.month - 1) + months;
  r.year = total / 12;
  r.month = total % 12 + 1;
  if (r.day > DaysInMonth(r.year, r.month)) r.day = DaysInMonth(r.year, r.month);
  return r;
}

long DaysBetween(const DateTime& a, const DateTime& b) {
  // Only the dates count, not the times, so 23:59 to 00:01 on the next day is 1.
  return DayNumber(b.year, b.month, b.day) - DayNumber(a.year, a.month, a.day);
}

long MonthsBetween(const DateTime& a, const DateTime& b) {
  // January 31 to February 1 is one month.
  return (static_cast<long>(b.year) - a.year) * 12 + (b.month - a.month);
}

std::string FormatDate(std::string_view pattern, const DateTime& t, const ILocale& locale) {
  const std::vector<Token> tokens = Compile(pattern);
  // A marker anywhere in the pattern switches 'h' to the twelve-hour clock.
  const bool twelve = HasMarker(tokens);
  std::string out;
  for (const Token& k : tokens) {
    const int n = k.count;
    switch (k.letter) {
      case 0:
        out += k.text;
        break;
      case 'd':
        if (n <= 2)
          Pad(out, t.day, n);
        else
          out += locale.DayName(Weekday(t), n == 3);
        break;
      case 'M':
        if (n <= 2)
          Pad(out, t.month, n);
        else
          out += locale.MonthName(t.month, n == 3);
        break;
      case 'y':
        if (n <= 2)
          Pad(out, ((t.year % 100) + 100) % 100, 2);
        else
          Pad(out, t.year, 4);
        break;
      case 'h': {
        int h = t.hour;
        // 0 and 12 show as 12, and 13 shows as 1.
        if (twelve) h = h % 12 == 0 ? 12 : h % 12;
        Pad(out, h, std::min(n, 2));
        break;
      }
      case 'H':
        Pad(out, t.hour, std::min(n, 2));
        break;
      case 'm':
        Pad(out, t.minute, std::min(n, 2));
        break;
      case 's':
        Pad(out, t.second, std::min(n, 2));
        break;
      case 'A':
      case 'a':
      case 'P':
      case 'p': {
        std::string m = t.hour < 12 ? locale.AmText() : locale.PmText();
        // Upper-case markers use the locale's text as it stands, and lower-case markers lower it.
        if (k.letter == 'a' || k.letter == 'p') m = Lower(m);
        out += m;
        break;
      }
      default:
        break;  // milliseconds and time zones are not shown
    }
  }
  return out;
}

std::optional<DateTime> ParseDate(std::string_view pattern, std::string_view text,
                                  const ILocale& locale) {
  return Parse(Compile(pattern), text, DateNames(locale));
}

std::string GeneralDate(const DateTime& t, const ILocale& locale) {
  std::string s = ShortDate(t, locale);
  // The time is left out only when hour, minute and second are all zero.
  if (t.hour == 0 && t.minute == 0 && t.second == 0) return s;
  return s + " " + FormatDate(locale.LongTimePattern(), t, locale);
}

std::string ShortDate(const DateTime& t, const ILocale& locale) {
  return FormatDate(locale.ShortDatePattern(), t, locale);
}

std::string ShortDateTime(const DateTime& t, const ILocale& locale) {
  return ShortDate(t, locale) + " " + FormatDate(locale.ShortTimePattern(), t, locale);
}

struct DateReader::Impl {
  DateNames names, c_names;
  std::vector<std::vector<Token>> own, fallback;
  // c_names comes from CLocale() and serves the fallback patterns.
  explicit Impl(const ILocale& locale) : names(locale), c_names(CLocale()) {}
};

// The locale's forms are tried first: date with long time, then the date alone, then date with
// short time. The ISO 8601 forms and the month/day/year forms follow.
DateReader::DateReader(const ILocale& locale) : impl_(std::make_unique<Impl>(locale)) {
  const std::string date = locale.ShortDatePattern();
  for (const std::string& p :
       {date + " " + locale.LongTimePattern(), date, date + " " + locale.ShortTimePattern()})
    impl_->own.push_back(Compile(p));
  for (const char* p :
       {"yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm", "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd", "MM/dd/yy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yy", "MM/dd/yyyy"})
    impl_->fallback.push_back(Compile(p));
}

DateReader::~DateReader() = default;

std::optional<DateTime> DateReader::Read(std::string_view text) const {
  for (const auto& p : impl_->own)
    if (auto t = Parse(p, text, impl_->names)) return t;
  for (const auto& p : impl_->fallback)
    if (auto t = Parse(p, text, impl_->c_names)) return t;
  return std::nullopt;
}

std::optional<DateTime> ReadDate(std::string_view text, const ILocale& locale) {
  // Builds a reader and compiles every pattern on each call. To read many texts, keep one
  // DateReader.
  return DateReader(locale).Read(text);
}

}  // namespace marquell
