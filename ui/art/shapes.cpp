/*
 * Builds the vector shapes of the cards and the procedural noise used by the tiles. Suit and rank
 * outlines come from hand-placed curves and strokes and are built once into static arrays.
 * DrawSuit then scales and places a suit, and CardFrame maps the card grid onto a target rectangle
 * for as long as it lives. The noise side chains an integer hash, gradient noise that repeats over
 * given periods and a multi-octave sum whose every octave tiles. A global four-colour flag selects
 * the suit inks, and changing it flushes the rendered caches.
 */
#include <QFontDatabase>
#include <QPainterPathStroker>
#include <QTransform>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art::detail {

// Saves the painter state and maps kGridW x kGridH grid units onto rect, so card drawing can use
// fixed grid coordinates at any size. The destructor restores the state, so frames must nest.
CardFrame::CardFrame(QPainter& painter, const QRectF& rect) : painter_(painter) {
  painter_.save();
  painter_.translate(rect.topLeft());
  painter_.scale(rect.width() / kGridW, rect.height() / kGridH);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

CardFrame::~CardFrame() { painter_.restore(); }

QPainterPath CardOutline(qreal inset) {
  QPainterPath path;
  // The corner radius shrinks with the inset but never falls below 4 grid units, so deep insets
  // keep rounded corners.
  const qreal r = std::max<qreal>(kCardRadius - inset, 4);
  path.addRoundedRect(QRectF(inset, inset, kGridW - 2 * inset, kGridH - 2 * inset), r, r);
  return path;
}

// Angles are in degrees, counter-clockwise as Qt arcs take them, with y pointing down. The head
// length and half-width are multiples of the stroke width.
QPainterPath ArcArrow(QPointF c, qreal r, qreal start, qreal span, qreal width, qreal head_length,
                      qreal head_half) {
  QPainterPath arc;
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, span);
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  QPainterPath body = stroker.createStroke(arc);
  body.setFillRule(Qt::WindingFill);
  // Finds the tip and the direction at the arc's end. For start 90 and span -90 about the origin
  // with r 10, end is 0 rad, the tip is (10, 0) and the tangent (0, 1) points down, continuing the
  // clockwise sweep.
  const qreal end = (start + span) * std::numbers::pi / 180;
  const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
  const qreal dir = span > 0 ? 1 : -1;
  const QPointF tangent = QPointF(-std::sin(end), -std::cos(end)) * dir;
  const QPointF normal(std::cos(end), -std::sin(end));
  QPainterPath head;
  head.moveTo(tip + tangent * width * head_length);
  head.lineTo(tip + normal * width * head_half);
  head.lineTo(tip - normal * width * head_half);
  head.closeSubpath();
  // Uniting and then simplifying merges the flat-capped body and the triangular head into one
  // outline with no inner seams.
  return body.united(head).simplified();
}

namespace {

// Suits are drawn in a 100-unit box centred on the origin, with y down. This lets DrawSuit scale
// by height / 100 and rotate about the centre.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0, 48);
  p.cubicTo(-14, 30, -50, 8, -50, -19);
  p.cubicTo(-50, -38, -37, -49, -24, -49);
  p.cubicTo(-12, -49, -3, -41, 0, -29);
  p.cubicTo(3, -41, 12, -49, 24, -49);
  p.cubicTo(37, -49, 50, -38, 50, -19);
  p.cubicTo(50, 8, 14, 30, 0, 48);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  QPainterPath body;
  body.moveTo(0, -50);
  body.cubicTo(14, -30, 48, -12, 48, 12);
  body.cubicTo(48, 28, 37, 36, 25, 36);
  body.cubicTo(15, 36, 7, 31, 3, 23);
  body.lineTo(-3, 23);
  body.cubicTo(-7, 31, -15, 36, -25, 36);
  body.cubicTo(-37, 36, -48, 28, -48, 12);
  body.cubicTo(-48, -12, -14, -30, 0, -50);
  body.closeSubpath();
  QPainterPath stem;
  stem.moveTo(-4, 14);
  stem.lineTo(4, 14);
  stem.cubicTo(5, 32, 10, 43, 19, 50);
  stem.lineTo(-19, 50);
  stem.cubicTo(-10, 43, -5, 32, -4, 14);
  stem.closeSubpath();
  return body.united(stem).simplified();
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0, -50);
  p.quadTo(16, -20, 38, 0);
  p.quadTo(16, 20, 0, 50);
  p.quadTo(-16, 20, -38, 0);
  p.quadTo(-16, -20, 0, -50);
  p.closeSubpath();
  return p;
}

