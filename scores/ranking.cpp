// The high-score list and the log's filters.
#include <algorithm>

#include "scores/score.h"
#include "settings/dates.h"

namespace marquell {

// Visits row indices: the game's rows when a game is given, otherwise the player's rows, otherwise
// every row. With both given only the game's list is used, so callers still test the player
// themselves.
template <typename F>
void ScoreBook::ForRows(i32 game, i32 player, F&& f) const {
  const std::vector<i32>* rows = nullptr;
  if (game >= 0)
    rows = &GetTotals().game_rows[game];
  else if (player >= 0)
    rows = &GetTotals().player_rows[player];
  if (rows == nullptr) {
    for (i32 i = 0; i < ScoreTop(); ++i) f(i);
  } else {
    for (const i32 i : *rows) f(i);
  }
}

void ScoreBook::Sort(const std::string& gname, const std::string& player, bool won_only) {
  top_.clear();
  const i32 game = gname.empty() ? -1 : Find(gname, name_ids_);
  const i32 who = player.empty() ? -1 : Find(player, player_ids_);
  // A name that is given but unknown yields an empty list rather than the unfiltered one.
  if ((!gname.empty() && game < 0) || (!player.empty() && who < 0)) return;
  ForRows(game, who, [&](i32 i) {
    const Rec& r = table_[i];
    if (r.score <= 0 || (won_only && r.won == 0)) return;
    if ((game >= 0 && r.game != game) || (who >= 0 && r.player != who)) return;
    // The first entry whose score is not above this one: a later record of
    // equal score stands first.
    auto p =
        std::find_if(top_.begin(), top_.end(), [&](i32 e) { return r.score >= table_[e].score; });
    // At the end means the score is below every kept entry, so with the list full it cannot enter.
    // Inserting and then trimming keeps at most kTopEntries, highest first: with 90 and 70 kept, a
    // new 70 lands before the old 70.
    if (p == top_.end() && top_.size() == kTopEntries) return;
    top_.insert(p, i);
    if (top_.size() > kTopEntries) top_.pop_back();
  });
}

void ScoreBook::RankWins(WinOrder order) {
  top_.clear();
  const auto key = [&](const Rec& r) {
    // The lower time or move count ranks first; the <= test puts a later record ahead of an
    // earlier equal one.
    return order == WinOrder::kShortestTime ? r.time : r.moves;
  };
  for (i32 i = 0; i < ScoreTop(); ++i) {
    const Rec& r = table_[i];
    // A key of 0 stands for an empty entry, so only positive keys are ranked.
    if (r.won != 1 || key(r) <= 0) continue;
    auto p =
        std::find_if(top_.begin(), top_.end(), [&](i32 e) { return key(r) <= key(table_[e]); });
    if (p == top_.end() && top_.size() == kTopEntries) continue;
    top_.insert(p, i);
    if (top_.size() > kTopEntries) top_.pop_back();
  }
}

ScoreRec ScoreBook::GetTopScore(int index) const {
  // index is 1-based; out of range gives an empty ScoreRec.
  if (index < 1 || index > static_cast<int>(top_.size())) return {};
  return Materialise(table_[top_[index - 1]]);
}

std::vector<i32> ScoreBook::LogRows(const std::string& player, const std::string& gname,
                                    std::string_view period, const DateTime& now) const {
  std::vector<i32> rows;
  const i32 game = gname.empty() ? -1 : Find(gname, name_ids_);
  const i32 who = player.empty() ? -1 : Find(player, player_ids_);
  if ((!gname.empty() && game < 0) || (!player.empty() && who < 0)) return rows;
  long limit = 0;
  char unit = 'd';
  // Any other non-empty period leaves limit 0 in days, so only today's records pass.
  if (period == "3d")
    limit = 3;
  else if (period == "7d")
    limit = 7;
  else if (period == "30d")
    limit = 30;
  else if (period == "3m")
    limit = 3, unit = 'm';
  else if (period == "5m")
    limit = 5, unit = 'm';
  const bool all = period.empty();
  const long today = DayNumber(now.year, now.month, now.day);
  // Months are counted as a running number, so calendar months compare by subtraction: "3m" keeps
  // records from the third month before the current one onward, whatever their day.
  const long month = now.year * 12L + now.month - 1;
  const std::vector<When>* dates = all ? nullptr : &Dates();
  ForRows(game, who, [&](i32 i) {
    const Rec& r = table_[i];
    if ((game >= 0 && r.game != game) || (who >= 0 && r.player != who)) return;
    if (!all) {
      const When& w = (*dates)[i];
      // Records whose date could not be read, or that lie after now, are left out of any period.
      if (!w.ok || w.days > today) return;
      if ((unit == 'd' ? today - w.days : month - w.months) > limit) return;
    }
    // Row numbers are 1-based, as GetScore takes them.
    rows.push_back(i + 1);
  });
  return rows;
}

}  // namespace marquell
