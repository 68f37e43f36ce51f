// Table backgrounds: tiles repeated from the top-left corner, or a colour drawn as 256
// horizontal bands, either all alike or fading to black towards the bottom.
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/art/art.h"

namespace marquell::art {
namespace {

struct ColourEntry {
  const char* name;
  int red, green, blue;
};

constexpr std::array<ColourEntry, 25> kNamedColours = {{
    {"Blue", 0, 0, 255},
    {"Brown", 165, 42, 42},
    {"Chocolate", 210, 105, 30},
    {"Corn Flower", 100, 149, 237},
    {"Crimson", 220, 20, 60},
    {"Dark Blue", 0, 0, 139},
    {"Dark Green", 0, 100, 0},
    {"Dark Magenta", 139, 0, 139},
    {"Dark Olive Green", 85, 107, 47},
    {"Dark Red", 139, 0, 0},
    {"Dark Slate Blue", 72, 61, 139},
    {"Dark Slate Gray", 47, 79, 79},
    {"Dark Violet", 148, 0, 211},
    {"Deep Pink", 255, 20, 147},
    {"Deep Sky Blue", 0, 191, 255},
    {"Forest Green", 34, 139, 34},
    {"Green", 0, 128, 0},
    {"Indigo", 75, 0, 130},
    {"Orange Red", 255, 69, 0},
    {"Purple", 128, 0, 128},
    {"Red", 255, 0, 0},
    {"Saddle Brown", 139, 69, 19},
    {"Sea Green", 46, 139, 87},
    {"Sienna", 160, 82, 45},
    {"Tomato", 255, 99, 71},
}};

// Component k (0 red, 1 green, 2 blue) of a packed colour; -1 for every component of a value
// above 0xFFFFFF. Division and remainder truncate, as the packing arithmetic did.
int Component(std::int32_t packed, int k) {
  if (packed > 0xFFFFFF) return -1;
  return (packed / (1 << (8 * k))) % 256;
}

// Device pixels per logical unit where the painter draws (its transform includes the
// device's pixel ratio).
qreal EffectiveRatio(const QPainter& p) {
  const QTransform t = p.combinedTransform();
  const qreal scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  // Keep the number of cached tile renderings small.
  return scale > 0 ? std::max<qreal>(0.25, std::round(scale * 4) / 4) : 1.0;
}

void PaintTiles(QPainter& p, const QRect& surface, int tile) {
  const QSize size = TileSize(tile);
  const qreal ratio = EffectiveRatio(p);
  const QImage image = TileImage(tile, ratio);
  // Where the tile's pixels land one to one on the device, copy them unfiltered.
  const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QTransform device = p.combinedTransform();
  const bool oneToOne = device.type() <= QTransform::TxScale && device.m11() == ratio &&
                        device.m22() == ratio && ratio == std::round(ratio);
  p.save();
  p.setClipRect(surface, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const std::vector<int> rows = TileStarts(size.height(), surface.height());
  const std::vector<int> columns = TileStarts(size.width(), surface.width());
  if (oneToOne) {
    // Work in device pixels so each tile is a plain copy.
    QImage pixels = image;
    pixels.setDevicePixelRatio(1);
    p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    for (int y : rows) {
      for (int x : columns) {
        const QPointF at = device.map(QPointF(surface.x() + x, surface.y() + y));
        p.drawImage(at.toPoint(), pixels);
      }
    }
  } else {
    for (int y : rows)
      for (int x : columns)
        p.drawImage(QRectF(surface.x() + x, surface.y() + y, size.width(), size.height()), image);
  }
  p.restore();
}

void PaintBands(QPainter& p, const QRect& surface, std::int32_t packed, bool fade) {
  const std::array<QColor, 256> bands = ColourBands(packed, fade);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  // The surface is 512 units high; band i covers units 2i to 2i + 2.
  const qreal unit = surface.height() / 512.0;
  for (int i = 0; i < 256; ++i) {
    const QRectF band(surface.x(), surface.y() + 2 * i * unit, surface.width(), 2 * unit);
    p.fillRect(band, bands[static_cast<std::size_t>(i)]);
  }
  p.restore();
}

}  // namespace

std::optional<NamedColour> NamedColourAt(int index) {
  if (index < kFirstNamedColour || index > kLastNamedColour) return std::nullopt;
  const ColourEntry& e = kNamedColours[static_cast<std::size_t>(index - kFirstNamedColour)];
  return NamedColour{QString::fromLatin1(e.name), QColor(e.red, e.green, e.blue)};
}

std::int32_t PackColour(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return PackColour(rgb.red(), rgb.green(), rgb.blue());
}

std::array<QColor, 256> ColourBands(std::int32_t packed, bool fade) {
  std::array<QColor, 256> bands;
  std::array<double, 3> start{}, step{};
  for (int k = 0; k < 3; ++k) {
    start[static_cast<std::size_t>(k)] = Component(packed, k);
    const double end = fade ? Component(0, k) : start[static_cast<std::size_t>(k)];
    step[static_cast<std::size_t>(k)] = (end - start[static_cast<std::size_t>(k)]) / 255.0;
  }
  for (int i = 0; i < 256; ++i) {
    std::array<int, 3> c{};
    for (std::size_t k = 0; k < 3; ++k) {
      double v = start[k] + i * step[k];
      if (v < 0) v = 0;
      // Nearest integer, halves to even (the default rounding mode).
      c[k] = std::min(255, static_cast<int>(std::nearbyint(v)));
    }
    bands[static_cast<std::size_t>(i)] = QColor(c[0], c[1], c[2]);
  }
  return bands;
}

bool PaintBackground(QPainter& painter, const QRect& surface, int index, bool fade,
                     std::int32_t customColour) {
  if (index < kCustomColourIndex) {
    if (!IsTileNumber(index)) return false;
    PaintTiles(painter, surface, index);
    return true;
  }
  if (index == kCustomColourIndex) {
    PaintBands(painter, surface, customColour, fade);
    return true;
  }
  const std::optional<NamedColour> named = NamedColourAt(index);
  if (!named) return false;
  PaintBands(painter, surface, PackColour(named->colour), fade);
  return true;
}

}  // namespace marquell::art
