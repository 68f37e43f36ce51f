// Background tiles, named colours, colour bands and painting a table surface.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <map>
#include <vector>

#include "image_checks.h"
#include "ui/art/art.h"

namespace art = marquell::art;
using namespace marquell::test;

namespace {

// A surface image filled with a marker colour, so unpainted pixels show.
QImage Surface(QSize size, qreal dpr = 1) {
  // The image holds device pixels, for example 250 x 250 at ratio 2 gives 500 x 500. The magenta
  // fill is the marker that tests look for where nothing was painted.
  QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(QColor(255, 0, 255));
  return image;
}

// The painter is ended before the image is read, so every stroke has landed when Plain copies it.
QImage Painted(QSize size, int index, bool fade, std::int32_t custom = 0, qreal dpr = 1) {
  QImage image = Surface(size, dpr);
  QPainter p(&image);
  EXPECT_TRUE(art::PaintBackground(p, QRect(QPoint(0, 0), size), index, fade, custom)) << index;
  p.end();
  return Plain(image);
}

QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

}  // namespace

// ---- Tile catalogue ---------------------------------------------------------------------

TEST(Tiles, ThirtyThreeNumbersInEightThemes) {
  // The 33 tile numbers fall into blocks of up to ten per theme, with gaps between the blocks.
  const std::map<QString, std::vector<int>> expected = {
      {"Bricks", {1, 2, 3, 4, 5}},     {"Marbles", {11, 12, 13}},
      {"Paper", {21, 22, 23, 24, 25}}, {"Rocks", {31, 32, 33, 34}},
      {"Stars", {41, 42, 43}},         {"Surfaces", {51, 52, 53, 54, 55}},
      {"Water", {61, 62, 63, 64, 65}}, {"Wood", {71, 72, 73}}};
  std::map<QString, std::vector<int>> actual;
  for (int t : art::TileNumbers()) actual[art::TileTheme(t)].push_back(t);
  EXPECT_EQ(actual, expected);
  // These are the gaps between blocks, values past the ends, and the colour indices 1000 and 1007,
  // which are backgrounds but not tiles.
  for (int n : {0, 6, 10, 14, 26, 35, 44, 56, 66, 74, 1000, 1007}) {
    EXPECT_FALSE(art::IsTileNumber(n)) << n;
    EXPECT_TRUE(art::TileTheme(n).isEmpty()) << n;
    EXPECT_TRUE(art::TileSize(n).isEmpty()) << n;
    EXPECT_TRUE(art::TileImage(n).isNull()) << n;
  }
}

TEST(Tiles, SmallTilesOfTheirStatedSize) {
  EXPECT_EQ(art::TileSize(22), QSize(125, 125));
  for (int t : art::TileNumbers()) {
    const QSize s = art::TileSize(t);
    EXPECT_GE(s.width(), 80) << t;
    EXPECT_LE(s.width(), 200) << t;
    EXPECT_GE(s.height(), 80) << t;
    EXPECT_LE(s.height(), 200) << t;
    // At ratio 2 a tile has twice the pixels on each side, not the same pixel count.
    EXPECT_EQ(art::TileImage(t, 1).size(), s) << t;
    EXPECT_EQ(art::TileImage(t, 2).size(), s * 2) << t;
  }
}

