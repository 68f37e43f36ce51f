// Background tiles. Each tile is computed per device pixel from functions that repeat with
// the tile's size (periodic noise, cell patterns with wrapped indices), and anything drawn
// with vectors on top is drawn wrapped around the edges, so tiles join without seams.
#include <QCache>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "ui/art/art.h"
#include "ui/art/art_internal.h"

namespace marquell::art {
namespace {

using detail::Hash01;
using detail::TileFbm;
constexpr double kPi = std::numbers::pi;

// ---- Colour arithmetic ------------------------------------------------------------------

struct Rgb {
  // Channels are on the 0..255 scale as doubles and may leave that range during arithmetic. ToRgb
  // rounds and clamps them only at the end.
  double r, g, b;
};
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }
// Splits a 0xRRGGBB value into its three channel values.
constexpr Rgb Hex(std::uint32_t v) {
  return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}
// t is not clamped; 0 gives a and 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }
QRgb ToRgb(Rgb c) {
  // Rounds and clamps each channel to 0..255. qRgb gives full opacity, so every pixel set by Field
  // is opaque.
  auto ch = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return qRgb(ch(c.r), ch(c.g), ch(c.b));
}
double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Smoothstep: 0 below e0, 1 above e1 and a cubic ease between them. Smooth(0, 4, 2) is 0.5.
double Smooth(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
double Frac(double x) { return x - std::floor(x); }
// The result is in [0, m) even for negative x: PosMod(-10, 160) is 150.
double PosMod(double x, double m) { return x - m * std::floor(x / m); }

// Colour ramp through evenly spaced stops, t in 0..1.
template <std::size_t N>
Rgb Ramp(const std::array<Rgb, N>& stops, double t) {
  // Needs at least two stops. With three stops, t 0.6 scales to 1.2 and mixes stops 1 and 2 at
  // 0.2. t 1 gives index 2, which is clamped to 1 with fraction 1, so the result is the last stop.
  t = Clamp01(t) * (N - 1);
  const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), N - 2);
  return Mix(stops[i], stops[i + 1], t - i);
}

// ---- Canvas -----------------------------------------------------------------------------

class Canvas {
 public:
  // The device size is the rounded logical size times dpr, at least one pixel. sx_ and sy_ are the
  // exact ratios that rounding leaves: 125 at dpr 1.5 becomes 188 pixels, with sx_ about 1.504.
  // The image is not filled here; every painter in the table starts with Field, which sets each
  // pixel.
  Canvas(int w, int h, qreal dpr)
      : w_(w),
        h_(h),
        image_(std::max(1, int(std::lround(w * dpr))), std::max(1, int(std::lround(h * dpr))),
               QImage::Format_ARGB32_Premultiplied) {
    sx_ = double(image_.width()) / w;
    sy_ = double(image_.height()) / h;
    // Painting uses sx_ as the ratio, so logical coordinates land on exact device pixels. Take
    // replaces it with the requested dpr.
    image_.setDevicePixelRatio(sx_);
  }
  int w() const { return w_; }
  int h() const { return h_; }
  // Logical size of one device pixel, for edge smoothing.
  double px() const { return 1.0 / sx_; }

  // Sets every pixel from f(x, y) with x, y the logical position of its centre. `f` must
  // be free of side effects: bands of rows are computed on separate threads.
  template <typename F>
  void Field(F f) {
    uchar* bits = image_.bits();  // detached here, before the threads start
    const qsizetype stride = image_.bytesPerLine();
    const int width = image_.width(), height = image_.height();
    // Fills device rows [from, to). f receives the logical centre of each pixel, so pixel i at sx_
    // 2 samples x = (i + 0.5) / 2.
    auto rows = [&](int from, int to) {
      for (int j = from; j < to; ++j) {
        auto* line = reinterpret_cast<QRgb*>(bits + j * stride);
        const double y = (j + 0.5) / sy_;
        for (int i = 0; i < width; ++i) line[i] = ToRgb(f((i + 0.5) / sx_, y));
      }
    };
    // There is at least one band, at most one per hardware thread and at most one per 8192 pixels.
    // A 160 x 96 tile at dpr 1 has 15360 pixels and runs as a single band on the calling thread.
    const int bands =
        std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, width * height / 8192));
    std::vector<std::thread> workers;
    // Band b covers rows height*b/bands up to height*(b+1)/bands. Band 0 runs on the calling
    // thread, and all workers are joined before Field returns.
    for (int b = 1; b < bands; ++b)
      workers.emplace_back(rows, height * b / bands, height * (b + 1) / bands);
    rows(0, height / bands);
    for (std::thread& t : workers) t.join();
  }

  // Vector drawing in logical coordinates, repeated across the edges.
  void Wrapped(const std::function<void(QPainter&)>& draw) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter already scales by the image's ratio, sx_. This adds a factor of 1 horizontally
    // and sy_/sx_ vertically, which maps the logical h onto the full image height.
    p.scale(sx_ / image_.devicePixelRatio(), sy_ / image_.devicePixelRatio());
    detail::DrawWrapped(p, w_, h_, draw);
  }

  QImage Take(qreal dpr) {
    image_.setDevicePixelRatio(dpr);
    // Moves the image out and leaves the canvas with a null image, so call it once, after all
    // drawing.
    return std::move(image_);
  }

 private:
  int w_, h_;
  QImage image_;
  double sx_ = 1, sy_ = 1;
};

// ---- Cell patterns ----------------------------------------------------------------------

