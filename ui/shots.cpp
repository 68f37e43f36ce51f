// marquell-shots: deals a game in the table window at a given size and saves a
// picture of the window, for the screenshots of the documentation.
//   marquell-shots <out.png> <variant> <game number> [background index] [fade 0|1]
//                  [zoom to fit 0|1] [seconds to stay open afterwards, game running]
#include <QApplication>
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
    QTimer::singleShot(200, &window, [&] {
      const bool ok = window.grab().save(QString::fromLocal8Bit(argv[1]));
      const int stay = argc > 7 ? std::atoi(argv[7]) : 0;
      QTimer::singleShot(stay * 1000, &window, [ok] { QApplication::exit(ok ? 0 : 1); });
    });
  });
  return app.exec();
}
