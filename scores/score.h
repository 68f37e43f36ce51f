// cScore: score records of ended games, the session list and the loaded score
// table of the statistics.
#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/types.h"

namespace marquell {

class cData;

struct ScoreRec {
  std::string GDate;
  std::string GName;
  GameNo GNo;
  i32 Time = 0;
  i32 Moves = 0;
  i32 Score = 0;
  i16 Won = 0;
  std::string Player;
};

class cScore {
 public:
  cScore(cData& data, IClock& clock) : data_(data), clock_(clock) {}

  // Folder that holds the score files, ending in a separator; empty writes no files.
  void SetDataFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& DataFolder() const { return folder_; }

  // Appends the current game's record to the current player's file.
  void AddScore(i16 won);
  // Appends the current game to the session list.
  void AddSesGame(i16 won);
  i32 SesTop() const { return static_cast<i32>(session_.size()); }
  const ScoreRec& GetSesGame(i32 index) const { return session_[index - 1]; }

 private:
  cData& data_;
  IClock& clock_;
  std::string folder_;
  std::vector<ScoreRec> session_;
};

}  // namespace marquell
