#include "settings/sounds.h"

#include "settings/data.h"

namespace marquell {

void SoundPlayer::PlaySound(const std::string& name) {
  if (name != "Start" && !data_.game_running) return;
  struct Event {
    const char* name;
    const char* resource;
    bool (cData::*option)() const;
  };
  static const Event kEvents[] = {
      {"Start", "START", &cData::SoundStart},    {"CardDown", "CARDDOWN", &cData::SoundCardDown},
      {"CardUp", "CARDUP", &cData::SoundCardUp}, {"Undo", "UNDO", &cData::SoundUndo},
      {"Redo", "UNDO", &cData::SoundRedo},       {"AutoPlay", "AUTOPLAY", &cData::SoundAutoPlay},
      {"Win", "WIN", &cData::SoundWin},
  };
  for (const Event& e : kEvents) {
    if (name == e.name) {
      if ((data_.*e.option)()) out_.Play(e.resource);
      return;
    }
  }
}

}  // namespace marquell
