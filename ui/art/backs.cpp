// Card backs: a patterned panel within a rim of its own dark tone. Five groups: flowers (501-503),
// garden (511-512), geometry (521-523), miscellaneous (531-533) and nature (541-545).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art {
namespace {

using detail::kGridH;
using detail::kGridW;

// The sixteen valid back numbers in group order. `BackNumbers` exposes this array as a span.
// `IsBackNumber` searches it. `PaintBack` replaces any number not found here with `kDefaultBack`.
constexpr std::array<int, 16> kBacks = {501, 502, 503, 511, 512, 521, 522, 523,
                                        531, 532, 533, 541, 542, 543, 544, 545};

// The patterned panel: it reaches the card's rim, which is drawn in the back's own dark
// tone, so the edges of face-down cards in a stack show the back's colour, each parted
// from the next by a thin light line.
const QRectF kPanel(12, 12, kGridW - 24, kGridH - 24);
// Corner radius of the panel at zero inset. `PanelPath` reduces it by the inset, down to a floor
// of 4. For example, inset 16 gives 30, and inset 50 gives 4.
constexpr qreal kPanelRadius = 46;

// Builds the panel outline shrunk by `inset` on every side. The radius shrinks by the same amount,
// so an inner rule stays concentric with the panel's corners. With inset 0 it is the clip
// `PaintBack` uses for every pattern.
QPainterPath PanelPath(qreal inset = 0) {
  QPainterPath p;
  p.addRoundedRect(kPanel.adjusted(inset, inset, -inset, -inset),
                   std::max<qreal>(4, kPanelRadius - inset),
                   std::max<qreal>(4, kPanelRadius - inset));
  return p;
}

// Builds a star with 2×points vertices that alternate between the outer and inner radius. Each
// vertex is 180/points degrees from the last. With y pointing down, a rotation of -90 puts the
// first outer point straight up. For example, with points = 4 the outer points fall at -90, 0, 90
// and 180 degrees, and the inner ones fall halfway between.
QPainterPath Star(QPointF c, qreal outer, qreal inner, int points, qreal rotation = -90) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const qreal r = (i % 2) ? inner : outer;
    const qreal a = (rotation + i * 180.0 / points) * std::numbers::pi / 180.0;
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// A leaf pointing up from `base`, `length` long.
QPainterPath Leaf(qreal length, qreal width) {
  // Two mirrored cubic curves run from the origin to (0, -length), bulging out by about `width`.
  // Callers translate and rotate the painter to place the leaf, because the path itself always
  // starts at the origin.
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(width, -length * 0.25, width * 0.8, -length * 0.75, 0, -length);
  leaf.cubicTo(-width * 0.8, -length * 0.75, -width, -length * 0.25, 0, 0);
  leaf.closeSubpath();
  return leaf;
}

// Draws each petal as the same upward path under a rotation of i·360/petals, about a centre moved
// to `c` and turned by `turn` degrees. The outer save/restore returns the caller's transform, pen
// and brush unchanged.
void Flower(QPainter& p, QPointF c, qreal r, int petals, const QColor& petal, const QColor& middle,
            qreal turn = 0) {
  p.save();
  p.translate(c);
  p.rotate(turn);
  p.setPen(QPen(petal.darker(135), r * 0.06));
  p.setBrush(petal);
  for (int i = 0; i < petals; ++i) {
    p.save();
    p.rotate(i * 360.0 / petals);
    QPainterPath pe;
    // Petal half-width narrows as petals are added, so neighbours do not pile up. With 5 petals,
    // min(0.55, 0.52) gives 0.52r. With 12 it gives 0.217r, and with 16 it gives 0.1625r.
    const qreal w = r * std::min<qreal>(0.55, 2.6 / petals);
    pe.moveTo(0, 0);
    pe.cubicTo(w, -r * 0.3, w, -r * 0.85, 0, -r);
    pe.cubicTo(-w, -r * 0.85, -w, -r * 0.3, 0, 0);
    p.drawPath(pe);
    p.restore();
  }
  // The gradient's focus is offset up and left, giving the centre disc (radius 0.26r) a highlight.
  // The disc is drawn after the petals so it covers their meeting point.
  QRadialGradient g(QPointF(-r * 0.08, -r * 0.08), r * 0.3);
  g.setColorAt(0, middle.lighter(140));
  g.setColorAt(1, middle);
  p.setPen(QPen(middle.darker(140), r * 0.04));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), r * 0.26, r * 0.26);
  p.restore();
}

// Fills the panel with a diagonal gradient from its top-left to its bottom-right corner. Backs
// that pass the same colour twice get a flat ground.
void FillPanel(QPainter& p, const QColor& top, const QColor& bottom) {
  QLinearGradient g(kPanel.topLeft(), kPanel.bottomRight());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(kPanel, g);
}