// Nearest and second-nearest feature points of a periodic cell noise with n x m cells over
// the tile; distances in logical pixels.
struct CellHit {
  double f1, f2;
  int id;
};
CellHit Cells(double x, double y, double w, double h, int n, int m, std::uint32_t seed,
              double jitter = 0.85) {
  // Cells are cw x ch, and only the 3 x 3 cells around the point's own cell are searched.
  const double cw = w / n, ch = h / m;
  const int ix = int(std::floor(x / cw)), iy = int(std::floor(y / ch));
  CellHit hit{1e9, 1e9, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int cx = ix + dx, cy = iy + dy;
      // Neighbour indices are wrapped for hashing but not for position, so cell n acts as cell 0
      // moved one tile over. The pattern repeats, and distances across the edge stay correct.
      const int wx = ((cx % n) + n) % n, wy = ((cy % m) + m) % m;
      // Each point sits at its cell centre plus up to jitter/2 cells either way. With 0.85 it
      // stays at least 0.075 cells from the border.
      const double px = (cx + 0.5 + jitter * (Hash01(wx, wy, seed) - 0.5)) * cw;
      const double py = (cy + 0.5 + jitter * (Hash01(wx, wy, seed + 1) - 0.5)) * ch;
      const double d = std::hypot(x - px, y - py);
      // Keeps the two smallest distances. f2 - f1 falls to zero on the boundary between two cells,
      // which the painters use for joints and creases. id is the wrapped index wy * n + wx of the
      // nearest cell.
      if (d < hit.f1) {
        hit.f2 = hit.f1;
        hit.f1 = d;
        hit.id = wy * n + wx;
      } else if (d < hit.f2) {
        hit.f2 = d;
      }
    }
  }
  return hit;
}

// A brick found at a point: its id, the point's position inside it and the distance to its
// nearest edge.
struct Brick {
  int id;
  double lx, ly, bw, bh;
  double edge;
};

Brick MakeBrick(int id, double lx, double ly, double bw, double bh) {
  // edge is the distance to the nearest of the four sides: 0 on the outline and at most bw/2 or
  // bh/2.
  return {id, lx, ly, bw, bh, std::min({lx, bw - lx, ly, bh - ly})};
}

// Running bond: courses of `bh`, bricks of `bw`, every other course shifted by half a brick.
Brick RunningBond(double x, double y, double w, double h, double bw, double bh) {
  // Example for RedBrick, 160 wide with bricks of 40 x 16. y 20 is course 1, shifted by 20, so x
  // 150 wraps to 10, giving index 0 and lx 10.
  const int course = int(std::floor(y / bh));
  const double shift = (course & 1) ? bw / 2 : 0;
  const double xx = PosMod(x + shift, w);
  const int index = int(std::floor(xx / bw));
  // Course numbers wrap by the number of courses in the tile, 96 / 16 = 6, so ids repeat with the
  // tile. The index must stay under 64 to keep ids distinct.
  const int courses = int(std::lround(h / bh));
  return MakeBrick(((course % courses + courses) % courses) * 64 + index, xx - index * bw,
                   y - course * bh, bw, bh);
}

// Shades a brick: per-brick tone, bevelled edges, mortar in the gaps.
Rgb ShadeBrick(const Brick& b, Rgb tone, Rgb mortar, double mortarWidth, double grit, double px,
               double bevel = 3) {
  // Lightens the top and left bevels and darkens the bottom and right ones within bevel logical
  // pixels of each side. At the top edge the first term adds 0.12.
  const double lit =
      1 + 0.12 * (1 - Smooth(0, bevel, b.ly)) - 0.16 * (1 - Smooth(0, bevel, b.bh - b.ly)) +
      0.06 * (1 - Smooth(0, bevel, b.lx)) - 0.08 * (1 - Smooth(0, bevel, b.bw - b.lx));
  const Rgb face = tone * (lit * (1 + grit));
  // Each side of a joint supplies half the mortar width, and the blend spans one device pixel, so
  // joints stay sharp at any dpr.
  const double inside = Smooth(mortarWidth / 2 - px / 2, mortarWidth / 2 + px / 2, b.edge);
  return Mix(mortar * (1 + grit * 0.6), face, inside);
}

// ---- Bricks -----------------------------------------------------------------------------

void BrickWall(Canvas& c, double bw, double bh, std::array<Rgb, 3> tones, Rgb mortar,
               double mortarWidth, std::uint32_t seed) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const Brick b = RunningBond(x, y, W, H, bw, bh);
    // The hash of the brick id picks a point along the three tones: below 0.5 it lies between the
    // first two, above 0.5 between the last two.
    const double pick = Hash01(b.id, 0, seed);
    Rgb tone =
        pick < 0.5 ? Mix(tones[0], tones[1], pick * 2) : Mix(tones[1], tones[2], pick * 2 - 1);
    const double stain = TileFbm(x / W, y / H, 4, 3, 4, 0.55, seed + 7);
    const double grit = 0.10 * stain + 0.06 * TileFbm(x / W, y / H, 32, 24, 2, 0.5, seed + 9);
    // Adds up to about 4% of tone variation per brick, either way.
    tone = tone * (1 + 0.08 * (Hash01(b.id, 1, seed) - 0.5));
    return ShadeBrick(b, tone, mortar, mortarWidth, grit, c.px());
  });
}

void RedBrick(Canvas& c) {
  BrickWall(c, 40, 16, {Hex(0x8e3222), Hex(0xa4402a), Hex(0x7a2a1e)}, Hex(0xb8ada0), 3, 101);
}

void SandBrick(Canvas& c) {
  BrickWall(c, 48, 16, {Hex(0xb08a4e), Hex(0xc29a5a), Hex(0x9c7840)}, Hex(0x6e604e), 3, 102);
}