QPainterPath Club() {
  QPainterPath leaves;
  const qreal r = 21.5;
  leaves.addEllipse(QPointF(0, -27), r, r);
  leaves.addEllipse(QPointF(-25, 10), r, r);
  leaves.addEllipse(QPointF(25, 10), r, r);
  QPainterPath middle;
  middle.addEllipse(QPointF(0, 2), 12, 14);
  QPainterPath stem;
  stem.moveTo(-4, 0);
  stem.lineTo(4, 0);
  stem.cubicTo(5, 30, 10, 43, 19, 50);
  stem.lineTo(-19, 50);
  stem.cubicTo(-10, 43, -5, 30, -4, 0);
  stem.closeSubpath();
  QPainterPath all = leaves;
  // Winding fill makes the three overlapping leaf circles one filled area before they are united.
  all.setFillRule(Qt::WindingFill);
  return all.united(middle).united(stem).simplified();
}

// Rank indices are drawn as strokes along a skeleton in a 60 x 100 box, then outlined.
constexpr qreal kRankStroke = 15;

// Strokes the skeleton into a filled outline and cuts it with clip. Flat caps and skeleton ends
// that pass the box, such as the A's feet at y 104, give square edges on the box lines.
QPainterPath Outline(const QPainterPath& skeleton, const QRectF& clip) {
  QPainterPathStroker stroker;
  stroker.setWidth(kRankStroke);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setMiterLimit(3);
  QPainterPath out = stroker.createStroke(skeleton);
  out.setFillRule(Qt::WindingFill);
  out = out.simplified();
  QPainterPath box;
  box.addRect(clip);
  return out.intersected(box);
}

// An unknown character gives an empty skeleton and so an empty outline.
QPainterPath Digit(char c) {
  QPainterPath s;
  switch (c) {
    case 'A':
      s.moveTo(3, 104);
      s.lineTo(30, 4);
      s.lineTo(57, 104);
      s.moveTo(15, 68);
      s.lineTo(45, 68);
      break;
    case '2':
      s.moveTo(9, 30);
      s.cubicTo(9, 15, 18, 7.5, 30, 7.5);
      s.cubicTo(43, 7.5, 51, 16, 51, 29);
      s.cubicTo(51, 46, 36, 58, 9, 92.5);
      s.lineTo(56, 92.5);
      break;
    case '3':
      s.moveTo(8, 20);
      s.cubicTo(13, 11, 21, 7.5, 30, 7.5);
      s.cubicTo(43, 7.5, 50, 15, 50, 26);
      s.cubicTo(50, 39, 41, 46, 24, 46);
      // Starting a new subpath here strokes the lower bowl apart from the upper one, so no join
      // forms at the waist.
      s.moveTo(24, 46);
      s.cubicTo(43, 46, 52, 56, 52, 69);
      s.cubicTo(52, 84, 42, 92.5, 29, 92.5);
      s.cubicTo(19, 92.5, 11, 88, 6, 79);
      break;
    case '4':
      s.moveTo(41, 100);
      s.lineTo(41, 7.5);
      s.lineTo(5, 68);
      s.lineTo(58, 68);
      break;
    case '5':
      s.moveTo(52, 7.5);
      s.lineTo(14, 7.5);
      s.lineTo(10, 47);
      s.cubicTo(16, 42, 22, 40, 30, 40);
      s.cubicTo(45, 40, 52.5, 51, 52.5, 65);
      s.cubicTo(52.5, 82, 42, 92.5, 29, 92.5);
      s.cubicTo(19, 92.5, 11, 88, 6, 79);
      break;
    case '6': {
      s.moveTo(48, 14);
      s.cubicTo(43, 9.5, 37, 7.5, 31, 7.5);
      s.cubicTo(16, 7.5, 8.5, 26, 8.5, 54);
      s.cubicTo(8.5, 79, 17, 92.5, 31, 92.5);
      s.cubicTo(44, 92.5, 52, 82, 52, 68);
      s.cubicTo(52, 54, 44, 45, 31, 45);
      s.cubicTo(20, 45, 12, 51, 8.5, 62);
      break;
    }
    case '7':
      s.moveTo(5, 7.5);
      s.lineTo(53, 7.5);
      s.cubicTo(38, 30, 28, 60, 26, 100);
      break;
    case '8':
      s.addEllipse(QPointF(30, 28.5), 17.5, 21);
      s.addEllipse(QPointF(30, 70), 21.5, 22.5);
      break;
    case '9': {
      QPainterPath six = Digit('6');
      // The nine is the six turned half a turn: a point (x, y) maps to (60 - x, 100 - y).
      return QTransform().translate(60, 100).rotate(180).map(six);
    }
    case 'J':
      s.moveTo(45, 0);
      s.lineTo(45, 68);
      s.cubicTo(45, 85, 37, 92.5, 27, 92.5);
      s.cubicTo(16, 92.5, 9, 85, 7.5, 72);
      break;
    case 'Q':
      s.addEllipse(QPointF(30, 48), 22, 40.5);
      s.moveTo(31, 70);
      s.lineTo(56, 104);
      break;
    case 'K':
      s.moveTo(11, 0);
      s.lineTo(11, 100);
      s.moveTo(55, 0);
      s.lineTo(11, 58);
      s.moveTo(24, 41);
      s.lineTo(57, 100);
      break;
    default:
      break;
  }
  return Outline(s, QRectF(0, 0, 62, 100));
}

