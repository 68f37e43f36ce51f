// Toolbar icons, the program icon, and the title and splash pictures.
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art {
namespace {

// ---- Icon engine ------------------------------------------------------------------------

QImage RenderIcon(const IconPainter& paint, QSize pixels, qreal dpr, QIcon::Mode mode) {
  // The image is sized in device pixels and cleared to transparent first, because a new QImage
  // holds no defined pixels and the icon painters leave most of the area untouched.
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // With the device pixel ratio set, the painter works in logical units. For example, a 48 x 48
  // pixel image at ratio 2 is handed to the painter as a 24 x 24 rectangle.
  image.setDevicePixelRatio(dpr);
  {
    // The painter lives in its own scope so that it is destroyed, and painting finished, before
    // the disabled branch reads and rewrites the pixels.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr), mode);
  }
  // The pixels are converted to straight ARGB32 so that qRgba writes unpremultiplied values. The
  // grey maps brightness 0..255 onto 128..255, and alpha is cut to 45 percent, so a fully opaque
  // pixel ends with alpha 255 * 45 / 100 = 114.
  if (mode == QIcon::Disabled) {
    // Grey, lighter and half transparent.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = line[x];
        const int grey = 128 + qGray(c) / 2;
        line[x] = qRgba(grey, grey, grey, qAlpha(c) * 45 / 100);
      }
    }
  }
  return image;
}

// Draws each requested size and mode afresh from the stored painter callable instead of keeping
// pixmaps, so any size stays sharp. The icon state argument is ignored by every override.
class PaintedIconEngine : public QIconEngine {
 public:
  explicit PaintedIconEngine(IconPainter paint) : paint_(std::move(paint)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // A painter without a device falls back to ratio 1.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Converts the logical rectangle to whole device pixels; a 16 x 16 rect at ratio 1.5 becomes
    // 24 x 24.
    const QSize pixels(int(std::lround(rect.width() * dpr)), int(std::lround(rect.height() * dpr)));
    // Zero-sized requests draw nothing instead of allocating an empty image.
    if (pixels.isEmpty()) return;
    // The image carries the same ratio, so it fills the logical rect at one image pixel per device
    // pixel.
    painter->drawImage(rect, RenderIcon(paint_, pixels, dpr, mode));
  }

  // Plain pixmap requests are rendered at ratio 1, with size in pixels.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    return QPixmap::fromImage(RenderIcon(paint_, size, 1.0, mode));
  }

  // QIcon asks for `size` in device pixels, to be shown at `scale` device pixels a unit.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The negated comparison also rejects a NaN scale, which a plain "scale <= 0" test would let
    // through.
    if (size.isEmpty() || !(scale > 0)) return {};
    // RenderIcon draws into a logical rect of size / scale, so a 64 pixel request at scale 2
    // paints a 32 unit icon.
    QPixmap pm = QPixmap::fromImage(RenderIcon(paint_, size, scale, mode));
    pm.setDevicePixelRatio(scale);
    return pm;
  }

  // Vector drawing can fill any requested size, so the size is reported back unchanged.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // The clone is a separate engine built from this engine's painter callable.
  QIconEngine* clone() const override { return new PaintedIconEngine(paint_); }
  QString key() const override { return QStringLiteral("marquell-painted"); }

 private:
  IconPainter paint_;
};

// ---- Toolbar icons (drawn on a 32 x 32 grid) ----------------------------------------------

const QColor kOutline(0x24, 0x2a, 0x36);

// Scope guard that maps a 32 x 32 drawing grid, uniformly scaled and centred, into the given rect,
// and restores the painter when destroyed. For a 48 x 24 rect the scale is 24 / 32 = 0.75, so the
// grid covers a centred 24 x 24 square.
class IconFrame {
 public:
  IconFrame(QPainter& p, const QRectF& r) : p_(p) {
    p_.save();
    const qreal s = std::min(r.width(), r.height()) / 32.0;
    p_.translate(r.center().x() - 16 * s, r.center().y() - 16 * s);
    p_.scale(s, s);
    p_.setRenderHint(QPainter::Antialiasing);
  }
  ~IconFrame() { p_.restore(); }

 private:
  QPainter& p_;
};

