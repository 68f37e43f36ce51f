// Card faces, backs, markers and their cached pixmaps.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QPainter>
#include <QSet>
#include <functional>

#include "image_checks.h"
#include "ui/art/art.h"

namespace art = marquell::art;
using namespace marquell::test;

namespace {

QImage Face(int suit, int num, qreal dpr = 1, QSize size = art::kPictureSize) {
  return art::FacePixmap(suit, num, size, dpr).toImage();
}

QByteArray Digest(const QImage& image) {
  const QImage img = Plain(image);
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
      QCryptographicHash::Sha1);
}

// The card with the corner indices blanked out: what lies between them.
QRect Middle(const QImage& img, qreal dpr) {
  return QRect(0, 0, img.width(), img.height())
      .adjusted(int(3 * dpr), int(3 * dpr), -int(3 * dpr), -int(3 * dpr));
}

// The corner index: the rank with its suit beside it along the top, and the suit again
// under the rank.
bool InIndexCorner(QPoint p, QSize device, qreal dpr) {
  const QRectF top(0, 0, 21 * dpr, 12 * dpr);
  const QRectF left(0, 0, 12.5 * dpr, 20.5 * dpr);
  const QPointF flipped(device.width() - 1 - p.x(), device.height() - 1 - p.y());
  return top.contains(p) || top.contains(flipped) || left.contains(p) || left.contains(flipped);
}

}  // namespace

// ---- Faces ------------------------------------------------------------------------------

TEST(FaceNumbering, FollowsSuitThenRank) {
  EXPECT_EQ(art::FacePictureNumber(art::kHearts, 0), 1);
  EXPECT_EQ(art::FacePictureNumber(art::kHearts, 12), 13);
  EXPECT_EQ(art::FacePictureNumber(art::kSpades, 11), 25);  // queen of spades
  EXPECT_EQ(art::FacePictureNumber(art::kClubs, 12), 52);
}

TEST(Faces, AllFiftyTwoAreOpaqueCardsAndDistinct) {
  QSet<QByteArray> seen;
  for (int suit = 0; suit < 4; ++suit) {
    for (int num = 0; num < 13; ++num) {
      const QImage img = Face(suit, num);
      ASSERT_EQ(img.size(), art::kPictureSize);
      // The rounded card fills the picture but for its corners.
      EXPECT_GT(OpaqueFraction(img), 0.97) << suit << "/" << num;
      EXPECT_EQ(qAlpha(Plain(img).pixel(0, 0)), 0) << "corner outside the rounded card";
      seen.insert(Digest(img));
    }
  }
  EXPECT_EQ(seen.size(), 52);
}

TEST(Faces, OutOfRangeValuesPaintABlankCard) {
  const QImage blank = Face(0, 13);
  EXPECT_EQ(Digest(Face(4, 0)), Digest(blank));
  EXPECT_EQ(Digest(Face(-1, 3)), Digest(blank));
  const QImage img = Plain(blank);
  EXPECT_EQ(CountBlobs(img, Middle(img, 1), IsInk), 0);
}

class FaceInk : public testing::TestWithParam<int> {};

// Red suits are printed in red and black suits in black: across the whole face of the
// number cards, and in the corner indices of the court cards (whose figures use more colours).
TEST_P(FaceInk, MatchesTheSuitColour) {
  const int suit = GetParam();
  const bool red = art::IsRedSuit(suit);
  for (int num = 0; num < 13; ++num) {
    const QImage img = Plain(Face(suit, num, 2));
    long redInk = 0, blackInk = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        if (num >= 10 && !InIndexCorner({x, y}, img.size(), 2)) continue;
        const QRgb c = img.pixel(x, y);
        redInk += IsRedInk(c);
        blackInk += IsBlackInk(c);
      }
    }
    SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << num);
    EXPECT_GT(red ? redInk : blackInk, 150);
    EXPECT_EQ(red ? blackInk : redInk, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSuits, FaceInk, testing::Values(0, 1, 2, 3));

class FacePips : public testing::TestWithParam<std::tuple<int, int>> {};

