// Sound events of the game, each subject to its option.
#pragma once

#include <string>

#include "base/platform.h"

namespace marquell {

class AppSettings;

class SoundPlayer {
 public:
  SoundPlayer(AppSettings& data, ISoundOutput& out) : data_(data), out_(out) {}
  // Plays the event named name ("Start", "CardDown", "CardUp", "Undo", "Redo",
  // "AutoPlay", "Win"). Only "Start" plays while no game runs.
  void PlaySound(const std::string& name);

 private:
  AppSettings& data_;
  ISoundOutput& out_;
};

}  // namespace marquell
