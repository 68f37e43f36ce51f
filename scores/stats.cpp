// Totals over the loaded table.
#include <charconv>

#include "scores/score.h"
#include "settings/dates.h"

namespace marquell {
namespace {

void Count(StatRec& s, i16 won, i32 score, i32 moves, i32 time) {
  // Won counts a game only when won is exactly 1. Lost is left for the callers to derive as Played
  // - Won.
  ++s.Played;
  s.Won += won == 1;
  s.Score += score;
  s.Moves += moves;
  s.Time += time;
}

}  // namespace

// The totals are built on first use and kept while ready is set. Each record lands in the slot of
// its interned game and player ids. game_rows and player_rows keep table indices in table order,
// so the n-th entry is the n-th record of that game or player.
const ScoreBook::Totals& ScoreBook::GetTotals() const {
  if (totals_.ready) return totals_;
  totals_.by_game.assign(names_.size(), StatRec{});
  totals_.by_player.assign(players_.size(), StatRec{});
  totals_.game_rows.assign(names_.size(), {});
  totals_.player_rows.assign(players_.size(), {});
  for (i32 i = 0; i < ScoreTop(); ++i) {
    const Rec& r = table_[i];
    Count(totals_.by_game[r.game], r.won, r.score, r.moves, r.time);
    Count(totals_.by_player[r.player], r.won, r.score, r.moves, r.time);
    totals_.game_rows[r.game].push_back(i);
    totals_.player_rows[r.player].push_back(i);
  }
  // Lost is filled in once, after all counts, for both the per-game and per-player totals.
  for (auto* v : {&totals_.by_game, &totals_.by_player})
    for (StatRec& s : *v) s.Lost = s.Played - s.Won;
  totals_.ready = true;
  return totals_;
}

// Every record belongs to exactly one game, so summing the per-game totals gives the total of the
// whole table.
StatRec ScoreBook::GetGenStat() const {
  StatRec s;
  for (const StatRec& g : GetTotals().by_game) {
    s.Played += g.Played;
    s.Won += g.Won;
    s.Score += g.Score;
    s.Moves += g.Moves;
    s.Time += g.Time;
  }
  s.Lost = s.Played - s.Won;
  return s;
}

StatRec ScoreBook::GetGameStat(const std::string& gname) const {
  // A name not in the table gives an all-zero record rather than an index error.
  const i32 id = Find(gname, name_ids_);
  return id < 0 ? StatRec{} : GetTotals().by_game[id];
}

StatRec ScoreBook::GetPlayerStat(const std::string& player) const {
  const i32 id = Find(player, player_ids_);
  return id < 0 ? StatRec{} : GetTotals().by_player[id];
}

ScoreRec ScoreBook::GetGameScore(const std::string& gname, i32 n) const {
  const i32 id = Find(gname, name_ids_);
  // n counts from 1. For example, n = 3 reads rows[2], the third record of that game in table
  // order.
  if (id < 0 || n < 1) return {};
  const std::vector<i32>& rows = GetTotals().game_rows[id];
  return n <= static_cast<i32>(rows.size()) ? Materialise(table_[rows[n - 1]]) : ScoreRec{};
}

const std::vector<ScoreBook::When>& ScoreBook::Dates() const {
  if (dates_ready_) return dates_;
  // Each record's date text is read once with the current locale, and the result is cached until
  // dates_ready_ is cleared.
  const DateReader reader(*locale_);
  dates_.resize(table_.size());
  // Files are written in time order, so the same text often repeats a read.
  std::string_view last;
  When last_when;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const std::string_view text = DateText(table_[i]);
    // Only a change of text causes a new read; a run of equal texts shares one result. A text that
    // cannot be read leaves ok false, which every date filter skips.
    if (i == 0 || text != last) {
      last_when = When{};
      if (const auto t = reader.Read(text)) {
        last_when.ok = true;
        last_when.year = t->year;
        last_when.month = t->month;
        last_when.day = t->day;
        last_when.days = DayNumber(t->year, t->month, t->day);
        // A running month count: year 10, month 3 gives 10 * 12 + 2 = 122, so consecutive months
        // differ by 1 even across a year's end.
        last_when.months = t->year * 12L + t->month - 1;
      }
      last = text;
    }
    dates_[i] = last_when;
  }
  dates_ready_ = true;
  return dates_;
}

