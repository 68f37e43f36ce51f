// The Qt Multimedia player of the sound module: one sound effect per wave
// resource, created on first use, on the default audio output.
#include "ui/sound/sound_module.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <string>

namespace marquell::ui {
namespace {

class QtWavePlayer : public IWavePlayer {
 public:
  explicit QtWavePlayer(const QAudioDevice& device) : device_(device) {}

  bool Start(const std::string& resource) override {
    for (const auto& [name, effect] : effects_) {
      if (effect->isPlaying()) return false;  // at most one sound at a time
    }
    QSoundEffect*& effect = effects_[resource];
    if (effect == nullptr) {
      // Parented to the application, so the effects go with it at the end.
      effect = new QSoundEffect(device_, QCoreApplication::instance());
      effect->setSource(QUrl(
          QStringLiteral("qrc:/sounds/%1.wav").arg(QString::fromStdString(resource).toLower())));
    }
    if (effect->status() == QSoundEffect::Error) return false;
    effect->play();  // starts once loaded when the data is still loading
    return true;
  }

 private:
  QAudioDevice device_;
  std::map<std::string, QSoundEffect*> effects_;
};

}  // namespace
}  // namespace marquell::ui

namespace {
// The audio stack reports a missing sound server on the console; a machine
// without one simply stays silent, so the probe keeps quiet.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

extern "C" Q_DECL_EXPORT marquell::ui::IWavePlayer* marquell_sound_create() {
  const QtMessageHandler previous = qInstallMessageHandler(&Quiet);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previous);
  if (device.isNull()) return nullptr;  // no audio output: the game stays silent
  static marquell::ui::QtWavePlayer* player = new marquell::ui::QtWavePlayer(device);
  return player;
}
