// Image measurements shared by the artwork tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

namespace marquell::test {

// An ARGB32 copy with device pixel ratio 1, so pixel() reads device pixels.
QImage Plain(const QImage& image);

// Renders `paint` into a transparent image of `size` logical pixels at `dpr`.
QImage Render(QSize size, qreal dpr,
              const std::function<void(class QPainter&, const QRectF&)>& paint);

// Fraction of pixels with alpha above 250.
double OpaqueFraction(const QImage& image);

// Mean absolute difference per channel (0..255) of two images of the same size.
double MeanDifference(const QImage& a, const QImage& b);

// Sum of squared differences between neighbouring pixels' luminance, per pixel: high for
// crisp edges, lower for the same picture blurred or upscaled.
double EdgeEnergy(const QImage& image);

// Mean absolute difference across the join when the image is repeated side by side
// (vertical = false: right column against left column) and the largest mean difference
// between two neighbouring columns (rows) inside the image.
struct SeamMeasure {
  double seam;
  double largestInside;
};
SeamMeasure MeasureSeam(const QImage& image, bool vertical);
// True when the join is no more abrupt than the roughest step inside the image.
bool JoinsWithoutSeam(const QImage& image);

// Counts 4-connected groups of pixels inside `area` for which `ink` holds.
int CountBlobs(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& ink);

// Ink classes for card faces.
inline bool IsRedInk(QRgb c) {
  return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 110 && qAlpha(c) > 200;
}
inline bool IsBlackInk(QRgb c) {
  return qAlpha(c) > 200 && qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 80;
}
inline bool IsInk(QRgb c) { return IsRedInk(c) || IsBlackInk(c); }

}  // namespace marquell::test
