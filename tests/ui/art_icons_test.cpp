// Toolbar icons, the program icon, and the title and splash pictures.
#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "image_checks.h"
#include "ui/art/art.h"

namespace art = marquell::art;
using namespace marquell::test;

namespace {

// Counts pixels whose alpha is above 128 in the image returned by Plain and divides by the area in
// double, so 70 opaque pixels of a 24 x 24 icon give 70 / 576, about 0.12, rather than 0.
double CoveredFraction(const QImage& image) {
  const QImage img = Plain(image);
  long covered = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) covered += qAlpha(img.pixel(x, y)) > 128;
  return double(covered) / (img.width() * img.height());
}

}  // namespace

// Maps toolbar button keys to icons. The result is tested for falseness, so an unknown key gives
// an empty result rather than some default icon.
TEST(ToolbarIcons, OneForEachButtonKey) {
  const std::vector<std::pair<const char*, art::ToolIcon>> keys = {
      {"New", art::ToolIcon::kNew},
      {"Select", art::ToolIcon::kSelect},
      {"Restart", art::ToolIcon::kRestart},
      {"Autoplay", art::ToolIcon::kAutoplay},
      {"Undo", art::ToolIcon::kUndo},
      {"Redo", art::ToolIcon::kRedo},
      {"Back", art::ToolIcon::kReplayBack},
      {"ReplayStop", art::ToolIcon::kReplayStop},
      {"Forward", art::ToolIcon::kReplayForward},
      {"Statistics", art::ToolIcon::kStatistics},
      {"Help", art::ToolIcon::kHelp},
      {"Hint", art::ToolIcon::kHint}};
  for (const auto& [key, icon] : keys)
    EXPECT_EQ(art::ToolIconForKey(QString::fromLatin1(key)), icon) << key;
  // Matching is exact and case-sensitive: "new" is refused while "New" is accepted, and "Stop" is
  // refused although "ReplayStop" is a key. The empty string is refused too.
  for (const char* key : {"", "new", "Stop", "separator"})
    EXPECT_FALSE(art::ToolIconForKey(QString::fromLatin1(key))) << key;
}

// At each of the three sizes, every icon must render at exactly the requested size and cover more
// than 12% of it. Every pair must also differ by a mean difference above 3, so no two buttons look
// alike.
TEST(ToolbarIcons, DistinctAndVisibleAtToolbarSizes) {
  for (int size : {16, 24, 32}) {
    std::vector<QImage> images;
    for (int i = 0; i < art::kToolIconCount; ++i) {
      // The cast from i relies on the icon enum running from 0 to kToolIconCount - 1 without gaps.
      const QImage img = art::ToolbarIcon(art::ToolIcon(i)).pixmap(size, size).toImage();
      ASSERT_EQ(img.size(), QSize(size, size));
      EXPECT_GT(CoveredFraction(img), 0.12) << i << " at " << size;
      images.push_back(img);
    }
    // j starts at i + 1, so each unordered pair is compared once: n icons give n(n-1)/2
    // comparisons per size.
    for (std::size_t i = 0; i < images.size(); ++i)
      for (std::size_t j = i + 1; j < images.size(); ++j)
        EXPECT_GT(MeanDifference(images[i], images[j]), 3) << i << " vs " << j << " at " << size;
  }
}

// Every pixel of the disabled picture that is not fully transparent must have red, green and blue
// within 1 of each other. It must also be strictly less opaque than the same pixel of the normal
// picture.
TEST(ToolbarIcons, DisabledIsGreyAndFainter) {
  for (int i = 0; i < art::kToolIconCount; ++i) {
    const QIcon icon = art::ToolbarIcon(art::ToolIcon(i));
    const QImage normal = Plain(icon.pixmap(24, 24).toImage());
    const QImage disabled = Plain(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage());
    ASSERT_EQ(disabled.size(), normal.size());
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        const QRgb c = disabled.pixel(x, y);
        // Fully transparent pixels are skipped because their colour channels are not seen.
        if (qAlpha(c) == 0) continue;
        ASSERT_LE(std::abs(qRed(c) - qGreen(c)), 1) << i;
        ASSERT_LE(std::abs(qGreen(c) - qBlue(c)), 1) << i;
        // The comparison is strict, so a disabled pixel drawn where the normal picture is fully
        // transparent fails.
        ASSERT_LT(qAlpha(c), qAlpha(normal.pixel(x, y))) << i;
      }
    }
  }
}