void Ashlar(Canvas& c) {
  // Irregular stone courses: heights and joints chosen to add up to the tile.
  struct Course {
    double top, height, offset;
    std::array<double, 3> widths;
  };
  // Course heights 36 + 28 + 34 + 30 add up to the 128 tile height. Each row's three widths add up
  // to the 192 width, such as 72 + 56 + 64, so the joints line up across the edges.
  const std::array<Course, 4> courses = {{{0, 36, 0, {72, 56, 64}},
                                          {36, 28, 40, {96, 48, 48}},
                                          {64, 34, 20, {60, 76, 56}},
                                          {98, 30, 60, {88, 56, 48}}}};
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    std::size_t k = 0;
    while (k + 1 < courses.size() && y >= courses[k + 1].top) ++k;
    const Course& co = courses[k];
    double xx = PosMod(x - co.offset, W);
    int index = 0;
    // Stops at the third stone, which takes whatever remains of the row after the offset wrap.
    while (index < 2 && xx >= co.widths[static_cast<std::size_t>(index)]) {
      xx -= co.widths[static_cast<std::size_t>(index)];
      ++index;
    }
    const Brick b = MakeBrick(int(k) * 8 + index, xx, y - co.top,
                              co.widths[static_cast<std::size_t>(index)], co.height);
    // The fixed seed makes each stone keep the same tone in every render.
    const double tone = Hash01(b.id, 3, 103);
    const Rgb stone = Mix(Hex(0x6f7378), Hex(0x8c8f92), tone);
    const double grain = 0.12 * TileFbm(x / W, y / H, 6, 4, 5, 0.6, 104 + b.id) +
                         0.05 * TileFbm(x / W, y / H, 48, 32, 1, 0.5, 105);
    return ShadeBrick(b, stone, Hex(0x3c3e42), 3.5, grain, c.px(), 5);
  });
}

void BasketWeave(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    // 32 x 32 blocks alternate by checkerboard parity between two stacked 32 x 16 bricks and two
    // side-by-side 16 x 32 ones. The 128 tile holds four blocks each way, an even count, so the
    // parity matches across the edges.
    const int cx = int(std::floor(x / 32)), cy = int(std::floor(y / 32));
    const double lx = x - cx * 32, ly = y - cy * 32;
    Brick b;
    if (((cx + cy) & 1) == 0) {
      const int half = ly < 16 ? 0 : 1;
      b = MakeBrick((cy * 4 + cx) * 2 + half, lx, ly - half * 16, 32, 16);
    } else {
      const int half = lx < 16 ? 0 : 1;
      b = MakeBrick((cy * 4 + cx) * 2 + half, lx - half * 16, ly, 16, 32);
    }
    const Rgb tone = Mix(Hex(0x6e3a24), Hex(0x8a4c2e), Hash01(b.id, 0, 106));
    const double grit = 0.09 * TileFbm(x / W, y / H, 8, 8, 4, 0.6, 107);
    return ShadeBrick(b, tone, Hex(0x2e221c), 2.5, grit, c.px());
  });
}

void PaintedBrick(Canvas& c) {
  BrickWall(c, 60, 20, {Hex(0x7d8fa3), Hex(0x8a9cb0), Hex(0x71849a)}, Hex(0x4c5a6a), 3, 108);
}

// ---- Marbles ----------------------------------------------------------------------------

// Sum of absolute noise layers: sharp creases where a layer crosses zero.
double Turbulence(double u, double v, int cells, int octaves, std::uint32_t seed) {
  // Each octave halves the amplitude and doubles the cells. Taking absolute values folds each
  // layer at zero.
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    const int n = cells << o;
    sum += amp * std::abs(detail::PeriodicNoise(u * n, v * n, n, n, seed + 31u * o));
    norm += amp;
    amp *= 0.5;
  }
  return sum / norm;
}

void Marble(Canvas& c, Rgb base, Rgb cloud, Rgb vein, int kx, int ky, std::uint32_t seed) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    // Veins follow whole waves across the tile, bent by turbulence.
    const double t = kx * u + ky * v + 1.6 * Turbulence(u, v, 2, 5, seed);
    // Veins peak where t is a whole number, since sin(pi t) is zero there, and the power 10 keeps
    // only a narrow band. With integer kx and ky, t changes by whole numbers across the tile, so
    // the veins meet at the edges.
    const double veins = std::pow(1 - std::abs(std::sin(kPi * t)), 10);
    // A second vein set uses power 24, so it is thinner, and it is mixed in at half the strength
    // of the first.
    const double t2 = 2 * kx * u - ky * v + 2.0 * Turbulence(u, v, 3, 4, seed + 3);
    const double fine = std::pow(1 - std::abs(std::sin(kPi * t2)), 24);
    const double clouds = 0.5 + 0.6 * TileFbm(u, v, 2, 2, 5, 0.6, seed + 5);
    Rgb col = Mix(base, cloud, Clamp01(clouds));
    col = Mix(col, vein, 0.9 * veins);
    return Mix(col, vein, 0.45 * fine);
  });
}

void GreenMarble(Canvas& c) { Marble(c, Hex(0x0f3b2c), Hex(0x2b6e52), Hex(0xbfe3cf), 1, 2, 111); }
void RoseMarble(Canvas& c) { Marble(c, Hex(0x8a5450), Hex(0xb07a6c), Hex(0xf0ddd2), 2, 1, 112); }
void BlackMarble(Canvas& c) { Marble(c, Hex(0x111214), Hex(0x2a2b30), Hex(0xd6b264), 1, 1, 113); }

// ---- Paper ------------------------------------------------------------------------------