// The gradient runs in the painter's current coordinates, light at top and dark at bottom, so
// callers pass grid y values.
QLinearGradient Vertical(qreal top, qreal bottom, QColor light, QColor dark) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return g;
}

// A small card, its centre at `c`, turned by `angle` degrees.
void MiniCard(QPainter& p, QPointF c, qreal angle, bool faceUp, int suit = 0, qreal scale = 1) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  p.scale(scale, scale);
  // The card is centred on the origin so the rotation above turns it about its own centre.
  const QRectF card(-7.5, -10.5, 15, 21);
  p.setPen(QPen(kOutline, 1.1));
  if (faceUp) {
    p.setBrush(Vertical(-10, 10, Qt::white, QColor(0xee, 0xee, 0xe8)));
    p.drawRoundedRect(card, 2, 2);
    // The suit sits slightly below the card's centre.
    detail::DrawSuit(p, suit, QPointF(0, 0.5), 10, detail::SuitInk(suit));
  } else {
    p.setBrush(Vertical(-10, 10, QColor(0x3a, 0x6a, 0xd0), QColor(0x1a, 0x3a, 0x8a)));
    p.drawRoundedRect(card, 2, 2);
    // A thin translucent white frame inset by 2 units decorates the card back.
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(2, 2, -2, -2), 1, 1);
  }
  p.restore();
}

// Alternates outer and inner radius over 2 * points vertices, starting straight up at -90 degrees
// and stepping 180 / points degrees. With 4 points, 8 vertices fall 45 degrees apart.
QPainterPath StarPath(QPointF c, qreal outer, qreal inner, int points) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const qreal r = (i % 2) ? inner : outer;
    const qreal a = (-90 + i * 180.0 / points) * std::numbers::pi / 180;
    const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// The pen and brush stay set on the painter afterwards, so later drawing in the same icon must set
