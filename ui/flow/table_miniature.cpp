/*
 * Computes and paints a scaled-down picture of a table layout. ViewsBounds unites a card-sized
 * rectangle at the position of each visible marker and card. MiniatureArea pads that box, widens
 * it to at least half the surface and stretches it to the picture's aspect around its centre.
 * PaintMiniature then draws the background and the views for that area. Every position stays in
 * twips until PaintMiniature converts it with a single factor: logical picture pixels per twip.
 */
#include "ui/flow/table_miniature.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/types.h"
#include "table/views.h"
#include "ui/art/art.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

constexpr int kMargin = 240;  // twips around the views

// Calls f with the top-left corner of each visible view: tableau, goal and reserve markers, then
// the waste and stock markers, then the cards.
template <typename F>
void ForEachVisibleView(const TableViews& v, F&& f) {
  for (const MarkerView& m : v.tableau_markers)
    if (m.Visible) f(m.Left, m.Top);
  for (const MarkerView& m : v.goal_markers)
    if (m.Visible) f(m.Left, m.Top);
  for (const MarkerView& m : v.reserve_markers)
    if (m.Visible) f(m.Left, m.Top);
  if (v.waste_marker.Visible) f(v.waste_marker.Left, v.waste_marker.Top);
  if (v.stock_marker.Visible) f(v.stock_marker.Left, v.stock_marker.Top);
  for (const CardView& c : v.cards)
    if (c.Visible) f(c.Left, c.Top);
}

}  // namespace

QRect ViewsBounds(const TableViews& views) {
  QRect r;
  ForEachVisibleView(
      views, [&r](int left, int top) { r = r.united(QRect(left, top, kCardWidth, kCardHeight)); });
  return r;
}

QRect MiniatureArea(const TableViews& views, QSize size) {
  QRect r = ViewsBounds(views);
  // With no visible views or an empty picture size, the whole surface is shown.
  if (r.isEmpty() || size.isEmpty()) return QRect(0, 0, kSurfaceWidth, kSurfaceHeight);
  r.adjust(-kMargin, -kMargin, kMargin, kMargin);
  const double aspect = double(size.width()) / size.height();
  // Example: a padded box 3000 wide and 2000 high for a 352 by 255 picture (aspect about 1.38),
  // with half the surface narrower than 3000. Then w/h is 1.5, above the aspect, so h grows to
  // about 2174 and w stays.
  double w = std::max<double>(r.width(), kSurfaceWidth / 2.0);
  double h = r.height();
  if (w / h < aspect) {
    w = h * aspect;
  } else {
    h = w / aspect;
  }
  const QPointF c = QRectF(r).center();
  // The centre stays fixed, and toAlignedRect rounds outward to whole twips.
  return QRectF(c.x() - w / 2, c.y() - h / 2, w, h).toAlignedRect();
}

QPixmap PaintMiniature(const TableViews& v, const QRect& area, QSize size, qreal dpr,
                       const MiniatureLook& look) {
  // Sized in device pixels, rounded up and at least 1 each way; 352 by 255 at dpr 1.5 gives 528 by
  // 383.
  QPixmap pix(QSize(std::max(1, int(std::ceil(size.width() * dpr))),
                    std::max(1, int(std::ceil(size.height() * dpr)))));
  pix.setDevicePixelRatio(dpr);
  pix.fill(QColor(0, 64, 0));
  // An empty area keeps the plain fill and also avoids dividing by its zero width below.
  if (area.isEmpty()) return pix;
  QPainter p(&pix);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Logical pixels of the picture per twip.
  const double k = double(size.width()) / area.width();
  {
    // The background in table pixels, scaled down.
    p.save();
    // s maps table pixels straight to picture pixels. px covers the area in whole table pixels,
    // rounded outward with one extra column and row, so the scaled background reaches the
    // picture's edges.
    const double s = k * kTwipsPerPixel;
    p.scale(s, s);
    const QRect px(int(std::floor(double(area.x()) / kTwipsPerPixel)),
                   int(std::floor(double(area.y()) / kTwipsPerPixel)),
                   int(std::ceil(double(area.width()) / kTwipsPerPixel)) + 1,
                   int(std::ceil(double(area.height()) / kTwipsPerPixel)) + 1);
    p.translate(-px.topLeft());
    art::PaintBackground(p, px, look.background, look.fade, look.custom_colour);
    p.restore();
  }
  // Card size in picture pixels, rounded to the nearest pixel and at least 1.
  const QSize card(std::max(1, int(std::lround(kCardWidth * k))),
                   std::max(1, int(std::lround(kCardHeight * k))));
  // The offset moves the area's top-left corner to the picture's origin.
  PaintViews(p, v, look.deck_back, QPointF(-area.x() * k, -area.y() * k), k, card, dpr);
  return pix;
}

}  // namespace marquell::ui
