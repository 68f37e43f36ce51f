// Replay: undo and redo driven by two 500 ms timers of the table window. The
// window owns the timers; this holds their on/off state and does one step per tick.
#pragma once

#include "base/types.h"

namespace marquell {

class AppSettings;
class MoveLog;

class Replay {
 public:
  Replay(MoveLog& log, AppSettings& data) : log_(log), data_(data) {}

  // Replay menu items: "&Forward", "&Back", "Replay &All", "Sto&p".
  void Forward() { forward_on_ = true; }
  void Back() { backward_on_ = true; }
  void All();
  void StopReplay();

  // Timer ticks.
  void TickForward();
  void TickBackward();

  bool ForwardOn() const { return forward_on_; }
  bool BackwardOn() const { return backward_on_; }
  bool Running() const { return forward_on_ || backward_on_; }
  bool StopEnabled() const { return stop_enabled_; }

 private:
  MoveLog& log_;
  AppSettings& data_;
  bool forward_on_ = false, backward_on_ = false, stop_enabled_ = false;
};

}  // namespace marquell
