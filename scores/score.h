// ScoreBook: the score files and the table loaded from them with every total,
// ranking and filter of the statistics windows, the session list, the
// favourites and the statistics export.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/platform.h"
#include "base/types.h"
#include "scores/records.h"
#include "settings/files.h"
#include "settings/locale.h"

namespace marquell {

class Catalogue;
class AppSettings;

inline constexpr int kTopEntries = 20;

// One period of the date-wise tab: the periods oldest first and the heading of
// the first column ("Day", "Month" or "Year").
struct DateWise {
  std::string heading;
  std::vector<DateStatRec> rows;
};

class ScoreBook {
 public:
  // Works on the disk with the C locale's forms and silent message boxes until
  // the platform's services are given with SetPlatform.
  ScoreBook(AppSettings& data, const Catalogue& catalogue, IClock& clock);
  ScoreBook(const ScoreBook&) = delete;
  ScoreBook& operator=(const ScoreBook&) = delete;
  void SetPlatform(IFileSystem& files, ILocale& locale, IMessageBox& messages);
  const ILocale& Locale() const { return *locale_; }

  // --- Score files and the loaded table.
  // Appends the current game to the current player's file. Without a data
  // folder nothing is written; a failure is told in a message box.
  void AddScore(i16 won);
  // Appends the lines of player's file to the table.
  void OpenScore(const std::string& player);
  // Loads every player's file into an empty table.
  void OpenAllScore();
  // Empties the table and the high-score list.
  void CloseScore();
  i32 ScoreTop() const { return static_cast<i32>(table_.size()); }
  // index 1 to ScoreTop.
  ScoreRec GetScore(i32 index) const;
  // Lines skipped by the last load because their fields were not in form, and
  // score files that could not be read.
  i32 SkippedLines() const { return skipped_lines_; }
  i32 UnreadFiles() const { return unread_files_; }
  // Asks, then deletes every player's score file. True when the files are gone.
  bool ClearStat();

  // --- Totals over the table.
  StatRec GetGenStat() const;
  StatRec GetGameStat(const std::string& gname) const;
  StatRec GetPlayerStat(const std::string& player) const;
  // interval "d", "m" or "yyyy". Records whose date cannot be read count in no period.
  DateStatRec GetDateStat(const DateTime& when, std::string_view interval) const;
  // The n-th record of gname in table order; an empty record when there are fewer.
  ScoreRec GetGameScore(const std::string& gname, i32 n) const;
  // The date-wise tab for key "5d", "10d", "30d", "5m", "10m" or "5y".
  DateWise GetDateWise(std::string_view key, const DateTime& now) const;

  // --- High scores.
  // Best scores first; gname and player empty for all, won_only for won games.
  void Sort(const std::string& gname, const std::string& player, bool won_only);
  // Won games, fewest moves or shortest time first.
  enum class WinOrder { kFewestMoves, kShortestTime };
  void RankWins(WinOrder order);
  // index 1 to 20; an empty record past the filled entries.
  ScoreRec GetTopScore(int index) const;

  // --- The log: indices (1 to ScoreTop) of the records that pass the filters,
  // in table order. player and gname empty for all; period "" for "Show All",
  // or "t", "3d", "7d", "30d", "3m", "5m".
  std::vector<i32> LogRows(const std::string& player, const std::string& gname,
                           std::string_view period, const DateTime& now) const;

  // --- The session list.
  void AddSesGame(i16 won);
  i32 SesTop() const { return static_cast<i32>(session_.size()); }
  ScoreRec GetSesGame(i32 index) const { return session_[index - 1]; }
  StatRec GetSesStat() const;

  // --- Favourites.
  // Appends one line to the favourites file; false (after a message) on failure.
  bool AddFav(const std::string& gname, const GameNo& gno);
  void OpenFav();
  i32 FavTop() const { return static_cast<i32>(favs_.size()); }
  FavRec GetFav(i32 index) const { return favs_[index - 1]; }
  i32 FavSkipped() const { return fav_skipped_; }
  // Deletes the favourites file; false (after a message) when it stays.
  bool ClearFav();

  // --- Export.
  // The report of the table as loaded now, created at the clock's time.
  std::string StatReport() const;
  // Writes StatReport to path; false when it could not be written.
  bool WriteStat(const std::string& path) const;
  // Loads the table, writes the report to path, empties the table and tells
  // the user where it went or that it failed.
  bool ExportStat(const std::string& path);

 private:
  struct Rec {
    // The date text and a game number held as text lie in texts_.
    std::uint32_t date = 0, date_size = 0;
    std::uint32_t gno_text = 0, gno_size = 0;
    std::int64_t gno_number = 0;
    bool gno_is_text = false;
    i32 time = 0, moves = 0, score = 0;
    i16 won = 0;
    i32 game = 0;    // index in names_
    i32 player = 0;  // index in players_
  };
  // A record's date as read, for the date filters.
  struct When {
    bool ok = false;
    int year = 0, month = 0, day = 0;
    long days = 0;    // day number
    long months = 0;  // year * 12 + month - 1
  };
  struct Totals {
    bool ready = false;
    std::vector<StatRec> by_game, by_player;
    std::vector<std::vector<i32>> game_rows, player_rows;  // table indices
  };
  // Names looked up by text or view.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIds = std::unordered_map<std::string, i32, NameHash, std::equal_to<>>;

  ScoreRec Materialise(const Rec& r) const;
  static i32 Intern(std::string_view name, std::vector<std::string>& names, NameIds& ids);
  static i32 Find(const std::string& name, const NameIds& ids);
  std::string_view DateText(const Rec& r) const {
    return std::string_view(texts_).substr(r.date, r.date_size);
  }
  GameNo GameNumber(const Rec& r) const {
    if (!r.gno_is_text) return GameNo::Number(r.gno_number);
    return GameNo::Typed(std::string(std::string_view(texts_).substr(r.gno_text, r.gno_size)));
  }
  // Table indices of the records to walk for a game or player filter (-1: all).
  template <typename F>
  void ForRows(i32 game, i32 player, F&& f) const;
  const Totals& GetTotals() const;
  const std::vector<When>& Dates() const;
  void ResetCaches();
  void Tell(const std::string& text, MsgIcon icon) const;

  AppSettings& data_;
  const Catalogue& catalogue_;  // the games the files may hold
  IClock& clock_;
  DiskFileSystem own_files_;
  CLocale own_locale_;
  SilentMessages own_messages_;
  IFileSystem* files_;
  ILocale* locale_;
  IMessageBox* messages_;

  std::vector<Rec> table_;
  std::string texts_;
  std::vector<std::string> names_, players_;
  NameIds name_ids_, player_ids_;
  i32 skipped_lines_ = 0;
  i32 unread_files_ = 0;
  mutable Totals totals_;
  mutable std::vector<When> dates_;
  mutable bool dates_ready_ = false;

  std::vector<i32> top_;  // table indices of the high-score list, best first
  std::vector<ScoreRec> session_;
  std::vector<FavRec> favs_;
  i32 fav_skipped_ = 0;
};

}  // namespace marquell
