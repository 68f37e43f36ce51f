// The statistics report: items joined directly or at tab stops every 14
// columns, whole numbers with a blank (or minus sign) before and a blank after.
#include "scores/format.h"
#include "scores/score.h"
#include "settings/data.h"
#include "settings/dates.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

constexpr int kTabWidth = 14;

bool IsCharStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The first n characters of s.
std::string_view Head(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t count = 0; i < s.size(); ++i) {
    if (IsCharStart(s[i]) && count++ == n) break;
  }
  return s.substr(0, i);
}

class Report {
 public:
  // Writes an item directly after the last one.
  // A control character (a line break in a hand-edited name) is written as a
  // blank, so every record stays on its line.
  Report& Put(std::string_view s) {
    for (const char c : s) {
      out_ += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
      col_ += IsCharStart(c);
    }
    return *this;
  }
  Report& Num(i64 v) {
    Put(v < 0 ? "-" : " ");
    // The magnitude in unsigned arithmetic: the most negative number has no
    // positive counterpart.
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : std::uint64_t(v);
    Put(std::to_string(magnitude));
    return Put(" ");
  }
  // Moves on to the next tab stop.
  Report& Tab() {
    const std::size_t stop = (col_ / kTabWidth + 1) * kTabWidth;
    out_.append(stop - col_, ' ');
    col_ = stop;
    return *this;
  }
  // Items each at the next tab stop after the first.
  Report& Row(std::initializer_list<std::string_view> items) {
    bool first = true;
    for (const auto s : items) {
      if (!first) Tab();
      Put(s);
      first = false;
    }
    return *this;
  }
  Report& End() {
    out_ += "\r\n";  // the line end itself, not through Put
    col_ = 0;
    return *this;
  }
  Report& Blank() { return Put(" ").End(); }
  Report& Totals(const StatRec& s, bool lost) {
    Num(s.Played).Tab().Num(s.Won).Tab();
    if (lost) Num(s.Lost).Tab();
    return Put(FormatElapsed(s.Time)).Tab().Num(s.Moves).Tab().Num(s.Score);
  }
  std::string Take() { return std::move(out_); }
  void Reserve(std::size_t n) { out_.reserve(n); }

 private:
  std::string out_;
  std::size_t col_ = 0;
};

}  // namespace

std::string ScoreBook::StatReport() const {
  const ILocale& loc = *locale_;
  Report r;
  r.Reserve(2048 + table_.size() * 110);
  r.Put(data_.ProdName()).Put(" Score Board").End();
  r.Blank().Put("*************************").End().Blank();
  r.Row({"Created By", data_.CurPlayer()}).End();
  r.Row({"Created Date", ShortDateTime(clock_.Now(), loc)}).End();
  r.Blank().Put("----------------------------------").End().Blank();

  r.Row({"General Statistics", "------------------"}).End();
  r.Row({"Played", "Won", "Lost", "Time", "Moves", "Score"}).End();
  r.Totals(GetGenStat(), true).End();
  r.Blank().Blank();

  r.Row({"Player Statistics", "-----------------"}).End();
  r.Row({"Player", "Played", "Won", "Lost", "Time", "Moves", "Score"}).End();
  const int players = data_.TotalPlayers();
  for (int i = 1; i <= players; ++i) {
    const std::string name = data_.GetPlayer(i);
    r.Put(name).Tab().Totals(GetPlayerStat(name), true).End();
  }
  r.Blank().Blank();

  r.Row({"Games Statistics", "----------------"}).End();
  r.Put("Game                     Played").Tab().Row({"Won", "Time", "Moves", "Score"}).End();
  const Catalogue& cat = catalogue_;
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string& name = cat.GetGame(sid);
    std::string padded = name;
    if (padded.size() < 25) padded.append(25 - padded.size(), ' ');
    r.Put(padded).Totals(GetGameStat(name), false).End();
  }
  r.Blank().Blank();

  r.Row({"Full Statistics", "--------------"}).End();
  r.Row({"Date", "Game", "Player", "Status", "Score", "Moves", "Time", "Game No"}).End();
  const auto& dates = Dates();
  long shown_day = 0;
  std::string shown;  // the short date of shown_day
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const Rec& rec = table_[i];
    const When& w = dates[i];
    if (w.ok && (shown.empty() || w.days != shown_day)) {
      shown = ShortDate(DateTime{w.year, w.month, w.day, 0, 0, 0}, loc);
      shown_day = w.days;
    }
    const std::string_view date = w.ok ? std::string_view(shown) : DateText(rec);
    r.Row({date, Head(names_[rec.game], 12), Head(players_[rec.player], 12), StatusText(rec.won)})
        .Tab()
        .Num(rec.score)
        .Tab()
        .Num(rec.moves)
        .Tab()
        .Put(FormatElapsed(rec.time))
        .Put("     ");
    if (rec.gno_is_text)
      r.Put(std::string_view(texts_).substr(rec.gno_text, rec.gno_size));
    else
      r.Num(rec.gno_number);
    r.End();
  }
  return r.Take();
}

bool ScoreBook::WriteStat(const std::string& path) const {
  return files_->Replace(path, StatReport());
}

bool ScoreBook::ExportStat(const std::string& path) {
  OpenAllScore();
  const bool ok = WriteStat(path);
  CloseScore();
  if (ok)
    Tell("Statistics Successfully Exported to " + path, MsgIcon::kInformation);
  else
    Tell("The statistics could not be exported to the file \"" + path + "\".", MsgIcon::kCritical);
  return ok;
}

}  // namespace marquell
