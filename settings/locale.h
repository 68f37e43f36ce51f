// The user's date, time and number forms, as the platform's locale gives them.
#pragma once

#include <string>

namespace marquell {

// Patterns use the letters d dd ddd dddd (day, day name), M MM MMM MMMM (month,
// month name), yy yyyy (year), h hh (hour, 12-hour when an AM/PM marker is
// present), H HH (hour 0-23), m mm (minute), s ss (second), AP ap A a (AM/PM
// marker); text in single quotes and any other character stand for themselves.
class ILocale {
 public:
  virtual ~ILocale() = default;
  virtual std::string ShortDatePattern() const = 0;
  virtual std::string LongTimePattern() const = 0;
  virtual std::string ShortTimePattern() const = 0;
  // month 1 to 12.
  virtual std::string MonthName(int month, bool abbreviated) const = 0;
  // weekday 1 (Monday) to 7 (Sunday).
  virtual std::string DayName(int weekday, bool abbreviated) const = 0;
  virtual std::string AmText() const = 0;
  virtual std::string PmText() const = 0;
  virtual std::string DecimalSeparator() const = 0;
};

// The forms of the C locale: 12/16/26, 10:30:00, English names, a decimal point.
class CLocale : public ILocale {
 public:
  std::string ShortDatePattern() const override { return "MM/dd/yy"; }
  std::string LongTimePattern() const override { return "HH:mm:ss"; }
  std::string ShortTimePattern() const override { return "HH:mm"; }
  std::string MonthName(int month, bool abbreviated) const override;
  std::string DayName(int weekday, bool abbreviated) const override;
  std::string AmText() const override { return "AM"; }
  std::string PmText() const override { return "PM"; }
  std::string DecimalSeparator() const override { return "."; }
};

}  // namespace marquell
