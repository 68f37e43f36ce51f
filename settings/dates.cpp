#include "settings/dates.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace marquell {
namespace {

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string_view literal;
  std::string quoted;  // literal text taken from quotes
};

bool IsFieldLetter(char c) {
  switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'A':
    case 'a':
    case 'P':
    case 'p':
    case 'z':
    case 't':
      return true;
    default:
      return false;
  }
}

// Calls f(token) for every token of pattern.
template <typename F>
void ForEachToken(std::string_view p, F&& f) {
  std::size_t i = 0;
  while (i < p.size()) {
    Token t;
    const char c = p[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      while (j < p.size()) {
        if (p[j] == '\'') {
          if (j + 1 < p.size() && p[j + 1] == '\'') {
            t.quoted += '\'';
            j += 2;
            continue;
          }
          break;
        }
        t.quoted += p[j++];
      }
      if (j == i + 1) t.quoted = "'";  // '' is a quote
      i = j + 1;
    } else if ((c == 'A' || c == 'a') && i + 1 < p.size() && (p[i + 1] == 'P' || p[i + 1] == 'p')) {
      t.letter = 'A';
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
      t.literal = p.substr(i, j - i);
      i = j;
    }
    f(t);
  }
}

bool HasMarker(std::string_view p) {
  bool has = false;
  ForEachToken(p, [&](const Token& t) { has = has || t.letter == 'A' || t.letter == 'a'; });
  return has;
}

int Weekday(const DateTime& t) {
  const long n = DayNumber(t.year, t.month, t.day);  // 1970-01-01 was a Thursday
  return static_cast<int>(((n % 7) + 7 + 3) % 7) + 1;
}

