// flow_shots: saves a picture of each game-flow window, filled as in play, for
// the documentation. Run under a real X server (Xvfb):
//   flow_shots <output folder>
// writes flow-select.png, flow-number.png, flow-players.png, flow-name.png,
// flow-gameover.png, flow-history.png, flow-organize.png and flow-playfav.png.
//   flow_shots <output folder> --previews
// writes previews.png: the selection dialog's picture of every variant.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/charts/chart.h"
#include "ui/flow/game_over_dialog.h"
#include "ui/flow/history_window.h"
#include "ui/flow/name_dialog.h"
#include "ui/flow/number_dialog.h"
#include "ui/flow/organize_favorites_dialog.h"
#include "ui/flow/play_favorites_dialog.h"
#include "ui/flow/players_dialog.h"
#include "ui/flow/select_game_dialog.h"
#include "ui/flow/variant_preview.h"
#include "ui/main_window.h"
#include "ui/table_view.h"
#include "variants/catalogue.h"

using namespace marquell;
using namespace marquell::ui;

namespace {

// Shows, raises and activates the window, then pumps events for settle_ms before grabbing, so that
// layout and any deferred painting are done. It prints "wrote" or "FAILED" and hides the window so
// it cannot cover the next one. It returns whether the PNG was saved.
bool Save(QWidget* w, const QString& path, int settle_ms = 150) {
  w->show();
  w->raise();
  w->activateWindow();
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < settle_ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  const bool ok = w->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  w->hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Without an output folder the program exits with 2. A failed picture makes it exit with 1 at
  // the end.
  if (argc < 2) {
    std::fprintf(stderr, "usage: flow_shots <output folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // The temporary data folder is removed when the program exits, so score and favourites files
  // written by the shots do not persist.
  QTemporaryDir data;
  MemoryStore store;
  // These values are stored before MainWindow is built, so the window starts from them.
  store.Set("Data", "Autoplay", "0");
  store.Set("Data", "RangeIndex", "5");
  store.Set("Data", "LastGName", "Klondike");
  MainWindow window(store, data.path());
  window.resize(1000, 700);
  window.table()->SetPacing(false);
  AppSettings& d = window.engine().Data();
  d.SetPlayer(1, "Alice", true);
  d.SetPlayer(2, "Bruno", false);
  d.SetPlayer(3, "Chandra", false);
  d.SetPlayer(4, "Dmitri", false);

  bool ok = true;
  VariantPreviews previews;
  // The miniature look is built from the same settings the table uses, so the previews use the
  // chosen deck, background, fade and colour.
  const MiniatureLook look{d.DeckIndex(), d.BGIndex(), d.Fade() == 1, d.CustomColor()};
  // With --previews only the sheet is written; the program returns before any dialog is shot.
  if (argc > 2 && QString(argv[2]) == "--previews") {
    const Catalogue& cat = GameCatalogue();
    const QSize cell(264, 191);
    const int columns = 8;
    // Ceiling division: for example, 100 variants in 8 columns need 13 rows.
    const int rows = (cat.TotalGames() + columns - 1) / columns;
    // Each row is the cell height plus 18 pixels, which leaves room for the 16-pixel name strip
    // drawn above each picture.
    QImage sheet(columns * cell.width(), rows * (cell.height() + 18), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      // Variant ids are 1-based, so sid - 1 gives the grid position: with 8 columns, sid 9 lands
      // in column 0 of row 1.
      const int x = (sid - 1) % columns * cell.width(),
                y = (sid - 1) / columns * (cell.height() + 18);
      // The picture is inset by 2 pixels and shrunk by 4, which leaves a gap between neighbouring
      // cells.
      p.drawPixmap(x + 2, y + 16,
                   previews.Preview(cat.GetGame(sid), cell - QSize(4, 4), 1.0, look));
      p.drawText(QRect(x, y, cell.width(), 16), Qt::AlignCenter,
                 QString::fromStdString(cat.GetGame(sid)));
    }
    p.end();
    return sheet.save(out.filePath("previews.png")) ? 0 : 1;
  }
  {
    SelectGameDialog dialog(d, previews, look);
    ok &= Save(&dialog, out.filePath("flow-select.png"));
  }
  {
    // The second selection dialog is built after TvIndex 0 and LastGName Spider are stored, so it
    // opens on that tab and variant. LastGName is set back to Klondike afterwards for the dialogs
    // that follow.
    store.Set("Data", "TvIndex", "0");
    store.Set("Data", "LastGName", "Spider");
    SelectGameDialog dialog(d, previews, look);
    ok &= Save(&dialog, out.filePath("flow-select-all.png"));
    store.Set("Data", "LastGName", "Klondike");
  }
  {
    NumberDialog dialog(d, 48213);
    ok &= Save(&dialog, out.filePath("flow-number.png"));
  }
  {
    DiskFileSystem files;
    PlayersDialog dialog(d, files);
    ok &= Save(&dialog, out.filePath("flow-players.png"));
  }
  {
    DiskFileSystem files;
    NameDialog dialog(d, files, "Edit Player", "Bruno");
    ok &= Save(&dialog, out.filePath("flow-name.png"));
  }
  {
    GameOverDialog dialog(GameOverFigures{"Klondike", "815", "Alice", 312, 118, 357});
    ok &= Save(&dialog, out.filePath("flow-gameover.png"), 1200);
  }
  {
    // Deals Klondike game 99 and presses the stock up to nine times, then undoes twice, so the
    // history shows both applied and undone moves.
    window.StartGame("Klondike", GameNo::Number(99));
    Engine& e = window.engine();
    for (int i = 0; i < 9; ++i) {
      const int pic = e.Array().TopCard(kStock, 0);
      // pic is negative once the stock is empty, and then no press is made.
      if (pic >= 0) e.Play().PressCard(pic, 500, 500), e.Play().ReleaseCard(pic);
    }
    window.Undo();
    window.Undo();
    HistoryWindow dialog(e.Trans().HistoryRows());
    ok &= Save(&dialog, out.filePath("flow-history.png"));
  }
  {
    ScoreBook& s = window.engine().Score();
    s.AddFav("Klondike", GameNo::Number(815));
    s.AddFav("Klondike", GameNo::Number(40317));
    s.AddFav("Spider", GameNo::Number(2718));
    // A typed number such as "00123" is added as text, so its leading zeros appear in the list.
    s.AddFav("Klondike", GameNo::Typed("00123"));
    // A Klondike game is running when the favourites dialogs open.
    window.StartGame("Klondike", GameNo::Number(7));
    OrganizeFavoritesDialog organize(d, s);
    ok &= Save(&organize, out.filePath("flow-organize.png"), 700);
    PlayFavoritesDialog play(d, s);
    ok &= Save(&play, out.filePath("flow-playfav.png"));
  }
  window.CloseGame();
  // ok is combined with &= over every Save, so the exit code is 0 only if every picture was
  // written.
  return ok ? 0 : 1;
}