// Index order is A, 2 to 9, 10, J, Q, K, so ranks[0] is the ace and ranks[12] the king.
std::array<QPainterPath, 13> BuildRanks() {
  std::array<QPainterPath, 13> ranks;
  const char* chars = "A23456789";
  for (int i = 0; i < 9; ++i) ranks[i] = Digit(chars[i]);
  // The ten is wider than the other indices: a narrow one and a narrow zero.
  QPainterPath one;
  one.moveTo(3, 20);
  one.lineTo(16, 7.5);
  one.lineTo(16, 100);
  QPainterPath zero;
  zero.addEllipse(QPointF(57, 50), 17, 42.5);
  QPainterPath ten = one;
  ten.addPath(zero);
  // The ten gets an 84-wide clip instead of 62, so the zero centred at x 57 is not cut.
  ranks[9] = Outline(ten, QRectF(0, 0, 84, 100));
  ranks[10] = Digit('J');
  ranks[11] = Digit('Q');
  ranks[12] = Digit('K');
  return ranks;
}

}  // namespace

namespace {
// Read by SuitInk. It is changed only through SetFourColourDeck, which also flushes pictures built
// with the old inks.
bool four_colour_deck = false;
}  // namespace

QColor SuitInk(int suit) {
  // In four-colour mode suit 0 is red, 2 blue, 3 green and any other value black. Otherwise 0 and
  // 2 are red and the rest black.
  if (four_colour_deck) {
    switch (suit) {
      case 0:
        return kRedInk;
      case 2:
        return kBlueInk;
      case 3:
        return kGreenInk;
      default:
        return kBlackInk;
    }
  }
  return (suit == 0 || suit == 2) ? kRedInk : kBlackInk;
}

const QPainterPath& SuitPath(int suit) {
  static const std::array<QPainterPath, 4> paths = {Heart(), Spade(), Diamond(), Club()};
  // Masking with 3 keeps any int in range: 0 is the heart, 1 the spade, 2 the diamond and 3 the
  // club, and 5 also picks the spade.
  return paths[static_cast<std::size_t>(suit & 3)];
}

void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, const QBrush& brush,
              bool flipped) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(height / 100.0, height / 100.0);
  // The rotation comes after the translate and scale in the transform, so a flipped suit turns
  // about its own centre.
  if (flipped) t.rotate(180);
  p.fillPath(t.map(SuitPath(suit)), brush);
}

const QPainterPath& RankPath(int num) {
  static const std::array<QPainterPath, 13> ranks = BuildRanks();
  // Out-of-range numbers are clamped, so -1 draws the ace and 20 the king.
  return ranks[static_cast<std::size_t>(std::clamp(num, 0, 12))];
}

QPainterPath TextPath(const QString& text, const QRectF& box, bool serif, int weight) {
  QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif, QFont::PreferOutline);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setPixelSize(100);
  font.setKerning(true);
  QPainterPath path;
  // Text is laid out at 100 px and then fitted. The scale is the smaller of the two box-to-bounds
  // ratios, which keeps the aspect, and the result is centred in box. Empty text has empty bounds
  // and is returned unchanged.
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  if (b.isEmpty()) return path;
  const qreal s = std::min(box.width() / b.width(), box.height() / b.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(path);
}

