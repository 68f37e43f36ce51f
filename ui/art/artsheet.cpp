// marquell-artsheet: renders contact sheets of the artwork to PNG files for review.
//
//   marquell-artsheet [output folder] [--scale N]
//   marquell-artsheet --icons <folder>
//
// Writes faces, backs, markers, tiles (each repeated 2 x 2 to show the joins), colour
// backgrounds, icons, the title and splash pictures, the program icon, and a sample table.
// With --icons it writes only the program icon for desktop entries: marquell.svg and
// marquell-<size>.png for the usual sizes.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ui/art/art.h"

namespace art = marquell::art;

namespace {

// Makes an image of round(logical * scale) device pixels that reports `scale` as its ratio, so
// painters on it work in logical units. For example, 339 x 227 at scale 2 gives 678 x 454 pixels.
QImage Sheet(QSize logical, qreal scale, QColor ground) {
  QImage image((QSizeF(logical) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(ground);
  return image;
}

// The font size is set in logical pixels, so labels grow with the sheet's scale like everything
// else on it.
void Label(QPainter& p, const QRectF& box, const QString& text, QColor colour = Qt::white) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// QImage::save takes the format from the file name's suffix. The written path goes to stdout and a
// failure goes to stderr; the result lets callers fold it into their running `ok`.
bool Save(const QImage& image, const QString& dir, const QString& name) {
  const QString path = QDir(dir).filePath(name);
  if (!image.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Layout of a grid of pictures, each `cell` in size with a gap around and a label row below.
struct GridLayout {
  // A grid of `count` cells, `columns` to a row. Each cell is followed by a kLabel-high row for
  // its caption, and kGap separates cells and frames the whole sheet.
  int count, columns;
  QSizeF cell;
  static constexpr qreal kGap = 10, kLabel = 16;
  QSize Size() const {
    // Rows round up. Worked example: 52 faces at 13 columns with 71 x 96 cells give 4 rows, for a
    // sheet of 13 * 81 + 10 = 1063 by 4 * 122 + 10 = 498.
    const int rows = (count + columns - 1) / columns;
    return QSize(int(columns * (cell.width() + kGap) + kGap),
                 int(rows * (cell.height() + kGap + kLabel) + kGap));
  }
  // Cell i sits in column i % columns and row i / columns. Its label row lies directly below the
  // returned rectangle.
  QRectF Cell(int i) const {
    return QRectF(QPointF(kGap + (i % columns) * (cell.width() + kGap),
                          kGap + (i / columns) * (cell.height() + kGap + kLabel)),
                  cell);
  }
};

// Sizes the sheet from GridLayout, then calls `paint(painter, cell, index)` once per cell in index
// order, with antialiasing on.
template <typename F>
QImage Grid(int count, int columns, QSizeF cell, qreal scale, QColor ground, F paint) {
  const GridLayout grid{count, columns, cell};
  QImage image = Sheet(grid.Size(), scale, ground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < count; ++i) paint(p, grid.Cell(i), i);
  return image;
}

// Writes one PNG per size, then an SVG. `ok` collects failures with &= so that one bad file does
// not stop the rest. It returns early only when the folder cannot be made or the SVG painter
// cannot begin, and it prints the SVG's path only if every file succeeded.
bool ExportIcons(const QString& dir) {
  if (!QDir().mkpath(dir)) return false;
  bool ok = true;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    ok &= Save(art::ProgramIconImage(size), dir, QStringLiteral("marquell-%1.png").arg(size));
  QSvgGenerator svg;
  svg.setFileName(QDir(dir).filePath(QStringLiteral("marquell.svg")));
  // The size and view box match, so one painter unit is one SVG unit across the 256-square icon.
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRect(0, 0, 256, 256));
  svg.setTitle(QStringLiteral("Marquell"));
  QPainter p;
  if (!p.begin(&svg)) return false;
  art::PaintProgramIcon(p, QRectF(0, 0, 256, 256));
  ok &= p.end();
  if (ok) std::printf("%s\n", qPrintable(svg.fileName()));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the tool runs without a display. A platform the caller
  // sets is kept, and this must happen before QGuiApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QString dir = QStringLiteral("/tmp/marquell-art");
  qreal scale = 2;
  const QStringList args = app.arguments();
  // `--scale` and `--icons` consume the next argument. Any other argument, including a final
  // `--scale` with nothing after it, becomes the folder, and the last one wins. `--icons` exits at
  // once and ignores anything after it.
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--scale") && i + 1 < args.size())
      scale = args[++i].toDouble();
    else if (args[i] == QLatin1String("--icons") && i + 1 < args.size())
      return ExportIcons(args[++i]) ? 0 : 1;
    else
      dir = args[i];
  }
  // Text that is not a number converts to 0, and that value is rejected here. The negated
  // comparison also rejects NaN.
  if (!(scale > 0) || !QDir().mkpath(dir)) {
    std::fprintf(stderr, "usage: marquell-artsheet [output folder] [--scale N]\n");
    return 2;
  }
  const QColor table(0x0b, 0x4a, 0x22);
  const QSizeF card(art::kPictureWidth, art::kPictureHeight);
  bool ok = true;
  // The caption box is 8 units wider than the cell on each side. It fills the 16-unit label row
  // under the cell.
  auto labelled = [](QPainter& p, const QRectF& r, const QString& text) {
    Label(p, QRectF(r.left() - 8, r.bottom(), r.width() + 16, 16), text);
  };

  // Faces, 13 to a row, one row per suit; also at natural size with selected cards.
  ok &= Save(Grid(52, 13, card, scale, table,
                  [&](QPainter& p, const QRectF& r, int i) {
                    // Index i is suit i / 13 and rank i % 13, and the label i + 1 is its face
                    // picture number. For example, i = 14 is the two of spades, labelled 15.
                    art::PaintFace(p, r, i / 13, i % 13);
                    labelled(p, r, QString::number(i + 1));
                  }),
             dir, QStringLiteral("faces.png"));
  {
    // Natural size at ratio 1: 8 rows of 13 at a 75 x 100 pitch. Rows 5 to 8 repeat the deck with
    // `selected` set, because i >= 52.
    QImage image = Sheet(QSize(13 * 75 + 6, 2 * 4 * 100 + 6), 1, table);
    QPainter p(&image);
    for (int i = 0; i < 104; ++i) {
      const int suit = (i / 13) % 4, num = i % 13;
      const QPointF at(4 + num * 75, 4 + (i / 13) * 100);
      p.drawPixmap(at, art::FacePixmap(suit, num, art::kPictureSize, 1, i >= 52));
    }
    p.end();
    ok &= Save(image, dir, QStringLiteral("faces-natural.png"));
  }

  // Backs.
  const auto backs = art::BackNumbers();
  // Back pictures, eight to a row, each labelled with its back number.
  ok &= Save(Grid(int(backs.size()), 8, card, scale, table,
                  [&](QPainter& p, const QRectF& r, int i) {
                    art::PaintBack(p, r, backs[std::size_t(i)]);
                    labelled(p, r, QString::number(backs[std::size_t(i)]));
                  }),
             dir, QStringLiteral("backs.png"));

  // Markers on the default table colour and on a light tile.
  for (int ground : {1007, 21, 41}) {
    const GridLayout grid{art::kMarkerCount, 9, card};
    QImage image = Sheet(grid.Size(), scale, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    art::PaintBackground(p, QRect(QPoint(0, 0), grid.Size()), ground, true, 0);
    for (int i = 0; i < art::kMarkerCount; ++i) {
      art::PaintMarker(p, grid.Cell(i), i);
      labelled(p, grid.Cell(i), QString::number(i));
    }
    p.end();
    ok &= Save(image, dir, QStringLiteral("markers-%1.png").arg(ground));
  }

  // Tiles, each repeated 2 x 2.
  const auto tiles = art::TileNumbers();
  // Tiles vary in size, so each one is scaled so that its longer side is at most 100. Its 2 x 2
  // repeat then fits the 200-square cell: a 200 x 160 tile gets k = 0.5, while tiles of 100 or
  // less stay unscaled.
  ok &=
      Save(Grid(int(tiles.size()), 6, QSizeF(200, 200), scale, QColor(0x30, 0x30, 0x30),
                [&](QPainter& p, const QRectF& r, int i) {
                  const int t = tiles[std::size_t(i)];
                  const QSize s = art::TileSize(t);
                  const qreal k = std::min(1.0, 100.0 / std::max(s.width(), s.height()));
                  // Save and restore keep the translate and scale from reaching the caption drawn
                  // next.
                  p.save();
                  p.translate(r.topLeft());
                  p.scale(k, k);
                  art::PaintBackground(p, QRect(0, 0, 2 * s.width(), 2 * s.height()), t, false, 0);
                  p.restore();
                  labelled(p, r,
                           QStringLiteral("%1 %2 %3x%4")
                               .arg(art::TileTheme(t))
                               .arg(t)
                               .arg(s.width())
                               .arg(s.height()));
                }),
           dir, QStringLiteral("tiles.png"));
  // Tiles at full size over a larger area.
  for (int theme = 0; theme < 8; ++theme) {
    std::vector<int> group;
    for (int t : tiles)
      if (t / 10 == theme) group.push_back(t);
    ok &= Save(Grid(int(group.size()), 5, QSizeF(300, 300), scale, QColor(0x30, 0x30, 0x30),
                    [&](QPainter& p, const QRectF& r, int i) {
                      // Each 300-square cell is tiled from its top-left corner at the tile's own
                      // logical size.
                      art::PaintBackground(p, r.toRect(), group[std::size_t(i)], false, 0);
                      labelled(p, r, QString::number(group[std::size_t(i)]));
                    }),
               dir, QStringLiteral("tiles-%1.png").arg(art::TileTheme(group[0]).toLower()));
  }

  // Colour backgrounds: faded and solid.
  ok &= Save(Grid(2 * 26, 13, QSizeF(80, 60), 1, QColor(0x30, 0x30, 0x30),
                  [&](QPainter& p, const QRectF& r, int i) {
                    // Indices 1000 to 1025 appear twice. The first 26 cells are faded and the last
                    // 26 are solid, and index 1000, the custom colour, is drawn here as packed 128
                    // (pure red 128).
                    const int index = 1000 + i % 26;
                    art::PaintBackground(p, r.toRect(), index, i < 26, art::PackColour(128, 0, 0));
                    labelled(p, r, QString::number(index));
                  }),
             dir, QStringLiteral("colours.png"));

  // Toolbar icons at several sizes, normal and disabled; the program icon.
  {
    const std::array<int, 5> sizes = {16, 24, 32, 48, 64};
    QImage image = Sheet(QSize(12 * 72, 2 * 5 * 72 + 80 + 280), scale, QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&image);
    for (int mode = 0; mode < 2; ++mode) {
      for (std::size_t s = 0; s < sizes.size(); ++s) {
        for (int i = 0; i < art::kToolIconCount; ++i) {
          const QIcon icon = art::ToolbarIcon(static_cast<art::ToolIcon>(i));
          // Row mode * 5 + s: rows 1 to 5 hold the normal icons at 16 to 64 pixels, and rows 6 to
          // 10 hold the disabled ones. Each icon sits in the top-left of its 72-unit square.
          const QRect r(8 + i * 72, 8 + int(mode * 5 + s) * 72, sizes[s], sizes[s]);
          icon.paint(&p, r, Qt::AlignCenter, mode ? QIcon::Disabled : QIcon::Normal);
        }
      }
    }
    // The program icons go on a row below the ten icon rows, at y = 740, each starting 16 units
    // after the one before. The widest, at 256, ends by x = 680, inside the sheet's 864 width.
    qreal x = 8;
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
      art::PaintProgramIcon(p, QRectF(x, 2 * 5 * 72 + 20, s, s));
      x += s + 16;
    }
    p.end();
    ok &= Save(image, dir, QStringLiteral("icons.png"));
    ok &= Save(art::ProgramIconImage(256), dir, QStringLiteral("marquell-256.png"));
  }

  // Title picture and splash (339 x 227, the splash window's size).
  {
    QImage image = Sheet(QSize(339, 227), scale, Qt::white);
    QPainter p(&image);
    // The version text here is only a sample for the picture.
    art::PaintSplash(p, QRectF(0, 0, 339, 227), QStringLiteral("Version : 5.0"));
    p.end();
    ok &= Save(image, dir, QStringLiteral("splash.png"));
    QImage title = Sheet(QSize(480, 240), scale, Qt::white);
    QPainter q(&title);
    art::PaintTitleArt(q, QRectF(0, 0, 480, 240));
    q.end();
    ok &= Save(title, dir, QStringLiteral("title.png"));
  }

  // A sample table at the surface's size (1032 x 747): a Klondike-like layout.
  for (int ground : {1007, 51, 71}) {
    QImage image = Sheet(QSize(1032, 747), scale, Qt::black);
    QPainter p(&image);
    // A table the size of the playing surface, faded when the ground is a colour. Pixmaps are
    // fetched at the sheet's scale, so each one covers 71 x 96 logical units.
    art::PaintBackground(p, QRect(0, 0, 1032, 747), ground, true, 0);
    const qreal dx = 90;
    // Top row: redeal marker at the stock, a face on the waste, then four foundations at columns 3
    // to 6. The first foundation holds the ace of hearts and the others show the ace slot marker.
    p.drawPixmap(QPointF(20, 20), art::MarkerPixmap(art::kMarkerRedeal, art::kPictureSize, scale));
    p.drawPixmap(QPointF(20 + dx, 20), art::FacePixmap(art::kSpades, 6, art::kPictureSize, scale));
    for (int f = 0; f < 4; ++f)
      p.drawPixmap(QPointF(20 + (3 + f) * dx, 20),
                   f == 0 ? art::FacePixmap(art::kHearts, 0, art::kPictureSize, scale)
                          : art::MarkerPixmap(0, art::kPictureSize, scale));
    // Pile p holds p backs under one face card, each 20 units lower than the one before. Counter n
    // runs across all cards so that each top face differs: n = 0 gives suit 0, rank 3. The top
    // card of pile 3 is drawn selected.
    int n = 0;
    for (int pile = 0; pile < 7; ++pile) {
      for (int k = 0; k <= pile; ++k) {
        const QPointF at(20 + pile * dx, 150 + k * 20);
        if (k < pile)
          p.drawPixmap(at, art::BackPixmap(art::kDefaultBack, art::kPictureSize, scale));
        else
          p.drawPixmap(at, art::FacePixmap((n * 3) % 4, (n * 5 + 3) % 13, art::kPictureSize, scale,
                                           pile == 3));
        ++n;
      }
    }
    // A run of eight beside the piles, from king (k = 0, clubs) down to six, alternating clubs and
    // hearts.
    for (int k = 0; k < 8; ++k)
      p.drawPixmap(
          QPointF(20 + 7 * dx + 20, 150 + k * 20),
          art::FacePixmap(k % 2 ? art::kHearts : art::kClubs, 12 - k, art::kPictureSize, scale));
    // Marker 12 is the king slot, next to a plain slot and, above it, the stop sign.
    p.drawPixmap(QPointF(20 + 9 * dx, 150), art::MarkerPixmap(12, art::kPictureSize, scale));
    p.drawPixmap(QPointF(20 + 10 * dx, 150),
                 art::MarkerPixmap(art::kMarkerPlain, art::kPictureSize, scale));
    p.drawPixmap(QPointF(20 + 10 * dx, 20),
                 art::MarkerPixmap(art::kMarkerStop, art::kPictureSize, scale));
    p.end();
    ok &= Save(image, dir, QStringLiteral("table-%1.png").arg(ground));
  }
  // Exits with 1 if any file failed, although every sheet was still attempted.
  return ok ? 0 : 1;
}
