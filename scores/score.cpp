#include "scores/score.h"

#include "settings/data.h"

namespace marquell {

void cScore::AddScore(i16 /*won*/) {
  // Writing the player's score file comes with the score files themselves.
}

void cScore::AddSesGame(i16 won) {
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

}  // namespace marquell