// A 24 x 24 request at device pixel ratio 2 must give 48 x 48 pixels tagged with ratio 2. Its edge
// energy must exceed 1.3 times that of the 24 x 24 picture smoothly scaled up to 48, so the large
// picture has to be drawn at that resolution.
TEST(ToolbarIcons, SharpOnHighDensityScreens) {
  const QIcon icon = art::ToolbarIcon(art::ToolIcon::kStatistics);
  const QPixmap crisp = icon.pixmap(QSize(24, 24), 2.0);
  EXPECT_EQ(crisp.size(), QSize(48, 48));
  EXPECT_DOUBLE_EQ(crisp.devicePixelRatio(), 2.0);
  const QImage enlarged =
      icon.pixmap(24, 24).toImage().scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_GT(EdgeEnergy(crisp.toImage()), 1.3 * EdgeEnergy(enlarged));
}

// The 256-pixel image must cover more than 85%, and its corner pixel must be fully transparent.
// The icon must also give a 48-pixel pixmap that is nearly identical to ProgramIconImage(48).
TEST(ProgramIcon, SquareImageForTheDesktopEntry) {
  const QImage img = Plain(art::ProgramIconImage(256));
  ASSERT_EQ(img.size(), QSize(256, 256));
  EXPECT_GT(CoveredFraction(img), 0.85);
  EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "rounded corners";
  EXPECT_FALSE(art::ProgramIcon().pixmap(32, 32).isNull());
  // The small sizes are drawn, not shrunk from a large picture.
  EXPECT_LT(MeanDifference(art::ProgramIcon().pixmap(48, 48).toImage(), art::ProgramIconImage(48)),
            0.5);
}

TEST(Splash, WhiteGroundTitleAndColouredBand) {
  // The splash window is 5085 x 3405 twips: 339 x 227 pixels.
  const QImage img = Plain(Render({339, 227}, 1, [](QPainter& p, const QRectF& r) {
    art::PaintSplash(p, r, QStringLiteral("Version : 5.0"));
  }));
  // Two points near the top corners must be pure white.
  EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(330, 30), qRgb(255, 255, 255));
  // A band of colour along the bottom.
  for (int x : {5, 170, 333}) {
    const QColor c(img.pixel(x, 224));
    EXPECT_GT(c.hsvSaturation(), 80) << x;
  }
  // The artwork and the version line mark the white ground.
  long marked = 0;
  // Only the top 200 rows are counted, above the band: more than a fifth of 339 x 200 = 67,800,
  // that is more than 13,560 pixels, must be non-white.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 339; ++x) marked += img.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(marked, 339 * 200 / 5);
  // Rendering again with an empty version string must change the picture, which shows that the
  // version line is drawn.
  const QImage noVersion = Plain(Render(
      {339, 227}, 1, [](QPainter& p, const QRectF& r) { art::PaintSplash(p, r, QString()); }));
  EXPECT_GT(MeanDifference(img, noVersion), 0.1);
}

// The bool parameter picks PaintTitleArt when true and PaintCardFan when false.
class TitlePictures : public testing::TestWithParam<bool> {};

TEST_P(TitlePictures, FitAnyRectangleWithoutSpilling) {
  const bool withName = GetParam();
  // The sizes cover wide, tall, very wide and square boxes.
  for (QSize size : {QSize(400, 200), QSize(200, 300), QSize(600, 150), QSize(120, 120)}) {
    // The canvas is 40 pixels larger each way and the box is placed at (20, 20), so anything drawn
    // past the box lands in a 20-pixel margin where it can be counted.
    QImage image = Render(size + QSize(40, 40), 1, [&](QPainter& p, const QRectF&) {
      const QRectF box(QPointF(20, 20), QSizeF(size));
      if (withName)
        art::PaintTitleArt(p, box);
      else
        art::PaintCardFan(p, box);
    });
    const QImage img = Plain(image);
    long inside = 0, outside = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        // The allowed area is the box grown by 2 pixels on every side, which leaves room for
        // antialiased edges.
        const bool in = QRect(QPoint(18, 18), size + QSize(4, 4)).contains(x, y);
        (in ? inside : outside) += qAlpha(img.pixel(x, y)) > 0;
      }
    }
    // Not a single pixel outside may have any alpha. Inside, more than a tenth of the box must be
    // marked: for 400 x 200 that means more than 8,000 pixels.
    EXPECT_EQ(outside, 0) << size.width() << "x" << size.height();
    EXPECT_GT(inside, size.width() * size.height() / 10);
  }
}

// testing::Bool runs every TitlePictures test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(TitleAndFan, TitlePictures, testing::Bool());