TEST(Tiles, OpaqueAndUnlikeEachOther) {
  std::vector<QImage> images;
  for (int t : art::TileNumbers()) {
    images.push_back(
        art::TileImage(t).scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Tiles differ in size, so each is scaled to 64 x 64 before the pairwise comparison.
    EXPECT_EQ(OpaqueFraction(art::TileImage(t)), 1.0) << t;
  }
  const auto numbers = art::TileNumbers();
  for (std::size_t i = 0; i < images.size(); ++i)
    for (std::size_t j = i + 1; j < images.size(); ++j)
      EXPECT_GT(MeanDifference(images[i], images[j]), 4) << numbers[i] << " vs " << numbers[j];
}

class TileSeams : public testing::TestWithParam<std::tuple<int, double>> {};

// Repeated side by side and one above the other, a tile shows no join.
TEST_P(TileSeams, JoinWithoutSeams) {
  // The step across the join may exceed the roughest step inside the tile by no more than 0.5.
  const auto [tile, dpr] = GetParam();
  const QImage img = art::TileImage(tile, dpr);
  for (bool vertical : {false, true}) {
    const SeamMeasure m = MeasureSeam(img, vertical);
    EXPECT_LE(m.seam, m.largestInside + 0.5)
        << (vertical ? "top/bottom" : "left/right") << " join of tile " << tile << " at " << dpr;
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllTiles, TileSeams,
    testing::Combine(testing::ValuesIn(std::vector<int>(art::TileNumbers().begin(),
                                                        art::TileNumbers().end())),
                     testing::Values(1.0, 2.0)),
    [](const auto& info) {
      // Test names read like Tile22Ratio2. The ratios are whole numbers, so casting to int loses
      // nothing.
      return "Tile" + std::to_string(std::get<0>(info.param)) + "Ratio" +
             std::to_string(int(std::get<1>(info.param)));
    });

TEST(TileSeams, TheCheckFindsAJoin) {
  // A left-to-right ramp and a ramp top to bottom do not repeat smoothly; a wave does.
  QImage ramp(100, 80, QImage::Format_ARGB32), wave(100, 80, QImage::Format_ARGB32);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      ramp.setPixel(x, y, qRgb(x * 2, 40, 40));
      // The wave runs one period across the width and two down the height, so it continues
      // smoothly across both joins. The ramp climbs from 0 to 198 and drops back to 0 at the join.
      const int v = int(128 + 100 * std::sin(2 * M_PI * (x / 100.0 + 2 * y / 80.0)));
      wave.setPixel(x, y, qRgb(v, v, v));
    }
  }
  EXPECT_FALSE(JoinsWithoutSeam(ramp));
  EXPECT_FALSE(JoinsWithoutSeam(ramp.transformed(QTransform().rotate(90))));
  EXPECT_TRUE(JoinsWithoutSeam(wave));
}