DateStatRec ScoreBook::GetDateStat(const DateTime& when, std::string_view interval) const {
  DateStatRec d;
  const ILocale& loc = *locale_;
  const long day = DayNumber(when.year, when.month, when.day);
  const long month = when.year * 12L + when.month - 1;
  // Any interval other than "d" or "m" is treated as a year.
  char kind = 'y';
  if (interval == "d") {
    kind = 'd';
    d.Label = FormatDate("MMM dd", when, loc);
  } else if (interval == "m") {
    kind = 'm';
    d.Label = FormatDate("MMM yy", when, loc);
  } else {
    d.Label = FormatDate("yyyy", when, loc);
  }
  const auto& dates = Dates();
  StatRec s;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const When& w = dates[i];
    if (!w.ok) continue;
    // A record is in the period when its day number, month count or year equals that of when.
    const bool in = kind == 'd'   ? w.days == day
                    : kind == 'm' ? w.months == month
                                  : w.year == when.year;
    if (in) Count(s, table_[i].won, table_[i].score, table_[i].moves, table_[i].time);
  }
  d.Played = s.Played;
  d.Won = s.Won;
  d.Lost = s.Played - s.Won;
  d.Score = s.Score;
  d.Moves = s.Moves;
  d.Time = s.Time;
  return d;
}

DateWise ScoreBook::GetDateWise(std::string_view key, const DateTime& now) const {
  DateWise w;
  // The key is a count followed by a unit letter. For "10d", n = 10 and the unit is 'd'. A count
  // that cannot be read leaves n at 0, which returns an empty result.
  if (key.size() < 2) return w;
  int n = 0;
  std::from_chars(key.data(), key.data() + key.size() - 1, n);
  const char unit = key.back();
  if (n <= 0 || (unit != 'd' && unit != 'm' && unit != 'y')) return w;
  w.heading = unit == 'd' ? "Day" : unit == 'm' ? "Month" : "Year";
  const char* label = unit == 'd' ? "MMM dd" : unit == 'm' ? "MMM yy" : "yyyy";
  w.rows.resize(n);
  for (int k = 0; k < n; ++k)
    w.rows[n - 1 - k].Label = FormatDate(label, AddInterval(now, unit, -k), *locale_);
  // One walk: the period k back from now is row n - 1 - k, as GetDateStat of
  // the date moved back k periods counts it.
  const long today = DayNumber(now.year, now.month, now.day);
  const long month = now.year * 12L + now.month - 1;
  const auto& dates = Dates();
  std::vector<StatRec> sums(n);
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const When& d = dates[i];
    if (!d.ok) continue;
    // k is how many periods back the record lies. With "5m" and a record two months before now, k
    // = 2, and it is summed into row 5 - 1 - 2 = 2.
    const long k = unit == 'd'   ? today - d.days
                   : unit == 'm' ? month - d.months
                                 : now.year - d.year;
    // Records after now (k < 0) or older than n periods are not counted.
    if (k < 0 || k >= n) continue;
    const Rec& r = table_[i];
    Count(sums[n - 1 - k], r.won, r.score, r.moves, r.time);
  }
  for (int i = 0; i < n; ++i) {
    DateStatRec& row = w.rows[i];
    row.Played = sums[i].Played;
    row.Won = sums[i].Won;
    row.Lost = sums[i].Played - sums[i].Won;
    row.Score = sums[i].Score;
    row.Moves = sums[i].Moves;
    row.Time = sums[i].Time;
  }
  return w;
}

}  // namespace marquell