// Fibres and flecks drawn over a paper ground.
void Fibres(Canvas& c, int count, QColor colour, double length, std::uint32_t seed) {
  // All random values are drawn up front from a fixed seed. The nine wrapped copies therefore draw
  // the same fibres, and every render of the tile matches.
  detail::Rng rng(seed);
  struct Fibre {
    QPointF a, b, ctrl;
    qreal width;
  };
  std::vector<Fibre> fibres;
  for (int i = 0; i < count; ++i) {
    const QPointF a(rng.Range(0, c.w()), rng.Range(0, c.h()));
    const double angle = rng.Range(0, 2 * kPi);
    const double len = rng.Range(length * 0.4, length);
    const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * len;
    // The control point is the midpoint moved up to 0.3 of the length each way, which bends each
    // fibre.
    const QPointF ctrl = (a + b) / 2 + QPointF(rng.Range(-len, len), rng.Range(-len, len)) * 0.3;
    fibres.push_back({a, b, ctrl, rng.Range(0.5, 1.1)});
  }
  c.Wrapped([&](QPainter& p) {
    for (const Fibre& f : fibres) {
      QPainterPath path(f.a);
      path.quadTo(f.ctrl, f.b);
      p.setPen(QPen(colour, f.width, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(path);
    }
  });
}

void Flecks(Canvas& c, int count, QColor colour, double radius, std::uint32_t seed) {
  detail::Rng rng(seed);
  std::vector<std::pair<QPointF, qreal>> flecks;
  for (int i = 0; i < count; ++i)
    flecks.push_back(
        {QPointF(rng.Range(0, c.w()), rng.Range(0, c.h())), rng.Range(0.3, 1) * radius});
  c.Wrapped([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each fleck is an ellipse 0.8 as tall as it is wide.
    for (const auto& [at, r] : flecks) p.drawEllipse(at, r, r * 0.8);
  });
}

void PaperGround(Canvas& c, Rgb light, Rgb dark, double mottle, std::uint32_t seed) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double cloud = 0.5 + 0.5 * TileFbm(u, v, 2, 2, 5, 0.6, seed);
    const double tooth = TileFbm(u, v, 40, 40, 2, 0.5, seed + 1);
    // mottle sets how far the cloud moves the mix from the middle: at 1 the full cloud is used, at
    // 0 a flat 0.5. tooth adds about 3.5% grain either way.
    return Mix(light, dark, Clamp01(cloud * mottle + 0.5 * (1 - mottle))) * (1 + 0.035 * tooth);
  });
}

void Parchment(Canvas& c) {
  PaperGround(c, Hex(0xc9a978), Hex(0x9a7a4c), 0.9, 121);
  Fibres(c, 16, QColor(0x7a, 0x5a, 0x30, 40), 14, 121);
}

void RecycledPaper(Canvas& c) {
  PaperGround(c, Hex(0x8e9aa6), Hex(0x6e7a88), 0.6, 122);
  Flecks(c, 90, QColor(0x30, 0x36, 0x40, 110), 1.1, 122);
  Flecks(c, 40, QColor(0xf0, 0xf0, 0xe8, 120), 1.0, 1122);
  Fibres(c, 20, QColor(0xe8, 0xec, 0xf0, 70), 14, 1222);
}

void KraftPaper(Canvas& c) {
  PaperGround(c, Hex(0xa8794a), Hex(0x8a5f36), 0.7, 123);
  Fibres(c, 30, QColor(0x5a, 0x38, 0x1a, 45), 8, 123);
  Fibres(c, 14, QColor(0xd8, 0xb0, 0x80, 50), 7, 1123);
}

void LinenPaper(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    // Fine crossing threads: whole numbers of waves across the tile.
    const double warp = std::sin(2 * kPi * (75 * u + 0.3 * TileFbm(u, v, 6, 6, 2, 0.5, 124)));
    const double weft = std::sin(2 * kPi * (75 * v + 0.3 * TileFbm(u, v, 6, 6, 2, 0.5, 125)));
    const double cloud = TileFbm(u, v, 3, 3, 4, 0.5, 126);
    return Hex(0x6f8aa0) * (1 + 0.06 * warp + 0.06 * weft + 0.07 * cloud);
  });
}

void RicePaper(Canvas& c) {
  PaperGround(c, Hex(0x8fa886), Hex(0x6f8a66), 0.7, 127);
  Fibres(c, 22, QColor(0xe6, 0xf0, 0xd8, 50), 16, 127);
  Flecks(c, 10, QColor(0xc9, 0x6a, 0x5a, 100), 1.4, 127);
}

// ---- Rocks ------------------------------------------------------------------------------

void Granite(Canvas& c) {
  const double W = c.w(), H = c.h();
  const std::array<Rgb, 5> grains = {Hex(0x8c6a66), Hex(0xa07c72), Hex(0x5d5a5c), Hex(0x2a2628),
                                     Hex(0xc9b8b0)};
  c.Field([&](double x, double y) {
    // 40 x 40 grains cover the 128 tile, each coloured by hash thresholds, so about 35%, 25%, 20%,
    // 13% and 7% of grains take the five colours.
    const CellHit g = Cells(x, y, W, H, 40, 40, 131);
    const double pick = Hash01(g.id, 0, 131);
    const std::size_t index = pick < 0.35   ? 0
                              : pick < 0.6  ? 1
                              : pick < 0.8  ? 2
                              : pick < 0.93 ? 3
                                            : 4;
    Rgb col = grains[index];
    const double fine = TileFbm(x / W, y / H, 24, 24, 3, 0.5, 132);
    // Grain borders, where f2 - f1 is under 1.2 logical pixels, darken toward 80%.
    const double edge = Smooth(0, 1.2, g.f2 - g.f1);
    return Mix(col * 0.8, col, edge) * (1 + 0.1 * fine);
  });
}

void Slate(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    // One cell across and eight down stretch the noise into horizontal layers.
    const double layer = TileFbm(u, v, 1, 8, 5, 0.55, 133);
    const double streak = TileFbm(u, v, 2, 30, 3, 0.5, 134);
    const double t = 0.5 + 0.6 * layer + 0.2 * streak;
    return Ramp(std::array<Rgb, 3>{Hex(0x2c333c), Hex(0x3e4854), Hex(0x55606c)}, t);
  });
}