TEST(Tiles, RatioTwoAddsDetail) {
  for (int t : {1, 12, 33, 41, 54, 65, 73}) {
    const QImage crisp = art::TileImage(t, 2);
    const QImage enlarged =
        art::TileImage(t, 1).scaled(crisp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The ratio-2 tile must have at least 15% more edge energy than the ratio-1 tile scaled up.
    EXPECT_GT(EdgeEnergy(crisp), 1.15 * EdgeEnergy(enlarged)) << t;
  }
}

// ---- Tile positions ---------------------------------------------------------------------

TEST(TileStarts, WholeTilesFromTheCornerUpToTheEdge) {
  struct Case {
    int tile, surface;
    std::vector<int> starts;
  };
  const std::vector<Case> cases = {
      // A 125-pixel tile in twips on the table surface.
      {1875, 15480, {0, 1875, 3750, 5625, 7500, 9375, 11250, 13125, 15000}},
      {1875, 11205, {0, 1875, 3750, 5625, 7500, 9375}},
      // A start exactly on the edge is still painted.
      {125, 250, {0, 125, 250}},
      {200, 100, {0}},
      {50, 0, {0}},
      {0, 100, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(art::TileStarts(c.tile, c.surface), c.starts) << c.tile << " " << c.surface;
}

// ---- Named colours and bands ------------------------------------------------------------

TEST(NamedColours, TableOfTwentyFive) {
  struct Case {
    int index;
    const char* name;
    QColor colour;
  };
  for (const Case& c :
       {Case{1001, "Blue", QColor(0, 0, 255)}, Case{1004, "Corn Flower", QColor(100, 149, 237)},
        Case{1007, "Dark Green", QColor(0, 100, 0)},
        Case{1012, "Dark Slate Gray", QColor(47, 79, 79)},
        Case{1020, "Purple", QColor(128, 0, 128)}, Case{1021, "Red", QColor(255, 0, 0)},
        Case{1025, "Tomato", QColor(255, 99, 71)}}) {
    const auto named = art::NamedColourAt(c.index);
    ASSERT_TRUE(named) << c.index;
    EXPECT_EQ(named->name, QLatin1String(c.name));
    EXPECT_EQ(named->colour, c.colour) << c.index;
  }
  for (int index : {1000, 1026, 0, 7, -1001}) EXPECT_FALSE(art::NamedColourAt(index)) << index;
  QSet<QString> names;
  // Twenty-five distinct names in the set means no two indices in the range share a name.
  for (int i = art::kFirstNamedColour; i <= art::kLastNamedColour; ++i)
    names.insert(art::NamedColourAt(i)->name);
  EXPECT_EQ(names.size(), 25);
}

TEST(ColourBands, FadeFromTheColourToBlack) {
  // The fade gives 256 bands, running linearly from the colour at index 0 to black at 255.
  const auto bands = art::ColourBands(art::PackColour(0, 100, 0), true);
  EXPECT_EQ(bands[0], QColor(0, 100, 0));
  EXPECT_EQ(bands[128], QColor(0, 50, 0));  // 100 - 128 * 100 / 255 = 49.8
  EXPECT_EQ(bands[255], QColor(0, 0, 0));
  for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_LE(bands[i].green(), bands[i - 1].green());
}

TEST(ColourBands, SolidIsOneColour) {
  for (const QColor& c : art::ColourBands(art::PackColour(210, 105, 30), false))
    EXPECT_EQ(c, QColor(210, 105, 30));
}

TEST(ColourBands, PackingAndOutOfRangeValues) {
  // The packed value is red + 256 x green + 65536 x blue, so (0, 100, 0) packs to 25600.
  EXPECT_EQ(art::PackColour(128, 0, 0), 128);
  EXPECT_EQ(art::PackColour(QColor(0, 100, 0)), 25600);
  EXPECT_EQ(art::PackColour(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  // Black fades to black; a value above 0xFFFFFF draws black, faded or not.
  for (bool fade : {true, false}) {
    // 0x1000000 is the first value above 0xFFFFFF.
    for (std::int32_t packed : {0, 0x1000000, 0x7fffffff})
      for (const QColor& c : art::ColourBands(packed, fade))
        EXPECT_EQ(c, QColor(0, 0, 0)) << packed;
  }
}

// ---- Painting a surface -----------------------------------------------------------------

TEST(PaintBackground, DefaultFadeCoversTheSurfaceTopToBottom) {
  // Index 1007 is Dark Green, so with fade on the top row is (0, 100, 0) and the bottom row is
  // black.
  const QImage img = Painted({300, 747}, 1007, true);
  EXPECT_EQ(At(img, 0, 0), QColor(0, 100, 0));
  EXPECT_EQ(At(img, 299, 746), QColor(0, 0, 0));
  int previous = 255;
  for (int y = 0; y < img.height(); ++y) {
    for (int x : {0, 150, 299}) ASSERT_EQ(qAlpha(img.pixel(x, y)), 255);
    const QColor row = At(img, 150, y);
    ASSERT_EQ(row, At(img, 0, y)) << "bands run the full width";
    ASSERT_EQ(row.red(), 0);
    ASSERT_LE(row.green(), previous) << y;
    previous = row.green();
  }
}

TEST(PaintBackground, BandsAreAFiveHundredAndTwelfthOfTheSurfaceTwice) {
  // On a 512-pixel surface each band is exactly two rows.
  const QImage img = Painted({64, 512}, 1000, true, art::PackColour(255, 255, 255));
  const auto bands = art::ColourBands(art::PackColour(255, 255, 255), true);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(At(img, 10, 2 * i), bands[std::size_t(i)]) << i;
    ASSERT_EQ(At(img, 10, 2 * i + 1), bands[std::size_t(i)]) << i;
  }
}

TEST(PaintBackground, SolidAndCustomColours) {
  // Index 1007 without fade paints solid Dark Green. Index 1000 paints the custom value, black for
  // 0. Index 1025 paints its named colour Tomato.
  const QImage solid = Painted({120, 90}, 1007, false);
  const QImage black = Painted({120, 90}, 1000, true, 0);
  const QImage custom = Painted({120, 90}, 1000, false, art::PackColour(128, 0, 0));
  const QImage unoffered = Painted({120, 90}, 1025, false);
  for (int y : {0, 45, 89}) {
    for (int x : {0, 119}) {
      EXPECT_EQ(At(solid, x, y), QColor(0, 100, 0));
      EXPECT_EQ(At(black, x, y), QColor(0, 0, 0));
      EXPECT_EQ(At(custom, x, y), QColor(128, 0, 0));
      EXPECT_EQ(At(unoffered, x, y), QColor(255, 99, 71));
    }
  }
}

TEST(PaintBackground, TilesRepeatFromTheSurfaceCorner) {
  // The surface sits at (10, 20) inside a larger image; outside it nothing is painted.
  QImage image = Surface({320, 300});
  const QRect surface(10, 20, 300, 270);
  QPainter p(&image);
  // Tile 22 is 125 pixels square, so the expected pixel is measured from the surface corner. For
  // example, x = 140 maps to tile column (140 - 10) % 125 = 5.
  ASSERT_TRUE(art::PaintBackground(p, surface, 22, false, 0));
  p.end();
  const QImage img = Plain(image);
  const QImage tile = Plain(art::TileImage(22));
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QPoint at(x, y);
      // Painting is clipped to the surface rectangle, so pixels outside it must still be magenta.
      if (!surface.contains(at)) {
        ASSERT_EQ(img.pixel(at), qRgb(255, 0, 255)) << x << "," << y;
        continue;
      }
      ASSERT_EQ(img.pixel(at), tile.pixel((x - 10) % 125, (y - 20) % 125)) << x << "," << y;
    }
  }
}

TEST(PaintBackground, TilesUseTheDevicePixelsOfTheSurface) {
  // At ratio 2, tile 71 is 400 x 320 device pixels (the moduli below). Point (401, 321) therefore
  // falls on tile pixel (1, 1), just past the first corner join.
  const QImage img = Painted({250, 250}, 71, false, 0, 2);
  const QImage tile = Plain(art::TileImage(71, 2));
  ASSERT_EQ(img.size(), QSize(500, 500));
  for (QPoint p :
       {QPoint(0, 0), QPoint(399, 319), QPoint(401, 321), QPoint(499, 499), QPoint(123, 457)})
    EXPECT_EQ(img.pixel(p), tile.pixel(p.x() % 400, p.y() % 320)) << p.x() << "," << p.y();
}

namespace {

// Largest mean colour step between neighbouring columns or rows.
double RoughestStep(const QImage& image) {
  // Only the steps inside the image count here. The join step that MeasureSeam also reports is
  // ignored.
  const QImage img = Plain(image);
  double worst = 0;
  for (bool vertical : {false, true}) {
    const SeamMeasure m = MeasureSeam(img, vertical);
    worst = std::max(worst, m.largestInside);
  }
  return worst;
}

}  // namespace

TEST(PaintBackground, ZoomedTablesShowNoJoins) {
  // A zoomed table draws the tiles scaled; they must still meet without gaps or lines.
  // Tile 22 is 125 pixels, so at 1.5 its joins fall between device pixels.
  for (int tile : {51, 22}) {
    // The logical width 480 / zoom is truncated, which gives 320, 600 and 384. Each of these times
    // its zoom is exactly 480, so the surface fills the image.
    for (qreal zoom : {1.5, 0.8, 1.25}) {
      QImage image = Surface({480, 480});
      QPainter p(&image);
      p.scale(zoom, zoom);
      ASSERT_TRUE(
          art::PaintBackground(p, QRect(0, 0, int(480 / zoom), int(480 / zoom)), tile, false, 0));
      p.end();
      const QImage img = Plain(image);
      // Every seventh row is scanned for magenta, which would show through any gap left between
      // scaled tiles.
      for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); ++x)
          ASSERT_NE(img.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
      // The painted surface may be at most 1.5 rougher than a single tile drawn at that zoom
      // ratio.
      EXPECT_LT(RoughestStep(img), RoughestStep(art::TileImage(tile, zoom)) + 1.5)
          << tile << " at " << zoom;
    }
  }
}

TEST(PaintBackground, FadeOnlyAffectsColours) {
  // Index 5 is a Bricks tile. Fade changes only the colour bands, so the tiled surface is
  // identical with fade on or off.
  EXPECT_EQ(Painted({200, 150}, 5, true), Painted({200, 150}, 5, false));
}

TEST(PaintBackground, UnknownIndicesPaintNothing) {
  // These indices are neither tiles nor colours in the range 1000 to 1025. PaintBackground must
  // return false and leave every pixel unchanged.
  for (int index : {0, 6, 999, 1026, 2000, -5}) {
    QImage image = Surface({40, 30});
    const QImage before = image;
    QPainter p(&image);
    EXPECT_FALSE(art::PaintBackground(p, QRect(0, 0, 40, 30), index, true, 0)) << index;
    p.end();
    EXPECT_EQ(image, before) << index;
  }
}