// Between the corner indices a number card shows exactly as many pips as its rank.
TEST_P(FacePips, CountMatchesTheRank) {
  const auto [suit, num] = GetParam();
  const qreal dpr = 3;
  const QImage img = Plain(Face(suit, num, dpr));
  QImage masked = img;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (InIndexCorner({x, y}, img.size(), dpr)) masked.setPixel(x, y, qRgb(255, 255, 255));
  const auto ink = [](QRgb c) { return qAlpha(c) > 200 && (IsRedInk(c) || qGray(c) < 100); };
  EXPECT_EQ(CountBlobs(masked, Middle(masked, dpr), ink), num + 1);
}

INSTANTIATE_TEST_SUITE_P(TwoToTen, FacePips,
                         testing::Combine(testing::Values(0, 1, 2, 3), testing::Range(1, 10)));

// Cards without a pip on the middle row read the same either way up: the pips below the
// middle and the lower index are turned round, and the figures are mirrored.
TEST(Faces, ReadTheSameUpsideDown) {
  for (int suit = 0; suit < 4; ++suit) {
    for (int num : {1, 3, 9, 10, 11, 12}) {
      const QImage img = Plain(Face(suit, num, 2));
      const QImage turned = img.transformed(QTransform().rotate(180));
      long differing = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          differing += std::abs(qGray(img.pixel(x, y)) - qGray(turned.pixel(x, y))) > 60;
      EXPECT_LT(differing, img.width() * img.height() / 200) << suit << "/" << num;
    }
  }
  // The measure does see a card that is not symmetric: the seven's odd pip.
  const QImage seven = Plain(Face(0, 6, 2));
  EXPECT_GT(MeanDifference(seven, seven.transformed(QTransform().rotate(180))), 1.0);
}

// A fanned run leaves at least 180 twips of each card showing (the tightest fan of every
// variant, downwards or sideways, and a fan tightened to the window): the rank and the suit
// both lie inside that strip, at the top and at the left.
TEST(Faces, RankAndSuitShowInTheStripAFanLeaves) {
  const qreal dpr = 3;
  for (int suit = 0; suit < 4; ++suit) {
    for (int num = 0; num < 13; ++num) {
      const QImage img = Plain(Face(suit, num, dpr));
      const int across = int(img.height() * 180.0 / 1440), aside = int(img.width() * 180.0 / 1065);
      const QRect top(0, 0, img.width() / 2, across), left(0, 0, aside, img.height() / 3);
      SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << num);
      // The rank ("10" is two shapes) and a whole suit symbol.
      EXPECT_GE(CountBlobs(img, top, IsInk), num == 9 ? 3 : 2);
      EXPECT_GE(CountBlobs(img, left, IsInk), num == 9 ? 3 : 2);
      // The rank is not cut by the strip's edge: the row below it is clear under the rank.
      for (int x = 0; x < int(12 * dpr); ++x) EXPECT_FALSE(IsInk(img.pixel(x, across))) << x;
    }
  }
}

// The four-colour deck: spades black, hearts red, diamonds blue, clubs green; off again,
// the two colours come back.
TEST(Faces, FourColourDeck) {
  const auto is_blue = [](QRgb c) {
    return qAlpha(c) > 200 && qBlue(c) > 150 && qRed(c) < 80 && qGreen(c) < 120;
  };
  const auto is_green = [](QRgb c) {
    return qAlpha(c) > 200 && qGreen(c) > 90 && qRed(c) < 60 && qBlue(c) < 90;
  };
  const auto count = [](const QImage& img, const std::function<bool(QRgb)>& ink) {
    long n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += ink(img.pixel(x, y));
    return n;
  };
  EXPECT_FALSE(art::FourColourDeck());
  const QByteArray two_colour = Digest(Face(art::kDiamonds, 4));
  art::SetFourColourDeck(true);
  EXPECT_TRUE(art::FourColourDeck());
  EXPECT_GT(count(Plain(Face(art::kDiamonds, 4, 2)), is_blue), 150);
  EXPECT_EQ(count(Plain(Face(art::kDiamonds, 4, 2)), IsRedInk), 0);
  EXPECT_GT(count(Plain(Face(art::kClubs, 4, 2)), is_green), 150);
  EXPECT_EQ(count(Plain(Face(art::kClubs, 4, 2)), IsBlackInk), 0);
  EXPECT_GT(count(Plain(Face(art::kHearts, 4, 2)), IsRedInk), 150);
  EXPECT_GT(count(Plain(Face(art::kSpades, 4, 2)), IsBlackInk), 150);
  art::SetFourColourDeck(false);
  EXPECT_EQ(Digest(Face(art::kDiamonds, 4)), two_colour);
}

