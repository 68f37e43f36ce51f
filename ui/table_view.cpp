#include "ui/table_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "ui/art/art.h"
#include "ui/keys/table_accessible.h"

namespace marquell::ui {
namespace {

constexpr double kSurfacePxW = double(kSurfaceWidth) / kTwipsPerPixel;
constexpr double kSurfacePxH = double(kSurfaceHeight) / kTwipsPerPixel;
// Shortest time between two animation frames in play and during the deal.
constexpr qint64 kFrameNs = 16'000'000;
constexpr qint64 kDealFrameNs = 5'000'000;
// Fit to Window: twips around the layout area, pixels kept free below the
// fans, and the shortest step of a tightened face-up fan (twips; the card
// faces keep their corner index inside it).
constexpr int kFitMargin = 150;
constexpr double kBottomGapPx = 6;
constexpr double kMinOpenStep = 180;
// When even that does not fit, face-up steps go down to this at the most.
constexpr double kLastOpenStep = 100;
// Face-down steps go down to a quarter, but not below this many pixels.
constexpr double kMinClosedPx = 4;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

QRect LayoutArea(Engine& engine, const std::function<QPoint(int cell, int pile, int pos)>& offset) {
  const VariantRules& g = engine.Games();
  QRect r;
  auto add = [&](int cell, int pile, int pos, Point p) {
    const QPoint o = offset ? offset(cell, pile, pos) : QPoint();
    r = r.united(QRect(p.x + o.x(), p.y + o.y(), kCardWidth, kCardHeight));
  };
  auto slot = [&](int cell, int pile, int pos) {
    add(cell, pile, pos, g.GetCord(cell, pile, pos, 0));
  };
  const int total = std::max<int>(1, g.TotalCards());
  for (int cell : {kTableau, kStock, kWaste, kFoundation, kReserve}) {
    for (int p = 0; p < g.Piles(cell); ++p) {
      slot(cell, p, 0);
      switch (cell) {
        case kStock:
        case kWaste:
          slot(cell, p, total - 1);
          break;
        case kFoundation:
          slot(cell, p, 12);
          break;
        case kReserve:
          slot(cell, p, std::max(0, g.Cards(cell) - 1));
          break;
        default: {
          const i32 order = g.HomePileOrder();
          if (order == 0 || order == 1) {
            // Room below the first card for a fan 1.2 cards deep; deeper
            // fans are tightened to the window.
            const Point first = g.GetCord(cell, p, 0, 0);
            add(cell, p, 0, Point{first.x, first.y + kCardHeight * 6 / 5});
          } else if (order == 2 || order == 3) {
            // Sideways fans: room for the deal and two cards more; longer
            // fans are tightened to the room they have.
            const int piles = std::max<int>(1, g.Piles(cell));
            const int dealt = (g.Cards(cell) + piles - 1) / piles;
            slot(cell, p, std::max(5, dealt + 1));
          }
        }
      }
    }
  }
  const TableViews& v = engine.Views();
  auto marker = [&](const MarkerView& m, int cell, int pile) {
    if (m.Visible) add(cell, pile, 0, Point{m.Left, m.Top});
  };
  for (int i = 0; i < kMaxTableau; ++i) marker(v.tableau_markers[i], kTableau, i);
  for (int i = 0; i < kMaxFoundation; ++i) marker(v.goal_markers[i], kFoundation, i);
  for (int i = 0; i < kMaxReserve; ++i) marker(v.reserve_markers[i], kReserve, i);
  marker(v.waste_marker, kWaste, 0);
  marker(v.stock_marker, kStock, 0);
  if (r.isEmpty()) return r;
  r.adjust(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
  return r;
}

TableView::TableView(QWidget* parent) : QWidget(parent) {
  setObjectName("PicMain");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  InstallTableAccessibility();
  frame_clock_.start();
}

QRect TableView::FitArea() const {
  QRect r = engine_ ? CurrentSpread().area : QRect();
  if (r.isEmpty()) r = QRect(0, 0, kSurfaceWidth, kSurfaceHeight);
  return r;
}

QPoint TableView::SpreadOffset(const Spread& s, int cell, int pile, int pos) const {
  if (!engine_ || cell < 0 || cell >= kCells) return {};
  const VariantRules& g = engine_->Games();
  const Point first = g.GetCord(cell, pile, 0, 0);
  double dx = (first.x - s.x0) * (s.stretch - 1);
  double dy = 0;
  if (cell == kTableau) {
    if (s.row_div > 0) dy = -(pile / s.row_div) * s.row_cut;
    if (s.fan_x != 1 && pos > 0) dx += (g.GetCord(cell, pile, pos, 0).x - first.x) * (s.fan_x - 1);
  }
  return QPoint(int(std::lround(dx)), int(std::lround(dy)));
}

// A layout held in by the window's height that leaves room across: the
// band between two rows of tableau fans narrows to what the dealt fans and
// some growth need (when a quarter of the width or more is left), then the piles move
// apart to fill the width, sideways fans with them.
const TableView::Spread& TableView::CurrentSpread() const {
  const VariantRules& g = engine_->Games();
  const TableViews& v = engine_->Views();
  // What the spread depends on: the window's size, the variant's geometry
  // and where its markers lie.
  std::uint64_t key = Mix(std::uint64_t(width()) << 32 | std::uint32_t(height()), zoom_ ? 1 : 2);
  for (int cell = 0; cell < kCells; ++cell) {
    const CellGeometry& c = g.Geometry(cell);
    for (std::int64_t x :
         {std::int64_t(c.Piles), std::int64_t(c.Cards), std::int64_t(c.StartX),
          std::int64_t(c.StartY), std::int64_t(c.PileWidth), std::int64_t(c.PosWidth),
          std::int64_t(c.Div), std::int64_t(c.DivWidth), std::int64_t(c.PileOrder)})
      key = Mix(key, std::uint64_t(x));
    const Point first = g.GetCord(cell, 0, 0, 0);
    key = Mix(key, std::uint64_t(std::uint32_t(first.x)) << 32 | std::uint32_t(first.y));
  }
  auto mark = [&](const MarkerView& m) {
    key = Mix(key, std::uint64_t(m.Visible) << 40 | std::uint64_t(std::uint16_t(m.Left)) << 16 |
                       std::uint16_t(m.Top));
  };
  for (const MarkerView& m : v.tableau_markers) mark(m);
  for (const MarkerView& m : v.goal_markers) mark(m);
  for (const MarkerView& m : v.reserve_markers) mark(m);
  mark(v.stock_marker);
  mark(v.waste_marker);
  key = Mix(key, std::uint64_t(g.TotalCards()));
  if (key == spread_key_) return spread_;
  spread_key_ = key;
  Spread s;
  auto area_of = [&](const Spread& t) {
    return LayoutArea(
        *engine_, [&](int cell, int pile, int pos) { return SpreadOffset(t, cell, pile, pos); });
  };
  s.area = area_of(s);
  const double wt = width() * kTwipsPerPixel, ht = height() * kTwipsPerPixel;
  if (zoom_ && !s.area.isEmpty() && wt > 0 && ht > 0) {
    const CellGeometry& home = g.Geometry(kTableau);
    const i32 order = home.PileOrder;
    const bool sideways = order == 2 || order == 3;
    const bool rows = order == 0 && home.Div > 0 && g.Piles(kTableau) > home.Div;
    auto used = [&](const QRect& a) {  // share of the width a fit of a uses
      return std::min(1.0, (ht / a.height()) / (wt / a.width()));
    };
    if (rows && used(s.area) < 0.75) {
      const int piles = std::max<int>(1, g.Piles(kTableau));
      const int dealt = (g.Cards(kTableau) + piles - 1) / piles;
      const double need =
          kCardHeight + std::max(0, dealt - 1) * home.PosWidth + kCardHeight * 3 / 5.0;
      if (home.DivWidth > need) {
        s.row_div = home.Div;
        s.row_cut = home.DivWidth - need;
        s.area = area_of(s);
      }
    }
    if ((sideways || s.row_div > 0) && used(s.area) < 0.95) {
      // The width the area may take at the scale its height allows.
      const double want = wt * s.area.height() / ht;
      const double inner = s.area.width() - 2 * kFitMargin - kCardWidth;
      if (inner > 0) {
        s.x0 = s.area.left() + kFitMargin;
        s.stretch = std::min(2.0, (want - 2 * kFitMargin - kCardWidth) / inner);
        // Fans widen with the piles; what they reach is taken back off.
        for (int pass = 0; pass < 4; ++pass) {
          if (sideways && home.PosWidth > 0)
            s.fan_x = std::clamp(s.stretch, 1.0, std::max(1.0, 320.0 / home.PosWidth));
          s.area = area_of(s);
          const double excess = s.area.width() - want;
          if (excess <= kTwipsPerPixel || s.stretch <= 1) break;
          s.stretch = std::max(1.0, s.stretch - excess / inner);
        }
      }
    }
  }
  spread_ = s;
  return spread_;
}

double TableView::Scale() const {
  if (!zoom_) return 1.0;
  const QRect a = FitArea();
  const double s = std::min(width() * kTwipsPerPixel / double(a.width()),
                            height() * kTwipsPerPixel / double(a.height()));
  return s > 0 ? s : 1.0;
}

QPointF TableView::Origin() const {
  if (!zoom_) {
    // Centred, nudged 20 twips to the left; may start left of the area.
    return QPointF(((width() * kTwipsPerPixel - kSurfaceWidth) / 2.0 - 20) / kTwipsPerPixel, 0);
  }
  const QRect a = FitArea();
  const double k = Scale() / kTwipsPerPixel;
  // The layout area centred across, at the top.
  return QPointF((width() - a.width() * k) / 2.0 - a.x() * k, -a.y() * k);
}

QRectF TableView::SurfaceRect() const {
  const double s = Scale();
  return QRectF(Origin(), QSizeF(kSurfacePxW * s, kSurfacePxH * s));
}

QPointF TableView::ToTwips(QPointF pos) const {
  const double k = Scale() / kTwipsPerPixel;
  return (pos - Origin()) / k;
}

QRectF TableView::ViewRect(int left, int top) const {
  const QPointF o = Origin();
  const double k = Scale() / kTwipsPerPixel;
  return QRectF(o.x() + left * k, o.y() + top * k, kCardWidth * k, kCardHeight * k);
}

QPointF TableView::PileOffset(int cell, int pile) const {
  if (!engine_ || !zoom_) return {};
  return SpreadOffset(CurrentSpread(), cell, pile, 0);
}

QRectF TableView::SlotRect(int cell, int pile, int pos) const {
  const CardStore& a = engine_->Array();
  const QPoint o = zoom_ ? SpreadOffset(CurrentSpread(), cell, pile, pos) : QPoint();
  return ViewRect(a.SlotX(cell, pile, pos) + o.x(), a.SlotY(cell, pile, pos) + o.y());
}

namespace {

// How far each card of a fan moves back along it so that the fan ends by
// `limit` (twips, the place its last card may start at): the steps of
// face-down cards first (down to a quarter, at least `closed_min`), then
// those of face-up cards down to the strip that shows the corner index, and
// only when that is not enough, further. at[i] is where card i lies along
// the fan, closed[i] whether it is face down; the result is cumulative.
std::vector<double> Tighten(const std::vector<double>& at, const std::vector<bool>& closed,
                            double limit, double closed_min) {
  const std::size_t n = at.size();
  std::vector<double> back(n, 0.0);
  if (n < 2 || at[n - 1] <= limit) return back;
  double open = 0, shut = 0, open_min = 0, shut_min = 0, open_last = 0;
  auto gap = [&](std::size_t i) { return std::max(0.0, at[i + 1] - at[i]); };
  auto shut_step = [&](double g) { return std::min(g, std::max(g * 0.25, closed_min)); };
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double g = gap(i);
    if (closed[i]) {
      shut += g;
      shut_min += shut_step(g);
    } else {
      open += g;
      open_min += std::min(g, kMinOpenStep);
      open_last += std::min(g, kLastOpenStep);
    }
  }
  double need = (at[n - 1] - at[0]) - std::max(0.0, limit - at[0]);
  const double cut_shut = std::clamp(need, 0.0, shut - shut_min);
  need -= cut_shut;
  const double cut_open = std::clamp(need, 0.0, open - open_min);
  need -= cut_open;
  const double cut_last = std::clamp(need, 0.0, open_min - open_last);
  const double tc = shut > shut_min ? cut_shut / (shut - shut_min) : 0;
  const double to = open > open_min ? cut_open / (open - open_min) : 0;
  const double tl = open_min > open_last ? cut_last / (open_min - open_last) : 0;
  double total = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double g = gap(i);
    if (closed[i]) {
      total += (g - shut_step(g)) * tc;
    } else {
      total += (g - std::min(g, kMinOpenStep)) * to +
               (std::min(g, kMinOpenStep) - std::min(g, kLastOpenStep)) * tl;
    }
    back[i + 1] = total;
  }
  return back;
}

}  // namespace

// Every view's offset as drawn: its pile's spread, then tableau fans that
// would run past the window's edge, into the next row, or onto the next pile
// beside them, drawn tighter. The dragged run keeps the offset it is drawn
// with.
void TableView::ComputeFans() const {
  // The offsets follow the views, the window's size and the drag alone.
  std::uint64_t key = 0;
  if (engine_) {
    key = Mix(Signature(), CurrentSpread().area.width());
    key = Mix(key, spread_key_);
    for (const CardView& c : engine_->Views().cards)
      if (c.Visible)
        key = Mix(key,
                  std::uint64_t(c.Cell) << 32 | std::uint64_t(c.Pile) << 16 | std::uint16_t(c.Pos));
  }
  key = Mix(key, std::uint64_t(width()) << 32 | std::uint32_t(height()));
  key = Mix(
      key, std::uint64_t(zoom_) << 40 | std::uint64_t(moved_) << 32 | std::uint32_t(captured_ + 1));
  key = Mix(key, std::uint64_t(std::llround(drag_offset_.x() * 16)) << 32 ^
                     std::uint64_t(std::llround(drag_offset_.y() * 16)));
  if (engine_ && engine_->Play().dragging) key = Mix(key, 7);
  if (key == offsets_key_ && offsets_valid_) return;
  offsets_key_ = key;
  offsets_valid_ = true;
  offsets_ = ViewOffsets{};
  if (!engine_ || !zoom_) return;
  const VariantRules& g = engine_->Games();
  const CardStore& a = engine_->Array();
  const TableViews& v = engine_->Views();
  const Spread& sp = CurrentSpread();
  for (int p = 0; p < kMaxTableau; ++p) offsets_.tableau[p] = SpreadOffset(sp, kTableau, p, 0);
  for (int p = 0; p < kMaxFoundation; ++p) offsets_.goal[p] = SpreadOffset(sp, kFoundation, p, 0);
  for (int p = 0; p < kMaxReserve; ++p) offsets_.reserve[p] = SpreadOffset(sp, kReserve, p, 0);
  offsets_.waste = SpreadOffset(sp, kWaste, 0, 0);
  offsets_.stock = SpreadOffset(sp, kStock, 0, 0);
  for (int i = 0; i < kMaxCards; ++i) {
    const CardView& c = v.cards[i];
    if (c.Visible) offsets_.card[i] = SpreadOffset(sp, c.Cell, c.Pile, c.Pos);
  }
  const i32 order = g.HomePileOrder();
  const double k = Scale() / kTwipsPerPixel;
  const QPointF o = Origin();
  const int piles = g.Piles(kTableau);
  for (int p = 0; p < piles; ++p) {
    const int top = a.GetTop(kTableau, p);
    if (top <= 0) continue;
    const QPointF po = offsets_.tableau[p];
    std::vector<double> at(top + 1);
    std::vector<bool> closed(top + 1);
    std::vector<int> pics(top + 1);
    double limit = 0;
    if (order == 0 || order == 1) {
      // Natural places: face-down cards lie where the deal put them, face-up
      // cards in their slots.
      for (int i = 0; i <= top; ++i) {
        const int pic = a.CardAt(kTableau, p, i);
        pics[i] = pic;
        closed[i] = pic >= 0 && v.cards[pic].face_down;
        at[i] = (closed[i] ? v.cards[pic].Top : a.SlotY(kTableau, p, i)) + po.y();
      }
      limit = (height() - kBottomGapPx - o.y()) / k - kCardHeight;
      // A row below: the fan ends above its first cards.
      if (sp.row_div > 0 && p + sp.row_div < piles) {
        const int below = p + sp.row_div;
        limit = std::min(limit, a.SlotY(kTableau, below, 0) + offsets_.tableau[below].y() -
                                    kCardHeight - kBottomGapPx / k);
      }
      const std::vector<double> back = Tighten(at, closed, limit, kMinClosedPx / k);
      for (int i = 1; i <= top; ++i)
        if (pics[i] >= 0) offsets_.card[pics[i]].ry() -= back[i];
    } else if (order == 2 || order == 3) {
      for (int i = 0; i <= top; ++i) {
        const int pic = a.CardAt(kTableau, p, i);
        pics[i] = pic;
        closed[i] = pic >= 0 && v.cards[pic].face_down;
        at[i] = (closed[i] ? v.cards[pic].Left : a.SlotX(kTableau, p, i)) +
                SpreadOffset(sp, kTableau, p, i).x();
      }
      // The fan ends before the window's edge and before the next pile of
      // any cell that lies beside it.
      limit = (width() - kBottomGapPx - o.x()) / k - kCardWidth;
      const double y0 = a.SlotY(kTableau, p, 0) + po.y();
      const double x0 = at[0];
      auto beside = [&](int cell, int pile, QPointF off) {
        const double x = a.SlotX(cell, pile, 0) + off.x();
        const double y = a.SlotY(cell, pile, 0) + off.y();
        if (x > x0 + kCardWidth / 2.0 && std::abs(y - y0) < kCardHeight)
          limit = std::min(limit, x - kCardWidth - kBottomGapPx / k);
      };
      for (int q = 0; q < piles; ++q)
        if (q != p) beside(kTableau, q, offsets_.tableau[q]);
      for (int q = 0; q < g.Piles(kFoundation) && q < kMaxFoundation; ++q)
        beside(kFoundation, q, offsets_.goal[q]);
      for (int q = 0; q < g.Piles(kReserve) && q < kMaxReserve; ++q)
        beside(kReserve, q, offsets_.reserve[q]);
      const std::vector<double> back = Tighten(at, closed, limit, kMinClosedPx / k);
      for (int i = 1; i <= top; ++i)
        if (pics[i] >= 0) offsets_.card[pics[i]].rx() -= back[i];
    }
  }
  // The run being dragged is drawn with the offset of the pile it is over.
  if (captured_ >= 0 && moved_ && engine_->Play().dragging) {
    const CardView& c = v.cards[captured_];
    if (c.Cell == kTableau) {
      for (int i = c.Pos; i <= a.GetTop(kTableau, c.Pile); ++i) {
        const int pic = a.CardAt(kTableau, c.Pile, i);
        if (pic >= 0) offsets_.card[pic] = drag_offset_;
      }
    } else {
      offsets_.card[captured_] = drag_offset_;
    }
  }
}

QRectF TableView::DraggedRect() const {
  if (!engine_ || captured_ < 0) return {};
  const CardView& c = engine_->Views().cards[captured_];
  if (c.Cell != kTableau) return CardRect(captured_);
  QRectF r;
  const CardStore& a = engine_->Array();
  for (int i = c.Pos; i <= a.GetTop(kTableau, c.Pile); ++i) {
    const int pic = a.CardAt(kTableau, c.Pile, i);
    if (pic >= 0) r = r.united(CardRect(pic));
  }
  return r;
}

double TableView::FanShift(int pic) const {
  ComputeFans();
  return -offsets_.card[pic].y() +
         PileOffset(engine_->Views().cards[pic].Cell, engine_->Views().cards[pic].Pile).y();
}

QRectF TableView::CardRect(int pic) const {
  ComputeFans();
  const CardView& c = engine_->Views().cards[pic];
  const QPointF off = offsets_.card[pic];
  return ViewRect(0, 0).translated((c.Left + off.x()) * Scale() / kTwipsPerPixel,
                                   (c.Top + off.y()) * Scale() / kTwipsPerPixel);
}

int TableView::CardAt(QPointF pos) const {
  if (!engine_) return -1;
  ComputeFans();
  int best = -1;
  std::uint32_t best_z = 0;
  const auto& cards = engine_->Views().cards;
  const double k = Scale() / kTwipsPerPixel;
  for (int i = 0; i < kMaxCards; ++i) {
    const CardView& c = cards[i];
    if (!c.Visible || (best >= 0 && c.Z < best_z)) continue;
    const QPointF off = offsets_.card[i];
    if (ViewRect(0, 0).translated((c.Left + off.x()) * k, (c.Top + off.y()) * k).contains(pos)) {
      best = i;
      best_z = c.Z;
    }
  }
  return best;
}

bool TableView::StockMarkerAt(QPointF pos) const {
  if (!engine_) return false;
  const MarkerView& m = engine_->Views().stock_marker;
  const QPointF off = PileOffset(kStock, 0);
  return m.Visible && ViewRect(m.Left + off.x(), m.Top + off.y()).contains(pos);
}

QPointF TableView::InCardTwips(int pic, QPointF pos) const {
  const QRectF r = CardRect(pic);
  const double k = kTwipsPerPixel / Scale();
  return QPointF((pos.x() - r.x()) * k, (pos.y() - r.y()) * k);
}

// The offset of the top card of the pile (of any cell) whose drawn slot lies
// nearest the dragged card's centre, so that the core, which compares twips
// positions, sees the card where it lies on that pile as drawn.
QPointF TableView::DragOffsetAt(QPointF centre) const {
  if (!engine_ || !zoom_) return {};
  const CardStore& a = engine_->Array();
  const VariantRules& g = engine_->Games();
  const CardView& dragged = engine_->Views().cards[captured_];
  double best = -1;
  QPointF out;
  for (int cell : {kTableau, kFoundation, kReserve, kWaste, kStock}) {
    for (int p = 0; p < g.Piles(cell); ++p) {
      int top = a.GetTop(cell, p);
      if (dragged.Cell == cell && dragged.Pile == p) top = dragged.Pos - 1;
      const QRectF r = top >= 0 ? CardRect(a.CardAt(cell, p, top)) : SlotRect(cell, p, 0);
      const QPointF d = r.center() - centre;
      const double dist = d.x() * d.x() + d.y() * d.y();
      if (best >= 0 && dist >= best) continue;
      best = dist;
      out = top >= 0 ? offsets_.card[a.CardAt(cell, p, top)] : PileOffset(cell, p);
    }
  }
  return out;
}

void TableView::SetZoomToFit(bool on) {
  if (zoom_ == on) return;
  zoom_ = on;
  RebuildBackground();
  update();
}

void TableView::SetBackground(int index, bool fade, std::int32_t custom_colour) {
  bg_index_ = index;
  bg_fade_ = fade;
  bg_custom_ = custom_colour;
  RebuildBackground();
  update();
}

// The background covers the whole area: tiles are laid from the surface's
// top-left corner outwards (from the area's corner, unscaled, when the table
// is fitted to the window), a colour fades over the area's full height.
void TableView::RebuildBackground() {
  const qreal dpr = devicePixelRatioF();
  const QSize device(std::max(1, int(std::ceil(width() * dpr))),
                     std::max(1, int(std::ceil(height() * dpr))));
  bg_cache_ = QPixmap(device);
  bg_cache_.setDevicePixelRatio(dpr);
  bg_cache_.fill(QColor(0, 64, 0));
  QPainter p(&bg_cache_);
  const QPointF origin = zoom_ ? QPointF(0, 0) : SurfaceRect().topLeft();
  // The widget's extent in surface pixels (the surface may start left of the
  // widget or end before its right edge).
  const double x0 = -origin.x(), y0 = -origin.y();
  const double x1 = width() - origin.x(), y1 = height() - origin.y();
  QRect area;
  if (art::IsTileNumber(bg_index_)) {
    // Whole tiles from a multiple of the tile size, so the seams stay where
    // they lie on the surface.
    const QSize tile = art::TileSize(bg_index_);
    const int left = int(std::floor(x0 / tile.width())) * tile.width();
    const int top = int(std::floor(y0 / tile.height())) * tile.height();
    const int right = int(std::ceil(x1 / tile.width())) * tile.width();
    const int bottom = int(std::ceil(y1 / tile.height())) * tile.height();
    area = QRect(left, top, right - left, bottom - top);
  } else {
    const int left = int(std::floor(x0)), top = int(std::floor(y0));
    area = QRect(left, top, int(std::ceil(x1)) - left + 1, int(std::ceil(y1)) - top + 1);
  }
  p.translate(origin);
  art::PaintBackground(p, area, bg_index_, bg_fade_, bg_custom_);
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RebuildBackground();
}

void PaintViews(QPainter& p, const TableViews& v, int deck_back, QPointF origin, double per_twip,
                QSize card, qreal dpr, const ViewOffsets* offsets, const bool* as_back) {
  // Corners snapped to device pixels keep the cached pictures crisp.
  auto at = [&](double left, double top) {
    return QPointF(std::round((origin.x() + left * per_twip) * dpr) / dpr,
                   std::round((origin.y() + top * per_twip) * dpr) / dpr);
  };
  auto marker = [&](const MarkerView& m, QPointF off) {
    if (m.Visible)
      p.drawPixmap(at(m.Left + off.x(), m.Top + off.y()), art::MarkerPixmap(m.Picture, card, dpr));
  };
  const ViewOffsets none{};
  const ViewOffsets& o = offsets ? *offsets : none;
  for (int i = 0; i < kMaxTableau; ++i) marker(v.tableau_markers[i], o.tableau[i]);
  for (int i = 0; i < kMaxFoundation; ++i) marker(v.goal_markers[i], o.goal[i]);
  for (int i = 0; i < kMaxReserve; ++i) marker(v.reserve_markers[i], o.reserve[i]);
  marker(v.waste_marker, o.waste);
  marker(v.stock_marker, o.stock);

  std::vector<int> order;
  order.reserve(kMaxCards);
  for (int i = 0; i < kMaxCards; ++i)
    if (v.cards[i].Visible) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return v.cards[a].Z < v.cards[b].Z; });
  for (int i : order) {
    const CardView& c = v.cards[i];
    const QPixmap pix = c.face_down || (as_back && as_back[i])
                            ? art::BackPixmap(deck_back, card, dpr)
                            : art::FacePixmap(c.Suit, c.Num, card, dpr);
    p.drawPixmap(at(c.Left + o.card[i].x(), c.Top + o.card[i].y()), pix);
  }
}

