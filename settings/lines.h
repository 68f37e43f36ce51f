// Splits text handed over a piece at a time into lines, holding at most one
// line of a bounded length.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace marquell {

// Calls line(text) for every line that is not blank, without its line end
// (CR LF, LF or a lone CR), and too_long() for every line longer than
// max_line bytes, whose bytes are dropped as they come. A UTF-8 byte-order
// mark before the first line is not part of it.
template <typename Line, typename TooLong>
class LineSplitter {
 public:
  LineSplitter(std::size_t max_line, Line line, TooLong too_long)
      : max_line_(max_line), line_(std::move(line)), too_long_(std::move(too_long)) {}

  void Feed(std::string_view piece) {
    while (!piece.empty()) {
      if (after_cr_ && piece.front() == '\n') piece.remove_prefix(1);
      after_cr_ = false;
      const std::size_t end = LineEnd(piece);
      Hold(piece.substr(0, end));
      if (end == std::string_view::npos) return;
      after_cr_ = piece[end] == '\r';
      piece.remove_prefix(end + 1);
      EndLine();
    }
  }
  // The last line, when the text does not end with a line end.
  void Finish() { EndLine(); }

 private:
  void Hold(std::string_view part) {
    if (over_) return;
    const std::size_t room = max_line_ + kBom - held_.size();
    if (part.size() > room) {
      over_ = true;
      held_.clear();
      return;
    }
    held_.append(part);
  }
  void EndLine() {
    std::string_view text = held_;
    if (first_ && text.substr(0, kBom) == "\xEF\xBB\xBF") text.remove_prefix(kBom);
    first_ = false;
    if (over_ || text.size() > max_line_) {
      too_long_();
    } else if (text.find_first_not_of(" \t") != std::string_view::npos) {
      line_(text);
    }
    held_.clear();
    over_ = false;
  }

  // The first CR or LF: memchr for each, the second only as far as the first.
  static std::size_t LineEnd(std::string_view piece) {
    const char* lf = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
    const std::size_t upto = lf ? static_cast<std::size_t>(lf - piece.data()) : piece.size();
    const char* cr = static_cast<const char*>(std::memchr(piece.data(), '\r', upto));
    if (cr) return static_cast<std::size_t>(cr - piece.data());
    return lf ? upto : std::string_view::npos;
  }

  static constexpr std::size_t kBom = 3;
  std::size_t max_line_;
  Line line_;
  TooLong too_long_;
  std::string held_;
  bool over_ = false;
  bool after_cr_ = false;
  bool first_ = true;
};

}  // namespace marquell
