// The sound output of the game: the embedded wave resources, the sound module
// found in the build tree, and silence without an audio output.
#include "ui/sound/sound_output.h"

#include <QFile>
#include <QtTest>

#include "ui/charts/module_loader.h"
#include "ui/sound/sound_gate.h"
#include "ui/sound/sound_module.h"

using namespace marquell::ui;

namespace {
int g_messages = 0;
void Count(QtMsgType, const QMessageLogContext&, const QString&) { ++g_messages; }
}  // namespace

class SoundOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void theSixWavesAreEmbedded() {
    for (const char* name : {"autoplay", "carddown", "cardup", "start", "undo", "win"}) {
      QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
      QVERIFY2(file.open(QIODevice::ReadOnly), name);
      const QByteArray bytes = file.readAll();
      QVERIFY2(WaveDurationMs(std::string_view(bytes.constData(), size_t(bytes.size()))) > 0, name);
    }
  }

  void theModulePlaysOneSoundAtATimeOrStaysQuiet() {
    auto entry =
        reinterpret_cast<SoundModuleEntry>(ResolveModuleSymbol(kSoundModule, kSoundModuleEntry));
    QVERIFY2(entry != nullptr, "the sound module is built beside the game");
    g_messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(&Count);
    IWavePlayer* player = entry();
    qInstallMessageHandler(previous);
    if (player == nullptr) {
      QCOMPARE(g_messages, 0);
      return;
    }
    // With an audio output: the device side drops a sound while another plays.
    QVERIFY(player->Start("WIN"));
    QVERIFY(!player->Start("CARDDOWN"));
    bool started = false;
    QTRY_VERIFY_WITH_TIMEOUT(started = started || player->Start("CARDDOWN"), 5000);
  }

  void playingThroughTheOutputNeverFails() {
    std::unique_ptr<marquell::ISoundOutput> out = MakeSoundOutput();
    for (const char* r : {"START", "CARDDOWN", "WIN", "NONE", ""}) out->Play(r);
    QTest::qWait(50);
  }
};

QTEST_MAIN(SoundOutputTest)
#include "sound_output_test.moc"
