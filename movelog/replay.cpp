#include "movelog/replay.h"

#include "engine/engine.h"

namespace marquell {

void Replay::All() {
  i16 speed = 1;
  e_.Trans().UndoAll(speed);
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
  i16 speed = e_.Data().ReplaySpeed();
  if (!e_.Trans().Redo(speed)) StopReplay();
}

void Replay::TickBackward() {
  forward_on_ = false;
  stop_enabled_ = true;
  i16 speed = e_.Data().ReplaySpeed();
  if (!e_.Trans().Undo(speed)) StopReplay();
}

}  // namespace marquell