// Draws nine copies, shifted by -1, 0 and +1 times w and h. A shape that crosses one edge of a w x
// h tile therefore reappears across the opposite edge.
void DrawWrapped(QPainter& p, qreal w, qreal h, const std::function<void(QPainter&)>& draw) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      p.save();
      p.translate(dx * w, dy * h);
      draw(p);
      p.restore();
    }
  }
}

std::uint32_t Rng::Next() {
  // xorshift32
  std::uint32_t x = state_ ? state_ : 0x6d2b79f5u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state_ = x;
  return x;
}

// Mixes x, y and seed into 32 bits with multiplies, a rotate and xor-shifts. The same inputs
// always give the same value.
std::uint32_t HashInts(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x27d4eb2du;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

namespace {

// Reduces i into 0..period-1 for a positive period. Wrap(-1, 4) is 3 and Wrap(5, 4) is 1; Wrap(9,
// 4) falls through to the modulo and is also 1.
int Wrap(int i, int period) {
  // Lattice indices are nearly always within one period of the range; avoid the division.
  if (i >= 0 && i < period) return i;
  if (i >= period && i < 2 * period) return i - period;
  if (i < 0 && i >= -period) return i + period;
  const int m = i % period;
  return m < 0 ? m + period : m;
}

double Grad(int ix, int iy, int px, int py, std::uint32_t seed, double dx, double dy) {
  // Sixty-four gradient directions, looked up rather than computed.
  static const auto table = [] {
    std::array<std::pair<double, double>, 64> t{};
    for (int i = 0; i < 64; ++i) {
      const double a = i * (2 * std::numbers::pi / 64);
      t[static_cast<std::size_t>(i)] = {std::cos(a), std::sin(a)};
    }
    return t;
  }();
  // Wrapping the lattice corners by the period makes corner px hash like corner 0, so the noise
  // repeats every px cells.
  const std::uint32_t h = HashInts(Wrap(ix, px), Wrap(iy, py), seed);
  const auto& [gx, gy] = table[h & 63];
  return gx * dx + gy * dy;
}

// Quintic ease 6t^5 - 15t^4 + 10t^3. It is 0 at 0 and 1 at 1, with flat first and second
// derivatives at both ends, which hides the lattice.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double PeriodicNoise(double x, double y, int periodX, int periodY, std::uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = x - ix;
  const double fy = y - iy;
  // Takes dot products of the four corner gradients with the offsets from each corner. At x 2.25
  // the cell is 2 and fx is 0.25.
  const double n00 = Grad(ix, iy, periodX, periodY, seed, fx, fy);
  const double n10 = Grad(ix + 1, iy, periodX, periodY, seed, fx - 1, fy);
  const double n01 = Grad(ix, iy + 1, periodX, periodY, seed, fx, fy - 1);
  const double n11 = Grad(ix + 1, iy + 1, periodX, periodY, seed, fx - 1, fy - 1);
  const double u = Fade(fx);
  const double v = Fade(fy);
  const double a = n00 + u * (n10 - n00);
  const double b = n01 + u * (n11 - n01);
  // Blends bilinearly with the faded weights, and the result is scaled by 1.41.
  return 1.41 * (a + v * (b - a));
}

double TileFbm(double u, double v, int cellsX, int cellsY, int octaves, double gain,
               std::uint32_t seed) {
  double sum = 0;
  double amp = 1;
  double norm = 0;
  for (int o = 0; o < octaves; ++o) {
    const int cx = cellsX << o;
    const int cy = cellsY << o;
    // Each octave gets its own seed, 977 apart, so the layers do not repeat one pattern.
    sum += amp * PeriodicNoise(u * cx, v * cy, cx, cy, seed + 977u * o);
    norm += amp;
    amp *= gain;
  }
  return sum / norm;
}

}  // namespace marquell::art::detail

namespace marquell::art {

void SetFourColourDeck(bool on) {
  // Setting the same value again leaves the caches intact.
  if (detail::four_colour_deck == on) return;
  detail::four_colour_deck = on;
  ClearCaches();
}

bool FourColourDeck() { return detail::four_colour_deck; }

}  // namespace marquell::art