// Calls f(x, y, row, col) over a staggered grid covering the panel.
template <typename F>
void Grid(qreal dx, qreal dy, bool stagger, F f) {
  // Counts how many cells of the given pitch fit the card, plus 3 spare. With the loops starting
  // at -1, the grid overruns every edge. Column cols/2 and row rows/2 land on the card centre. Odd
  // rows, including row -1 (since -1 & 1 is 1), shift right by dx/2. Because r and c can be -1, a
  // callback's (r + c) % n can come out negative.
  const int rows = static_cast<int>(kGridH / dy) + 3;
  const int cols = static_cast<int>(kGridW / dx) + 3;
  for (int r = -1; r < rows; ++r) {
    for (int c = -1; c < cols; ++c) {
      const qreal x = kGridW / 2 + (c - cols / 2) * dx + ((stagger && (r & 1)) ? dx / 2 : 0);
      const qreal y = kGridH / 2 + (r - rows / 2) * dy;
      f(x, y, r, c);
    }
  }
}

// A thin frame line inside the panel.
void InnerRule(QPainter& p, const QColor& colour, qreal inset = 16, qreal width = 5) {
  // No brush is set, so only the outline is stroked over the pattern. The default inset 16 gives
  // the rule a corner radius of 30.
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawPath(PanelPath(inset));
}

// ---- Flowers ----------------------------------------------------------------------------

void RoseGarden(QPainter& p) {
  FillPanel(p, QColor(0x9c, 0x16, 0x38), QColor(0x66, 0x0b, 0x24));
  const QColor leaf(0x3f, 0x8a, 0x4a);
  // In each cell, the two leaves are drawn first, at 45 and 225 degrees and pushed 26 out from the
  // centre. The flower then goes on top, so only the leaf tips show beyond its petals.
  Grid(118, 102, true, [&](qreal x, qreal y, int, int) {
    p.setPen(Qt::NoPen);
    p.setBrush(leaf);
    for (int k = 0; k < 2; ++k) {
      p.save();
      p.translate(x, y);
      p.rotate(45 + k * 180);
      p.translate(0, -26);
      p.drawPath(Leaf(34, 14));
      p.restore();
    }
    Flower(p, QPointF(x, y), 34, 5, QColor(0xf6, 0x9b, 0xb4), QColor(0xf2, 0xc2, 0x3c), 18);
  });
  InnerRule(p, QColor(0xf6, 0xd9, 0x8a));
}

void Daisies(QPainter& p) {
  FillPanel(p, QColor(0x24, 0x5c, 0xb0), QColor(0x15, 0x36, 0x7a));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 45));
  // Faint dots on a grid of half the daisy pitch (64 × 56). They are shifted down by 28, half a
  // row, so they fall between flowers and fill the gaps.
  Grid(64, 56, true, [&](qreal x, qreal y, int, int) { p.drawEllipse(QPointF(x, y + 28), 5, 5); });
  // Each daisy gets a small turn, (r·7 + c·11) % 30 degrees, so neighbours do not line up. For r =
  // -1 and c = 0 the turn is -7 degrees.
  Grid(128, 112, true, [&](qreal x, qreal y, int r, int c) {
    Flower(p, QPointF(x, y), 40, 12, QColor(0xfb, 0xfb, 0xf6), QColor(0xf4, 0xb8, 0x1d),
           (r * 7 + c * 11) % 30);
  });
  InnerRule(p, QColor(255, 255, 255, 200));
}

void Lotus(QPainter& p) {
  FillPanel(p, QColor(0x6a, 0x32, 0x9a), QColor(0x3d, 0x1a, 0x62));
  // Fine diagonal lattice.
  p.setPen(QPen(QColor(255, 255, 255, 38), 3));
  // Lines at 45 degrees run a full kGridH across for a kGridH drop. Starting d at -kGridH lets
  // lines that begin left of the card still cross it. Each step draws one line in each direction,
  // 44 apart.
  for (qreal d = -kGridH; d < kGridW + kGridH; d += 44) {
    p.drawLine(QPointF(d, 0), QPointF(d + kGridH, kGridH));
    p.drawLine(QPointF(d, kGridH), QPointF(d + kGridH, 0));
  }
  const QPointF c(kGridW / 2, kGridH / 2);
  // Layered medallion.
  p.setPen(QPen(QColor(0xf1, 0xc8, 0x5a), 6));
  p.setBrush(QColor(0x4a, 0x1f, 0x72));
  // A backing disc, then three flower layers from largest to smallest. The turns of 15 and 22.5
  // are half the 30-degree step of 12 petals and half the 45-degree step of 8 petals.
  p.drawEllipse(c, 230, 230);
  Flower(p, c, 215, 16, QColor(0xc9, 0x8b, 0xe0), QColor(0xf1, 0xc8, 0x5a));
  Flower(p, c, 150, 12, QColor(0xe9, 0xb8, 0xf2), QColor(0xf1, 0xc8, 0x5a), 15);
  Flower(p, c, 90, 8, QColor(0xfb, 0xe6, 0xff), QColor(0xf1, 0xc8, 0x5a), 22.5);
  // These flowers are centred on the panel's corners, so the clip set by `PaintBack` leaves only a
  // quarter of each showing. The side flowers below show a half.
  for (QPointF corner :
       {kPanel.topLeft(), kPanel.topRight(), kPanel.bottomLeft(), kPanel.bottomRight()}) {
    Flower(p, corner, 150, 12, QColor(0xc9, 0x8b, 0xe0), QColor(0xf1, 0xc8, 0x5a));
  }
  for (QPointF side : {QPointF(kPanel.left(), c.y()), QPointF(kPanel.right(), c.y()),
                       QPointF(c.x(), kPanel.top()), QPointF(c.x(), kPanel.bottom())}) {
    Flower(p, side, 70, 8, QColor(0xe9, 0xb8, 0xf2), QColor(0xf1, 0xc8, 0x5a), 22.5);
  }
  InnerRule(p, QColor(0xf1, 0xc8, 0x5a));
}

