// The user's date, time and number forms from the system locale.
#pragma once

#include <QLocale>

#include "settings/locale.h"

namespace marquell {

class QtLocale : public ILocale {
 public:
  explicit QtLocale(QLocale locale = QLocale::system()) : locale_(std::move(locale)) {}
  std::string ShortDatePattern() const override;
  // The long time form without its time zone: score lines are read back in
  // any zone.
  std::string LongTimePattern() const override;
  std::string ShortTimePattern() const override;
  std::string MonthName(int month, bool abbreviated) const override;
  std::string DayName(int weekday, bool abbreviated) const override;
  std::string AmText() const override;
  std::string PmText() const override;
  std::string DecimalSeparator() const override;

 private:
  QLocale locale_;
};

}  // namespace marquell
