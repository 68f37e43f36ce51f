#include "base/types.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace marquell {

GameNo GameNo::Number(std::int64_t n) {
  GameNo g;
  g.number_ = n;
  return g;
}

GameNo GameNo::Typed(std::string text) {
  GameNo g;
  g.is_text_ = true;
  g.text_ = std::move(text);
  return g;
}

std::string GameNo::Text() const { return is_text_ ? text_ : std::to_string(number_); }

bool GameNo::IsNumericText(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  return digits > 0 && i == n;
}

double GameNo::Value() const {
  if (!is_text_) return static_cast<double>(number_);
  if (!IsNumericText(text_)) return 0.0;
  // strtod follows the C locale unless the program changed it; the core never does.
  return std::strtod(text_.c_str(), nullptr);
}

double RoundHalfEven(double v) {
  // The default floating-point rounding mode rounds ties to even; nothing in
  // the program changes it.
  return std::nearbyint(v);
}

i16 ClampI16(double v) {
  if (v < std::numeric_limits<i16>::min()) return std::numeric_limits<i16>::min();
  if (v > std::numeric_limits<i16>::max()) return std::numeric_limits<i16>::max();
  return static_cast<i16>(v);
}

}  // namespace marquell
