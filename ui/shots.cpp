// marquell-shots: deals a game in the table window at a given size and saves a
// picture of the window, for the screenshots of the documentation.
//   marquell-shots <out.png> <variant> <game number> [background index] [fade 0|1]
//                  [zoom to fit 0|1] [seconds to stay open afterwards, game running]
//                  [keys pressed on the table first: "Right Down Return ...";
//                   "Hint" asks for a hint and waits for it]
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: marquell-shots out.png variant number [bg] [fade] [zoom]\n");
    return 2;
  }
  marquell::MemoryStore store;
  if (argc > 4) store.Set("Data", "BGIndex", argv[4]);
  if (argc > 5) store.Set("Data", "Fade", argv[5]);
  if (argc > 6) store.Set("Data", "ZoomToFit", argv[6]);
  const QSize size = QApplication::primaryScreen()->size();
  marquell::ui::MainWindow window(store, QString());
  window.setGeometry(QRect(QPoint(0, 0), size));
  window.show();
  window.table()->SetPacing(false);
  QTimer::singleShot(200, &window, [&] {
    window.StartGame(argv[2], marquell::GameNo::Typed(argv[3]));
    window.ClockStep();
    window.UpdateCommands();
    window.UpdateToolbar();
    int wait = 200;
    if (argc > 8) {
      // Keys named as in Qt (Left, Right, Up, Down, Return, Space, Escape),
      // sent to the table as a player's key presses.
      window.activateWindow();
      window.table()->setFocus();
      for (const QString& name : QString::fromLocal8Bit(argv[8]).split(' ', Qt::SkipEmptyParts)) {
        if (name == QLatin1String("Hint")) {
          window.Hint();
          wait = 1500;
          continue;
        }
        const QKeySequence seq = QKeySequence::fromString(name);
        if (seq.isEmpty()) continue;
        QKeyEvent press(QEvent::KeyPress, seq[0].key(), seq[0].keyboardModifiers());
        QApplication::sendEvent(window.table(), &press);
      }
    }
    QTimer::singleShot(wait, &window, [&] {
      const bool ok = window.grab().save(QString::fromLocal8Bit(argv[1]));
      const int stay = argc > 7 ? std::atoi(argv[7]) : 0;
      QTimer::singleShot(stay * 1000, &window, [ok] { QApplication::exit(ok ? 0 : 1); });
    });
  });
  return app.exec();
}