void TableView::paintEvent(QPaintEvent*) {
  ++paints_;
  QPainter p(this);
  const qreal dpr = devicePixelRatioF();
  if (bg_cache_.devicePixelRatio() != dpr ||
      bg_cache_.size() != QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))))
    RebuildBackground();
  p.drawPixmap(0, 0, bg_cache_);
  if (!engine_) return;
  const TableViews& v = engine_->Views();
  const double s = Scale();
  const QSize size(int(std::lround(art::kPictureWidth * s)),
                   int(std::lround(art::kPictureHeight * s)));
  ComputeFans();
  // Fitted to the window, a reserve squared up too tightly to show the corner
  // index of the cards under its top shows them as a stack of backs.
  bool as_back[kMaxCards] = {};
  if (zoom_) {
    const CardStore& a = engine_->Array();
    for (int r = 0; r < engine_->Games().Piles(kReserve); ++r) {
      const int top = a.GetTop(kReserve, r);
      if (top < 1) continue;
      const int dx = a.SlotX(kReserve, r, 1) - a.SlotX(kReserve, r, 0);
      const int dy = a.SlotY(kReserve, r, 1) - a.SlotY(kReserve, r, 0);
      if (std::max(std::abs(dx), std::abs(dy)) >= kMinOpenStep) continue;
      for (int i = 0; i < top; ++i) {
        const int pic = a.CardAt(kReserve, r, i);
        if (pic >= 0 && pic != captured_) as_back[pic] = true;
      }
    }
  }
  PaintViews(p, v, engine_->Data().DeckIndex(), Origin(), s / kTwipsPerPixel, size, dpr, &offsets_,
             as_back);
  PaintFocus(p);
  PaintHint(p);
  painted_signature_ = Signature();
  drag_painted_ = DraggedRect().toAlignedRect();
}