// its own.
void FillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal pen = 1.1) {
  p.setPen(QPen(kOutline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(brush);
  p.drawPath(path);
}

void IconNew(QPainter& p) {
  // A card back enlarged 1.25 times and tilted left, with a four-point star over its top right
  // corner.
  MiniCard(p, QPointF(14, 17.5), -8, false, 0, 1.25);
  const QPainterPath star = StarPath(QPointF(23.5, 8.5), 8, 3.2, 4);
  FillOutlined(p, star, Vertical(1, 16, QColor(0xff, 0xf0, 0x8a), QColor(0xf0, 0xa8, 0x18)), 1.0);
}

void IconSelect(QPainter& p) {
  MiniCard(p, QPointF(10, 18), -22, false);
  MiniCard(p, QPointF(16, 16), 0, true, kSpades);
  MiniCard(p, QPointF(22, 18), 22, true, kHearts);
}

void IconRestart(QPainter& p) {
  MiniCard(p, QPointF(16, 16), 0, true, kHearts, 0.8);
  const QPainterPath arrow = detail::ArcArrow(QPointF(16, 16), 11.5, 100, 290, 3.6, 1.4, 1.15);
  FillOutlined(p, arrow, Vertical(4, 28, QColor(0x6c, 0xd0, 0x6a), QColor(0x22, 0x8a, 0x3a)), 0.9);
}

void IconAutoplay(QPainter& p) {
  QPainterPath bolt;
  bolt.moveTo(19, 2);
  bolt.lineTo(6, 18);
  bolt.lineTo(14.5, 18);
  bolt.lineTo(11, 30);
  bolt.lineTo(26, 12.5);
  bolt.lineTo(17.5, 12.5);
  bolt.closeSubpath();
  FillOutlined(p, bolt, Vertical(2, 30, QColor(0xff, 0xe8, 0x6a), QColor(0xf0, 0x8a, 0x10)));
}

void IconUndoRedo(QPainter& p, bool redo) {
  p.save();
  // Mirroring maps x to 32 - x, so redo is undo flipped about the grid's vertical centre line.
  if (redo) {
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  const QPainterPath arrow = detail::ArcArrow(QPointF(17, 19), 9, -30, 195, 5, 1.4, 1.15);
  FillOutlined(p, arrow, Vertical(6, 28, QColor(0x7c, 0xb6, 0xf6), QColor(0x20, 0x62, 0xc4)));
  p.restore();
}

void IconReplay(QPainter& p, bool forward) {
  p.save();
  // The back arrow is the forward shape mirrored about x = 16, using the same flip as redo.
  if (!forward) {
    p.translate(32, 0);
    p.scale(-1, 1);
  }
  QPainterPath shape;
  shape.moveTo(7, 6);
  shape.lineTo(22, 16);
  shape.lineTo(7, 26);
  shape.closeSubpath();
  // The bar joins the same path as the triangle, so both share one gradient and one outline.
  shape.addRoundedRect(QRectF(22.5, 6, 4.5, 20), 1, 1);
  FillOutlined(p, shape, Vertical(6, 26, QColor(0x7a, 0xe0, 0x7a), QColor(0x1e, 0x90, 0x3e)));
  p.restore();
}

void IconStop(QPainter& p) {
  QPainterPath square;
  square.addRoundedRect(QRectF(7, 7, 18, 18), 3, 3);
  FillOutlined(p, square, Vertical(7, 25, QColor(0xf6, 0x7a, 0x6a), QColor(0xc0, 0x1c, 0x1c)));
}

void IconStatistics(QPainter& p) {
  const std::array<std::pair<qreal, QColor>, 3> bars = {{{12, QColor(0x3c, 0x8a, 0xe0)},
                                                         {20, QColor(0xf0, 0x9a, 0x20)},
                                                         {8, QColor(0x2e, 0xa8, 0x52)}}};
  // Heights chosen so the middle bar is tallest.
  const std::array<qreal, 3> heights = {14, 22, 10};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    QPainterPath bar;
    // Bars start at x = 5, 13 and 21, are 6 wide, and all stand on the baseline at y = 27.
    const qreal x = 5 + i * 8;
    bar.addRect(QRectF(x, 27 - heights[i], 6, heights[i]));
    FillOutlined(p, bar,
                 Vertical(27 - heights[i], 27, bars[i].second.lighter(135), bars[i].second));
  }
  // The baseline is drawn after the bars so it covers their bottom outlines.
  p.setPen(QPen(kOutline, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 27.5), QPointF(29, 27.5));
}

void IconHelp(QPainter& p) {
  // The gradient centre is offset up and left of the disc centre to give a highlight.
  QRadialGradient g(QPointF(13, 11), 16);
  g.setColorAt(0, QColor(0x7c, 0xb8, 0xf8));
  g.setColorAt(1, QColor(0x1c, 0x5a, 0xc0));
  QPainterPath disc;
  disc.addEllipse(QPointF(16, 16), 13.5, 13.5);
  FillOutlined(p, disc, g);
  QPainterPath mark;
  mark.moveTo(11.5, 12.5);
  mark.cubicTo(11.5, 8.5, 14, 7, 16.2, 7);
  mark.cubicTo(19, 7, 21, 9, 21, 11.5);
  mark.cubicTo(21, 15.5, 16.2, 15.5, 16.2, 19.5);
  // The question mark is stroked, not filled; NoBrush is needed because FillOutlined left the
  // disc's gradient set.
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  // The dot is filled without outline.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16.2, 24.2), 2, 2);
}

// A light bulb.
void IconHint(QPainter& p) {
  QRadialGradient g(QPointF(13.5, 9.5), 13);
  g.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
  g.setColorAt(1, QColor(0xf0, 0xb0, 0x10));
  QPainterPath glass;
  // The glass is a closed outline of four curves, from the bottom left up round the top to the
  // bottom right.
  glass.moveTo(12, 23);
  glass.cubicTo(12, 18.5, 6.5, 16.5, 6.5, 11.5);
  glass.cubicTo(6.5, 6, 11, 2.5, 16, 2.5);
  glass.cubicTo(21, 2.5, 25.5, 6, 25.5, 11.5);
  glass.cubicTo(25.5, 16.5, 20, 18.5, 20, 23);
  glass.closeSubpath();
  FillOutlined(p, glass, g);
  QPainterPath base;
  base.addRoundedRect(QRectF(11.5, 23, 9, 6.5), 2, 2);
  FillOutlined(p, base, Vertical(23, 29.5, QColor(0xd8, 0xd8, 0xd8), QColor(0x70, 0x70, 0x70)));
  // A line across the middle of the base.
  p.setPen(QPen(kOutline, 1.2));
  p.drawLine(QPointF(12, 26.2), QPointF(20, 26.2));
}

// ---- Program icon (drawn on a 64 x 64 grid) -----------------------------------------------

void ProgramIconOnGrid(QPainter& p) {
  // The tile is inset 2 units on the 64-unit grid so its 1.5-wide outline stays inside.
  QPainterPath tile;
  tile.addRoundedRect(QRectF(2, 2, 60, 60), 13, 13);
  QRadialGradient felt(QPointF(26, 20), 56);
  felt.setColorAt(0, QColor(0x2f, 0x9a, 0x5a));
  felt.setColorAt(1, QColor(0x0c, 0x4a, 0x26));
  p.setPen(QPen(QColor(0x06, 0x2a, 0x14), 1.5));
  p.setBrush(felt);
  p.drawPath(tile);
  // A faint inner outline gives the tile's edge a highlight.
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 11, 11);
  // Two cards: a back leaning left and the ace of hearts leaning right.
  auto card = [&](QPointF c, qreal angle, bool face) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF r(-15, -21, 30, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(1.5, 2), 3.5, 3.5);
    p.setPen(QPen(QColor(0x33, 0x36, 0x40), 1));
    if (face) {
      p.setBrush(Vertical(-21, 21, Qt::white, QColor(0xf0, 0xef, 0xe8)));
      p.drawRoundedRect(r, 3.5, 3.5);
      detail::DrawSuit(p, kHearts, QPointF(0, 1), 24, detail::kRedInk);
      detail::DrawSuit(p, kHearts, QPointF(-10, -14), 7, detail::kRedInk);
      detail::DrawSuit(p, kHearts, QPointF(10, 16), 7, detail::kRedInk, true);
    } else {
      p.setBrush(Vertical(-21, 21, QColor(0x35, 0x64, 0xc8), QColor(0x16, 0x30, 0x78)));
      p.drawRoundedRect(r, 3.5, 3.5);
      p.setPen(QPen(QColor(0xf0, 0xc8, 0x5a), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 2, 2);
      p.drawEllipse(QPointF(0, 0), 6, 8.5);
      detail::DrawSuit(p, kSpades, QPointF(0, 0), 8, QColor(0xf0, 0xc8, 0x5a));
    }
    p.restore();
  };
  // The back is drawn first so the face card overlaps it.
  card(QPointF(25, 33), -14, false);
  card(QPointF(39, 32), 11, true);
}

// ---- Title picture ----------------------------------------------------------------------

// The four aces fanned out, in a box 1.06 h wide and h high.
void PaintFanOnGrid(QPainter& p, qreal h) {
  // Card height is 0.66 h and the width follows the picture aspect. The pivot lies below the box
  // centre and the cards are rotated -24, -8, 8 and 24 degrees about it. With h = 100: cardH = 66,
  // the pivot is at (53, 90.92), and an unrotated card spans y 19.64 to 85.64.
  const qreal cardH = h * 0.66;
  const qreal cardW = cardH * kPictureWidth / kPictureHeight;
  const QPointF pivot(h * 0.53, h * 0.5 + cardH * 0.62);
  const std::array<int, 4> suits = {kClubs, kDiamonds, kSpades, kHearts};
  for (std::size_t i = 0; i < suits.size(); ++i) {
    p.save();
    p.translate(pivot);
    p.rotate(-24 + 16 * qreal(i));
    // The card lies wholly above the pivot, so turning about the pivot spreads the cards' tops
    // into a fan.
    const QRectF card(-cardW / 2, -cardH * 1.08, cardW, cardH);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow offset and corner radius scale with the card, so the look is the same at any
    // size.
    p.drawRoundedRect(card.translated(cardW * 0.03, cardH * 0.02), cardW * 0.08, cardW * 0.08);
    PaintFace(p, card, suits[i], 0);
    p.restore();
  }
}

void PaintTitleOnGrid(QPainter& p, qreal w, qreal h) {
  // The fan on the left, the name on the right.
  PaintFanOnGrid(p, h);
  // The name box starts at 1.1 h, just right of the 1.06 h fan, and leaves 0.02 h at the right.
  // With w = 200 and h = 100 it spans x 110 to 198.
  const QRectF nameBox(h * 1.1, h * 0.2, w - h * 1.12, h * 0.42);
  const QPainterPath name = detail::TextPath(QStringLiteral("Marquell"), nameBox, true);
  // Later placement uses the text's real bounds, not the box it was laid out in.
  const QRectF nb = name.boundingRect();
  // The shadow offset is proportional to the text height.
  p.fillPath(name.translated(nb.height() * 0.03, nb.height() * 0.05), QColor(0, 0, 0, 45));
  QLinearGradient ink(0, nb.top(), 0, nb.bottom());
  ink.setColorAt(0, QColor(0x1f, 0x7a, 0x44));
  ink.setColorAt(1, QColor(0x0b, 0x3e, 0x22));
  p.fillPath(name, ink);
  // A rule with the four suits under the name.
  const qreal y = nb.bottom() + h * 0.1;
  // s is the suit size, and the rule sits 0.1 h below the text.
  const qreal s = h * 0.075;
  // The pen is at least 1 unit wide even for small pictures.
  p.setPen(QPen(QColor(0xc9, 0xa2, 0x3a), std::max<qreal>(1, h * 0.008)));
  // The rule stops 2.6 s either side of the centre, leaving a gap for the suits.
  p.drawLine(QPointF(nb.left(), y), QPointF(nb.center().x() - 2.6 * s, y));
  p.drawLine(QPointF(nb.center().x() + 2.6 * s, y), QPointF(nb.right(), y));
  for (int i = 0; i < 4; ++i) {
    const int suit =
        std::array<int, 4>{kSpades, kHearts, kClubs, kDiamonds}[static_cast<std::size_t>(i)];
    // The suits sit at -1.95 s, -0.65 s, 0.65 s and 1.95 s from the text's centre, 1.3 s apart.
    detail::DrawSuit(p, suit, QPointF(nb.center().x() + (i - 1.5) * 1.3 * s, y), s,
                     detail::SuitInk(suit));
  }
}

}  // namespace

