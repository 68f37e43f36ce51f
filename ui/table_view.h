// The table: the area below the toolbar (PicMain) with the fixed table surface
// (PicBack) inside it. Card and marker views are drawn as sprites from the
// engine's views, stacked by their Z order and hit-tested here; mouse events on
// a card go to the play rules with the position inside that card in twips.
#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "base/platform.h"
#include "base/types.h"
#include "model/legal_moves.h"
#include "ui/keys/key_focus.h"

class QPainter;

namespace marquell {
class Engine;
class TableViews;
}  // namespace marquell

namespace marquell::ui {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kSurfaceWidth = 15480;   // twips
inline constexpr int kSurfaceHeight = 11205;  // twips

// Where the fitted table draws each view, relative to its twips position:
// piles spread into room the window has across, bands between rows of fans
// narrowed, fans tightened to the room they have (twips, added to Left, Top).
struct ViewOffsets {
  std::array<QPointF, kMaxCards> card{};
  std::array<QPointF, kMaxTableau> tableau{};
  std::array<QPointF, kMaxFoundation> goal{};
  std::array<QPointF, kMaxReserve> reserve{};
  QPointF waste, stock;
};

// Draws the marker views, then the visible card views by their Z order, each
// with its top left at origin + ((Left, Top) + offset) * per_twip (logical
// pixels; no offsets when `offsets` is null), snapped to device pixels; cards
// face down, and those flagged in `as_back`, show back `deck_back`.
void PaintViews(QPainter& p, const TableViews& views, int deck_back, QPointF origin,
                double per_twip, QSize card, qreal dpr, const ViewOffsets* offsets = nullptr,
                const bool* as_back = nullptr);

// The twips rectangle a variant's piles, markers and deal can reach, with a
// margin: what Fit to Window scales to the window. Empty when no variant is
// set. `offset`, when given, moves each point of pile (cell, pile) at
// position pos as the table draws it.
QRect LayoutArea(Engine& engine,
                 const std::function<QPoint(int cell, int pile, int pos)>& offset = nullptr);

class TableView : public QWidget, public ITableSurface {
 public:
  explicit TableView(QWidget* parent = nullptr);

  void SetEngine(Engine* engine) { engine_ = engine; }
  Engine* engine() const { return engine_; }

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
  // of a tightened fan lies higher than its twips position, a spread pile
  // elsewhere).
  QRectF CardRect(int pic) const;
  // How far (twips) card pic is drawn above its twips position.
  double FanShift(int pic) const;
  // Where a pile (of any cell) is drawn relative to its twips place, and the
  // rectangle of its slot at pos as drawn (logical pixels).
  QPointF PileOffset(int cell, int pile) const;
  QRectF SlotRect(int cell, int pile, int pos) const;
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

  // Keyboard play (table_view_keys.cpp): the arrows move a focus frame over
  // the piles, Space or Enter lifts the run from the focused card and drops
  // it on the pile focused next as a move of the rule model, Escape puts it
  // back; Enter on the stock deals or redeals; S reads the status items. The
  // frame shows once a key is used, until the next press of the mouse.
  KeyStop Focus() const { return focus_; }
  void SetFocusStop(KeyStop stop);
  // The stop the lifted run starts at; pos -1 when nothing is lifted.
  KeyStop Lifted() const { return lifted_; }
  bool ShowsFocus() const;
  // The drawn rectangles (logical pixels) of the focused run and of the
  // lifted one; empty when not shown.
  QRectF FocusRect() const;
  QRectF LiftedRect() const;
  // Everything the table says (refused drops, moves, status on request) goes
  // to on_say and to the accessible description of the table; status_text
  // gives what S reads.
  std::function<void(const QString&)> on_say;
  std::function<QString()> status_text;
  const QString& LastSaid() const { return said_; }
  void Say(const QString& text);
  // Says the moves logged since the last call, whatever made them.
  void SayNewMoves();
  // Says the game just dealt, with what autoplay sent home from the deal.
  void SayDealt();
  // A new game: the log starts afresh, the focus goes to the first pile.
  void ForgetMoves();

  // A press of the mouse or of a key on the table, before it is handled.
  std::function<void()> on_action;
  // The hint (table_view_hint.cpp): a move of the rule model shown on the
  // table, the run and its target pile framed (or the stock, or the redeal
  // marker), until it is cleared or the cards move.
  void ShowHint(const PlayMove& move);
  void ClearHint();
  bool HasHint() const;
  // The move shown; meaningful while HasHint().
  const PlayMove& HintMove() const { return hint_; }
  // The drawn rectangles of the hint's run (or stock, or marker) and of its
  // target pile; empty when not shown.
  QRectF HintFromRect() const;
  QRectF HintToRect() const;
  // Makes a move of the rule model through the rules' one entry, as the keys
  // do, and says it; false when the table did not take it.
  bool Perform(const PlayMove& move);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void KeyActivate();
  void KeyDrop();
  void PutBack();
  // The stock marker's click (the redeal move); true when it redealt.
  bool ClickMarker();
  // Drops the lift when the table changed under it (an undo, a new game).
  void CheckLift();
  QRectF RunRect(KeyStop stop) const;
  void PaintFocus(QPainter& p) const;
  void PaintHint(QPainter& p) const;
  QPointF InCardTwips(int pic, QPointF pos) const;
  void RebuildBackground();
  QRect FitArea() const;
  // Fit to Window's spread of a layout that leaves room across: pile places
  // stretched across about x0 (stretch; horizontal tableau fans by fan_x),
  // and the band between rows of tableau fans narrowed by row_cut. Depends
  // on the variant and the window's size alone.
  struct Spread {
    QRect area;  // the layout area as drawn
    double stretch = 1, x0 = 0, fan_x = 1;
    int row_div = 0;  // tableau piles a row, when rows are drawn closer
    double row_cut = 0;
  };
  const Spread& CurrentSpread() const;
  QPoint SpreadOffset(const Spread& s, int cell, int pile, int pos) const;
  // Fills offsets_ from the current views and window size.
  void ComputeFans() const;
  QPointF DragOffsetAt(QPointF card_centre) const;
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
  bool moved_ = false;    // the captured card has followed the pointer
  QPointF drag_offset_;   // offset the dragged cards are drawn with
  QPointF press_offset_;  // pointer inside the drawn card at the press (px)
  QRect drag_painted_;    // where the captured cards were last drawn
  mutable ViewOffsets offsets_;
  mutable std::uint64_t offsets_key_ = 0;
  mutable bool offsets_valid_ = false;
  mutable Spread spread_;
  mutable std::uint64_t spread_key_ = 0;
  std::uint64_t painted_signature_ = 0;
  KeyStop focus_{};
  KeyStop lifted_{};
  int lifted_pic_ = -1;
  bool keys_used_ = false;
  QString said_;
  const void* said_log_ = nullptr;  // the move log said_moves_ counts in
  int said_moves_ = 0;
  QElapsedTimer frame_clock_;
  int paints_ = 0;
  bool hint_shown_ = false;
  PlayMove hint_{};
  std::uint64_t hint_signature_ = 0;  // the table the hint was shown on
};

}  // namespace marquell::ui