void Pad(std::string& out, int v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  out += buf;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Blanks of any kind, including the no-break spaces some locales put in times.
std::size_t BlankAt(std::string_view s, std::size_t i) {
  if (i < s.size() && (s[i] == ' ' || s[i] == '\t')) return 1;
  if (s.substr(i, 2) == "\xC2\xA0") return 2;
  if (s.substr(i, 3) == "\xE2\x80\xAF" || s.substr(i, 3) == "\xE2\x80\x89") return 3;
  return 0;
}

class Reader {
 public:
  Reader(std::string_view text, const ILocale& locale) : s_(text), locale_(locale) {}

  bool Number(int min_digits, int max_digits, int& out) {
    int n = 0, v = 0;
    while (n < max_digits && i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      v = v * 10 + (s_[i_++] - '0');
      ++n;
    }
    out = v;
    return n >= min_digits;
  }
  // Longest of the candidates that the text continues with, case-insensitive.
  template <typename Get>
  bool Name(int first, int last, Get get, int& out) {
    std::size_t best = 0;
    const std::string rest = Lower(s_.substr(i_, 40));
    for (int k = first; k <= last; ++k) {
      const std::string n = Lower(get(k));
      if (!n.empty() && n.size() > best && rest.compare(0, n.size(), n) == 0) {
        best = n.size();
        out = k;
      }
    }
    i_ += best;
    return best > 0;
  }
  bool Literal(std::string_view lit) {
    for (std::size_t k = 0; k < lit.size();) {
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
  bool SkipBlanks() {
    std::size_t n = 0;
    while (const std::size_t b = BlankAt(s_, i_)) i_ += b, ++n;
    return n > 0;
  }
  bool AtEnd() const { return i_ == s_.size(); }
  const ILocale& locale() const { return locale_; }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
  const ILocale& locale_;
};

}  // namespace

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
  if (m == 2) return (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28;
  return kDays[m - 1];
}

DateTime AddInterval(const DateTime& t, char interval, int n) {
  DateTime r = t;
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
  const int months = interval == 'm' ? n : n * 12;
  const int total = t.year * 12 + (t.month - 1) + months;
  r.year = total / 12;
  r.month = total % 12 + 1;
  if (r.day > DaysInMonth(r.year, r.month)) r.day = DaysInMonth(r.year, r.month);
  return r;
}

long DaysBetween(const DateTime& a, const DateTime& b) {
  return DayNumber(b.year, b.month, b.day) - DayNumber(a.year, a.month, a.day);
}

long MonthsBetween(const DateTime& a, const DateTime& b) {
  return (static_cast<long>(b.year) - a.year) * 12 + (b.month - a.month);
}

std::string FormatDate(std::string_view pattern, const DateTime& t, const ILocale& locale) {
  std::string out;
  const bool twelve = HasMarker(pattern);
  ForEachToken(pattern, [&](const Token& k) {
    const int n = k.count;
    switch (k.letter) {
      case 0:
        out += k.quoted.empty() ? std::string(k.literal) : k.quoted;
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
        if (k.letter == 'a' || k.letter == 'p') m = Lower(m);
        out += m;
        break;
      }
      default:
        break;  // milliseconds and time zones are not shown
    }
  });
  return out;
}

std::optional<DateTime> ParseDate(std::string_view pattern, std::string_view text,
                                  const ILocale& locale) {
  Reader r(text, locale);
  DateTime t{};
  bool ok = true, pm = false, marker = false, twelve = HasMarker(pattern);
  int weekday = 0, ignored = 0;
  r.SkipBlanks();
  ForEachToken(pattern, [&](const Token& k) {
    if (!ok) return;
    const int n = k.count;
    switch (k.letter) {
      case 0:
        ok = r.Literal(k.quoted.empty() ? k.literal : std::string_view(k.quoted));
        break;
      case 'd':
        if (n <= 2)
          ok = r.Number(1, 2, t.day);
        else
          ok = r.Name(
              1, 7, [&](int i) { return r.locale().DayName(i, n == 3); }, weekday);
        break;
      case 'M':
        if (n <= 2)
          ok = r.Number(1, 2, t.month);
        else
          ok = r.Name(
              1, 12, [&](int i) { return r.locale().MonthName(i, n == 3); }, t.month);
        break;
      case 'y':
        if (n <= 2) {
          // Two-digit years: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.
          ok = r.Number(2, 2, t.year);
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
        ok = r.Number(1, 3, ignored);
        break;
      case 'A':
      case 'a':
      case 'P':
      case 'p': {
        int which = 0;
        ok = r.Name(
            1, 2, [&](int i) { return i == 1 ? r.locale().AmText() : r.locale().PmText(); }, which);
        marker = true;
        pm = which == 2;
        break;
      }
      default:
        break;
    }
  });
  r.SkipBlanks();
  if (!ok || !r.AtEnd()) return std::nullopt;
  if (twelve && marker) {
    if (t.hour < 1 || t.hour > 12) return std::nullopt;
    t.hour = t.hour % 12 + (pm ? 12 : 0);
  }
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

std::string GeneralDate(const DateTime& t, const ILocale& locale) {
  std::string s = ShortDate(t, locale);
  if (t.hour == 0 && t.minute == 0 && t.second == 0) return s;
  return s + " " + FormatDate(locale.LongTimePattern(), t, locale);
}

std::string ShortDate(const DateTime& t, const ILocale& locale) {
  return FormatDate(locale.ShortDatePattern(), t, locale);
}

std::string ShortDateTime(const DateTime& t, const ILocale& locale) {
  return ShortDate(t, locale) + " " + FormatDate(locale.ShortTimePattern(), t, locale);
}

DateReader::DateReader(const ILocale& locale) : locale_(locale) {
  const std::string date = locale.ShortDatePattern();
  patterns_ = {date + " " + locale.LongTimePattern(), date, date + " " + locale.ShortTimePattern()};
}

std::optional<DateTime> DateReader::Read(std::string_view text) const {
  for (const std::string& p : patterns_) {
    if (auto t = ParseDate(p, text, locale_)) return t;
  }
  const CLocale c;
  for (const char* p :
       {"yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm", "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd", "MM/dd/yy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "MM/dd/yy", "MM/dd/yyyy"}) {
    if (auto t = ParseDate(p, text, c)) return t;
  }
  return std::nullopt;
}

std::optional<DateTime> ReadDate(std::string_view text, const ILocale& locale) {
  return DateReader(locale).Read(text);
}

}  // namespace marquell
