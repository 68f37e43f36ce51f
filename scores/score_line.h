// The line forms of the score and favourites files: comma-separated fields,
// texts in double quotes, numbers in plain decimal, ended by CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scores/records.h"

namespace marquell {

std::string ScoreLine(const ScoreRec& r);
std::string FavLine(const FavRec& f);

// The fields of one line, the texts pointing into the line.
struct ScoreFields {
  std::string_view GDate, GName;
  GameNo GNo;
  i32 Time = 0, Moves = 0, Score = 0;
  i16 Won = 0;
};
std::optional<ScoreFields> ParseScoreFields(std::string_view line);

// The longest date and typed game number the program writes, with room to
// spare; a longer field is not one of its lines.
inline constexpr std::size_t kMaxDateField = 64;
inline constexpr std::size_t kMaxGameNumberText = 64;
inline constexpr std::size_t kMaxGameNameField = 64;
// Longer than any score or favourites line the program writes: a longer line
// is skipped as it is read, without being held.
inline constexpr std::size_t kMaxLineRead = 1024;

// A line without its line end. nullopt when the fields are not all there in
// their forms, or a field lies outside what the program ever writes (time
// from 0, moves 0 to 32767, score within 16 bits, won 0 or 1, the lengths
// above); Player is left empty.
std::optional<ScoreRec> ParseScoreLine(std::string_view line);
std::optional<FavRec> ParseFavLine(std::string_view line);

// Calls f(line) for every line of text that is not blank, without its line
// end: CR LF, LF or a lone CR. A UTF-8 byte-order mark before the first line
// is not part of it.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t e = text.find_first_of("\r\n", i);
    if (e == std::string_view::npos) e = text.size();
    const std::string_view line = text.substr(i, e - i);
    if (line.find_first_not_of(" \t") != std::string_view::npos) f(line);
    i = e + 1;
    if (e < text.size() && text[e] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}

}  // namespace marquell
