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

QRect LayoutArea(Engine& engine) {
  const cGames& g = engine.Games();
  QRect r;
  auto add = [&](Point p) { r = r.united(QRect(p.x, p.y, kCardWidth, kCardHeight)); };
  const int total = std::max<int>(1, g.TotalCards());
  for (int cell : {kTableau, kStock, kWaste, kFoundation, kReserve}) {
    for (int p = 0; p < g.Piles(cell); ++p) {
      add(g.GetCord(cell, p, 0, 0));
      switch (cell) {
        case kStock:
        case kWaste:
          add(g.GetCord(cell, p, total - 1, 0));
          break;
        case kFoundation:
          add(g.GetCord(cell, p, 12, 0));
          break;
        case kReserve:
          add(g.GetCord(cell, p, std::max(0, g.Cards(cell) - 1), 0));
          break;
        default: {
          const i32 order = g.HomePileOrder();
          if (order == 0 || order == 1) {
            // Room below the first card for a fan 1.2 cards deep; deeper
            // fans are tightened to the window.
            const Point first = g.GetCord(cell, p, 0, 0);
            add(Point{first.x, first.y + kCardHeight * 6 / 5});
          } else if (order == 2 || order == 3) {
            add(g.GetCord(cell, p, std::max(5, g.Cards(cell) - 1), 0));
          }
        }
      }
    }
  }
  const TableViews& v = engine.Views();
  auto marker = [&](const OrvEmpty& m) {
    if (m.Visible) add(Point{m.Left, m.Top});
  };
  for (const OrvEmpty& m : v.tableau_markers) marker(m);
  for (const OrvEmpty& m : v.goal_markers) marker(m);
  for (const OrvEmpty& m : v.reserve_markers) marker(m);
  marker(v.waste_marker);
  marker(v.stock_marker);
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
  QRect r = engine_ ? LayoutArea(*engine_) : QRect();
  if (r.isEmpty()) r = QRect(0, 0, kSurfaceWidth, kSurfaceHeight);
  return r;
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

// Fans of tableau piles that run past the bottom of the window are drawn
// tighter: the steps of face-down cards first (down to a quarter, at least 4
// pixels), then those
// of face-up cards down to the strip that shows the corner index, and only
// when that is not enough, further. The dragged run keeps the shift it is
// drawn with.
void TableView::ComputeFans() const {
  std::fill(std::begin(shifts_), std::end(shifts_), 0.0);
  if (!engine_ || !zoom_) return;
  const cGames& g = engine_->Games();
  const i32 order = g.HomePileOrder();
  if (order != 0 && order != 1) return;
  const cArray& a = engine_->Array();
  const TableViews& v = engine_->Views();
  const double k = Scale() / kTwipsPerPixel;
  const double limit = (height() - kBottomGapPx - Origin().y()) / k - kCardHeight;  // twips
  for (int p = 0; p < g.Piles(kTableau); ++p) {
    const int top = a.GetTop(kTableau, p);
    if (top <= 0) continue;
    // Natural places: face-down cards lie where the deal put them, face-up
    // cards in their slots.
    int ys[kMaxCards + 1];
    for (int i = 0; i <= top && i <= kMaxCards; ++i) {
      const int pic = a.GetPicID(kTableau, p, i);
      ys[i] = pic >= 0 && v.cards[pic].FaceMode == 1 ? v.cards[pic].Top : a.SlotY(kTableau, p, i);
    }
    const int y0 = ys[0];
    const int yt = ys[top];
    if (yt <= limit) continue;
    double open = 0, closed = 0, open_min = 0, closed_min = 0, open_last = 0;
    for (int i = 0; i < top; ++i) {
      const double gap = std::max(0, ys[i + 1] - ys[i]);
      const int pic = a.GetPicID(kTableau, p, i);
      if (pic >= 0 && v.cards[pic].FaceMode == 1) {
        closed += gap;
        closed_min += std::min(gap, std::max(gap * 0.25, kMinClosedPx / k));
      } else {
        open += gap;
        open_min += std::min<double>(gap, kMinOpenStep);
        open_last += std::min<double>(gap, kLastOpenStep);
      }
    }
    double need = (yt - y0) - std::max(0.0, limit - y0);
    const double cut_closed = std::clamp(need, 0.0, closed - closed_min);
    need -= cut_closed;
    const double cut_open = std::clamp(need, 0.0, open - open_min);
    need -= cut_open;
    const double cut_last = std::clamp(need, 0.0, open_min - open_last);
    const double tc = closed > closed_min ? cut_closed / (closed - closed_min) : 0;
    const double to = open > open_min ? cut_open / (open - open_min) : 0;
    const double tl = open_min > open_last ? cut_last / (open_min - open_last) : 0;
    double shift = 0;
    for (int i = 0; i < top; ++i) {
      const double gap = std::max(0, ys[i + 1] - ys[i]);
      const int pic = a.GetPicID(kTableau, p, i);
      if (pic >= 0 && v.cards[pic].FaceMode == 1) {
        shift += (gap - std::min(gap, std::max(gap * 0.25, kMinClosedPx / k))) * tc;
      } else {
        shift += (gap - std::min<double>(gap, kMinOpenStep)) * to +
                 (std::min<double>(gap, kMinOpenStep) - std::min<double>(gap, kLastOpenStep)) * tl;
      }
      const int next = a.GetPicID(kTableau, p, i + 1);
      if (next >= 0) shifts_[next] = shift;
    }
  }
  // The run being dragged is drawn with the shift of the pile it is over.
  if (captured_ >= 0 && moved_ && engine_->Play().Dragging == kTrue) {
    const OrvCard& c = v.cards[captured_];
    if (c.Cell == kTableau) {
      for (int i = c.Pos; i <= a.GetTop(kTableau, c.Pile); ++i) {
        const int pic = a.GetPicID(kTableau, c.Pile, i);
        if (pic >= 0) shifts_[pic] = drag_shift_;
      }
    } else {
      shifts_[captured_] = drag_shift_;
    }
  }
}

QRectF TableView::DraggedRect() const {
  if (!engine_ || captured_ < 0) return {};
  const OrvCard& c = engine_->Views().cards[captured_];
  if (c.Cell != kTableau) return CardRect(captured_);
  QRectF r;
  const cArray& a = engine_->Array();
  for (int i = c.Pos; i <= a.GetTop(kTableau, c.Pile); ++i) {
    const int pic = a.GetPicID(kTableau, c.Pile, i);
    if (pic >= 0) r = r.united(CardRect(pic));
  }
  return r;
}

double TableView::FanShift(int pic) const {
  ComputeFans();
  return shifts_[pic];
}

QRectF TableView::CardRect(int pic) const {
  const OrvCard& c = engine_->Views().cards[pic];
  return ViewRect(c.Left, 0).translated(0, (c.Top - FanShift(pic)) * Scale() / kTwipsPerPixel);
}

int TableView::CardAt(QPointF pos) const {
  if (!engine_) return -1;
  ComputeFans();
  int best = -1;
  std::uint32_t best_z = 0;
  const auto& cards = engine_->Views().cards;
  const double k = Scale() / kTwipsPerPixel;
  for (int i = 0; i < kMaxCards; ++i) {
    const OrvCard& c = cards[i];
    if (!c.Visible || (best >= 0 && c.Z < best_z)) continue;
    if (ViewRect(c.Left, 0).translated(0, (c.Top - shifts_[i]) * k).contains(pos)) {
      best = i;
      best_z = c.Z;
    }
  }
  return best;
}

bool TableView::StockMarkerAt(QPointF pos) const {
  if (!engine_) return false;
  const OrvEmpty& m = engine_->Views().stock_marker;
  return m.Visible && ViewRect(m.Left, m.Top).contains(pos);
}

QPointF TableView::InCardTwips(int pic, QPointF pos) const {
  const QRectF r = CardRect(pic);
  const double k = kTwipsPerPixel / Scale();
  return QPointF((pos.x() - r.x()) * k, (pos.y() - r.y()) * k);
}

// The shift of the top card of the tableau pile whose column holds the
// dragged card's centre (drawn position), so that the core, which compares
// twips positions, sees the card where it lies on that pile as drawn.
double TableView::DragShiftAt(QPointF centre) const {
  if (!engine_ || !zoom_) return 0;
  const cArray& a = engine_->Array();
  const cGames& g = engine_->Games();
  const OrvCard& dragged = engine_->Views().cards[captured_];
  for (int p = 0; p < g.Piles(kTableau); ++p) {
    const QRectF first = ViewRect(a.SlotX(kTableau, p, 0), a.SlotY(kTableau, p, 0));
    if (centre.x() < first.left() || centre.x() >= first.right()) continue;
    if (centre.y() < first.top() - first.height() / 2) continue;
    int top = a.GetTop(kTableau, p);
    if (dragged.Cell == kTableau && dragged.Pile == p) top = dragged.Pos - 1;
    if (top < 0) return 0;
    return shifts_[a.GetPicID(kTableau, p, top)];
  }
  return 0;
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
                QSize card, qreal dpr, const double* shift_y, const bool* as_back) {
  // Corners snapped to device pixels keep the cached pictures crisp.
  auto at = [&](double left, double top) {
    return QPointF(std::round((origin.x() + left * per_twip) * dpr) / dpr,
                   std::round((origin.y() + top * per_twip) * dpr) / dpr);
  };
  auto marker = [&](const OrvEmpty& m) {
    if (m.Visible) p.drawPixmap(at(m.Left, m.Top), art::MarkerPixmap(m.Picture, card, dpr));
  };
  for (const OrvEmpty& m : v.tableau_markers) marker(m);
  for (const OrvEmpty& m : v.goal_markers) marker(m);
  for (const OrvEmpty& m : v.reserve_markers) marker(m);
  marker(v.waste_marker);
  marker(v.stock_marker);

  std::vector<int> order;
  order.reserve(kMaxCards);
  for (int i = 0; i < kMaxCards; ++i)
    if (v.cards[i].Visible) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return v.cards[a].Z < v.cards[b].Z; });
  for (int i : order) {
    const OrvCard& c = v.cards[i];
    const QPixmap pix = c.FaceMode == 1 || (as_back && as_back[i])
                            ? art::BackPixmap(deck_back, card, dpr)
                            : art::FacePixmap(c.Suit, c.Num, card, dpr);
    p.drawPixmap(at(c.Left, shift_y ? c.Top - shift_y[i] : c.Top), pix);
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
    const cArray& a = engine_->Array();
    for (int r = 0; r < engine_->Games().Piles(kReserve); ++r) {
      const int top = a.GetTop(kReserve, r);
      if (top < 1) continue;
      const int dx = a.SlotX(kReserve, r, 1) - a.SlotX(kReserve, r, 0);
      const int dy = a.SlotY(kReserve, r, 1) - a.SlotY(kReserve, r, 0);
      if (std::max(std::abs(dx), std::abs(dy)) >= kMinOpenStep) continue;
      for (int i = 0; i < top; ++i) {
        const int pic = a.GetPicID(kReserve, r, i);
        if (pic >= 0 && pic != captured_) as_back[pic] = true;
      }
    }
  }
  PaintViews(p, v, engine_->Data().DeckIndex(), Origin(), s / kTwipsPerPixel, size, dpr, shifts_,
             as_back);
  PaintFocus(p);
  PaintHint(p);
  painted_signature_ = Signature();
  drag_painted_ = DraggedRect().toAlignedRect();
}

