// Empty-pile markers: translucent slots that let the table show through, so they suit any
// background. 0..12 rank slots, 13 run slot, 14 plain slot, 15 stop sign, 16 redeal,
// 17 refill.
#include <QPainterPath>
#include <QPainterPathStroker>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art {
namespace {

using detail::kGridH;
using detail::kGridW;

// Translucent white inks, so the table colour shows through.
const QColor kMarkInk(255, 255, 255, 150);
const QColor kFaintInk(255, 255, 255, 72);

// A translucent dark card shape with a dark outline, then a wider translucent white outline on a
// second card outline.
void PaintSlot(QPainter& p) {
  p.fillPath(detail::CardOutline(6), QColor(0, 0, 0, 44));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 70), 8));
  p.drawPath(detail::CardOutline(6));
  p.setPen(QPen(QColor(255, 255, 255, 135), 9));
  p.drawPath(detail::CardOutline(16));
}

void PaintCornerSuits(QPainter& p, qreal size, const QColor& ink) {
  const std::array<QPointF, 4> at = {QPointF(130, 140), QPointF(580, 140), QPointF(130, 820),
                                     QPointF(580, 820)};
  // Hearts and spades above, diamonds and clubs below, the lower pair upside down.
  for (int s = 0; s < 4; ++s)
    detail::DrawSuit(p, s, at[static_cast<std::size_t>(s)], size, ink, s >= 2);
}

// The slot, faint corner suits, then the rank glyph scaled up three times.
void PaintRankSlot(QPainter& p, int num) {
  PaintSlot(p);
  PaintCornerSuits(p, 84, kFaintInk);
  const qreal h = 300;
  const QRectF glyph = detail::RankPath(num).boundingRect();
  QTransform t;
  t.translate(kGridW / 2, kGridH / 2);
  t.scale(h / 100.0, h / 100.0);
  // Transforms apply to points last to first. The point at the glyph's horizontal centre and y =
  // 50 lands on the grid centre, so each rank's vertical placement follows its glyph space, not
  // its own height.
  t.translate(-glyph.center().x(), -50);
  p.fillPath(t.map(detail::RankPath(num)), kMarkInk);
}

void PaintRunSlot(QPainter& p) {
  PaintSlot(p);
  const QPointF c(kGridW / 2, kGridH / 2);
  const std::array<QPointF, 4> at = {QPointF(-105, -120), QPointF(105, -120), QPointF(-105, 120),
                                     QPointF(105, 120)};
  // Four large translucent suits around the centre, the lower pair passed the same flag as the
  // corner suits.
  for (int s = 0; s < 4; ++s)
    detail::DrawSuit(p, s, c + at[static_cast<std::size_t>(s)], 170, QColor(255, 255, 255, 96),
                     s >= 2);
}

void PaintStop(QPainter& p) {
  PaintSlot(p);
  const QPointF c(kGridW / 2, kGridH / 2);
  auto octagon = [&](qreal r) {
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
      // Starting at 22.5 degrees and stepping 45 gives flat edges at top, bottom and sides.
      const qreal a = (22.5 + 45 * i) * std::numbers::pi / 180;
      const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
      if (i == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
  };
  // Layered from the outside in: a white rim, the red face, then a thin white inner outline.
  p.fillPath(octagon(262), QColor(255, 255, 255, 225));
  p.fillPath(octagon(242), QColor(0xc4, 0x1e, 0x24, 235));
  p.setPen(QPen(QColor(255, 255, 255, 200), 6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(octagon(222));
  p.fillPath(detail::TextPath(QStringLiteral("STOP"), QRectF(c.x() - 175, c.y() - 62, 350, 124)),
             QColor(255, 255, 255, 245));
}

void PaintArrows(QPainter& p, const QString& caption, const QColor& tint, bool clockwise) {
  PaintSlot(p);
  const QPointF c(kGridW / 2, 385);
  const qreal r = 168;
  // Clockwise changes the sign of the span and the start angle. Each of the two arcs covers 128
  // degrees, with starts 180 degrees apart, leaving two gaps.
  const qreal span = clockwise ? -128 : 128;
  const qreal first = clockwise ? 165 : 15;
  for (int i = 0; i < 2; ++i) {
    const QPainterPath arrow = detail::ArcArrow(c, r, first + i * 180, span, 52, 1.25, 1.1);
    // A shadow shifted 8 units down is drawn under each arrow.
    p.fillPath(arrow.translated(0, 8), QColor(0, 0, 0, 60));
    p.fillPath(arrow, tint);
  }
  p.fillPath(detail::TextPath(caption, QRectF(105, 660, 500, 120)), QColor(255, 255, 255, 225));
}

}  // namespace

void PaintMarker(QPainter& painter, const QRectF& rect, int marker) {
  detail::CardFrame frame(painter, rect);
  // Any value not matched below, including negatives, gets the plain slot.
  if (marker >= 0 && marker <= 12)
    PaintRankSlot(painter, marker);
  else if (marker == kMarkerRun)
    PaintRunSlot(painter);
  else if (marker == kMarkerStop)
    PaintStop(painter);
  else if (marker == kMarkerRedeal)
    PaintArrows(painter, QStringLiteral("Redeal"), QColor(0xc8, 0xf5, 0xc8, 225), false);
  else if (marker == kMarkerRefill)
    PaintArrows(painter, QStringLiteral("Refill"), QColor(0xff, 0xe0, 0x9a, 225), true);
  else
    PaintSlot(painter);
}

}  // namespace marquell::art
