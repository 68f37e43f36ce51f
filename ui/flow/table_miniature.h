// A miniature of a dealt table: the card and marker views of an engine painted
// with the card art, scaled down to a picture.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace marquell {
class TableViews;
}

namespace marquell::ui {

struct MiniatureLook {
  int deck_back = 531;
  int background = 1007;
  bool fade = true;
  std::int32_t custom_colour = 128;
  bool operator==(const MiniatureLook&) const = default;
};

// The rectangle in twips that holds every visible card and marker view; empty
// when none is visible.
QRect ViewsBounds(const TableViews& views);

// The part of the table to show in a picture of aspect `size`: the views'
// bounds with a margin, at least half the table wide, grown to that aspect
// around their centre.
QRect MiniatureArea(const TableViews& views, QSize size);

// Paints the twips rectangle `area` of the table into a picture of `size`
// logical pixels at device pixel ratio `dpr`: background, markers, then cards
// in their stacking order.
QPixmap PaintMiniature(const TableViews& views, const QRect& area, QSize size, qreal dpr,
                       const MiniatureLook& look);

}  // namespace marquell::ui