// Linear, case-sensitive search of the table; an unknown key gives nullopt. The table is sized by
// kToolIconCount, so its entries must track the enum.
std::optional<ToolIcon> ToolIconForKey(const QString& key) {
  static const std::array<std::pair<const char*, ToolIcon>, kToolIconCount> keys = {{
      {"New", ToolIcon::kNew},
      {"Select", ToolIcon::kSelect},
      {"Restart", ToolIcon::kRestart},
      {"Autoplay", ToolIcon::kAutoplay},
      {"Undo", ToolIcon::kUndo},
      {"Redo", ToolIcon::kRedo},
      {"Back", ToolIcon::kReplayBack},
      {"ReplayStop", ToolIcon::kReplayStop},
      {"Forward", ToolIcon::kReplayForward},
      {"Statistics", ToolIcon::kStatistics},
      {"Help", ToolIcon::kHelp},
      {"Hint", ToolIcon::kHint},
  }};
  for (const auto& [name, icon] : keys)
    if (key == QLatin1String(name)) return icon;
  return std::nullopt;
}

void PaintToolIcon(QPainter& painter, const QRectF& rect, ToolIcon icon) {
  // The frame restores the painter when the function returns, after whichever icon was drawn.
  IconFrame frame(painter, rect);
  // There is no default case, so a value not listed draws nothing.
  switch (icon) {
    case ToolIcon::kNew:
      IconNew(painter);
      break;
    case ToolIcon::kSelect:
      IconSelect(painter);
      break;
    case ToolIcon::kRestart:
      IconRestart(painter);
      break;
    case ToolIcon::kAutoplay:
      IconAutoplay(painter);
      break;
    case ToolIcon::kUndo:
      IconUndoRedo(painter, false);
      break;
    case ToolIcon::kRedo:
      IconUndoRedo(painter, true);
      break;
    case ToolIcon::kReplayBack:
      IconReplay(painter, false);
      break;
    case ToolIcon::kReplayStop:
      IconStop(painter);
      break;
    case ToolIcon::kReplayForward:
      IconReplay(painter, true);
      break;
    case ToolIcon::kStatistics:
      IconStatistics(painter);
      break;
    case ToolIcon::kHelp:
      IconHelp(painter);
      break;
    case ToolIcon::kHint:
      IconHint(painter);
      break;
  }
}

