#include "ui/sound/sound_output.h"

#include <QElapsedTimer>
#include <QFile>

#include "ui/charts/module_loader.h"
#include "ui/sound/sound_gate.h"
#include "ui/sound/sound_module.h"

namespace marquell::ui {
namespace {

// Loads the module and asks it for its player; nullptr when the module is
// missing or there is no audio output. The module stays loaded.
IWavePlayer* LoadModulePlayer() {
  auto entry =
      reinterpret_cast<SoundModuleEntry>(ResolveModuleSymbol(kSoundModule, kSoundModuleEntry));
  return entry != nullptr ? entry() : nullptr;
}

std::string LoadWave(const std::string& resource) {
  QFile file(QStringLiteral(":/sounds/%1.wav").arg(QString::fromStdString(resource).toLower()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::unique_ptr<ISoundOutput> MakeSoundOutput() {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  return std::make_unique<GatedSoundOutput>(&LoadWave, &LoadModulePlayer, [timer] {
    return static_cast<std::int64_t>(timer->elapsed());
  });
}

}  // namespace marquell::ui
