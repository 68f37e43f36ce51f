/*
 * Paints the game-flow icons as vector pictures. Make wraps a drawing function for
 * art::PaintedIcon, mapping a 32 by 32 design grid, centred, into whatever rectangle the icon must
 * fill; each public icon therefore draws only in grid units. Heart, Spade, Card and Person are
 * shared shapes that the icons combine. Game is the only icon whose drawing depends on the icon
 * mode.
 */
#include "ui/flow/flow_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "ui/art/art.h"

namespace marquell::ui::flow_icons {
namespace {

// All pictures are laid out on a 32 x 32 grid and scaled to the icon's size.
using Painter = std::function<void(QPainter&, QIcon::Mode)>;

// Every public icon goes through here, so changes to scaling apply to all of them.
QIcon Make(Painter paint) {
  return art::PaintedIcon(
      [paint = std::move(paint)](QPainter& p, const QRectF& r, QIcon::Mode mode) {
        // Saving and restoring keeps the grid transform, pens and brushes from leaking to the
        // caller's painter.
        p.save();
        // Scales by the shorter side so the grid stays square; a 48 by 32 rectangle gives s = 1.
        const qreal s = std::min(r.width(), r.height()) / 32.0;
        // Centres the grid; in that 48 by 32 rectangle the grid's origin lands at x = 24 + 0.5 -
        // 16 = 8.5, and the half pixel puts one-unit lines on pixel centres.
        p.translate(r.center().x() + 0.5 - 16 * s, r.center().y() + 0.5 - 16 * s);
        p.scale(s, s);
        paint(p, mode);
        p.restore();
      });
}

// Starts at the bottom point r below the centre; two mirrored cubics meet at the notch 0.45r above
// the centre.
QPainterPath Heart(QPointF c, qreal r) {
  QPainterPath p;
  p.moveTo(c.x(), c.y() + r);
  p.cubicTo(c.x() - 1.6 * r, c.y() - 0.1 * r, c.x() - 0.9 * r, c.y() - 1.3 * r, c.x(),
            c.y() - 0.45 * r);
  p.cubicTo(c.x() + 0.9 * r, c.y() - 1.3 * r, c.x() + 1.6 * r, c.y() - 0.1 * r, c.x(), c.y() + r);
  return p;
}

// The heart's outline flipped upside down, with its point at the top, plus a stem.
QPainterPath Spade(QPointF c, qreal r) {
  QPainterPath p;
  p.moveTo(c.x(), c.y() - r);
  p.cubicTo(c.x() + 1.6 * r, c.y() + 0.1 * r, c.x() + 0.9 * r, c.y() + 1.2 * r, c.x(),
            c.y() + 0.45 * r);
  p.cubicTo(c.x() - 0.9 * r, c.y() + 1.2 * r, c.x() - 1.6 * r, c.y() + 0.1 * r, c.x(), c.y() - r);
  // A second subpath: the triangle stem runs from 0.3r below the centre to a base 1.25r below it,
  // 0.9r wide, and is filled with the same brush.
  p.moveTo(c.x(), c.y() + 0.3 * r);
  p.lineTo(c.x() + 0.45 * r, c.y() + 1.25 * r);
  p.lineTo(c.x() - 0.45 * r, c.y() + 1.25 * r);
  p.closeSubpath();
  return p;
}

// Leaves the pen and brush set for whatever is drawn next.
void Card(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 1.2));
  p.setBrush(fill);
  p.drawRoundedRect(r, 2.5, 2.5);
}

// at is the top centre of the head and k the scale; the figure is 22k wide and reaches 27k below
// at.
void Person(QPainter& p, QPointF at, qreal k, const QColor& body, const QColor& edge) {
  p.setPen(QPen(edge, 1.2));
  // The shoulders fade from a lighter tint at the top to the body colour 26k down.
  QLinearGradient g(at.x(), at.y(), at.x(), at.y() + 26 * k);
  g.setColorAt(0, body.lighter(135));
  g.setColorAt(1, body);
  p.setBrush(g);
  QPainterPath shoulders;
  shoulders.moveTo(at.x() - 11 * k, at.y() + 27 * k);
  shoulders.cubicTo(at.x() - 11 * k, at.y() + 15 * k, at.x() - 6 * k, at.y() + 14 * k, at.x(),
                    at.y() + 14 * k);
  shoulders.cubicTo(at.x() + 6 * k, at.y() + 14 * k, at.x() + 11 * k, at.y() + 15 * k,
                    at.x() + 11 * k, at.y() + 27 * k);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  // The face gradient's centre sits up and to the left, so the head looks lit from there.
  QRadialGradient face(at.x() - 2 * k, at.y() + 5 * k, 8 * k);
  face.setColorAt(0, QColor(255, 226, 196));
  face.setColorAt(1, QColor(222, 170, 126));
  p.setBrush(face);
  p.drawEllipse(QPointF(at.x(), at.y() + 7.5 * k), 6 * k, 6.5 * k);
}

}  // namespace