// The QIcon takes ownership of the engine.
QIcon PaintedIcon(IconPainter paint) { return QIcon(new PaintedIconEngine(std::move(paint))); }

QIcon ToolbarIcon(ToolIcon icon) {
  // The mode is ignored here; disabled icons are greyed afterwards by RenderIcon.
  return PaintedIcon(
      [icon](QPainter& p, const QRectF& r, QIcon::Mode) { PaintToolIcon(p, r, icon); });
}

// The same fitting as IconFrame, but onto a 64-unit grid.
void PaintProgramIcon(QPainter& painter, const QRectF& rect) {
  painter.save();
  const qreal s = std::min(rect.width(), rect.height()) / 64.0;
  painter.translate(rect.center().x() - 32 * s, rect.center().y() - 32 * s);
  painter.scale(s, s);
  painter.setRenderHint(QPainter::Antialiasing);
  ProgramIconOnGrid(painter);
  painter.restore();
}

namespace {
// Adapts PaintProgramIcon to the painter-callback signature, ignoring the mode.
void PaintProgramIconInMode(QPainter& p, const QRectF& r, QIcon::Mode) { PaintProgramIcon(p, r); }
}  // namespace

QIcon ProgramIcon() { return PaintedIcon(PaintProgramIconInMode); }

// A square image at ratio 1 in normal mode.
QImage ProgramIconImage(int pixels) {
  return RenderIcon(PaintProgramIconInMode, QSize(pixels, pixels), 1.0, QIcon::Normal);
}