std::uint64_t TableView::Signature() const {
  std::uint64_t h = 1469598103934665603ULL;
  const TableViews& v = engine_->Views();
  for (const OrvCard& c : v.cards) {
    if (!c.Visible) continue;
    h = Mix(h, std::uint64_t(std::uint32_t(c.Left)) << 32 | std::uint32_t(c.Top));
    h = Mix(h, std::uint64_t(c.Z) << 8 | std::uint64_t(c.FaceMode & 1) << 1 | 1);
  }
  h = Mix(h, std::uint64_t(v.stock_marker.Picture));
  return h;
}

void TableView::Repaint() {
  if (!isVisible() || !engine_) return;
  if (Signature() == painted_signature_) return;  // nothing moved since the last frame
  if (pacing_ && !in_drag_) {
    const qint64 frame = engine_->Data().GameRunning == kTrue ? kFrameNs : kDealFrameNs;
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
    drag_shift_ = 0;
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
  // position, plus the fan shift of the pile the card is drawn over.
  const QPointF pos = event->position();
  const double k = Scale() / kTwipsPerPixel;
  moved_ = true;
  ComputeFans();
  drag_shift_ = DragShiftAt(pos - press_offset_ + QPointF(kCardWidth * k / 2, kCardHeight * k / 2));
  const OrvCard& c = engine_->Views().cards[captured_];
  const QPointF at = ToTwips(pos);
  const QPointF in(at.x() - c.Left, at.y() + drag_shift_ - c.Top);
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
