// Drawing helpers shared by the artwork sources: suit and rank outlines, captions, the card
// coordinate frame, and periodic noise for the tiles.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>
#include <functional>

namespace marquell::art::detail {

// Card pictures are designed on a 710 x 960 grid (a tenth of a pixel at natural size).
inline constexpr qreal kGridW = 710;
inline constexpr qreal kGridH = 960;
inline constexpr qreal kCardRadius = 55;

// Maps the 710 x 960 grid onto `rect` for the lifetime of the object.
class CardFrame {
 public:
  CardFrame(QPainter& painter, const QRectF& rect);
  ~CardFrame();
  CardFrame(const CardFrame&) = delete;
  CardFrame& operator=(const CardFrame&) = delete;

 private:
  QPainter& painter_;
};

// The rounded outline of a whole card on the grid, inset by `inset` units.
QPainterPath CardOutline(qreal inset = 0);

// A thick arc of `span` degrees from `start` (counter-clockwise on screen when
// positive) with an arrow head at its end; the head reaches `head_length`
// widths ahead of the arc and `head_half` widths to each side.
QPainterPath ArcArrow(QPointF c, qreal r, qreal start, qreal span, qreal width, qreal head_length,
                      qreal head_half);

// Ink colours.
inline const QColor kRedInk{0xc8, 0x10, 0x2e};
inline const QColor kBlackInk{0x1b, 0x1b, 0x22};
inline const QColor kBlueInk{0x12, 0x4c, 0xc4};
inline const QColor kGreenInk{0x0b, 0x7a, 0x2c};
// The ink of a suit: red and black, or with the four-colour deck spades black, hearts
// red, diamonds blue and clubs green.
QColor SuitInk(int suit);

// Suit symbol outline, centred on the origin, 100 units high.
const QPainterPath& SuitPath(int suit);
// Fills a suit symbol of `height` centred at `centre`, turned upside down when `flipped`.
void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, const QBrush& brush,
              bool flipped = false);

// Rank index outline (A, 2..10, J, Q, K), 100 units high, its left edge at x = 0.
const QPainterPath& RankPath(int num);

// Outline of `text` in a bold sans serif, scaled to fit `box` and centred in it.
QPainterPath TextPath(const QString& text, const QRectF& box, bool serif = false,
                      int weight = QFont::Bold);

// Draws `draw` nine times, shifted by -w..w and -h..h, so shapes crossing the edges of a
// w x h tile wrap around to the opposite side.
void DrawWrapped(QPainter& p, qreal w, qreal h, const std::function<void(QPainter&)>& draw);

// Deterministic pseudo-random numbers for artwork layouts.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
  std::uint32_t Next();
  double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

 private:
  std::uint32_t state_;
};

// Hash of a pair of integers, and the same as a number in [0, 1).
std::uint32_t HashInts(int x, int y, std::uint32_t seed);
inline double Hash01(int x, int y, std::uint32_t seed) {
  return (HashInts(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

// Gradient noise that repeats every `periodX` x `periodY` lattice cells; values about -1..1.
double PeriodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed);
// Sum of `octaves` noise layers over a tile: u, v in tile units (0..1 across the tile),
// `cellsX` x `cellsY` cells in the first layer, each further layer twice as fine and `gain`
// times as strong. Repeats with period 1 in u and v; values roughly -1..1.
double TileFbm(double u, double v, int cellsX, int cellsY, int octaves, double gain,
               std::uint32_t seed);

}  // namespace marquell::art::detail