std::uint64_t TableView::Signature() const {
  std::uint64_t h = 1469598103934665603ULL;
  const TableViews& v = engine_->Views();
  for (const CardView& c : v.cards) {
    if (!c.Visible) continue;
    h = Mix(h, std::uint64_t(std::uint32_t(c.Left)) << 32 | std::uint32_t(c.Top));
    h = Mix(h, std::uint64_t(c.Z) << 8 | std::uint64_t(c.face_down) << 1 | 1);
  }
  h = Mix(h, std::uint64_t(v.stock_marker.Picture));
  return h;
}

void TableView::Repaint() {
  if (!isVisible() || !engine_) return;
  if (Signature() == painted_signature_) return;  // nothing moved since the last frame
  if (pacing_ && !in_drag_) {
    const qint64 frame = engine_->Data().game_running ? kFrameNs : kDealFrameNs;
    const qint64 wait = frame - frame_clock_.nsecsElapsed();
    if (wait > 0) QThread::usleep(static_cast<unsigned long>(wait / 1000));
  }
  if (in_drag_ && captured_ >= 0) {
    // Only the dragged cards moved: redraw where they were and where they are.
    repaint(DraggedRect().toAlignedRect().united(drag_painted_).adjusted(-2, -2, 2, 2));
  } else {
    repaint();
  }
  frame_clock_.restart();
}

