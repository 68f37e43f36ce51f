// marquell-contact-sheet: deals game 1 of every variant in the table window
// of the given size, fitted to it, and lays the pictures of the table out in
// a grid, each under its variant's name, for the documentation.
//   marquell-contact-sheet <out.png> [window width] [window height] [columns]
//                          [picture width]
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/table_view.h"
#include "variants/catalogue.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: marquell-contact-sheet out.png [width] [height] [columns] "
                 "[picture width]\n");
    return 2;
  }
  const int width = argc > 2 ? std::atoi(argv[2]) : 1920;
  const int height = argc > 3 ? std::atoi(argv[3]) : 1080;
  const int columns = argc > 4 ? std::atoi(argv[4]) : 10;
  const int thumb_w = argc > 5 ? std::atoi(argv[5]) : 320;
  marquell::MemoryStore store;
  marquell::ui::MainWindow window(store, QString());
  window.resize(width, height);
  window.show();
  window.table()->SetPacing(false);
  const marquell::Catalogue& cat = marquell::GameCatalogue();
  const int n = cat.TotalGames();
  const QSize table = window.table()->size();
  const int thumb_h = thumb_w * table.height() / std::max(1, table.width());
  const int caption = 18;
  const int rows = (n + columns - 1) / columns;
  QImage sheet(columns * thumb_w, rows * (thumb_h + caption), QImage::Format_RGB32);
  sheet.fill(QColor(0x20, 0x20, 0x20));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font = p.font();
  font.setPixelSize(12);
  p.setFont(font);
  for (int sid = 1; sid <= n; ++sid) {
    const std::string name = cat.GetGame(static_cast<marquell::i16>(sid));
    window.StartGame(name, marquell::GameNo::Number(1));
    const QPixmap shot = window.table()->grab();
    const int col = (sid - 1) % columns, row = (sid - 1) / columns;
    const QRect cell(col * thumb_w, row * (thumb_h + caption), thumb_w, thumb_h + caption);
    p.setPen(Qt::white);
    p.drawText(cell.adjusted(4, 0, -4, -thumb_h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(name));
    p.drawPixmap(QRect(cell.left(), cell.top() + caption, thumb_w, thumb_h), shot);
  }
  p.end();
  return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
