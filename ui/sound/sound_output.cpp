#include "ui/sound/sound_output.h"

#include "ui/qt_platform.h"

namespace marquell::ui {

std::unique_ptr<ISoundOutput> MakeSoundOutput() { return std::make_unique<SilentSound>(); }

}  // namespace marquell::ui