// ---- Garden -----------------------------------------------------------------------------

void Trellis(QPainter& p) {
  FillPanel(p, QColor(0x2f, 0x72, 0x3e), QColor(0x1b, 0x4a, 0x27));
  const qreal step = 96;
  const QColor slat(0xe2, 0xd2, 0xa4);
  // All slats of one diagonal are drawn before the other, so the second direction always lies over
  // the first. Each slat's shadow is drawn first, wider (20 against 15) and offset (3, 5), so it
  // peeks out below and to the right.
  for (int pass = 0; pass < 2; ++pass) {
    for (qreal d = -kGridH; d < kGridW + kGridH; d += step) {
      QLineF line = pass == 0 ? QLineF(d, 0, d + kGridH, kGridH) : QLineF(d, kGridH, d + kGridH, 0);
      p.setPen(QPen(QColor(0, 0, 0, 70), 20, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(line.translated(3, 5));
      p.setPen(QPen(slat, 15, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(line);
    }
  }
  // Leaves at the crossings.
  const QColor leaf(0x7c, 0xc3, 0x5a);
  p.setPen(QPen(leaf.darker(150), 2));
  p.setBrush(leaf);
  // The leaf grid pitch is step·√2 ≈ 135.8 across and step/√2 ≈ 67.9 down, with odd rows staggered
  // by half a column.
  const qreal half = step / std::numbers::sqrt2;
  Grid(step * std::numbers::sqrt2, half, true, [&](qreal x, qreal y, int r, int c) {
    p.save();
    p.translate(x, y + half * 0.0);
    for (int k = 0; k < 3; ++k) {
      p.save();
      // Each cluster is three leaves 120 degrees apart. The cluster starts at 30 or -40 degrees
      // depending on (r + c) % 2, and a result of -1 also selects 30.
      p.rotate(((r + c) % 2 ? 30 : -40) + k * 120);
      p.drawPath(Leaf(28, 11));
      p.restore();
    }
    p.restore();
  });
  InnerRule(p, QColor(0xe2, 0xd2, 0xa4));
}

void Leaves(QPainter& p) {
  FillPanel(p, QColor(0x2d, 0x66, 0x5c), QColor(0x17, 0x3f, 0x3a));
  const std::array<QColor, 3> tones = {QColor(0x6f, 0xb0, 0x5e), QColor(0x9a, 0xc7, 0x6a),
                                       QColor(0x4e, 0x92, 0x58)};
  Grid(74, 66, true, [&](qreal x, qreal y, int r, int c) {
    // The double modulo keeps the index in 0..2 when r or c is -1. For example, r = -1 and c = 0
    // gives -2 % 3 = -2, then (-2 + 3) % 3 = 1, so tones[1].
    const QColor tone = tones[static_cast<std::size_t>(((r * 2 + c) % 3 + 3) % 3)];
    p.save();
    // Shifting down 30 puts the leaf's base below the grid point, so the 72-long leaf reaches
    // about 42 above it. Alternate rows lean by ±28 degrees.
    p.translate(x, y + 30);
    p.rotate((r & 1) ? 28 : -28);
    p.setPen(QPen(tone.darker(160), 3));
    p.setBrush(tone);
    p.drawPath(Leaf(72, 26));
    p.setPen(QPen(tone.lighter(140), 3));
    // The lighter midrib runs from 4 to 64 up the leaf, inside its 72 length, so both ends stay
    // within the outline.
    p.drawLine(QPointF(0, -4), QPointF(0, -64));
    p.restore();
  });
  InnerRule(p, QColor(0xd8, 0xe8, 0xb0));
}

// ---- Geometry ---------------------------------------------------------------------------

void Harlequin(QPainter& p) {
  FillPanel(p, QColor(0x7e, 0x15, 0x20), QColor(0x7e, 0x15, 0x20));
  const qreal w = 106, h = 148;
  const QPointF origin(kGridW / 2, kGridH / 2);
  // Diamonds on diagonal coordinates (i, j), coloured like a chequerboard.
  for (int i = -8; i <= 8; ++i) {
    for (int j = -8; j <= 8; ++j) {
      const QPointF centre = origin + QPointF((i + j) * w / 2, (i - j) * h / 2);
      if (centre.x() < -w || centre.x() > kGridW + w || centre.y() < -h || centre.y() > kGridH + h)
        continue;
      QPainterPath d;
      d.moveTo(centre + QPointF(0, -h / 2));
      d.lineTo(centre + QPointF(w / 2, 0));
      d.lineTo(centre + QPointF(0, h / 2));
      d.lineTo(centre + QPointF(-w / 2, 0));
      d.closeSubpath();
      // The parity of i + j alternates between neighbouring diamonds along either axis, giving the
      // chequer. Only the light diamonds get a gold dot at their centre.
      const bool light = ((i + j) & 1) == 0;
      QLinearGradient g(centre - QPointF(0, h / 2), centre + QPointF(0, h / 2));
      const QColor base = light ? QColor(0xc8, 0x2c, 0x36) : QColor(0x86, 0x14, 0x22);
      g.setColorAt(0, base.lighter(115));
      g.setColorAt(1, base);
      p.setPen(QPen(QColor(0xf0, 0xc9, 0x6a), 3));
      p.setBrush(g);
      p.drawPath(d);
      if (light) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xc9, 0x6a));
        p.drawEllipse(centre, 6, 6);
      }
    }
  }
  InnerRule(p, QColor(0xf0, 0xc9, 0x6a), 16, 6);
}

void Honeycomb(QPainter& p) {
  FillPanel(p, QColor(0xb8, 0x62, 0x12), QColor(0x8a, 0x42, 0x08));
  const qreal r = 46;
  // A pointy-topped hexagon of circumradius r is √3·r ≈ 79.7 wide. Rows sit 1.5r = 69 apart, and
  // odd rows (row -1 included) shift half a width, so the cells tile.
  const qreal w = std::sqrt(3.0) * r;
  const QColor cell(0xf0, 0xa8, 0x30);
  for (int row = -1; row * 1.5 * r < kGridH + r; ++row) {
    for (int col = -1; col * w < kGridW + w; ++col) {
      const QPointF c(col * w + ((row & 1) ? w / 2 : 0), row * 1.5 * r + 20);
      QPainterPath hex;
      for (int i = 0; i < 6; ++i) {
        const qreal a = (60 * i - 90) * std::numbers::pi / 180;
        // Vertices use radius r - 6, leaving a band of the darker ground between cells. The angles
        // start at -90 so a vertex points up.
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * (r - 6);
        if (i == 0)
          hex.moveTo(pt);
        else
          hex.lineTo(pt);
      }
      hex.closeSubpath();
      // The gradient centre sits up and left of the cell centre, so each cell is lit from that
      // side.
      QRadialGradient g(c - QPointF(10, 14), r);
      g.setColorAt(0, cell.lighter(130));
      g.setColorAt(1, cell.darker(112));
      p.fillPath(hex, g);
    }
  }
  InnerRule(p, QColor(0xfb, 0xe3, 0x9a));
}

void Diamonds(QPainter& p) {
  FillPanel(p, QColor(0x1f, 0x45, 0x96), QColor(0x14, 0x2c, 0x66));
  const QPointF c(kGridW / 2, kGridH / 2);
  // Concentric diamonds in alternating tones.
  for (int i = 16; i >= 1; --i) {
    const qreal s = i * 44;
    QPainterPath d;
    d.moveTo(c + QPointF(0, -s * 1.36));
    d.lineTo(c + QPointF(s, 0));
    d.lineTo(c + QPointF(0, s * 1.36));
    d.lineTo(c + QPointF(-s, 0));
    d.closeSubpath();
    p.fillPath(d, (i & 1) ? QColor(0x2a, 0x5c, 0xc0) : QColor(0x18, 0x38, 0x80));
  }
  p.setPen(QPen(QColor(255, 255, 255, 120), 3));
  p.drawLine(QPointF(c.x(), 0), QPointF(c.x(), kGridH));
  p.drawLine(QPointF(0, c.y()), QPointF(kGridW, c.y()));
  p.setPen(QPen(QColor(255, 255, 255, 60), 3));
  // Lines with a run of kGridH/1.36 over a drop of kGridH have slope 1.36, the same as the diamond
  // edges, so they run parallel to them, 88 apart.
  for (qreal d = -kGridH; d < kGridW + kGridH; d += 88) {
    p.drawLine(QPointF(d, 0), QPointF(d + kGridH / 1.36, kGridH));
    p.drawLine(QPointF(d, kGridH), QPointF(d + kGridH / 1.36, 0));
  }
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(QColor(0xf2, 0xc9, 0x4c));
  // A four-pointed star marks the centre where the two axis lines cross.
  p.drawPath(Star(c, 46, 18, 4, -90));
  InnerRule(p, QColor(255, 255, 255, 220));
}

// ---- Misc -------------------------------------------------------------------------------

void Classic(QPainter& p) {
  FillPanel(p, QColor(0x21, 0x48, 0xa0), QColor(0x14, 0x2e, 0x70));
  // Fine cross-hatching.
  p.setPen(QPen(QColor(255, 255, 255, 70), 2.5));
  // Hatching at a 22 step, twice as dense as the lattice on the lotus back.
  for (qreal d = -kGridH; d < kGridW + kGridH; d += 22) {
    p.drawLine(QPointF(d, 0), QPointF(d + kGridH, kGridH));
    p.drawLine(QPointF(d, kGridH), QPointF(d + kGridH, 0));
  }
  const QColor gold(0xf0, 0xc8, 0x5a);
  // Corner ornaments: small four-pointed stars.
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  for (QPointF corner :
       {QPointF(110, 110), QPointF(600, 110), QPointF(110, 850), QPointF(600, 850)})
    p.drawPath(Star(corner, 34, 10, 4));
  // Central medallion with the four suits.
  const QPointF c(kGridW / 2, kGridH / 2);
  QRadialGradient g(c - QPointF(30, 40), 210);
  g.setColorAt(0, QColor(0x2f, 0x62, 0xc8));
  g.setColorAt(1, QColor(0x12, 0x2a, 0x68));
  p.setPen(QPen(gold, 10));
  p.setBrush(g);
  // The medallion is an ellipse of radii 170 × 230. The gold ring drawn next sits 22 inside it on
  // both axes.
  p.drawEllipse(c, 170, 230);
  p.setPen(QPen(gold, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 148, 208);
  const std::array<QPointF, 4> at = {QPointF(0, -95), QPointF(70, 0), QPointF(0, 95),
                                     QPointF(-70, 0)};
  // Suit indices 0..3 go to the top, right, bottom and left offsets in turn. Each suit is drawn in
  // gold at size 78.
  for (int s = 0; s < 4; ++s) detail::DrawSuit(p, s, c + at[static_cast<std::size_t>(s)], 78, gold);
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawEllipse(c, 12, 12);
  InnerRule(p, gold, 16, 6);
  // A second, thinner white rule 12 further in than the gold one.
  InnerRule(p, QColor(255, 255, 255, 150), 28, 3);
}

void StarField(QPainter& p) {
  QRadialGradient sky(QPointF(kGridW / 2, kGridH / 2), kGridH * 0.7);
  sky.setColorAt(0, QColor(0x1c, 0x2b, 0x6e));
  sky.setColorAt(1, QColor(0x08, 0x0d, 0x2e));
  p.fillRect(kPanel, sky);
  // A fixed seed gives the same sky on every paint. Every call below draws from the same sequence,
  // so adding, removing or reordering a draw moves every later star.
  detail::Rng rng(532);
  p.setPen(Qt::NoPen);
  // Five draws per speck: x, y, alpha and the two radii, across 220 specks in the panel.
  for (int i = 0; i < 220; ++i) {
    const QPointF at(rng.Range(kPanel.left(), kPanel.right()),
                     rng.Range(kPanel.top(), kPanel.bottom()));
    p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.Range(60, 200))));
    p.drawEllipse(at, rng.Range(2, 5), rng.Range(2, 5));
  }
  const QColor gold(0xf6, 0xd3, 0x6b);
  Grid(150, 132, true, [&](qreal x, qreal y, int r, int c) {
    // Cells where (r + c) % 3 is 0 get the large star. Each inner radius is 0.42 of the outer.
    const qreal size = ((r + c) % 3 == 0) ? 34 : 22;
    p.setBrush((r + c) % 2 ? gold : QColor(0xf4, 0xf4, 0xff));
    p.drawPath(Star(QPointF(x, y), size, size * 0.42, 5, -90 + (r * 13 + c * 7) % 36));
  });
  InnerRule(p, gold);
}