// ---- Backs ------------------------------------------------------------------------------

// The edge of a face-down card in a stack (the top 60 twips that the next card leaves)
// shows the back's colour rather than a white card edge.
TEST(Backs, StackedEdgesShowTheBacksColour) {
  for (int back : art::BackNumbers()) {
    const QImage img = Plain(art::BackPixmap(back, art::kPictureSize, 3).toImage());
    const int strip = int(img.height() * 60.0 / 1440);
    long light = 0, all = 0;
    for (int y = 0; y < strip; ++y)
      for (int x = img.width() / 8; x < img.width() * 7 / 8; ++x, ++all)
        light += qAlpha(img.pixel(x, y)) > 200 && qGray(img.pixel(x, y)) > 215;
    EXPECT_LT(light, all / 3) << back;  // a pattern may be light in places (the daisies)
  }
}

TEST(Backs, TheSixteenNumbers) {
  const std::vector<int> expected = {501, 502, 503, 511, 512, 521, 522, 523,
                                     531, 532, 533, 541, 542, 543, 544, 545};
  const auto numbers = art::BackNumbers();
  EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), expected);
  EXPECT_TRUE(art::IsBackNumber(art::kDefaultBack));
  for (int n : {500, 504, 510, 530, 546, 0}) EXPECT_FALSE(art::IsBackNumber(n)) << n;
}

TEST(Backs, EachIsAnOpaqueCardUnlikeTheOthers) {
  std::vector<QImage> images;
  for (int back : art::BackNumbers()) {
    const QImage img = art::BackPixmap(back).toImage();
    EXPECT_GT(OpaqueFraction(img), 0.97) << back;
    images.push_back(img);
  }
  for (std::size_t i = 0; i < images.size(); ++i)
    for (std::size_t j = i + 1; j < images.size(); ++j)
      EXPECT_GT(MeanDifference(images[i], images[j]), 12)
          << art::BackNumbers()[i] << " looks like " << art::BackNumbers()[j];
}

TEST(Backs, UnknownNumberPaintsTheDefault) {
  const QByteArray fallback = Digest(art::BackPixmap(art::kDefaultBack).toImage());
  EXPECT_EQ(Digest(art::BackPixmap(999).toImage()), fallback);
  EXPECT_EQ(Digest(art::BackPixmap(0).toImage()), fallback);
}

// ---- Markers ----------------------------------------------------------------------------

namespace {

double CoveredFraction(const QImage& image) {
  const QImage img = Plain(image);
  long covered = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) covered += qAlpha(img.pixel(x, y)) > 0;
  return double(covered) / (img.width() * img.height());
}

}  // namespace

TEST(Markers, EighteenDistinctTranslucentSlots) {
  QSet<QByteArray> seen;
  for (int m = 0; m < art::kMarkerCount; ++m) {
    const QImage img = Plain(art::MarkerPixmap(m).toImage());
    seen.insert(Digest(img));
    // Each is a slot the size of a card through which the table shows.
    EXPECT_GT(CoveredFraction(img), 0.95) << m;
    EXPECT_GT(qAlpha(img.pixel(35, 8)), 0) << m;
    EXPECT_LT(qAlpha(img.pixel(35, 8)), 128) << m;
  }
  EXPECT_EQ(seen.size(), art::kMarkerCount);
}

TEST(Markers, OnlyThePlainSlotHasNothingInTheMiddle) {
  const auto brightMarks = [](int marker) {
    const QImage img = Plain(art::MarkerPixmap(marker).toImage());
    long marks = 0;
    for (int y = 30; y < 66; ++y)
      for (int x = 18; x < 53; ++x) marks += qAlpha(img.pixel(x, y)) > 100;
    return marks;
  };
  for (int m = 0; m < art::kMarkerCount; ++m) {
    if (m == art::kMarkerPlain)
      EXPECT_EQ(brightMarks(m), 0);
    else
      EXPECT_GT(brightMarks(m), 40) << m;
  }
}

