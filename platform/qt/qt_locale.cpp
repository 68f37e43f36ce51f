/*
 * Adapts a QLocale, by default the system one, to ILocale. Each getter asks Qt for one date, time,
 * name or number form and converts it to std::string. Only the long time pattern is rewritten, to
 * take its zone out.
 */
#include "platform/qt/qt_locale.h"

namespace marquell {

std::string QtLocale::ShortDatePattern() const {
  return locale_.dateFormat(QLocale::ShortFormat).toStdString();
}

std::string QtLocale::LongTimePattern() const {
  // Drop the zone letters ("t" to "tttt") with the blanks before them; quoted
  // text stays as it is.
  const std::string f = locale_.timeFormat(QLocale::LongFormat).toStdString();
  std::string out;
  bool quoted = false, after_zone = false;
  for (const char c : f) {
    // The quote itself is still copied, so quoted text keeps its quotes.
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') {
      while (!out.empty() && (out.back() == ' ' || out.back() == '(')) out.pop_back();
      after_zone = true;
      continue;
    }
    if (after_zone && c == ')') continue;
    after_zone = false;
    out += c;
  }
  // A pattern left empty or all blanks is returned as it stands.
  const auto first = out.find_first_not_of(' ');
  const auto last = out.find_last_not_of(' ');
  return first == std::string::npos ? out : out.substr(first, last - first + 1);
}

std::string QtLocale::ShortTimePattern() const {
  return locale_.timeFormat(QLocale::ShortFormat).toStdString();
}

std::string QtLocale::MonthName(int month, bool abbreviated) const {
  return locale_.monthName(month, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat)
      .toStdString();
}

std::string QtLocale::DayName(int weekday, bool abbreviated) const {
  return locale_.dayName(weekday, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat)
      .toStdString();
}

std::string QtLocale::AmText() const { return locale_.amText().toStdString(); }
std::string QtLocale::PmText() const { return locale_.pmText().toStdString(); }
std::string QtLocale::DecimalSeparator() const {
  return QString(locale_.decimalPoint()).toStdString();
}

}  // namespace marquell