void Rings(QPainter& p) {
  FillPanel(p, QColor(0x17, 0x8f, 0x8a), QColor(0x0c, 0x60, 0x60));
  const std::array<QColor, 4> colours = {QColor(0xf5, 0xe6, 0xc4), QColor(0xf0, 0x8a, 0x4b),
                                         QColor(0x0c, 0x54, 0x54), QColor(0xf5, 0xe6, 0xc4)};
  // Four discs per cell, each drawn over the last, with radii 44, 33, 22 and 11 in the listed
  // colours, so the rings nest. The 110 pitch leaves 22 between neighbouring rings.
  Grid(110, 110, true, [&](qreal x, qreal y, int, int) {
    for (int i = 0; i < 4; ++i) {
      p.setPen(Qt::NoPen);
      p.setBrush(colours[static_cast<std::size_t>(i)]);
      p.drawEllipse(QPointF(x, y), 44 - i * 11, 44 - i * 11);
    }
  });
  InnerRule(p, QColor(0xf5, 0xe6, 0xc4));
}

// ---- Nature -----------------------------------------------------------------------------

void Waves(QPainter& p) {
  FillPanel(p, QColor(0x1d, 0x6f, 0xb5), QColor(0x0f, 0x3d, 0x7a));
  // Overlapping fans of concentric arcs, row by row from the top.
  const qreal r = 62;
  const std::array<QColor, 4> tones = {QColor(0x1a, 0x5e, 0xa8), QColor(0xf4, 0xf8, 0xff),
                                       QColor(0x2c, 0x86, 0xd0), QColor(0xf4, 0xf8, 0xff)};
  // Rows are only r/2 = 31 apart, while fans are 124 apart with odd rows shifted by r. Each later
  // row is drawn over the one above, so only the top arcs of each fan stay visible, as overlapping
  // scallops.
  for (int row = 0; row * r / 2 < kGridH + r; ++row) {
    for (int col = -1; col * r * 2 < kGridW + 2 * r; ++col) {
      const QPointF c(col * 2 * r + ((row & 1) ? r : 0), row * r / 2);
      // Each band draws a disc in its tone, then a disc 4 smaller in tones[0], leaving a 4-wide
      // ring. For example, i = 1 draws white at 48, then blue at 44.
      for (int i = 0; i < 4; ++i) {
        const qreal rr = r - i * 14;
        p.setPen(Qt::NoPen);
        p.setBrush(tones[static_cast<std::size_t>(i)]);
        p.drawEllipse(c, rr, rr);
        p.setBrush(tones[0]);
        p.drawEllipse(c, rr - 4, rr - 4);
      }
    }
  }
  InnerRule(p, QColor(0xf4, 0xf8, 0xff));
}