TEST(Markers, OutOfRangeNumbersPaintThePlainSlot) {
  const QByteArray plain = Digest(art::MarkerPixmap(art::kMarkerPlain).toImage());
  EXPECT_EQ(Digest(art::MarkerPixmap(18).toImage()), plain);
  EXPECT_EQ(Digest(art::MarkerPixmap(-1).toImage()), plain);
}

// ---- Pixmaps ----------------------------------------------------------------------------

TEST(Pixmaps, HoldDevicePixelsForTheRatio) {
  struct Case {
    QSize size;
    qreal dpr;
    QSize device;
  };
  for (const Case& c : {Case{{71, 96}, 1, {71, 96}}, Case{{71, 96}, 2, {142, 192}},
                        Case{{71, 96}, 1.5, {107, 144}}, Case{{142, 192}, 1, {142, 192}}}) {
    for (const QPixmap& pm :
         {art::FacePixmap(1, 4, c.size, c.dpr), art::BackPixmap(531, c.size, c.dpr),
          art::MarkerPixmap(0, c.size, c.dpr)}) {
      EXPECT_EQ(pm.size(), c.device);
      EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), c.dpr);
    }
  }
}

TEST(Pixmaps, SameDevicePixelsWhateverTheRatio) {
  // A 71 x 96 picture at ratio 2 is drawn exactly like a 142 x 192 one at ratio 1.
  EXPECT_LT(MeanDifference(Face(2, 11, 2), Face(2, 11, 1, {142, 192})), 0.5);
}

TEST(Pixmaps, RepeatedRequestsComeFromTheCache) {
  const QPixmap a = art::FacePixmap(3, 7, art::kPictureSize, 2);
  const QPixmap b = art::FacePixmap(3, 7, art::kPictureSize, 2);
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  EXPECT_NE(art::FacePixmap(3, 7, art::kPictureSize, 1).cacheKey(), a.cacheKey());
  art::ClearCaches();
  EXPECT_NE(art::FacePixmap(3, 7, art::kPictureSize, 2).cacheKey(), a.cacheKey());
}

TEST(Pixmaps, EmptyRequestsGiveNullPixmaps) {
  EXPECT_TRUE(art::FacePixmap(0, 0, QSize(0, 96), 1).isNull());
  EXPECT_TRUE(art::BackPixmap(531, art::kPictureSize, 0).isNull());
}

TEST(SelectedFace, IsTheInvertedFace) {
  const QImage normal = Plain(art::FacePixmap(0, 5).toImage());
  const QImage selected = Plain(art::FacePixmap(0, 5, art::kPictureSize, 1, true).toImage());
  ASSERT_EQ(normal.size(), selected.size());
  for (int y = 0; y < normal.height(); ++y) {
    for (int x = 0; x < normal.width(); ++x) {
      const QRgb n = normal.pixel(x, y), s = selected.pixel(x, y);
      ASSERT_EQ(qAlpha(s), qAlpha(n)) << x << "," << y;
      if (qAlpha(n) < 255) continue;  // edge pixels lose precision through premultiplying
      ASSERT_EQ(qRed(s), 255 - qRed(n)) << x << "," << y;
      ASSERT_EQ(qGreen(s), 255 - qGreen(n));
      ASSERT_EQ(qBlue(s), 255 - qBlue(n));
    }
  }
}

// At ratio 2 the pictures are drawn again from their outlines, not enlarged from ratio 1.
TEST(Pixmaps, RatioTwoIsSharperThanAnEnlargedRatioOne) {
  const std::vector<std::pair<const char*, std::function<QPixmap(qreal)>>> pictures = {
      {"face", [](qreal d) { return art::FacePixmap(1, 12, art::kPictureSize, d); }},
      {"pips", [](qreal d) { return art::FacePixmap(3, 8, art::kPictureSize, d); }},
      {"back", [](qreal d) { return art::BackPixmap(502, art::kPictureSize, d); }},
      {"marker",
       [](qreal d) { return art::MarkerPixmap(art::kMarkerRedeal, art::kPictureSize, d); }},
  };
  for (const auto& [name, make] : pictures) {
    const QImage crisp = make(2).toImage();
    const QImage enlarged =
        Plain(make(1).toImage())
            .scaled(crisp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(MeanDifference(crisp, enlarged), 2.0) << name;
    EXPECT_GT(EdgeEnergy(crisp), 1.3 * EdgeEnergy(enlarged)) << name;
  }
}
