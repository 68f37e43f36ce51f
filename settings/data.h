// AppSettings: the settings object. Typed access to the stored options, the recent
// games and the current player (every read goes to the store, every write
// straight through), the product constants, the session state of the running
// game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/types.h"

namespace marquell {

// Product constants, handed to Init.
inline constexpr const char* kProductName = "Marquell";
inline constexpr const char* kProductVersion = "5.0";
// The number of digits of game numbers until the player chooses another.
inline constexpr i16 kDefaultRangeIndex = 15;

class AppSettings {
 public:
  explicit AppSettings(ISettingsStore& store) : store_(store) {}

  // Product constants.
  void Init(const std::string& prod_name, const std::string& version);
  const std::string& ProdName() const { return prod_name_; }
  const std::string& Version() const { return version_; }

  // Session state of the current game.
  bool game_running = false;
  GameNo CurGNo;
  i32 CurTime = 0;
  i16 CurMoves = 0;
  i16 CurScore = 0;
  std::string SesStartTime;
  std::string GameStartTime;
  const std::string& CurGName() const { return cur_gname_; }
  // Also stores the name as the last played game.
  void SetCurGName(const std::string& name);
  std::string CurPlayer() const;
  void SetCurPlayer(const std::string& name);

  // Options of section "Data".
  i16 Autoplay() const { return ReadOption("Autoplay", 1); }
  void SetAutoplay(i16 v) { WriteOption("Autoplay", v); }
  i16 ShowToolbar() const { return ReadOption("ShowToolbar", 1); }
  void SetShowToolbar(i16 v) { WriteOption("ShowToolbar", v); }
  i16 CardSpeed() const { return ReadOption("CardSpeed", 5); }
  void SetCardSpeed(i16 v) { WriteOption("CardSpeed", v); }
  i16 UndoSpeed() const { return ReadOption("UndoSpeed", 5); }
  void SetUndoSpeed(i16 v) { WriteOption("UndoSpeed", v); }
  i16 UndoallSpeed() const { return ReadOption("UndoallSpeed", 2); }
  void SetUndoallSpeed(i16 v) { WriteOption("UndoallSpeed", v); }
  i16 ReplaySpeed() const { return ReadOption("ReplaySpeed", 7); }
  void SetReplaySpeed(i16 v) { WriteOption("ReplaySpeed", v); }
  // 1: random game numbers are drawn until the deal is proved winnable.
  i16 WinnableOnly() const { return ReadOption("WinnableOnly", 0); }
  void SetWinnableOnly(i16 v) { WriteOption("WinnableOnly", v); }
  // 1: closing the window keeps the running game, and the next start resumes it.
  i16 RememberGame() const { return ReadOption("RememberGame", 0); }
  void SetRememberGame(i16 v) { WriteOption("RememberGame", v); }
  bool SoundStart() const { return ReadFlag("SoundStart", true); }
  void SetSoundStart(bool on) { WriteFlag("SoundStart", on); }
  bool SoundCardDown() const { return ReadFlag("SoundCardDown", false); }
  void SetSoundCardDown(bool on) { WriteFlag("SoundCardDown", on); }
  bool SoundCardUp() const { return ReadFlag("SoundCardUp", false); }
  void SetSoundCardUp(bool on) { WriteFlag("SoundCardUp", on); }
  bool SoundUndo() const { return ReadFlag("SoundUndo", true); }
  void SetSoundUndo(bool on) { WriteFlag("SoundUndo", on); }
  bool SoundRedo() const { return ReadFlag("SoundRedo", true); }
  void SetSoundRedo(bool on) { WriteFlag("SoundRedo", on); }
  bool SoundAutoPlay() const { return ReadFlag("SoundAutoPlay", true); }
  void SetSoundAutoPlay(bool on) { WriteFlag("SoundAutoPlay", on); }
  bool SoundWin() const { return ReadFlag("SoundWin", true); }
  void SetSoundWin(bool on) { WriteFlag("SoundWin", on); }
  i16 ShowTime() const { return ReadOption("ShowTime", 1); }
  void SetShowTime(i16 v) { WriteOption("ShowTime", v); }
  i16 ShowScore() const { return ReadOption("ShowScore", 1); }
  void SetShowScore(i16 v) { WriteOption("ShowScore", v); }
  i16 ShowMoves() const { return ReadOption("ShowMoves", 1); }
  void SetShowMoves(i16 v) { WriteOption("ShowMoves", v); }
  i16 BGIndex() const { return ReadOption("BGIndex", 1007); }
  void SetBGIndex(i16 v) { WriteOption("BGIndex", v); }
  i16 RangeIndex() const { return ReadOption("RangeIndex", kDefaultRangeIndex); }
  void SetRangeIndex(i16 v) { WriteOption("RangeIndex", v); }
  i16 DeckIndex() const { return ReadOption("DeckIndex", 531); }
  void SetDeckIndex(i16 v) { WriteOption("DeckIndex", v); }
  i16 TvIndex() const { return ReadOption("TvIndex", 1); }
  void SetTvIndex(i16 v) { WriteOption("TvIndex", v); }
  i16 Fade() const { return ReadOption("Fade", 1); }
  void SetFade(i16 v) { WriteOption("Fade", v); }
  i32 CustomColor() const;
  void SetCustomColor(i32 v);
  // The last game played; before any, the default name.
  std::string LastGName() const;
  void SetLastGName(const std::string& name);
  void SetDefaultGName(const std::string& name) { default_gname_ = name; }

  // Players, section "Users", keys "1" to "20". The list is read as every
  // non-empty slot in order with repeated names dropped, so a list left with a
  // gap or a duplicate still shows each player once; GetPlayer(i) is the i-th
  // of that list, TotalPlayers() its length.
  std::vector<std::string> PlayerList() const;
  std::string GetPlayer(int i) const;
  int TotalPlayers() const;
  // Writes the whole list (slots 1..n, the rest empty) and, when given, the
  // current player, in one settings write. False when the store could not be
  // written.
  bool SetPlayerList(const std::vector<std::string>& names,
                     const std::optional<std::string>& current = std::nullopt);
  // Stores name as the i-th player (i = TotalPlayers() + 1 adds one; an empty
  // name removes the i-th, closing the gap); when make_current, it also becomes the
  // current player. The list is written whole; false when it could not be.
  bool SetPlayer(int i, const std::string& name, bool make_current);

  // Recent games, section "Recent", keys "1" (newest) to "5".
  std::string GetRecent(int i) const;
  void SetRecent(const std::string& name);
  int RecentCount() const;
  void ClearRecent();

  // Data folders. root is the user's application-data folder ("" when the
  // platform has none, and then there are no data folders and no files).
  void SetDataRoot(const std::string& root);
  // root + "/Orvane".
  std::string AppCompDir() const;
  // AppCompDir + "/" + ProdName + "/", with the trailing separator.
  std::string AppDir() const;

  ISettingsStore& Store() { return store_; }

 private:
  i16 ReadOption(const char* key, i16 def) const;
  void WriteOption(const char* key, i16 value);
  // Switches stored as -1 (on) or 0 (off); any other non-zero value reads
  // as on.
  bool ReadFlag(const char* key, bool def) const { return ReadOption(key, def ? -1 : 0) != 0; }
  void WriteFlag(const char* key, bool on) { WriteOption(key, on ? -1 : 0); }

  ISettingsStore& store_;
  std::string prod_name_, version_;
  std::string cur_gname_;
  std::string default_gname_;
  std::string data_root_;
};

}  // namespace marquell