void Mountains(QPainter& p) {
  // The sky gradient runs top to bottom of the panel, with its last two stops both orange. The
  // lower 40% is therefore flat, behind the ridges.
  QLinearGradient sky(0, kPanel.top(), 0, kPanel.bottom());
  sky.setColorAt(0, QColor(0x2b, 0x1e, 0x5e));
  sky.setColorAt(0.45, QColor(0xe0, 0x6a, 0x4e));
  sky.setColorAt(0.6, QColor(0xf6, 0xb0, 0x5c));
  sky.setColorAt(1, QColor(0xf6, 0xb0, 0x5c));
  p.fillRect(kPanel, sky);
  p.setPen(Qt::NoPen);
  QRadialGradient sun(QPointF(355, 470), 110);
  sun.setColorAt(0, QColor(0xff, 0xf2, 0xb0));
  sun.setColorAt(0.7, QColor(0xff, 0xd8, 0x70));
  // The outer stop is fully transparent, so the sun's edge fades into the sky.
  sun.setColorAt(1, QColor(0xff, 0xd8, 0x70, 0));
  p.setBrush(sun);
  p.drawEllipse(QPointF(355, 470), 110, 110);
  detail::Rng rng(542);
  const std::array<QColor, 4> ridges = {QColor(0x9a, 0x4a, 0x78), QColor(0x6e, 0x32, 0x6a),
                                        QColor(0x46, 0x22, 0x56), QColor(0x26, 0x14, 0x3a)};
  // Four ridges from far to near, with bases at 520, 630, 740 and 850. Each later and darker ridge
  // covers the lower part of the one behind it. The highest possible peak shrinks by 20 per layer.
  for (int layer = 0; layer < 4; ++layer) {
    const qreal base = 520 + layer * 110;
    QPainterPath ridge;
    ridge.moveTo(0, kGridH);
    qreal x = 0;
    ridge.lineTo(0, base);
    // Segments 70 to 150 wide are added until x passes kGridW. The last one can end beyond the
    // right edge, where the panel clip hides it. The seed fixes the skyline.
    while (x < kGridW) {
      const qreal w = rng.Range(70, 150);
      const qreal peak = base - rng.Range(50, 150 - layer * 20);
      ridge.lineTo(x + w / 2, peak);
      ridge.lineTo(x + w, base - rng.Range(0, 40));
      x += w;
    }
    ridge.lineTo(kGridW, kGridH);
    ridge.closeSubpath();
    p.fillPath(ridge, ridges[static_cast<std::size_t>(layer)]);
  }
  // A few birds.
  p.setPen(QPen(QColor(0x2b, 0x1e, 0x5e), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Each bird is two quadratic arcs meeting at `b`, stroked with round caps and no fill.
  for (QPointF b : {QPointF(200, 250), QPointF(250, 220), QPointF(470, 300)}) {
    QPainterPath bird;
    bird.moveTo(b + QPointF(-22, 0));
    bird.quadTo(b + QPointF(-10, -14), b);
    bird.quadTo(b + QPointF(10, -14), b + QPointF(22, 0));
    p.drawPath(bird);
  }
  InnerRule(p, QColor(0xff, 0xe8, 0xb8));
}

// Draws six spokes 60 degrees apart about `c`. Each spoke has branch pairs from 0.55r and 0.25r,
// and the pen width scales at 0.11r. The save/restore returns the caller's pen and transform.
void Snowflake(QPainter& p, QPointF c, qreal r, const QColor& colour) {
  p.save();
  p.translate(c);
  p.setPen(QPen(colour, r * 0.11, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    p.save();
    p.rotate(i * 60);
    p.drawLine(QPointF(0, 0), QPointF(0, -r));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(r * 0.28, -r * 0.8));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(-r * 0.28, -r * 0.8));
    p.drawLine(QPointF(0, -r * 0.25), QPointF(r * 0.2, -r * 0.42));
    p.drawLine(QPointF(0, -r * 0.25), QPointF(-r * 0.2, -r * 0.42));
    p.restore();
  }
  p.restore();
}

void Snow(QPainter& p) {
  FillPanel(p, QColor(0x4b, 0x92, 0xd2), QColor(0x23, 0x5a, 0x9e));
  detail::Rng rng(543);
  p.setPen(Qt::NoPen);
  // Specks are scattered over the whole card area, not just the panel. Any outside it are removed
  // by the clip set in `PaintBack`.
  for (int i = 0; i < 160; ++i) {
    p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.Range(60, 160))));
    const QPointF at(rng.Range(0, kGridW), rng.Range(0, kGridH));
    p.drawEllipse(at, 4, 4);
  }
  Grid(140, 124, true, [&](qreal x, qreal y, int r, int c) {
    // Neighbouring flakes alternate between radius 40 and 28.
    Snowflake(p, QPointF(x, y), (r + c) % 2 ? 40 : 28, QColor(255, 255, 255, 230));
  });
  InnerRule(p, QColor(255, 255, 255, 220));
}

