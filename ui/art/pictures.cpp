// Cached renderings of the card pictures.
#include <QCache>
#include <QHash>
#include <QPainter>
#include <cmath>
#include <functional>
#include <tuple>

#include "ui/art/art.h"

namespace marquell::art {
namespace {

enum class Kind : int { kFace, kSelectedFace, kBack, kMarker };

// Identifies one cached picture. The device pixel ratio is kept as a rounded percentage so that
// nearby float ratios share an entry: 1.25 becomes 125.
struct Key {
  Kind kind;
  int id;
  int width;
  int height;
  int dprPercent;
  friend bool operator==(const Key&, const Key&) = default;
};

size_t qHash(const Key& k, size_t seed = 0) {
  return qHashMulti(seed, static_cast<int>(k.kind), k.id, k.width, k.height, k.dprPercent);
}

// Enough for every picture of two table sizes fitted to a 4K window; cost in KiB.
QCache<Key, QPixmap>& Cache() {
  static QCache<Key, QPixmap> cache(96 * 1024);
  return cache;
}

// The image size is the logical size times dpr, rounded, with at least one pixel. For example, 71
// x 96 at 1.5 gives 107 x 144 pixels and a paint rect of about 71.3 x 96. The image starts
// transparent.
QImage Render(QSize size, qreal dpr, const std::function<void(QPainter&, const QRectF&)>& paint) {
  const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * dpr))),
                     std::max(1, static_cast<int>(std::lround(size.height() * dpr))));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Paint over the exact device area so the picture fills its pixels edge to edge.
  paint(painter, QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr));
  painter.end();
  return image;
}

QPixmap Cached(Kind kind, int id, QSize size, qreal dpr, const std::function<QImage()>& render) {
  // An empty size, or a ratio that is non-positive or NaN, yields a null pixmap and touches no
  // cache entry.
  if (size.isEmpty() || !(dpr > 0)) return {};
  const Key key{kind, id, size.width(), size.height(), static_cast<int>(std::lround(dpr * 100))};
  if (QPixmap* hit = Cache().object(key)) return *hit;
  QPixmap pixmap = QPixmap::fromImage(render());
  pixmap.setDevicePixelRatio(dpr);
  const qint64 cost = std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * 4 / 1024);
  // The cache takes the heap copy and may drop it at once if its cost exceeds the limit; the
  // returned pixmap is unaffected. Cost is four bytes per pixel in KiB, at least 1.
  Cache().insert(key, new QPixmap(pixmap), cost);
  return pixmap;
}

}  // namespace

QImage Inverted(const QImage& image) {
  // Inverting after conversion to non-premultiplied ARGB32 flips the colour channels only and
  // keeps alpha, so transparent corners stay transparent.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  out.invertPixels(QImage::InvertRgb);
  out.setDevicePixelRatio(image.devicePixelRatio());
  return out;
}

QPixmap FacePixmap(int suit, int num, QSize size, qreal dpr, bool selected) {
  // Packs suit and number into one id, which stays distinct while num is in 0..15: suit 2 with num
  // 11 gives 43.
  const int id = suit * 16 + num;
  return Cached(selected ? Kind::kSelectedFace : Kind::kFace, id, size, dpr, [&] {
    QImage face =
        Render(size, dpr, [&](QPainter& p, const QRectF& r) { PaintFace(p, r, suit, num); });
    return selected ? Inverted(face) : face;
  });
}

QPixmap BackPixmap(int back, QSize size, qreal dpr) {
  return Cached(Kind::kBack, back, size, dpr, [&] {
    return Render(size, dpr, [&](QPainter& p, const QRectF& r) { PaintBack(p, r, back); });
  });
}

QPixmap MarkerPixmap(int marker, QSize size, qreal dpr) {
  return Cached(Kind::kMarker, marker, size, dpr, [&] {
    return Render(size, dpr, [&](QPainter& p, const QRectF& r) { PaintMarker(p, r, marker); });
  });
}

void ClearTileCache();  // tiles.cpp

// Empties both the picture cache and the tile cache, so every later request renders again.
void ClearCaches() {
  Cache().clear();
  ClearTileCache();
}

}  // namespace marquell::art
