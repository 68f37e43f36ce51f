/*
 * Writes and reads the lines of the score and favourites files. ScoreLine and FavLine write each
 * text in double quotes and each number in plain decimal, ending the line with CR LF. The parsers
 * walk a line with one Fields cursor: every Text or Number call must end at a comma or at the
 * line's end. A score line is then rejected when any value lies outside what ScoreLine writes.
 */
#include "scores/score_line.h"

#include <charconv>
#include <limits>

namespace marquell {
namespace {

// Texts never hold a double quote; one that would is written as a single quote
// so the line stays readable.
void Quoted(std::string& out, std::string_view s) {
  out += '"';
  // Turning quotes into single quotes keeps the invariant that Fields::Text depends on: a text
  // ends at the next double quote.
  for (const char c : s) out += c == '"' ? '\'' : c;
  out += '"';
}

void GameNumber(std::string& out, const GameNo& no) {
  if (no.IsText())
    Quoted(out, no.Text());
  else
    out += no.Text();
}

// Reads the fields of one line in turn.
class Fields {
 public:
  // The cursor i_ only moves forward. Once the line's end has been taken as the end of a field,
  // done_ makes every later field fail, so extra fields make a line invalid.
  explicit Fields(std::string_view s) : s_(s) {}

  bool IsQuoted() {
    SkipBlanks();
    return i_ < s_.size() && s_[i_] == '"';
  }
  std::optional<std::string_view> Text() {
    if (!IsQuoted()) return std::nullopt;
    // The text has no escapes, so it ends at the first double quote after the opening one.
    const std::size_t e = s_.find('"', i_ + 1);
    if (e == std::string_view::npos) return std::nullopt;
    std::string_view t = s_.substr(i_ + 1, e - i_ - 1);
    i_ = e + 1;
    return End() ? std::optional(t) : std::nullopt;
  }
  template <typename T>
  std::optional<T> Number() {
    SkipBlanks();
    T v{};
    const char* b = s_.data() + i_;
    const char* e = s_.data() + s_.size();
    // A leading '+' is allowed here, and a '-' is left to from_chars. A '-' is still rejected for
    // unsigned T.
    if (b < e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // No digits, or a value outside T, fails the field; i_ is not moved.
    if (ec != std::errc()) return std::nullopt;
    i_ = static_cast<std::size_t>(p - s_.data());
    return End() ? std::optional(v) : std::nullopt;
  }
  bool Done() const { return done_; }

 private:
  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  // After a field: a comma before the next one, or the end of the line.
  bool End() {
    SkipBlanks();
    // A field after the line has ended: for example, an eighth value on a score line fails here.
    if (done_) return false;
    if (i_ == s_.size()) {
      done_ = true;
      return true;
    }
    if (s_[i_] != ',') return false;
    ++i_;
    return true;
  }

  std::string_view s_;
  std::size_t i_ = 0;
  bool done_ = false;
};

// A quoted field is a typed game number kept as text. Anything else must be a 64-bit integer.
std::optional<GameNo> ReadGameNo(Fields& f) {
  if (f.IsQuoted()) {
    auto t = f.Text();
    if (!t) return std::nullopt;
    return GameNo::Typed(std::string(*t));
  }
  auto n = f.Number<std::int64_t>();
  if (!n) return std::nullopt;
  return GameNo::Number(*n);
}

}  // namespace

std::string ScoreLine(const ScoreRec& r) {
  std::string s;
  s.reserve(64);
  Quoted(s, r.GDate);
  s += ',';
  Quoted(s, r.GName);
  s += ',';
  GameNumber(s, r.GNo);
  // Won is written as a number after Time, Moves and Score. A typical line is
  // "d","name",123,60,40,10,1 followed by CR LF.
  for (const i32 v : {r.Time, r.Moves, r.Score, static_cast<i32>(r.Won)}) {
    s += ',';
    s += std::to_string(v);
  }
  s += "\r\n";
  return s;
}

std::string FavLine(const FavRec& f) {
  std::string s;
  Quoted(s, f.GName);
  s += ',';
  GameNumber(s, f.GNo);
  s += "\r\n";
  return s;
}

// The returned GDate and GName point into line, so line must outlive the result.
std::optional<ScoreFields> ParseScoreFields(std::string_view line) {
  Fields f(line);
  ScoreFields r;
  const auto date = f.Text();
  if (!date) return std::nullopt;
  const auto name = f.Text();
  if (!name) return std::nullopt;
  // The lengths are checked before the game number is read, so an overlong text fails early.
  if (date->size() > kMaxDateField || name->size() > kMaxGameNameField) return std::nullopt;
  auto no = ReadGameNo(f);
  if (!no || (no->IsText() && no->Text().size() > kMaxGameNumberText)) return std::nullopt;
  const auto time = f.Number<i32>();
  if (!time || *time < 0) return std::nullopt;
  const auto moves = f.Number<i32>();
  if (!moves || *moves < 0 || *moves > std::numeric_limits<i16>::max()) return std::nullopt;
  const auto score = f.Number<i32>();
  if (!score || *score < std::numeric_limits<i16>::min() ||
      *score > std::numeric_limits<i16>::max())
    return std::nullopt;
  const auto won = f.Number<i16>();
  // Done requires the won field to have ended the line. Trailing text, or a further comma, rejects
  // it.
  if (!won || (*won != 0 && *won != 1) || !f.Done()) return std::nullopt;
  r.GDate = *date;
  r.GName = *name;
  r.GNo = std::move(*no);
  r.Time = *time;
  r.Moves = *moves;
  r.Score = *score;
  r.Won = *won;
  return r;
}

std::optional<ScoreRec> ParseScoreLine(std::string_view line) {
  auto f = ParseScoreFields(line);
  if (!f) return std::nullopt;
  ScoreRec r;
  r.GDate = f->GDate;
  r.GName = f->GName;
  r.GNo = std::move(f->GNo);
  r.Time = f->Time;
  r.Moves = f->Moves;
  r.Score = f->Score;
  r.Won = f->Won;
  return r;
}

std::optional<FavRec> ParseFavLine(std::string_view line) {
  Fields f(line);
  const auto name = f.Text();
  if (!name) return std::nullopt;
  const auto no = ReadGameNo(f);
  // A favourites line has exactly two fields, name then game number.
  if (!no || !f.Done()) return std::nullopt;
  return FavRec{std::string(*name), *no};
}

}  // namespace marquell
