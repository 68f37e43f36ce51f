/*
 * Turns replay menu choices and timer ticks into undo and redo steps on the move log. Each tick
 * stops both directions once its step finds nothing left.
 */
#include "movelog/replay.h"

#include "movelog/trans.h"
#include "settings/data.h"

namespace marquell {

void Replay::All() {
  // The rewind runs at speed 1, not at the setting's replay speed.
  i16 speed = 1;
  log_.UndoAll(speed);
  forward_on_ = true;
}

void Replay::StopReplay() {
  stop_enabled_ = false;
  backward_on_ = false;
  forward_on_ = false;
}

void Replay::TickForward() {
  backward_on_ = false;
  stop_enabled_ = true;
  i16 speed = data_.ReplaySpeed();
  if (!log_.Redo(speed)) StopReplay();
}

void Replay::TickBackward() {
  forward_on_ = false;
  stop_enabled_ = true;
  i16 speed = data_.ReplaySpeed();
  if (!log_.Undo(speed)) StopReplay();
}

}  // namespace marquell
