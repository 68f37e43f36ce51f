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

// A line without its line end. nullopt when the fields are not all there in
// their forms; Player is left empty.
std::optional<ScoreRec> ParseScoreLine(std::string_view line);
std::optional<FavRec> ParseFavLine(std::string_view line);

// Calls f(line) for every line of text that is not blank, without its line end.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t e = text.find('\n', i);
    if (e == std::string_view::npos) e = text.size();
    std::string_view line = text.substr(i, e - i);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") != std::string_view::npos) f(line);
    i = e + 1;
  }
}

}  // namespace marquell