void Cobbles(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    // 5 x 5 cells on the 180 tile give 36-pixel stones.
    const CellHit g = Cells(x, y, W, H, 5, 5, 135, 0.7);
    const double gap = g.f2 - g.f1;
    const double tone = Hash01(g.id, 2, 135);
    Rgb stone = Mix(Hex(0x6a6258), Hex(0x8e8474), tone);
    // Rounded stones: lighter towards the middle, dark in the joints.
    const double dome = Smooth(0, 14, gap);
    const double grain = 0.1 * TileFbm(x / W, y / H, 10, 10, 4, 0.6, 136);
    stone = stone * (0.75 + 0.3 * dome + grain);
    // Joints are dark where the gap is under 1.5 pixels, and the surface is fully stone beyond
    // 3.5.
    return Mix(Hex(0x2c2824), stone, Smooth(1.5, 3.5, gap));
  });
}

void Sandstone(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    // Five whole bands run down the tile, bent by noise, so the bands match at the top and bottom.
    const double t = 5 * v + 0.45 * TileFbm(u, v, 2, 2, 5, 0.55, 137);
    const double band = 0.5 + 0.5 * std::sin(2 * kPi * t);
    const double grain = TileFbm(u, v, 50, 38, 2, 0.5, 138);
    const Rgb col =
        Ramp(std::array<Rgb, 4>{Hex(0x8a4e26), Hex(0xa86a34), Hex(0xc08448), Hex(0x9a5c2e)}, band);
    return col * (1 + 0.06 * grain);
  });
}

// ---- Stars ------------------------------------------------------------------------------

void StarDots(Canvas& c, int count, double maxRadius, std::uint32_t seed, bool sparkles) {
  detail::Rng rng(seed);
  struct StarDot {
    QPointF at;
    qreal r;
    int alpha;
    QColor tint;
  };
  std::vector<StarDot> stars;
  const std::array<QColor, 4> tints = {QColor(255, 255, 255), QColor(0xcf, 0xdc, 0xff),
                                       QColor(0xff, 0xe8, 0xc0), QColor(0xff, 0xff, 0xf0)};
  for (int i = 0; i < count; ++i) {
    // Cubing a uniform value makes most stars small: half of them have a size under 0.125.
    const double size = std::pow(rng.Uniform(), 3);
    stars.push_back({QPointF(rng.Range(0, c.w()), rng.Range(0, c.h())), 0.35 + size * maxRadius,
                     int(110 + 145 * rng.Uniform()), tints[rng.Next() % tints.size()]});
  }
  c.Wrapped([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    for (const StarDot& s : stars) {
      QColor col = s.tint;
      col.setAlpha(s.alpha);
      // Only stars larger than 55% of maxRadius get a halo of 3.5 times their radius. With
      // sparkles they also get a cross whose arms are 4 radii long.
      if (s.r > maxRadius * 0.55) {
        QRadialGradient glow(s.at, s.r * 3.5);
        QColor halo = col;
        halo.setAlpha(60);
        glow.setColorAt(0, halo);
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(glow);
        p.drawEllipse(s.at, s.r * 3.5, s.r * 3.5);
        if (sparkles) {
          p.setPen(QPen(col, 0.5));
          p.drawLine(s.at - QPointF(s.r * 4, 0), s.at + QPointF(s.r * 4, 0));
          p.drawLine(s.at - QPointF(0, s.r * 4), s.at + QPointF(0, s.r * 4));
          p.setPen(Qt::NoPen);
        }
      }
      p.setBrush(col);
      p.drawEllipse(s.at, s.r, s.r);
    }
  });
}

void DeepSpace(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    // Two nebula layers, on 2 and 3 cells, are eased so that only higher noise shows colour over
    // the near-black ground. Stars are drawn on top afterwards.
    const double neb = Smooth(-0.1, 0.7, TileFbm(u, v, 2, 2, 6, 0.6, 141));
    const double neb2 = Smooth(0.0, 0.8, TileFbm(u, v, 3, 3, 5, 0.6, 142));
    Rgb col = Hex(0x05060f);
    col = Mix(col, Hex(0x3a1a5e), 0.55 * neb);
    col = Mix(col, Hex(0x14406a), 0.45 * neb2);
    return col;
  });
  StarDots(c, 140, 1.3, 141, true);
}

void NightSky(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double glow = TileFbm(x / W, y / H, 2, 2, 4, 0.5, 143);
    return Mix(Hex(0x0b1636), Hex(0x16285a), 0.5 + 0.5 * glow);
  });
  StarDots(c, 110, 1.1, 143, true);
}

void StarPattern(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    return Hex(0x17214f) * (1 + 0.05 * TileFbm(x / W, y / H, 8, 8, 3, 0.5, 144));
  });
  // Builds a five-pointed star from ten points that alternate between r and 0.4 r, 36 degrees
  // apart. The first point is at turn - 90 degrees, straight up when turn is 0.
  auto star = [](QPointF at, qreal r, qreal turn) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
      const qreal rr = (i % 2) ? r * 0.4 : r;
      const qreal a = (turn - 90 + i * 36) * kPi / 180;
      const QPointF pt = at + QPointF(std::cos(a), std::sin(a)) * rr;
      if (i == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
  };
  c.Wrapped([&](QPainter& p) {
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x20), 0.8));
    p.setBrush(QColor(0xe8, 0xc0, 0x52));
    // A 4 x 4 grid at 40-pixel spacing fills the 160 tile, with each star turned by (i + j) * 9
    // degrees. The dots sit at cell corners; those at 160 appear at 0 through the wrapped drawing.
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i)
        p.drawPath(star(QPointF(20 + i * 40, 20 + j * 40), 9, (i + j) * 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xc0, 0x52, 140));
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(40 + i * 40, 40 + j * 40), 1.6, 1.6);
  });
}

