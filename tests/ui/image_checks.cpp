/*
 * Pixel measurements for the artwork tests, each reading images through Plain so pixel() sees
 * ARGB32 device pixels. Render paints a transparent high-DPI image for them to measure;
 * whole-image averages, a wrap-around seam check and a count of 4-connected ink groups build on
 * that.
 */
#include "image_checks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace marquell::test {

QImage Plain(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  out.setDevicePixelRatio(1);
  return out;
}

QImage Render(QSize size, qreal dpr, const std::function<void(QPainter&, const QRectF&)>& paint) {
  // The image holds size times dpr device pixels while painting uses logical coordinates: 100x50
  // at dpr 2 gives 200x100 pixels painted inside a 100x50 rectangle.
  QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  return image;
}

double OpaqueFraction(const QImage& image) {
  const QImage img = Plain(image);
  long opaque = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) > 250;
  // An empty image gives 0/0, a NaN.
  return double(opaque) / (double(img.width()) * img.height());
}

double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = Plain(a), y = Plain(b);
  // Different sizes or a null image report 255, the largest possible mean.
  if (x.size() != y.size() || x.isNull()) return 255;
  double sum = 0;
  for (int j = 0; j < x.height(); ++j) {
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return sum / (4.0 * x.width() * x.height());
}

namespace {

double Luma(QRgb c) {
  // Composite over mid grey so transparent areas count as a flat ground.
  const double a = qAlpha(c) / 255.0;
  // With alpha 64 (a about 0.25), a red of 200 counts as 200*0.25 + 128*0.75, about 146.
  const auto ch = [&](int v) { return v * a + 128 * (1 - a); };  // premultiplied-safe for ARGB32
  return 0.299 * ch(qRed(c)) + 0.587 * ch(qGreen(c)) + 0.114 * ch(qBlue(c));
}

double PixelDistance(QRgb a, QRgb b) {
  return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
          std::abs(qBlue(a) - qBlue(b))) /
         3.0;
}

}  // namespace

double EdgeEnergy(const QImage& image) {
  const QImage img = Plain(image);
  double sum = 0;
  // Stops one short of the last row and column so every pixel has right and lower neighbours; the
  // divisor is still the full pixel count.
  for (int y = 0; y + 1 < img.height(); ++y) {
    for (int x = 0; x + 1 < img.width(); ++x) {
      const double c = Luma(img.pixel(x, y));
      const double dx = Luma(img.pixel(x + 1, y)) - c;
      const double dy = Luma(img.pixel(x, y + 1)) - c;
      sum += dx * dx + dy * dy;
    }
  }
  return sum / (double(img.width()) * img.height());
}

SeamMeasure MeasureSeam(const QImage& image, bool vertical) {
  QImage img = Plain(image);
  // Rotating turns rows into columns, so one column-step routine serves both directions.
  if (vertical) img = img.transformed(QTransform().rotate(90));
  const int w = img.width(), h = img.height();
  auto columnStep = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < h; ++y) sum += PixelDistance(img.pixel(a, y), img.pixel(b, y));
    return sum / h;
  };
  // The seam compares the last column with the first, where a tiled copy would begin;
  // largestInside starts at 0.
  SeamMeasure m{columnStep(w - 1, 0), 0};
  for (int x = 0; x + 1 < w; ++x) m.largestInside = std::max(m.largestInside, columnStep(x, x + 1));
  return m;
}

bool JoinsWithoutSeam(const QImage& image) {
  for (bool vertical : {false, true}) {
    const SeamMeasure m = MeasureSeam(image, vertical);
    // Allows half a level of slack above the roughest inside step.
    if (m.seam > m.largestInside + 0.5) return false;
  }
  return true;
}

int CountBlobs(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink) {
  const QImage img = Plain(image);
  // Clipping keeps every index inside seen and every pixel() read in range.
  const QRect r = area.intersected(img.rect());
  std::vector<char> seen(std::size_t(r.width()) * r.height(), 0);
  auto index = [&](int x, int y) { return std::size_t(y - r.top()) * r.width() + (x - r.left()); };
  int blobs = 0;
  std::vector<QPoint> stack;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      // Each unseen ink pixel starts a new blob, and the stack flood marks its neighbours as they
      // are pushed, so none is pushed or counted twice.
      if (seen[index(x, y)] || !ink(img.pixel(x, y))) continue;
      ++blobs;
      stack.push_back({x, y});
      seen[index(x, y)] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          if (!r.contains(q) || seen[index(q.x(), q.y())] || !ink(img.pixel(q))) continue;
          seen[index(q.x(), q.y())] = 1;
          stack.push_back(q);
        }
      }
    }
  }
  return blobs;
}

}  // namespace marquell::test
