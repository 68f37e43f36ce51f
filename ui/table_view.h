// The table: the area below the toolbar (PicMain) with the fixed table surface
// (PicBack) inside it. Card and marker views are drawn as sprites from the
// engine's views, stacked by their Z order and hit-tested here; mouse events on
// a card go to the play rules with the position inside that card in twips.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <cstdint>

#include "engine/platform.h"
#include "engine/types.h"

class QPainter;

namespace marquell {
class Engine;
class TableViews;
}  // namespace marquell

namespace marquell::ui {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kSurfaceWidth = 15480;   // twips
inline constexpr int kSurfaceHeight = 11205;  // twips

// Draws the marker views, then the visible card views by their Z order, each
// with its top left at origin + (Left, Top - shift[pic]) * per_twip (logical
// pixels; no shift when `shift_y` is null), snapped to device pixels; cards
// face down, and those flagged in `as_back`, show back `deck_back`.
void PaintViews(QPainter& p, const TableViews& views, int deck_back, QPointF origin,
                double per_twip, QSize card, qreal dpr, const double* shift_y = nullptr,
                const bool* as_back = nullptr);

// The twips rectangle a variant's piles, markers and deal can reach, with a
// margin: what Fit to Window scales to the window. Empty when no variant is set.
QRect LayoutArea(Engine& engine);

class TableView : public QWidget, public ITableSurface {
 public:
  explicit TableView(QWidget* parent = nullptr);

  void SetEngine(Engine* engine) { engine_ = engine; }

  // ITableSurface: paints at once, paced to the display frame rate so each
  // animation step is seen; no input is handled here.
  void Repaint() override;
  // The deal's pause after each card: repaints and timers, but no user input.
  void ProcessEvents() override;

  // Fit to Window: scales the variant's layout area to the window and
  // tightens tableau fans that would run past the bottom (drawing and
  // hit-testing only); off: the fixed surface at 15 twips a pixel.
  void SetZoomToFit(bool on);
  bool ZoomToFit() const { return zoom_; }
  void SetBackground(int index, bool fade, std::int32_t custom_colour);
  // Frame pacing of animation steps (off in tests).
  void SetPacing(bool on) { pacing_ = on; }

  // The surface in this widget's logical pixels.
  QRectF SurfaceRect() const;
  double Scale() const;  // logical pixels per surface pixel
  // Where twips point (0, 0) lies in this widget's logical pixels.
  QPointF Origin() const;
  // A card view's rectangle in this widget's logical pixels, as drawn (a card
  // of a tightened fan lies higher than its twips position).
  QRectF CardRect(int pic) const;
  // How far (twips) card pic is drawn above its twips position.
  double FanShift(int pic) const;
  // Maps a point of this widget to surface twips (no fan shift).
  QPointF ToTwips(QPointF pos) const;
  QRectF ViewRect(int left, int top) const;
  // Topmost visible card under a point, -1 when none.
  int CardAt(QPointF pos) const;
  bool StockMarkerAt(QPointF pos) const;
  // The card holding the pointer capture, -1 when none.
  int CapturedCard() const { return captured_; }
  // Forgets a press whose release went elsewhere (a modal window opened
  // during it): lifted cards go back and the next press starts afresh.
  void ForgetPress();
  int PaintCount() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPointF InCardTwips(int pic, QPointF pos) const;
  void RebuildBackground();
  QRect FitArea() const;
  // Fills shifts_ (twips per card) from the current views and window size.
  void ComputeFans() const;
  double DragShiftAt(QPointF card_centre) const;
  // The drawn rectangle of the captured card and the cards it carries.
  QRectF DraggedRect() const;
  std::uint64_t Signature() const;

  Engine* engine_ = nullptr;
  bool zoom_ = false;
  int bg_index_ = 1007;
  bool bg_fade_ = true;
  std::int32_t bg_custom_ = 128;
  QPixmap bg_cache_;
  bool pacing_ = true;
  bool in_drag_ = false;
  int captured_ = -1;
  QWidget* watched_window_ = nullptr;
  bool marker_pressed_ = false;
  bool moved_ = false;     // the captured card has followed the pointer
  double drag_shift_ = 0;  // fan shift the dragged cards are drawn with
  QPointF press_offset_;   // pointer inside the drawn card at the press (px)
  QRect drag_painted_;     // where the captured cards were last drawn
  mutable double shifts_[kMaxCards] = {};
  std::uint64_t painted_signature_ = 0;
  QElapsedTimer frame_clock_;
  int paints_ = 0;
};

}  // namespace marquell::ui