// ---- Surfaces ---------------------------------------------------------------------------

void Felt(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double cloud = TileFbm(u, v, 2, 2, 4, 0.5, 151);
    // 48 cells across the 96 tile give two-pixel fuzz over a broad cloud.
    const double fuzz = TileFbm(u, v, 48, 48, 2, 0.6, 152);
    return Hex(0x1d6b3a) * (1 + 0.07 * cloud + 0.09 * fuzz);
  });
}

void Leather(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const CellHit g = Cells(x, y, W, H, 16, 16, 153, 0.9);
    // Creases darken the surface by up to 25% along cell borders within 1.6 pixels, and cell
    // middles past 6 pixels gain 5%.
    const double crease = 1 - Smooth(0, 1.6, g.f2 - g.f1);
    const double cloud = TileFbm(u, v, 3, 3, 5, 0.55, 154);
    Rgb col = Mix(Hex(0x5a2e16), Hex(0x7a4222), 0.5 + 0.6 * cloud);
    return col * (1 - 0.25 * crease + 0.05 * Smooth(2, 6, g.f2 - g.f1));
  });
}

void WovenCloth(Canvas& c) {
  // Over-and-under weave: threads 8 px apart.
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    // Cells are 8 pixels, and the 80 tile holds ten each way, an even count, so the over-and-under
    // parity matches across the edges.
    const int i = int(std::floor(x / 8)), j = int(std::floor(y / 8));
    const double lx = x / 8 - i, ly = y / 8 - j;
    const bool warpOnTop = ((i + j) & 1) == 0;
    const double across = warpOnTop ? lx : ly;  // position across the visible thread
    const double along = warpOnTop ? ly : lx;
    // round is brightest mid-thread and dark at its sides; dip darkens both ends, where the thread
    // passes under.
    const double round = std::sin(kPi * across);
    const double dip = 0.75 + 0.25 * std::sin(kPi * along);
    const Rgb thread = warpOnTop ? Hex(0x7e2636) : Hex(0x96303e);
    const double fuzz = TileFbm(x / W, y / H, 20, 20, 2, 0.5, 155);
    return thread * (0.55 + 0.5 * round * dip + 0.05 * fuzz);
  });
}

void TreadPlate(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double brushed = TileFbm(x / W, y / H, 1, 24, 3, 0.6, 156);
    const double cloud = TileFbm(x / W, y / H, 2, 2, 3, 0.5, 157);
    return Hex(0x6c7278) * (1 + 0.06 * brushed + 0.05 * cloud);
  });
  c.Wrapped([](QPainter& p) {
    // Draws sixteen raised bars on 24-pixel spacing over the 96 tile, alternately at +45 and -45
    // degrees. Each bar is shaded by a gradient across its width.
    for (int j = 0; j < 4; ++j) {
      for (int i = 0; i < 4; ++i) {
        const QPointF at(12 + i * 24, 12 + j * 24);
        p.save();
        p.translate(at);
        p.rotate(((i + j) & 1) ? 45 : -45);
        QLinearGradient g(QPointF(0, -3), QPointF(0, 3));
        g.setColorAt(0, QColor(0xd8, 0xdc, 0xe0));
        g.setColorAt(0.5, QColor(0x9a, 0xa0, 0xa6));
        g.setColorAt(1, QColor(0x3e, 0x42, 0x48));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-10, -2.6, 20, 5.2), 2.6, 2.6);
        p.restore();
      }
    }
  });
}

void Cork(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const CellHit g = Cells(x, y, W, H, 24, 24, 158, 0.95);
    const double tone = Hash01(g.id, 0, 158);
    Rgb col = Mix(Hex(0x9c6a3a), Hex(0xc08a52), tone);
    const double pore = 1 - Smooth(0.2, 1.4, g.f2 - g.f1);
    // About 14% of cells, those that hash above 0.86, are darkened to 55%.
    const double dark = Hash01(g.id, 1, 158) > 0.86 ? 0.55 : 1.0;
    const double grain = TileFbm(x / W, y / H, 30, 30, 2, 0.5, 159);
    return col * (dark * (1 - 0.3 * pore) + 0.06 * grain);
  });
}

// ---- Water ------------------------------------------------------------------------------

void Ripples(Canvas& c) {
  // Sunlit swell: bright, broken crest lines over a blue ground.
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double bend = 0.55 * TileFbm(u, v, 2, 2, 4, 0.5, 161);
    // Seven waves run down the tile and one across, both whole numbers, plus a noise bend, so the
    // crests match at all edges. crest keeps only wave tops above 0.55.
    const double wave = std::sin(2 * kPi * (7 * v + u + bend));
    const double crest = std::pow(Smooth(0.55, 1.0, wave), 2);
    const double breakup = Smooth(-0.2, 0.5, TileFbm(u, v, 4, 8, 3, 0.5, 160));
    const double shade = 0.5 + 0.5 * TileFbm(u, v, 2, 3, 4, 0.55, 159);
    return Mix(Mix(Hex(0x0d4a80), Hex(0x1c6aa6), shade + 0.2 * wave), Hex(0xb4dcf6),
               0.75 * crest * breakup);
  });
}

void DeepOcean(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double swell = TileFbm(u, v, 2, 3, 5, 0.6, 162);
    const double chop = Turbulence(u, v, 4, 4, 163);
    // light is strongest where chop is near zero and is gone above 0.25.
    const double light = 1 - Smooth(0.0, 0.25, chop);
    return Mix(Mix(Hex(0x07244a), Hex(0x124a7e), 0.5 + 0.7 * swell), Hex(0x4a8cc0), 0.5 * light);
  });
}