QPainterPath Maple(qreal s) {
  // A stylised maple leaf, pointing up, about 2 s tall.
  static const std::array<QPointF, 23> pts = {
      QPointF(0, -1.0),     QPointF(0.16, -0.62),  QPointF(0.36, -0.72),  QPointF(0.3, -0.36),
      QPointF(0.78, -0.56), QPointF(0.66, -0.28),  QPointF(0.94, -0.12),  QPointF(0.5, 0.16),
      QPointF(0.58, 0.42),  QPointF(0.24, 0.3),    QPointF(0.06, 0.52),   QPointF(0.06, 0.98),
      QPointF(-0.06, 0.98), QPointF(-0.06, 0.52),  QPointF(-0.24, 0.3),   QPointF(-0.58, 0.42),
      QPointF(-0.5, 0.16),  QPointF(-0.94, -0.12), QPointF(-0.66, -0.28), QPointF(-0.78, -0.56),
      QPointF(-0.3, -0.36), QPointF(-0.36, -0.72), QPointF(-0.16, -0.62)};
  QPainterPath path;
  // The unit outline is symmetric about x = 0, from its tip at (0, -1) down to a stem at y = 0.98.
  // It is scaled by `s` as a closed polygon.
  path.moveTo(pts[0] * s);
  for (std::size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i] * s);
  path.closeSubpath();
  return path;
}