// The folder's back with its tab is drawn first; the front panel is then painted over its lower
// part.
QIcon Folder() {
  return Make([](QPainter& p, QIcon::Mode) {
    const QColor edge(150, 110, 20);
    p.setPen(QPen(edge, 1.2));
    p.setBrush(QColor(236, 190, 80));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(29, 11);
    back.lineTo(29, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    QLinearGradient g(0, 13, 0, 26);
    g.setColorAt(0, QColor(255, 222, 130));
    g.setColorAt(1, QColor(240, 190, 70));
    p.setBrush(g);
    p.drawRect(QRectF(3, 14, 26, 12));
  });
}

QIcon Game() {
  return Make([](QPainter& p, QIcon::Mode mode) {
    // Active counts as selected too, so the face-up look also shows under the mouse or focus.
    const bool selected = mode == QIcon::Selected || mode == QIcon::Active;
    // A face-down card behind a face-up one; the face-up card turns forward
    // while the game is selected.
    p.save();
    p.translate(12, 16);
    p.rotate(-14);
    Card(p, QRectF(-8, -12, 16, 23), QColor(40, 80, 170), QColor(20, 40, 90));
    p.setPen(QPen(QColor(150, 180, 240), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-5.5, -9.5, 11, 18), 1.5, 1.5);
    p.restore();
    p.save();
    // When selected, the front card stands upright and moves left, over the face-down card.
    p.translate(selected ? 18 : 20, 16);
    p.rotate(selected ? 0 : 10);
    Card(p, QRectF(-8, -12, 16, 23), Qt::white, QColor(90, 90, 90));
    p.setPen(Qt::NoPen);
    if (selected) {
      p.setBrush(QColor(200, 20, 30));
      p.drawPath(Heart(QPointF(0, 0), 5));
    } else {
      p.setBrush(QColor(25, 25, 25));
      p.drawPath(Spade(QPointF(0, -0.5), 4.5));
    }
    p.restore();
  });
}

QIcon Player() {
  return Make([](QPainter& p, QIcon::Mode) {
    Person(p, QPointF(16, 2), 1.05, QColor(40, 100, 190), QColor(30, 50, 90));
  });
}

// The figure moves left to x = 13 to make room for the round badge at the lower right.
QIcon AddPlayer() {
  return Make([](QPainter& p, QIcon::Mode) {
    Person(p, QPointF(13, 3), 1.0, QColor(40, 100, 190), QColor(30, 50, 90));
    p.setPen(QPen(QColor(20, 110, 30), 1));
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QPointF(24.5, 22.5), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // A vertical and a horizontal stroke through the badge's centre (24.5, 22.5) form the plus.
    p.drawLine(QPointF(24.5, 19), QPointF(24.5, 26));
    p.drawLine(QPointF(21, 22.5), QPointF(28, 22.5));
  });
}

QIcon EditPlayer() {
  return Make([](QPainter& p, QIcon::Mode) {
    Person(p, QPointF(13, 3), 1.0, QColor(40, 100, 190), QColor(30, 50, 90));
    // The pencil is drawn upright around (24, 22), then turned 45 degrees: body, point below,
    // eraser on top.
    p.save();
    p.translate(24, 22);
    p.rotate(45);
    p.setPen(QPen(QColor(110, 70, 10), 1));
    p.setBrush(QColor(245, 195, 60));
    p.drawRect(QRectF(-2.2, -10, 4.4, 13));
    p.setBrush(QColor(240, 210, 170));
    QPainterPath tip;
    tip.moveTo(-2.2, 3);
    tip.lineTo(2.2, 3);
    tip.lineTo(0, 8);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(QColor(230, 120, 130));
    p.drawRect(QRectF(-2.2, -12.5, 4.4, 2.5));
    p.restore();
  });
}

QIcon DeletePlayer() {
  return Make([](QPainter& p, QIcon::Mode) {
    Person(p, QPointF(13, 3), 1.0, QColor(40, 100, 190), QColor(30, 50, 90));
    p.setPen(QPen(QColor(140, 20, 20), 1));
    p.setBrush(QColor(215, 45, 40));
    p.drawEllipse(QPointF(24.5, 22.5), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Two diagonals through the badge's centre form the cross.
    p.drawLine(QPointF(22, 20), QPointF(27, 25));
    p.drawLine(QPointF(27, 20), QPointF(22, 25));
  });
}

QIcon Move() {
  return Make([](QPainter& p, QIcon::Mode) {
    Card(p, QRectF(3, 7, 12, 17), Qt::white, QColor(100, 100, 100));
    p.setPen(QPen(QColor(30, 90, 170), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(13, 16), QPointF(27, 16));
    // The arrowhead's point at 27.5 overshoots the shaft's end at 27, so the round caps don't
    // blunt the tip.
    p.drawPolyline(QPolygonF({QPointF(22, 11), QPointF(27.5, 16), QPointF(22, 21)}));
  });
}

}  // namespace marquell::ui::flow_icons