void TableView::ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TableView::ForgetPress() {
  marker_pressed_ = false;
  if (captured_ < 0) return;
  const int pic = captured_;
  captured_ = -1;
  moved_ = false;
  if (engine_) engine_->Play().CancelPress(pic);
  update();
}

// A modal window opened over the table (the game-over dialog opens in the
// middle of a press) takes the pointer: the release goes to it, not here.
void TableView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (window() == watched_window_) return;
  if (watched_window_) watched_window_->removeEventFilter(this);
  watched_window_ = window();
  watched_window_->installEventFilter(this);
}

bool TableView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_window_ && event->type() == QEvent::WindowBlocked) ForgetPress();
  return QWidget::eventFilter(watched, event);
}

void TableView::mousePressEvent(QMouseEvent* event) {
  if (!engine_) return;
  if (on_action) on_action();
  // The mouse takes over from the keys: the frame goes, a lifted run is put back.
  keys_used_ = false;
  lifted_ = {};
  lifted_pic_ = -1;
  // A capture still held when a press comes with no other button down lost
  // its release somewhere else: start afresh.
  if (captured_ >= 0 && event->buttons() == event->button()) ForgetPress();
  if (captured_ >= 0) return;
  const QPointF pos = event->position();
  const int pic = CardAt(pos);
  if (pic >= 0) {
    captured_ = pic;
    moved_ = false;
    drag_offset_ = {};
    press_offset_ = pos - CardRect(pic).topLeft();
    const QPointF in = InCardTwips(pic, pos);
    engine_->Play().PressCard(pic, in.x(), in.y());
    update();
    return;
  }
  marker_pressed_ = StockMarkerAt(pos);
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
  if (!engine_ || captured_ < 0) return;
  // The core moves the card so that the pointer keeps its place in it; the
  // point passed is the pointer's place relative to the card's twips
  // position, less the offset of the pile the card is drawn over.
  const QPointF pos = event->position();
  const double k = Scale() / kTwipsPerPixel;
  moved_ = true;
  ComputeFans();
  drag_offset_ =
      DragOffsetAt(pos - press_offset_ + QPointF(kCardWidth * k / 2, kCardHeight * k / 2));
  const CardView& c = engine_->Views().cards[captured_];
  const QPointF at = ToTwips(pos);
  const QPointF in(at.x() - drag_offset_.x() - c.Left, at.y() - drag_offset_.y() - c.Top);
  in_drag_ = true;
  engine_->Play().MoveOverCard(captured_, in.x(), in.y());  // repaints what moved at once
  in_drag_ = false;
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  if (!engine_ || event->buttons() != Qt::NoButton) return;
  if (captured_ >= 0) {
    const int pic = captured_;
    captured_ = -1;
    moved_ = false;
    engine_->Play().ReleaseCard(pic);
    SayNewMoves();
    update();
    return;
  }
  if (marker_pressed_ && StockMarkerAt(event->position())) {
    marker_pressed_ = false;
    (void)ClickMarker();
    update();
    return;
  }
  marker_pressed_ = false;
}

}  // namespace marquell::ui
