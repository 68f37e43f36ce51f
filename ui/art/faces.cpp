// Card faces: white rounded cards with corner indices, pip layouts for ace to ten and a
// double-ended figure for the jack, queen and king.
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art {
namespace {

using detail::kGridH;
using detail::kGridW;

// The card's near-white, also used to cut the inner detail of the ace of spades.
const QColor kCardWhite{0xff, 0xff, 0xfd};
const QColor kCardEdge{0x83, 0x86, 0x8f};

// Card body: white with a faint vertical sheen, thin grey edge.
void PaintBlankCard(QPainter& p) {
  // Fills the outline with a top-to-bottom sheen, then strokes it at width 10 in the grey edge
  // colour.
  const QPainterPath outline = detail::CardOutline(5);
  QLinearGradient sheen(0, 0, 0, kGridH);
  sheen.setColorAt(0, kCardWhite);
  sheen.setColorAt(1, QColor(0xf6, 0xf5, 0xf0));
  p.fillPath(outline, sheen);
  p.setPen(QPen(kCardEdge, 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
}

// The corner index for play: a large bold rank with its suit beside it, both in the
// top strip that a vertically fanned run leaves showing (the tightest fan of every
// variant, and a fan tightened to the window as far as it need not go further, leave at
// least 180 twips: 120 units), and
// the suit again under the rank, so that both also show in the left strip of a run fanned
// sideways (180 twips: 120 units). The caller rotates for the other corner.
void PaintIndex(QPainter& p, int suit, int num) {
  const QColor ink = detail::SuitInk(suit);
  const qreal h = 104, top = 10, left = 16, max_w = 96;
  const QRectF b = detail::RankPath(num).boundingRect();
  // The rank outline is scaled vertically by h / 100. Horizontally it takes the same factor,
  // unless the glyph is too wide for 96 units. For example, a glyph 120 wide gets sx = min(1.04,
  // 0.8) = 0.8. The max guard avoids dividing by a zero width.
  const qreal sy = h / 100.0;
  const qreal sx = std::min(sy, max_w / std::max<qreal>(1, b.width()));
  QTransform t;
  // The transform scales first, then translates. Subtracting b.left()·sx puts the glyph's left
  // edge at x = 16, whatever its own origin.
  t.translate(left - b.left() * sx, top);
  t.scale(sx, sy);
  const QPainterPath rank = t.map(detail::RankPath(num));
  p.fillPath(rank, ink);
  // Thicken the strokes a little for a bold look at small sizes.
  p.strokePath(rank, QPen(ink, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const qreal right = rank.boundingRect().right();
  // The side suit is centred 51 right of the rank's drawn right edge. The second suit is centred
  // under the 96-wide index column, 48 below the rank's strip.
  detail::DrawSuit(p, suit, QPointF(right + 12 + 39, top + h / 2), 78, ink);
  detail::DrawSuit(p, suit, QPointF(left + max_w / 2, top + h + 48), 70, ink);
}

// Rotating 180 degrees about (kGridW, kGridH) after translating there maps the top-left index onto
// the bottom-right corner, upside down.
void PaintIndices(QPainter& p, int suit, int num) {
  PaintIndex(p, suit, num);
  p.save();
  p.translate(kGridW, kGridH);
  p.rotate(180);
  PaintIndex(p, suit, num);
  p.restore();
}

// Pip positions as (column, row): column 0 left, 1 centre, 2 right; row 0 top .. 1 bottom.
std::vector<std::pair<int, double>> PipLayout(int num) {
  // `num` is zero-based, so the switch on num + 1 covers num 1..9. Any other value gives an empty
  // layout and no pips. Each pair is a column and a fraction from top to bottom.
  switch (num + 1) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
      return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
      return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
      return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
    case 10:
      return {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
    default:
      return {};
  }
}

void PaintPips(QPainter& p, int suit, int num) {
  const QColor ink = detail::SuitInk(suit);
  const qreal columns[3] = {212, 355, 498};
  const qreal top = 195;
  const qreal bottom = 765;
  const qreal size = 132;
  for (const auto& [col, row] : PipLayout(num)) {
    // Rows map linearly from 195 to 765. For example, row 0.5 lands at 480, and row 1/3 at 385.
    const QPointF c(columns[col], top + row * (bottom - top));
    // Only pips below the middle pass true as the last argument; the centre row 0.5 does not.
    detail::DrawSuit(p, suit, c, size, ink, row > 0.5);
  }
}

void PaintAce(QPainter& p, int suit) {
  const QColor ink = detail::SuitInk(suit);
  const QPointF centre(kGridW / 2, kGridH / 2);
  // The ornament consists of two rings at radii 205 and 188, with 16 dots at radius 196 between
  // them, 22.5 degrees apart. The large pip sits over them.
  if (suit == kSpades) {
    // The ace of spades carries a larger, ornamented pip.
    p.setPen(QPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 205, 205);
    p.setPen(QPen(ink, 3));
    p.drawEllipse(centre, 188, 188);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
      p.save();
      p.translate(centre);
      p.rotate(i * 22.5);
      QPainterPath dot;
      dot.addEllipse(QPointF(0, -196), 7, 7);
      p.fillPath(dot, ink);
      p.restore();
    }
    detail::DrawSuit(p, suit, centre, 300, ink);
    // A white pip and then a smaller ink pip are nested inside the big one, both 6 above centre.
    detail::DrawSuit(p, suit, centre + QPointF(0, -6), 90, kCardWhite);
    detail::DrawSuit(p, suit, centre + QPointF(0, -6), 62, ink);
  } else {
    detail::DrawSuit(p, suit, centre, 290, ink);
  }
}

// ---- Court cards ------------------------------------------------------------------------

struct CourtPalette {
  QColor robe;
  QColor robeDark;
  QColor accent;  // sleeves, cap, lining
  QColor trim;    // gold
  QColor ground;  // inside the frame
  QColor hair;
};

// Hearts, diamonds and spades each get a set of colours, and every other suit takes the default.
// For num 12 only the hair colour changes.
CourtPalette PaletteFor(int suit, int num) {
  const QColor gold(0xe9, 0xb9, 0x3a);
  switch (suit) {
    case kHearts:
      return {QColor(0xc8, 0x10, 0x2e),
              QColor(0x86, 0x0a, 0x1f),
              QColor(0xf0, 0xd0, 0x6a),
              gold,
              QColor(0xfd, 0xf1, 0xe4),
              num == 12 ? QColor(0xd9, 0xd2, 0xc2) : QColor(0xb8, 0x6a, 0x22)};
    case kDiamonds:
      return {QColor(0xe0, 0x4a, 0x1e),
              QColor(0x9b, 0x2a, 0x0c),
              QColor(0xc8, 0x10, 0x2e),
              gold,
              QColor(0xfd, 0xf3, 0xde),
              num == 12 ? QColor(0x8a, 0x55, 0x2a) : QColor(0xa8, 0x4a, 0x22)};
    case kSpades:
      return {QColor(0x23, 0x2d, 0x4a),
              QColor(0x11, 0x16, 0x26),
              QColor(0x3f, 0x63, 0xb5),
              gold,
              QColor(0xee, 0xf1, 0xf8),
              num == 12 ? QColor(0x9a, 0x9a, 0xa0) : QColor(0x3a, 0x2a, 0x20)};
    default:
      return {QColor(0x26, 0x2b, 0x2e),
              QColor(0x10, 0x12, 0x14),
              QColor(0x2f, 0x7d, 0x6a),
              gold,
              QColor(0xee, 0xf4, 0xee),
              num == 12 ? QColor(0x6b, 0x4a, 0x2e) : QColor(0xc7, 0x8f, 0x3a)};
  }
}

const QColor kSkin(0xf8, 0xdc, 0xbb);
const QColor kLine(0x2a, 0x22, 0x20);

// Drawn in the head's own coordinates around (355, 272), and enlarged by `PaintCourtHalf`. Four
// balls sit on the raised points. The band is drawn after them, in the same lighter brush.
void Crown(QPainter& p, const CourtPalette& c) {
  // Five-pointed crown with balls on the points and gems on the band.
  QPainterPath crown;
  crown.moveTo(288, 222);
  crown.lineTo(282, 164);
  crown.lineTo(318, 192);
  crown.lineTo(336, 152);
  crown.lineTo(355, 186);
  crown.lineTo(374, 152);
  crown.lineTo(392, 192);
  crown.lineTo(428, 164);
  crown.lineTo(422, 222);
  crown.closeSubpath();
  p.setPen(QPen(c.trim.darker(150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(c.trim);
  p.drawPath(crown);
  p.setBrush(c.trim.lighter(115));
  for (QPointF ball : {QPointF(282, 160), QPointF(336, 147), QPointF(374, 147), QPointF(428, 160)})
    p.drawEllipse(ball, 10, 10);
  p.drawRect(QRectF(284, 200, 142, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(c.robe);
  p.drawEllipse(QPointF(355, 212), 9, 9);
  p.setBrush(c.accent);
  p.drawEllipse(QPointF(318, 212), 7, 7);
  p.drawEllipse(QPointF(392, 212), 7, 7);
}

// Also drawn in head coordinates. A gold arch has a jewel on its top, a robe-coloured stone in its
// middle and accent stones either side.
void Tiara(QPainter& p, const CourtPalette& c) {
  QPainterPath tiara;
  tiara.moveTo(296, 222);
  tiara.quadTo(300, 178, 322, 172);
  tiara.quadTo(338, 158, 355, 156);
  tiara.quadTo(372, 158, 388, 172);
  tiara.quadTo(410, 178, 414, 222);
  tiara.closeSubpath();
  p.setPen(QPen(c.trim.darker(150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(c.trim);
  p.drawPath(tiara);
  p.setBrush(c.trim.lighter(115));
  p.drawEllipse(QPointF(355, 149), 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(c.robe);
  p.drawEllipse(QPointF(355, 188), 11, 14);
  p.setBrush(c.accent);
  p.drawEllipse(QPointF(322, 200), 7, 7);
  p.drawEllipse(QPointF(388, 200), 7, 7);
}

// The plume is drawn before the beret so the beret covers its root. The gold band and button are
// drawn last, over both.
void Cap(QPainter& p, const CourtPalette& c) {
  // A soft beret tipped to one side, with a plume sweeping back.
  QPainterPath plume;
  plume.moveTo(396, 196);
  plume.cubicTo(420, 150, 470, 128, 512, 140);
  plume.cubicTo(480, 150, 452, 170, 436, 196);
  plume.cubicTo(462, 176, 490, 170, 508, 176);
  plume.cubicTo(470, 190, 440, 206, 410, 214);
  plume.closeSubpath();
  p.setPen(QPen(kLine, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(plume);
  QPainterPath beret;
  beret.moveTo(290, 226);
  beret.cubicTo(270, 196, 300, 160, 352, 158);
  beret.cubicTo(410, 156, 440, 186, 428, 214);
  beret.cubicTo(400, 204, 330, 208, 290, 226);
  beret.closeSubpath();
  p.setPen(QPen(kLine, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(c.accent);
  p.drawPath(beret);
  QPainterPath band;
  band.moveTo(292, 228);
  band.cubicTo(330, 210, 400, 206, 428, 216);
  p.setPen(QPen(c.trim, 10, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(band);
  p.setPen(QPen(kLine, 3));
  p.setBrush(c.trim);
  p.drawEllipse(QPointF(402, 208), 9, 9);
}

// Hair first so the head covers it. Num 11 gets long hair falling to y = 372, and other ranks get
// a round mass behind the head. The fringe is drawn after the head so it overlaps the forehead.
void Face(QPainter& p, int num, const CourtPalette& c) {
  // Hair behind the head.
  p.setPen(QPen(kLine, 4));
  p.setBrush(c.hair);
  if (num == 11) {
    QPainterPath hair;
    hair.moveTo(300, 220);
    hair.cubicTo(270, 270, 275, 330, 262, 372);
    hair.lineTo(448, 372);
    hair.cubicTo(435, 330, 440, 270, 410, 220);
    hair.closeSubpath();
    p.drawPath(hair);
  } else {
    p.drawEllipse(QPointF(355, 262), 60, 54);
  }
  // Head.
  p.setPen(QPen(kLine, 5));
  p.setBrush(kSkin);
  p.drawEllipse(QPointF(355, 272), 48, 58);
  // Fringe.
  p.setBrush(c.hair);
  QPainterPath fringe;
  fringe.moveTo(307, 262);
  fringe.cubicTo(310, 226, 330, 214, 355, 214);
  fringe.cubicTo(380, 214, 400, 226, 403, 262);
  fringe.cubicTo(385, 240, 330, 238, 307, 262);
  fringe.closeSubpath();
  p.drawPath(fringe);
  // Features.
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(336, 270), 6, 7);
  p.drawEllipse(QPointF(374, 270), 6, 7);
  p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(355, 276), QPointF(350, 296));
  p.drawLine(QPointF(350, 296), QPointF(358, 298));
  // Num 12 gets a beard and moustache drawn over the chin in the hair colour. Other ranks get a
  // red mouth and translucent cheeks instead.
  if (num == 12) {
    // Beard and moustache.
    p.setPen(QPen(kLine, 4));
    p.setBrush(c.hair);
    QPainterPath beard;
    beard.moveTo(309, 285);
    beard.cubicTo(312, 330, 335, 352, 355, 362);
    beard.cubicTo(375, 352, 398, 330, 401, 285);
    beard.cubicTo(390, 305, 375, 312, 355, 310);
    beard.cubicTo(335, 312, 320, 305, 309, 285);
    beard.closeSubpath();
    p.drawPath(beard);
    QPainterPath tache;
    tache.moveTo(355, 304);
    tache.cubicTo(340, 298, 325, 302, 318, 314);
    tache.cubicTo(332, 308, 345, 312, 355, 312);
    tache.cubicTo(365, 312, 378, 308, 392, 314);
    tache.cubicTo(385, 302, 370, 298, 355, 304);
    p.drawPath(tache);
  } else {
    p.setPen(QPen(QColor(0xb8, 0x2a, 0x3a), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(342, 310);
    mouth.quadTo(355, 318, 368, 310);
    p.drawPath(mouth);
    // Cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x9a, 0x8a, 110));
    p.drawEllipse(QPointF(325, 296), 10, 7);
    p.drawEllipse(QPointF(385, 296), 10, 7);
  }
}

void Robe(QPainter& p, int suit, int num, const CourtPalette& c) {
  QPainterPath robe;
  robe.moveTo(178, 485);
  robe.lineTo(190, 425);
  robe.cubicTo(198, 385, 228, 364, 280, 360);
  robe.lineTo(430, 360);
  robe.cubicTo(482, 364, 512, 385, 520, 425);
  robe.lineTo(532, 485);
  robe.closeSubpath();
  // The gradient runs across the robe's width, dark at both sides and lightest near 60%, to round
  // the figure.
  QLinearGradient shade(178, 0, 532, 0);
  shade.setColorAt(0, c.robeDark);
  shade.setColorAt(0.18, c.robe);
  shade.setColorAt(0.6, c.robe.lighter(108));
  shade.setColorAt(0.85, c.robe);
  shade.setColorAt(1, c.robeDark);
  p.setPen(QPen(kLine, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(robe);
  // Shoulder trim: ermine for the king, gold for the others.
  QPainterPath shoulders;
  shoulders.moveTo(196, 408);
  shoulders.cubicTo(210, 378, 240, 366, 280, 364);
  shoulders.lineTo(430, 364);
  shoulders.cubicTo(470, 366, 500, 378, 514, 408);
  p.setBrush(Qt::NoBrush);
  // Num 12 gets a near-white band with black spots; other ranks get the gold trim colour.
  p.setPen(QPen(num == 12 ? QColor(0xfa, 0xf8, 0xf0) : c.trim, 16, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(shoulders);
  if (num == 12) {
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    for (qreal x : {226.0, 282.0, 428.0, 484.0}) p.drawEllipse(QPointF(x, 372), 3.5, 5);
  }
  // Front panel with the suit.
  QPainterPath panel;
  panel.moveTo(318, 362);
  panel.lineTo(392, 362);
  panel.lineTo(402, 485);
  panel.lineTo(308, 485);
  panel.closeSubpath();
  p.setPen(QPen(c.trim.darker(150), 4));
  p.setBrush(c.accent);
  p.drawPath(panel);
  p.setPen(QPen(c.trim, 9));
  p.drawLine(QPointF(320, 368), QPointF(311, 485));
  p.drawLine(QPointF(390, 368), QPointF(399, 485));
  detail::DrawSuit(p, suit, QPointF(355, 438), 50, c.trim.darker(110));
  // Collar.
  QPainterPath collar;
  collar.moveTo(296, 356);
  // Six scallops, each 19.67 wide, span from 296 to about 414. Each dips to 384 at its control
  // point.
  for (int i = 0; i < 6; ++i) {
    const qreal x0 = 296 + i * 19.67;
    collar.quadTo(x0 + 9.8, 384, x0 + 19.67, 356);
  }
  collar.lineTo(296, 356);
  p.setPen(QPen(kLine, 4));
  p.setBrush(Qt::white);
  p.drawPath(collar);
}

void Attribute(QPainter& p, int num, const CourtPalette& c) {
  p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Num 12 holds a sword at the right and num 11 a flower at the left. Any other rank has a
  // halberd, whose head path is two closed subpaths: the spear point and the curved blade.
  if (num == 12) {
    // Sword held upright at the right.
    p.setBrush(QColor(0xdd, 0xe2, 0xea));
    QPainterPath blade;
    blade.moveTo(490, 150);
    blade.lineTo(503, 175);
    blade.lineTo(503, 420);
    blade.lineTo(477, 420);
    blade.lineTo(477, 175);
    blade.closeSubpath();
    p.drawPath(blade);
    p.setBrush(c.trim);
    p.drawRoundedRect(QRectF(448, 418, 84, 16), 6, 6);
    p.drawRect(QRectF(482, 434, 16, 46));
  } else if (num == 11) {
    // A flower held at the left.
    p.setPen(QPen(QColor(0x2f, 0x7a, 0x3a), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(222, 440), QPointF(214, 280));
    p.setPen(QPen(kLine, 3));
    p.setBrush(c.accent);
    for (int i = 0; i < 6; ++i) {
      p.save();
      p.translate(214, 262);
      p.rotate(i * 60);
      p.drawEllipse(QPointF(0, -20), 12, 18);
      p.restore();
    }
    p.setBrush(c.trim);
    p.drawEllipse(QPointF(214, 262), 12, 12);
  } else {
    // A halberd at the left.
    p.setBrush(QColor(0x8a, 0x5a, 0x2b));
    p.drawRect(QRectF(206, 190, 14, 295));
    p.setBrush(QColor(0xdd, 0xe2, 0xea));
    QPainterPath head;
    head.moveTo(213, 150);
    head.lineTo(226, 192);
    head.lineTo(200, 192);
    head.closeSubpath();
    head.moveTo(220, 200);
    head.cubicTo(250, 196, 262, 220, 258, 250);
    head.cubicTo(246, 236, 234, 232, 220, 234);
    head.closeSubpath();
    p.drawPath(head);
  }
}

void PaintCourtHalf(QPainter& p, int suit, int num, const CourtPalette& c) {
  // The attribute is drawn before the robe, so the robe covers the parts of it that pass behind
  // the body.
  Attribute(p, num, c);
  Robe(p, suit, num, c);
  // The head and headgear are designed around (355, 272) and drawn enlarged.
  p.save();
  // The transform scales by 1.22 about (355, 272) and moves that point to (355, 276). For example,
  // (355, 222) lands at 276 - 1.22·50 = 215.
  p.translate(355, 276);
  p.scale(1.22, 1.22);
  p.translate(-355, -272);
  Face(p, num, c);
  if (num == 12)
    Crown(p, c);
  else if (num == 11)
    Tiara(p, c);
  else
    Cap(p, c);
  p.restore();
  // Suit symbol in the frame's corner.
  detail::DrawSuit(p, suit, QPointF(170, 158), 54, detail::SuitInk(suit));
}

void PaintCourt(QPainter& p, int suit, int num) {
  const CourtPalette c = PaletteFor(suit, num);
  const QRectF frame(128, 108, 454, 744);
  const qreal mid = kGridH / 2;
  p.fillRect(frame, c.ground);
  for (int half = 0; half < 2; ++half) {
    p.save();
    if (half == 1) {
      p.translate(kGridW, kGridH);
      p.rotate(180);
    }
    // The clip is set after the half-turn, so in the second pass the top-half rectangle covers the
    // lower half of the frame. Each pass draws one upright figure cut at `mid`.
    p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), mid - frame.top()));
    PaintCourtHalf(p, suit, num, c);
    p.restore();
  }
  const QColor ink = detail::SuitInk(suit);
  // The divider and border are drawn after both halves, so they lie over any figure edges at
  // `mid`.
  p.setPen(QPen(ink, 5));
  p.drawLine(QPointF(frame.left(), mid), QPointF(frame.right(), mid));
  p.setPen(QPen(ink, 8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(frame);
}

}  // namespace

void PaintFace(QPainter& painter, const QRectF& rect, int suit, int num) {
  detail::CardFrame frame(painter, rect);
  PaintBlankCard(painter);
  // Out-of-range suit or rank leaves just the blank card, with no indices.
  if (suit < 0 || suit > 3 || num < 0 || num > 12) return;
  // Num 10..12 are court cards and 0 is the ace; 1..9 get pips. Indices are drawn last so they lie
  // over the artwork.
  if (num >= 10)
    PaintCourt(painter, suit, num);
  else if (num == 0)
    PaintAce(painter, suit);
  else
    PaintPips(painter, suit, num);
  PaintIndices(painter, suit, num);
}

}  // namespace marquell::art