void Autumn(QPainter& p) {
  FillPanel(p, QColor(0x70, 0x3c, 0x1c), QColor(0x46, 0x22, 0x0e));
  const std::array<QColor, 4> tones = {QColor(0xe8, 0x6a, 0x1c), QColor(0xf2, 0xb2, 0x2c),
                                       QColor(0xc8, 0x32, 0x22), QColor(0xf0, 0x8c, 0x2a)};
  detail::Rng rng(544);
  Grid(108, 100, true, [&](qreal x, qreal y, int, int) {
    // Four draws per cell, taken in the grid's fixed row-then-column order: tone, x jitter, y
    // jitter and turn. The seed 544 therefore fixes the whole layout.
    const QColor tone = tones[rng.Next() % tones.size()];
    p.save();
    p.translate(x + rng.Range(-14, 14), y + rng.Range(-14, 14));
    p.rotate(rng.Range(-40, 40));
    p.setPen(QPen(tone.darker(150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tone);
    p.drawPath(Maple(40));
    p.setPen(QPen(tone.darker(130), 2.5));
    // The vein runs from the stem (36) up to -30, inside the 40-scaled leaf.
    p.drawLine(QPointF(0, 36), QPointF(0, -30));
    p.restore();
  });
  InnerRule(p, QColor(0xf6, 0xd2, 0x8a));
}

void Scales(QPainter& p) {
  FillPanel(p, QColor(0x12, 0x4d, 0x3c), QColor(0x12, 0x4d, 0x3c));
  const qreal r = 48;
  // Bottom rows first, so each scale's rounded lower edge lies over the row below.
  const int rows = static_cast<int>((kGridH + 2 * r) / (r * 0.62)) + 1;
  for (int row = rows; row >= 0; --row) {
    for (int col = -1; col * 2 * r < kGridW + 2 * r; ++col) {
      const QPointF c(col * 2 * r + ((row & 1) ? r : 0), row * r * 0.62 - r);
      // The gradient is centred 0.7r below each scale's centre, so the lower half, the part left
      // visible, is the lightest.
      QRadialGradient g(c + QPointF(0, r * 0.7), r * 1.1);
      g.setColorAt(0, QColor(0x6f, 0xd4, 0x9a));
      g.setColorAt(0.6, QColor(0x2e, 0x9a, 0x6c));
      g.setColorAt(1, QColor(0x16, 0x5e, 0x46));
      p.setPen(QPen(QColor(0xd8, 0xc0, 0x6a), 3));
      p.setBrush(g);
      p.drawEllipse(c, r, r);
    }
  }
  InnerRule(p, QColor(0xd8, 0xc0, 0x6a));
}

// The dark tone of each back's ground: its rim, and so the edge of a face-down card.
QColor BackTone(int back) {
  // Each tone is the darker colour of that back's ground. For 532 it is the star field's outer
  // sky, and for 542 it is the top of the mountain sky. Any number not listed gets the same tone
  // as 531.
  switch (back) {
    case 501:
      return QColor(0x66, 0x0b, 0x24);
    case 502:
      return QColor(0x15, 0x36, 0x7a);
    case 503:
      return QColor(0x3d, 0x1a, 0x62);
    case 511:
      return QColor(0x1b, 0x4a, 0x27);
    case 512:
      return QColor(0x17, 0x3f, 0x3a);
    case 521:
      return QColor(0x7e, 0x15, 0x20);
    case 522:
      return QColor(0x8a, 0x42, 0x08);
    case 523:
      return QColor(0x14, 0x2c, 0x66);
    case 532:
      return QColor(0x08, 0x0d, 0x2e);
    case 533:
      return QColor(0x0c, 0x60, 0x60);
    case 541:
      return QColor(0x0f, 0x3d, 0x7a);
    case 542:
      return QColor(0x2b, 0x1e, 0x5e);
    case 543:
      return QColor(0x23, 0x5a, 0x9e);
    case 544:
      return QColor(0x46, 0x22, 0x0e);
    case 545:
      return QColor(0x12, 0x4d, 0x3c);
    default:
      return QColor(0x14, 0x2e, 0x70);  // 531, the default back
  }
}

}  // namespace

// Returns a view over `kBacks` in group order.
std::span<const int> BackNumbers() { return kBacks; }

bool IsBackNumber(int back) {
  return std::find(kBacks.begin(), kBacks.end(), back) != kBacks.end();
}

// Painting order matters. The rim tone is filled over the whole card outline, the pattern is drawn
// under the panel clip, and then the restore drops the clip. The outline is stroked afterwards at
// width 10 in a much lighter tone, which makes the thin light line between stacked cards.
// `BackTone` is looked up with the raw number.
void PaintBack(QPainter& painter, const QRectF& rect, int back) {
  detail::CardFrame frame(painter, rect);
  QPainter& p = painter;
  const QPainterPath outline = detail::CardOutline(5);
  const QColor tone = BackTone(back);
  p.fillPath(outline, tone);
  p.save();
  p.setClipPath(PanelPath());
  // Numbers not in `kBacks` are painted as `kDefaultBack`. In this switch, 545 reaches the default
  // branch.
  switch (IsBackNumber(back) ? back : kDefaultBack) {
    case 501:
      RoseGarden(p);
      break;
    case 502:
      Daisies(p);
      break;
    case 503:
      Lotus(p);
      break;
    case 511:
      Trellis(p);
      break;
    case 512:
      Leaves(p);
      break;
    case 521:
      Harlequin(p);
      break;
    case 522:
      Honeycomb(p);
      break;
    case 523:
      Diamonds(p);
      break;
    case 531:
      Classic(p);
      break;
    case 532:
      StarField(p);
      break;
    case 533:
      Rings(p);
      break;
    case 541:
      Waves(p);
      break;
    case 542:
      Mountains(p);
      break;
    case 543:
      Snow(p);
      break;
    case 544:
      Autumn(p);
      break;
    default:
      Scales(p);
      break;
  }
  p.restore();
  p.setPen(QPen(tone.lighter(175), 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
}

}  // namespace marquell::art
