// The sound output of the game.
#pragma once

#include <memory>

#include "engine/platform.h"

namespace marquell::ui {

std::unique_ptr<ISoundOutput> MakeSoundOutput();

}  // namespace marquell::ui