void Caustics(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double wx = 6 * TileFbm(u, v, 3, 3, 3, 0.5, 164);
    const double wy = 6 * TileFbm(u, v, 3, 3, 3, 0.5, 165);
    // The warp is wrapped back into the tile, so Cells still gets positions inside it and the
    // pattern stays seamless.
    const double X = PosMod(x + wx, W), Y = PosMod(y + wy, H);
    const CellHit g = Cells(X, Y, W, H, 7, 7, 166, 0.9);
    // Bright lines run along the cell borders and fade out over 5 pixels.
    const double line = 1 - Smooth(0, 5, g.f2 - g.f1);
    const double depth = 0.5 + 0.5 * TileFbm(u, v, 2, 2, 3, 0.5, 167);
    return Mix(Mix(Hex(0x0c7f94), Hex(0x12a0b4), depth), Hex(0xc8f6fa), 0.75 * line * line);
  });
}

void Lake(Canvas& c) {
  // Still water with long horizontal reflections.
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double u = x / W, v = y / H;
    const double streak = TileFbm(u, v, 1, 14, 4, 0.6, 168);
    // 24 whole ripples run down the tile, so the ripples match at the top and bottom.
    const double ripple = std::sin(2 * kPi * (24 * v + 0.8 * TileFbm(u, v, 3, 3, 3, 0.5, 166)));
    const double cloud = TileFbm(u, v, 2, 2, 4, 0.5, 169);
    const double glint = Smooth(0.1, 0.6, streak) * (0.6 + 0.4 * ripple);
    return Mix(Mix(Hex(0x1a4646), Hex(0x2c6a62), 0.5 + 0.7 * cloud), Hex(0x9cc8b6), 0.55 * glint);
  });
}

void Rain(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const double cloud = TileFbm(x / W, y / H, 2, 2, 4, 0.55, 170);
    return Mix(Hex(0x143c66), Hex(0x22568a), 0.5 + 0.6 * cloud);
  });
  detail::Rng rng(170);
  struct Drop {
    QPointF at;
    qreal r;
  };
  std::vector<Drop> drops;
  // Places nine drops from a fixed seed. Each drop draws three ellipses that shrink by 30% and
  // grow more opaque inward, with a dark copy 1.2 pixels lower as a shadow.
  for (int i = 0; i < 9; ++i)
    drops.push_back({QPointF(rng.Range(0, W), rng.Range(0, H)), rng.Range(14, 34)});
  c.Wrapped([&](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    for (const Drop& d : drops) {
      for (int k = 0; k < 3; ++k) {
        const qreal r = d.r * (1 - k * 0.3);
        p.setPen(QPen(QColor(0xc8, 0xe4, 0xff, 70 + k * 35), 1.1));
        p.drawEllipse(d.at, r, r * 0.62);
        p.setPen(QPen(QColor(0x06, 0x1c, 0x36, 60), 1.1));
        p.drawEllipse(d.at + QPointF(0, 1.2), r, r * 0.62);
      }
    }
  });
}

// ---- Wood -------------------------------------------------------------------------------

// Grain of a board: rings bent by noise, running along x. `shift` varies from board to board.
Rgb Grain(double u, double v, double across, double shift, std::array<Rgb, 3> tones,
          std::uint32_t seed) {
  const double bend = 0.9 * TileFbm(u, v, 2, 4, 4, 0.55, seed);
  // rings is the fractional part of a position across the board. ring rises over its first 0.15
  // and falls from 0.55 to 1, giving one band per ring.
  const double rings = Frac(across * 0.22 + shift + bend);
  const double ring = Smooth(0.0, 0.15, rings) * (1 - Smooth(0.55, 1.0, rings));
  const double fibre = TileFbm(u, v, 12, 60, 2, 0.5, seed + 1);
  Rgb col = Mix(tones[0], tones[1], ring);
  col = Mix(col, tones[2], 0.3 * Smooth(0.2, 0.8, fibre));
  return col * (1 + 0.05 * fibre);
}

void Planks(Canvas& c, double plankHeight, std::array<Rgb, 3> tones, std::uint32_t seed) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    // Plank heights divide the tile heights, 40 into 160 and 60 into 120, so the planks join
    // across the top and bottom.
    const int plank = int(std::floor(y / plankHeight));
    const double ly = y - plank * plankHeight;
    // Two boards per plank along the tile, with joints at hashed positions.
    const double j1 = W * Hash01(plank, 0, seed);
    const double j2 = j1 + W * (0.35 + 0.3 * Hash01(plank, 1, seed));
    const double xx = PosMod(x - j1, W);
    const int board = xx < (j2 - j1) ? 0 : 1;
    // Distance to the nearest joint, counting the wrapped one at W.
    const double fromJoint = std::min({xx, std::abs(xx - (j2 - j1)), W - xx});
    const double shift = Hash01(plank * 2 + board, 2, seed);
    // The board's hash shifts where the rings fall and offsets its noise seed, so neighbouring
    // boards differ.
    Rgb col = Grain(x / W, y / H, ly + 40 * shift, shift * 3, tones, seed + plank * 2 + board);
    col = col * (0.94 + 0.12 * Hash01(plank * 2 + board, 3, seed));
    const double edge = std::min(ly, plankHeight - ly);
    const double groove = Smooth(0, 1.6, edge) * Smooth(0, 1.4, fromJoint);
    // Grooves darken to 45% along plank edges and joints, and the bottom 5 pixels of each plank
    // get up to 8% shade.
    return col * (0.45 + 0.55 * groove) * (1 - 0.08 * (1 - Smooth(0, 5, plankHeight - ly)));
  });
}

void OakPlanks(Canvas& c) { Planks(c, 40, {Hex(0xa8743e), Hex(0x8a5a2c), Hex(0xc08a50)}, 171); }

void Walnut(Canvas& c) { Planks(c, 60, {Hex(0x5a341c), Hex(0x3e2212), Hex(0x74462a)}, 172); }

