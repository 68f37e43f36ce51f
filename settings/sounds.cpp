/*
 * Matches a sound event's name to a resource and to the option that enables it, and plays that
 * resource through the sound output when the option is on.
 */
#include "settings/sounds.h"

#include "settings/data.h"

namespace marquell {

void SoundPlayer::PlaySound(const std::string& name) {
  // Every event other than "Start" is silent unless data_.game_running is set.
  if (name != "Start" && !data_.game_running) return;
  struct Event {
    const char* name;
    const char* resource;
    bool (AppSettings::*option)() const;
  };
  // "Redo" plays the "UNDO" resource but has its own option.
  static const Event kEvents[] = {
      {"Start", "START", &AppSettings::SoundStart},
      {"CardDown", "CARDDOWN", &AppSettings::SoundCardDown},
      {"CardUp", "CARDUP", &AppSettings::SoundCardUp},
      {"Undo", "UNDO", &AppSettings::SoundUndo},
      {"Redo", "UNDO", &AppSettings::SoundRedo},
      {"AutoPlay", "AUTOPLAY", &AppSettings::SoundAutoPlay},
      {"Win", "WIN", &AppSettings::SoundWin},
  };
  // A name with no entry plays nothing.
  for (const Event& e : kEvents) {
    if (name == e.name) {
      if ((data_.*e.option)()) out_.Play(e.resource);
      return;
    }
  }
}

}  // namespace marquell
