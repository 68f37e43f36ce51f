// The sound module: a shared library holding the Qt Multimedia player, loaded
// the first time a sound plays so that the game starts without Qt Multimedia
// and its audio stack. Both sides of the boundary include this header.
#pragma once

#include "ui/sound/sound_gate.h"

namespace marquell::ui {

// File name of the module without prefix or suffix, and its one entry point.
inline constexpr const char* kSoundModule = "marquell_sound";
inline constexpr const char* kSoundModuleEntry = "marquell_sound_create";

// The entry point: the module's player of the embedded wave resources
// (":/sounds/<name in lower case>.wav"), or nullptr when there is no audio
// output. The player lives until the program ends.
using SoundModuleEntry = IWavePlayer* (*)();

}  // namespace marquell::ui