void PaintTitleArt(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Lay out on a 2:1 box fitted into the rectangle.
  const qreal h = std::min(rect.height(), rect.width() / 2);
  const qreal w = h * 2;
  painter.translate(rect.center().x() - w / 2, rect.center().y() - h / 2);
  PaintTitleOnGrid(painter, w, h);
  painter.restore();
}

void PaintCardFan(QPainter& painter, const QRectF& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The 1.06 matches the fan's box width; a 100 x 200 rect gives h = min(200, 94.3) = 94.3.
  const qreal h = std::min(rect.height(), rect.width() / 1.06);
  painter.translate(rect.center().x() - h * 0.53, rect.center().y() - h / 2);
  PaintFanOnGrid(painter, h);
  painter.restore();
}

void PaintSplash(QPainter& painter, const QRectF& rect, const QString& versionLine) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect, Qt::white);
  // The band is 7 percent of the height at the bottom. The title gets 94 percent of the width and
  // 72 percent of the height, 4 percent from the top.
  const qreal band = rect.height() * 0.07;
  PaintTitleArt(painter,
                QRectF(rect.left() + rect.width() * 0.03, rect.top() + rect.height() * 0.04,
                       rect.width() * 0.94, rect.height() * 0.72));
  if (!versionLine.isEmpty()) {
    const qreal th = rect.height() * 0.058;
    QPainterPath text =
        detail::TextPath(versionLine, QRectF(0, 0, rect.width() * 0.5, th), false, QFont::Normal);
    const QRectF tb = text.boundingRect();
    // Aligns by the text's actual glyph bounds: right edge 5 percent in from the right, bottom 0.9
    // text heights above the band.
    text.translate(rect.right() - rect.width() * 0.05 - tb.right(),
                   rect.bottom() - band - th * 0.9 - tb.bottom());
    painter.fillPath(text, QColor(0x44, 0x48, 0x50));
  }
  QLinearGradient g(rect.left(), 0, rect.right(), 0);
  g.setColorAt(0, QColor(0x0b, 0x4a, 0x26));
  g.setColorAt(0.55, QColor(0x1f, 0x8a, 0x4a));
  g.setColorAt(0.85, QColor(0xc9, 0xa2, 0x3a));
  g.setColorAt(1, QColor(0xb8, 0x1c, 0x2c));
  // The coloured band is painted last, across the full width.
  painter.fillRect(QRectF(rect.left(), rect.bottom() - band, rect.width(), band), g);
  painter.restore();
}

}  // namespace marquell::art