void Parquet(Canvas& c) {
  const double W = c.w(), H = c.h();
  c.Field([&](double x, double y) {
    const int bx = int(std::floor(x / 64)), by = int(std::floor(y / 64));
    const double lx = x - bx * 64, ly = y - by * 64;
    // 64-pixel blocks alternate direction by checkerboard, and each holds four 16-pixel strips.
    // For vertical blocks the noise coordinates are swapped, so the grain runs along the strips.
    const bool horizontal = ((bx + by) & 1) == 0;
    const double across = horizontal ? ly : lx;
    const int strip = int(std::floor(across / 16));
    const double in = across - strip * 16;
    const int id = ((by * 2 + bx) * 4 + strip);
    const double shift = Hash01(id, 0, 173);
    const double u = horizontal ? x / W : y / H;
    const double v = horizontal ? y / H : x / W;
    Rgb col = Grain(u, v, in + 30 * shift, shift * 5, {Hex(0xb27a40), Hex(0x8e5a2a), Hex(0xc89458)},
                    174 + (horizontal ? 0 : 5));
    col = col * (0.9 + 0.16 * Hash01(id, 1, 173));
    const double edge = std::min({in, 16 - in, lx, 64 - lx, ly, 64 - ly});
    return col * (0.5 + 0.5 * Smooth(0, 1.3, edge));
  });
}

// ---- The table --------------------------------------------------------------------------

struct TileDef {
  int number;
  int w, h;
  void (*paint)(Canvas&);
};

// The tens digit of each number selects the theme in TileTheme: 1 to 5 are bricks and 71 to 73
// wood.
constexpr std::array<TileDef, 33> kTiles = {{
    {1, 160, 96, RedBrick},        {2, 144, 96, SandBrick},     {3, 192, 128, Ashlar},
    {4, 128, 128, BasketWeave},    {5, 120, 80, PaintedBrick},  {11, 160, 160, GreenMarble},
    {12, 180, 180, RoseMarble},    {13, 200, 200, BlackMarble}, {21, 128, 128, Parchment},
    {22, 125, 125, RecycledPaper}, {23, 100, 100, KraftPaper},  {24, 150, 150, LinenPaper},
    {25, 96, 96, RicePaper},       {31, 128, 128, Granite},     {32, 160, 120, Slate},
    {33, 180, 180, Cobbles},       {34, 200, 150, Sandstone},   {41, 200, 200, DeepSpace},
    {42, 180, 180, NightSky},      {43, 160, 160, StarPattern}, {51, 96, 96, Felt},
    {52, 128, 128, Leather},       {53, 80, 80, WovenCloth},    {54, 96, 96, TreadPlate},
    {55, 120, 120, Cork},          {61, 160, 160, Ripples},     {62, 128, 128, DeepOcean},
    {63, 192, 192, Caustics},      {64, 150, 150, Lake},        {65, 200, 200, Rain},
    {71, 200, 160, OakPlanks},     {72, 180, 120, Walnut},      {73, 128, 128, Parquet},
}};

// Built at compile time, in table order, for TileNumbers.
constexpr std::array<int, 33> kTileNumbers = [] {
  std::array<int, 33> n{};
  for (std::size_t i = 0; i < kTiles.size(); ++i) n[i] = kTiles[i].number;
  return n;
}();

// Linear search; an unknown number gives nullptr.
const TileDef* Find(int tile) {
  for (const TileDef& t : kTiles)
    if (t.number == tile) return &t;
  return nullptr;
}

QCache<std::pair<int, int>, QImage>& TileCache() {
  // Cost is counted in KiB, so the cache holds up to 24 MiB of tile images.
  static QCache<std::pair<int, int>, QImage> cache(24 * 1024);  // KiB
  return cache;
}

}  // namespace

// Declared in pictures.cpp and called from ClearCaches.
void ClearTileCache() { TileCache().clear(); }

std::span<const int> TileNumbers() { return kTileNumbers; }

bool IsTileNumber(int tile) { return Find(tile) != nullptr; }

QString TileTheme(int tile) {
  static const std::array<const char*, 8> themes = {"Bricks", "Marbles",  "Paper", "Rocks",
                                                    "Stars",  "Surfaces", "Water", "Wood"};
  if (!IsTileNumber(tile)) return {};
  // Valid numbers divided by ten give 0..7: 34 gives index 3, Rocks.
  return QString::fromLatin1(themes[static_cast<std::size_t>(tile / 10)]);
}

QSize TileSize(int tile) {
  const TileDef* t = Find(tile);
  return t ? QSize(t->w, t->h) : QSize();
}

QImage TileImage(int tile, qreal dpr) {
  const TileDef* t = Find(tile);
  if (!t || !(dpr > 0)) return {};
  // Keyed by tile and by the ratio as a rounded percentage. A miss paints the whole tile, and its
  // Field calls may spread over threads.
  const std::pair<int, int> key{tile, int(std::lround(dpr * 100))};
  if (QImage* hit = TileCache().object(key)) return *hit;
  Canvas canvas(t->w, t->h, dpr);
  t->paint(canvas);
  QImage image = canvas.Take(dpr);
  // The cache owns its heap copy and may drop it at once if it is too large; the returned image is
  // separate.
  TileCache().insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
  return image;
}

// Returns start offsets for laying tiles over a surface: tile 96 and surface 200 give 0, 96 and
// 192, and a start equal to surface is included. A non-positive tile returns none, which keeps the
// loop from running forever.
std::vector<int> TileStarts(int tile, int surface) {
  std::vector<int> starts;
  if (tile <= 0) return starts;
  for (int at = 0; at <= surface; at += tile) starts.push_back(at);
  return starts;
}

}  // namespace marquell::art
