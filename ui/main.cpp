// Marquell: start-up in order. The settings store first, then the hidden table
// window with the engine ready, the splash, and when it closes the table
// window maximised with the game selection over it (or the game kept on exit).
#include <QApplication>
#include <QTimer>

#include "engine/engine.h"
#include "platform/qt/qt_settings.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Marquell");
  QApplication::setOrganizationName("Orvane");
  QApplication::setWindowIcon(marquell::art::ProgramIcon());

  // The same store and data folder as marquell-cli's.
  marquell::QtSettingsStore store("Marquell 5.0");
  marquell::ui::MainWindow window(store, QString::fromStdString(marquell::UserDataRoot()));

  auto* splash = new marquell::ui::Splash(QString::fromStdString(window.engine().Data().Version()));
  splash->on_closed = [&window] {
    window.ShowAtStart();
    // A game kept when the window was last closed comes back in place of the selection.
    QTimer::singleShot(0, &window, [&window] {
      if (!window.ResumeKeptGame()) window.SelectGame();
    });
  };
  splash->show();
  return app.exec();
}
