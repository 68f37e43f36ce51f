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

namespace marquell::ui {
namespace {

constexpr double kSurfacePxW = double(kSurfaceWidth) / kTwipsPerPixel;
constexpr double kSurfacePxH = double(kSurfaceHeight) / kTwipsPerPixel;
// Shortest time between two animation frames in play and during the deal.
constexpr qint64 kFrameNs = 16'000'000;
constexpr qint64 kDealFrameNs = 5'000'000;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

}  // namespace

TableView::TableView(QWidget* parent) : QWidget(parent) {
  setObjectName("PicMain");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  frame_clock_.start();
}

double TableView::Scale() const {
  if (!zoom_) return 1.0;
  const double s = std::min(width() / kSurfacePxW, height() / kSurfacePxH);
  return s > 0 ? s : 1.0;
}

QRectF TableView::SurfaceRect() const {
  const double s = Scale();
  double left;
  if (zoom_) {
    left = (width() - kSurfacePxW * s) / 2.0;
  } else {
    // Centred, nudged 20 twips to the left; may start left of the area.
    left = ((width() * kTwipsPerPixel - kSurfaceWidth) / 2.0 - 20) / kTwipsPerPixel;
  }
  return QRectF(left, 0, kSurfacePxW * s, kSurfacePxH * s);
}

QRectF TableView::ViewRect(int left, int top) const {
  const QRectF surface = SurfaceRect();
  const double k = Scale() / kTwipsPerPixel;
  return QRectF(surface.x() + left * k, surface.y() + top * k, kCardWidth * k, kCardHeight * k);
}

QRectF TableView::CardRect(int pic) const {
  const OrvCard& c = engine_->Views().cards[pic];
  return ViewRect(c.Left, c.Top);
}

int TableView::CardAt(QPointF pos) const {
  if (!engine_) return -1;
  int best = -1;
  std::uint32_t best_z = 0;
  const auto& cards = engine_->Views().cards;
  for (int i = 0; i < kMaxCards; ++i) {
    const OrvCard& c = cards[i];
    if (!c.Visible || (best >= 0 && c.Z < best_z)) continue;
    if (CardRect(i).contains(pos)) {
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
// top-left corner outwards, a colour fades over the area's full height.
void TableView::RebuildBackground() {
  const qreal dpr = devicePixelRatioF();
  const QSize device(std::max(1, int(std::ceil(width() * dpr))),
                     std::max(1, int(std::ceil(height() * dpr))));
  bg_cache_ = QPixmap(device);
  bg_cache_.setDevicePixelRatio(dpr);
  bg_cache_.fill(QColor(0, 64, 0));
  QPainter p(&bg_cache_);
  const QRectF surface = SurfaceRect();
  const double s = Scale();
  // The widget's extent in surface pixels (the surface may start left of the
  // widget or end before its right edge).
  const double x0 = -surface.x() / s, y0 = -surface.y() / s;
  const double x1 = (width() - surface.x()) / s, y1 = (height() - surface.y()) / s;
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
  p.translate(surface.topLeft());
  p.scale(s, s);
  art::PaintBackground(p, area, bg_index_, bg_fade_, bg_custom_);
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RebuildBackground();
}

void PaintViews(QPainter& p, const TableViews& v, int deck_back, QPointF origin, double per_twip,
                QSize card, qreal dpr) {
  // Corners snapped to device pixels keep the cached pictures crisp.
  auto at = [&](int left, int top) {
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
    const QPixmap pix = c.FaceMode == 1 ? art::BackPixmap(deck_back, card, dpr)
                                        : art::FacePixmap(c.Suit, c.Num, card, dpr);
    p.drawPixmap(at(c.Left, c.Top), pix);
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
  const QRectF surface = SurfaceRect();
  PaintViews(p, v, engine_->Data().DeckIndex(), surface.topLeft(), s / kTwipsPerPixel, size, dpr);
  painted_signature_ = Signature();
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
  repaint();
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
  // A capture still held when a press comes with no other button down lost
  // its release somewhere else: start afresh.
  if (captured_ >= 0 && event->buttons() == event->button()) ForgetPress();
  if (captured_ >= 0) return;
  const QPointF pos = event->position();
  const int pic = CardAt(pos);
  if (pic >= 0) {
    captured_ = pic;
    const QPointF in = InCardTwips(pic, pos);
    engine_->Play().PressCard(pic, in.x(), in.y());
    update();
    return;
  }
  marker_pressed_ = StockMarkerAt(pos);
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
  if (!engine_ || captured_ < 0) return;
  const QPointF in = InCardTwips(captured_, event->position());
  in_drag_ = true;
  engine_->Play().MoveOverCard(captured_, in.x(), in.y());
  in_drag_ = false;
  update();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  if (!engine_ || event->buttons() != Qt::NoButton) return;
  if (captured_ >= 0) {
    const int pic = captured_;
    captured_ = -1;
    engine_->Play().ReleaseCard(pic);
    update();
    return;
  }
  if (marker_pressed_ && StockMarkerAt(event->position())) {
    marker_pressed_ = false;
    engine_->Play().ClickStockMarker();
    update();
    return;
  }
  marker_pressed_ = false;
}

}  // namespace marquell::ui
