// The sound output of the game: the embedded wave resources played one at a
// time by the sound module, which is loaded on the first sound.
#pragma once

#include <memory>

#include "base/platform.h"

namespace marquell::ui {

std::unique_ptr<ISoundOutput> MakeSoundOutput();

}  // namespace marquell::ui
