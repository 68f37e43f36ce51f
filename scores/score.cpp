/*
 * Keeps the loaded score lines compactly. Each Rec row stores its date and any text game number as
 * offset and length into one shared texts_ string, and its game and player as ids into interned
 * name lists. OpenAllScore clears everything through CloseScore and then appends every player's
 * file through OpenScore; each change resets the totals and dates derived from the table. Single
 * records are appended to files a line at a time, session games live only in memory, and failures
 * reach the player through the message box.
 */
#include "scores/score.h"

#include <algorithm>

#include "scores/score_line.h"
#include "settings/data.h"
#include "settings/dates.h"
#include "settings/folders.h"
#include "variants/catalogue.h"

namespace marquell {

// Until SetPlatform is called, files, locale and messages use the book's own members.
ScoreBook::ScoreBook(AppSettings& data, const Catalogue& catalogue, IClock& clock)
    : data_(data),
      catalogue_(catalogue),
      clock_(clock),
      files_(&own_files_),
      locale_(&own_locale_),
      messages_(&own_messages_) {}

// Only the addresses are kept, so the three objects must outlive their use by the book.
void ScoreBook::SetPlatform(IFileSystem& files, ILocale& locale, IMessageBox& messages) {
  files_ = &files;
  locale_ = &locale;
  messages_ = &messages;
}

void ScoreBook::Tell(const std::string& text, MsgIcon icon) const { messages_->Show(text, icon); }

void ScoreBook::AddScore(i16 won) {
  // Without an application folder the result is dropped silently.
  if (data_.AppDir().empty()) return;
  // The folder may have been removed while the game ran: it is made again.
  // Under its lock, a rename or delete in another window is whole, and the
  // current player is read as it stands after it.
  const HeldLock held = HoldDataFolder(data_, *files_);
  const std::string player = data_.CurPlayer();
  const std::string path = ScoreFile(data_, player);
  // An empty path means the player name cannot serve as a file name.
  if (path.empty()) {
    Tell("The score of this game could not be saved: the player name \"" + player +
             "\" cannot be used as a file name.",
         MsgIcon::kCritical);
    return;
  }
  ScoreRec r;
  r.GDate = GeneralDate(clock_.Now(), *locale_);
  r.GName = data_.CurGName();
  r.GNo = data_.CurGNo;
  r.Time = data_.CurTime;
  r.Moves = data_.CurMoves;
  r.Score = data_.CurScore;
  r.Won = won;
  // On a failed append the player is told and the record is not kept anywhere else.
  if (!files_->AppendLine(path, ScoreLine(r))) {
    Tell("The score of this game could not be saved to the file \"" + path + "\".",
         MsgIcon::kCritical);
  }
}

// Ids follow first appearance, and a repeated name returns its existing id, so names[id] always
// holds the name that maps to id.
i32 ScoreBook::Intern(std::string_view name, std::vector<std::string>& names, NameIds& ids) {
  if (const auto it = ids.find(name); it != ids.end()) return it->second;
  const i32 id = static_cast<i32>(names.size());
  names.emplace_back(name);
  ids.emplace(std::string(name), id);
  return id;
}

// -1 for a name never interned.
i32 ScoreBook::Find(const std::string& name, const NameIds& ids) {
  const auto it = ids.find(name);
  return it == ids.end() ? -1 : it->second;
}

void ScoreBook::OpenScore(const std::string& player) {
  const std::string path = ScoreFile(data_, player);
  // A player without a score file adds nothing and counts as no error.
  if (path.empty() || !files_->Exists(path)) return;
  // The player is interned only at the first accepted line, so a file without valid lines leaves
  // the player unknown to Find.
  i32 who = -1;
  // Consecutive lines are mostly of the same game: look its name up once.
  i32 last_game = -1;
  const auto same_game = [&](std::string_view name) {
    return last_game >= 0 && names_[static_cast<std::size_t>(last_game)] == name;
  };
  const bool read = files_->ReadLines(
      path, kMaxLineRead,
      [&](std::string_view line) {
        auto f = ParseScoreFields(line);
        // A game the catalogue does not know is not one of the program's lines.
        if (!f ||
            (!same_game(f->GName) && catalogue_.CatalogueIndexOf(std::string(f->GName)) == 0)) {
          ++skipped_lines_;
          return;
        }
        if (who < 0) who = Intern(player, players_, player_ids_);
        Rec& r = table_.emplace_back();
        // Offsets rather than pointers, because texts_ reallocates as it grows.
        r.date = static_cast<std::uint32_t>(texts_.size());
        r.date_size = static_cast<std::uint32_t>(f->GDate.size());
        texts_ += f->GDate;
        if (f->GNo.IsText()) {
          const std::string text = f->GNo.Text();
          r.gno_is_text = true;
          r.gno_text = static_cast<std::uint32_t>(texts_.size());
          r.gno_size = static_cast<std::uint32_t>(text.size());
          texts_ += text;
        } else {
          r.gno_number = f->GNo.Number();
        }
        r.time = f->Time;
        r.moves = f->Moves;
        r.score = f->Score;
        r.won = f->Won;
        if (!same_game(f->GName)) last_game = Intern(f->GName, names_, name_ids_);
        r.game = last_game;
        r.player = who;
      },
      [&] { ++skipped_lines_; });
  // A file that fails part way keeps the lines already taken and is counted as unread.
  if (!read) ++unread_files_;
  ResetCaches();
}

void ScoreBook::OpenAllScore() {
  CloseScore();
  const int n = data_.TotalPlayers();
  for (int i = 1; i <= n; ++i) OpenScore(data_.GetPlayer(i));
}

void ScoreBook::CloseScore() {
  table_.clear();
  // shrink_to_fit returns the memory of a large history, not just its contents.
  table_.shrink_to_fit();
  texts_.clear();
  texts_.shrink_to_fit();
  names_.clear();
  players_.clear();
  name_ids_.clear();
  player_ids_.clear();
  skipped_lines_ = 0;
  unread_files_ = 0;
  top_.clear();
  ResetCaches();
}

void ScoreBook::ResetCaches() {
  totals_ = Totals{};
  dates_.clear();
  dates_ready_ = false;
}

ScoreRec ScoreBook::Materialise(const Rec& r) const {
  ScoreRec s;
  s.GDate = DateText(r);
  s.GName = names_[r.game];
  s.GNo = GameNumber(r);
  s.Time = r.time;
  s.Moves = r.moves;
  s.Score = r.score;
  s.Won = r.won;
  s.Player = players_[r.player];
  return s;
}

ScoreRec ScoreBook::GetScore(i32 index) const {
  // 1-based, as LogRows numbers rows; out of range gives an empty ScoreRec.
  if (index < 1 || index > ScoreTop()) return {};
  return Materialise(table_[index - 1]);
}

bool ScoreBook::ClearStat() {
  if (!messages_->Ask("Are you sure you want to clear the Statistics, High Score and Log for all "
                      "Players and all Games ?",
                      MsgIcon::kQuestion))
    return false;
  std::string failed;
  const int n = data_.TotalPlayers();
  for (int i = 1; i <= n; ++i) {
    const std::string path = ScoreFile(data_, data_.GetPlayer(i));
    // Missing files count as deleted; every file is tried even after a failure, and each failed
    // path goes on its own line.
    if (!path.empty() && files_->Exists(path) && !files_->Remove(path)) failed += "\n" + path;
  }
  if (!failed.empty()) {
    Tell("These score files could not be deleted:" + failed, MsgIcon::kCritical);
    return false;
  }
  Tell("Statistics, High Score and Log have been Cleared.", MsgIcon::kInformation);
  return true;
}

void ScoreBook::AddSesGame(i16 won) {
  ScoreRec r;
  r.GName = data_.CurGName();
  r.GNo = data_.CurGNo;
  r.Moves = data_.CurMoves;
  r.Score = data_.CurScore;
  r.Time = data_.CurTime;
  r.Won = won;
  r.Player = data_.CurPlayer();
  session_.push_back(std::move(r));
}

StatRec ScoreBook::GetSesStat() const {
  StatRec s;
  for (const ScoreRec& r : session_) {
    ++s.Played;
    // Only Won == 1 counts as a win; every other value counts as lost.
    s.Won += r.Won == 1;
    s.Score += r.Score;
    s.Moves += r.Moves;
    s.Time += r.Time;
  }
  s.Lost = s.Played - s.Won;
  return s;
}

bool ScoreBook::AddFav(const std::string& gname, const GameNo& gno) {
  const std::string path = FavFile(data_);
  if (path.empty()) return false;
  if (files_->AppendLine(path, FavLine(FavRec{gname, gno}))) return true;
  Tell("The favourite could not be saved to the file \"" + path + "\".", MsgIcon::kCritical);
  return false;
}

void ScoreBook::OpenFav() {
  favs_.clear();
  fav_skipped_ = 0;
  const std::string path = FavFile(data_);
  if (path.empty() || !files_->Exists(path)) return;
  files_->ReadLines(
      path, kMaxLineRead,
      [&](std::string_view line) {
        if (auto f = ParseFavLine(line))
          favs_.push_back(std::move(*f));
        else
          ++fav_skipped_;
      },
      [&] { ++fav_skipped_; });
}

bool ScoreBook::ClearFav() {
  const std::string path = FavFile(data_);
  // A missing file or an unusable path counts as already cleared.
  if (path.empty() || !files_->Exists(path) || files_->Remove(path)) return true;
  Tell("The favourites file \"" + path + "\" could not be deleted.", MsgIcon::kCritical);
  return false;
}

}  // namespace marquell
