// Keyboard play on the table: the focus frame, lifting a run and dropping it
// as a move of the rule model made through the rules' one entry, and what the
// table says about it.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "rules/play_move.h"
#include "rules/table_model.h"
#include "ui/keys/table_accessible.h"
#include "ui/keys/table_speech.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

// Colour of the focus frame; the lifted run's frame uses the next colour, so the two can be told
// apart where both show.
const QColor kFocusColour(255, 214, 32);
const QColor kLiftedColour(64, 206, 255);

// Card count from the pile's top index: a top of 6 gives 7, and a top of -1 gives 0.
int PileSize(Engine& e, PileRef p) { return e.Array().GetTop(p.cell, p.pile) + 1; }

// A ring of `width` device pixels drawn just outside `inner` (device pixels).
void Ring(QPainter& p, const QRect& inner, int width, const QColor& colour) {
  // The outer box grows by width on every side. The top and bottom bands span that full width,
  // while the side bands span only the inner height, so no pixel is filled twice. For inner
  // (10,10) 20x20 and width 2, the bands are rows 8-9 and 30-31 and columns 8-9 and 30-31.
  const QRect o = inner.adjusted(-width, -width, width, width);
  p.fillRect(QRect(o.left(), o.top(), o.width(), width), colour);
  p.fillRect(QRect(o.left(), inner.bottom() + 1, o.width(), width), colour);
  p.fillRect(QRect(o.left(), inner.top(), width, inner.height()), colour);
  p.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

}  // namespace

// The frame shows only after keyboard use, while this widget has focus and a game runs; a missing
// engine hides it too.
bool TableView::ShowsFocus() const {
  return engine_ && keys_used_ && hasFocus() && engine_->Data().game_running;
}

// The stop goes through Settle before it is stored, as the key handlers do, then the view repaints
// and NotifyTableFocus is called.
void TableView::SetFocusStop(KeyStop stop) {
  if (!engine_) return;
  focus_ = Settle(*engine_, stop);
  update();
  NotifyTableFocus(this);
}

QRectF TableView::RunRect(KeyStop stop) const {
  const CardStore& a = engine_->Array();
  // A negative pos marks the pile itself rather than a card. The stock uses its marker's rectangle
  // when the marker is visible, shifted by the stock's pile offset scaled to pixels; any other
  // pile uses its slot.
  if (stop.pos < 0) {
    const MarkerView& m = engine_->Views().stock_marker;
    if (stop.pile.cell == kStock && m.Visible)
      return ViewRect(m.Left, m.Top).translated(PileOffset(kStock, 0) * Scale() / kTwipsPerPixel);
    return SlotRect(stop.pile.cell, stop.pile.pile, 0);
  }
  // Otherwise the rectangle unites every visible card from pos up to the top; with none visible it
  // stays empty.
  QRectF r;
  for (int i = stop.pos; i <= a.GetTop(stop.pile.cell, stop.pile.pile); ++i) {
    const int pic = a.CardAt(stop.pile.cell, stop.pile.pile, i);
    if (pic >= 0 && engine_->Views().cards[pic].Visible) r = r.united(CardRect(pic));
  }
  return r;
}

QRectF TableView::FocusRect() const {
  if (!ShowsFocus()) return {};
  return RunRect(focus_);
}

QRectF TableView::LiftedRect() const {
  // Empty unless the frame shows and a card is lifted.
  if (!ShowsFocus() || lifted_pic_ < 0) return {};
  return RunRect(lifted_);
}

// The frames lie outside the cards they surround, on whole device pixels, and
// leave out the corner of every face-up card where its rank and suit show.
void TableView::PaintFocus(QPainter& p) const {
  if (!ShowsFocus()) return;
  // Rounds outward to whole device pixels. At ratio 2, left 10.3 gives floor(20.6) = 20, and right
  // 30.2 gives ceil(60.4) - 1 = 60, which is the last pixel inside, matching QRect's inclusive
  // right edge.
  const qreal dpr = devicePixelRatioF();
  auto device = [dpr](const QRectF& r) {
    return QRect(QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
                 QPoint(int(std::ceil(r.right() * dpr)) - 1, int(std::ceil(r.bottom() * dpr)) - 1));
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // From here, coordinates are device pixels, so the band widths below are exact pixels.
  p.scale(1 / dpr, 1 / dpr);
  // Start from the whole widget and cut out each visible face-up card's top-left corner: the left
  // half down 180/kCardHeight of its height, and 180/kCardWidth of its width down the top third.
  QRegion clip(device(QRectF(rect())));
  for (int pic = 0; pic < kMaxCards; ++pic) {
    const CardView& c = engine_->Views().cards[pic];
    if (!c.Visible || c.face_down) continue;
    const QRectF r = CardRect(pic);
    clip -= device(QRectF(r.x(), r.y(), r.width() / 2, r.height() * 180 / kCardHeight));
    clip -= device(QRectF(r.x(), r.y(), r.width() * 180 / kCardWidth, r.height() / 3));
  }
  p.setClipRegion(clip);
  // About a thirty-sixth of the card's width, 2 to 8 device pixels.
  const double card_px = kCardWidth * Scale() / kTwipsPerPixel * dpr;
  // Card width in device pixels, divided by 36, rounded and held to 2..8: a card 144 pixels wide
  // gives 4, and one 50 wide gives 1, raised to 2.
  const int band = std::clamp(int(std::lround(card_px / 36)), 2, 8);
  // The black edge is one logical pixel wide and never less than one device pixel.
  const int edge = std::max(1, int(std::lround(dpr)));
  // A coloured ring against the cards, then a thin black ring just outside it.
  auto frame = [&](const QRectF& r, const QColor& colour) {
    const QRect d = device(r);
    Ring(p, d, band, colour);
    Ring(p, d.adjusted(-band, -band, band, band), edge, Qt::black);
  };
  const bool lifted = lifted_pic_ >= 0;
  // The lifted frame is drawn first. While the focus is on the lifted run's own pile, the focus
  // frame is left out, so that pile shows only the lifted colour.
  if (lifted) frame(RunRect(lifted_), kLiftedColour);
  if (!lifted || !(focus_.pile == lifted_.pile)) frame(RunRect(focus_), kFocusColour);
  p.restore();
}

void TableView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Only Tab or Backtab turns the frame on; focus gained any other way leaves keys_used_ as it
  // was.
  if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
    keys_used_ = true;
  update();
}

void TableView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void TableView::CheckLift() {
  // The lift lasts only while the game runs and the lifted card still lies face up at the cell,
  // pile and position it was lifted from.
  if (lifted_pic_ < 0) return;
  const CardView& c = engine_->Views().cards[lifted_pic_];
  const bool same = engine_->Data().game_running && c.Cell == lifted_.pile.cell &&
                    c.Pile == lifted_.pile.pile && c.Pos == lifted_.pos && !c.face_down;
  if (same) return;
  lifted_ = {};
  lifted_pic_ = -1;
}

void TableView::keyPressEvent(QKeyEvent* event) {
  // on_action is called for every key, even those passed on to QWidget.
  if (on_action) on_action();
  // Keypad and Shift are ignored. Any other modifier, as in Ctrl+Left, leaves the key to QWidget,
  // as do a missing engine, a stopped game or a non-negative captured_.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier) == 0;
  if (!engine_ || !engine_->Data().game_running || captured_ >= 0 || !plain) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Lift and focus are refreshed first, since the table may have changed since the last key.
  CheckLift();
  focus_ = Settle(*engine_, focus_);
  const bool lifted = lifted_pic_ >= 0;
  const KeyStop before = focus_;
  switch (event->key()) {
    case Qt::Key_Left:
      focus_ = Step(*engine_, focus_, Arrow::kLeft, lifted);
      break;
    case Qt::Key_Right:
      focus_ = Step(*engine_, focus_, Arrow::kRight, lifted);
      break;
    case Qt::Key_Up:
      focus_ = Step(*engine_, focus_, Arrow::kUp, lifted);
      break;
    case Qt::Key_Down:
      focus_ = Step(*engine_, focus_, Arrow::kDown, lifted);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Auto-repeat is ignored so that holding Enter cannot lift and then drop in one press.
      if (event->isAutoRepeat()) break;
      KeyActivate();
      break;
    case Qt::Key_Escape:
      // Escape without a lift goes on to QWidget.
      if (!lifted) {
        QWidget::keyPressEvent(event);
        return;
      }
      PutBack();
      break;
    case Qt::Key_S:
      if (status_text) Say(status_text());
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Any key handled here counts as keyboard use; NotifyTableFocus runs only when the stop actually
  // changed.
  keys_used_ = true;
  update();
  if (!(focus_ == before)) NotifyTableFocus(this);
}

void TableView::KeyActivate() {
  Engine& e = *engine_;
  if (lifted_pic_ >= 0) {
    KeyDrop();
    return;
  }
  const KeyStop f = focus_;
  const TableModel m = e.Play().Model();
  // Cards from the focused one to the top: a top of 6 with pos 4 gives 3. A pile stop counts 0.
  const int count = f.pos < 0 ? 0 : PileSize(e, f.pile) - f.pos;
  const bool liftable = count > 0 && CanLift(m.book, m.pos, PileIndex(f.pile), count);
  // On the stock, when nothing there can be lifted, the press deals or redeals instead.
  if (f.pile.cell == kStock && !liftable) {
    // A press on the stock's top card deals, a click on its empty place redeals.
    const int pic = e.Array().TopCard(kStock, 0);
    // The focus stays on the stock, on its new top card, where the words go.
    if (pic >= 0) {
      const bool dealt = e.Play().Perform(kStockPressMove);
      // Arrive and Settle run only while the game still runs, since the deal may have ended it.
      if (e.Data().game_running) focus_ = Settle(e, Arrive(e, f.pile));
      if (!dealt) Say(QStringLiteral("Nothing to deal."));
      SayNewMoves();
    } else if (!ClickMarker()) {
      Say(QStringLiteral("The stock is empty and cannot be redealt."));
    }
    update();
    return;
  }
  // count is 0 for a pile stop as well as for an empty pile, and both end here.
  if (count == 0) {
    Say(PileName(e, f.pile) + QStringLiteral(" is empty."));
    return;
  }
  const int pic = e.Array().CardAt(f.pile.cell, f.pile.pile, f.pos);
  if (!liftable) {
    Say(QStringLiteral("The %1 cannot be moved.").arg(CardName(e, pic)));
    return;
  }
  // Lifting only records where the run starts and its bottom card; nothing moves until KeyDrop.
  lifted_ = f;
  lifted_pic_ = pic;
  const QString what = count > 1
                           ? QStringLiteral("%1 with %2 more").arg(CardName(e, pic)).arg(count - 1)
                           : CardName(e, pic);
  Say(QStringLiteral("%1 lifted: choose a pile and press Enter; Escape puts it back.").arg(what));
}

void TableView::KeyDrop() {
  Engine& e = *engine_;
  const KeyStop from = lifted_;
  const PileRef to = focus_.pile;
  // Dropping on the lifted run's own pile puts the run back.
  if (to == from.pile) {
    PutBack();
    return;
  }
  // The size is taken before the move: a pile of 10 lifted at pos 7 sends 3 cards.
  const int count = PileSize(e, from.pile) - from.pos;
  const int pic = lifted_pic_;
  // The lift is cleared before Perform and restored only if the move is refused.
  lifted_ = {};
  lifted_pic_ = -1;
  // The move goes through the play interface as a drop from one pile index to another, each field
  // narrowed to 8 bits.
  const bool moved = e.Play().Perform(
      PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(PileIndex(from.pile)),
               static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(PileIndex(to))});
  if (!engine_) return;
  // The focus follows the run to its pile before the move is said there.
  if (moved && e.Data().game_running) focus_ = Settle(e, Arrive(e, to));
  SayNewMoves();
  // If the move ended the game, the lift stays cleared and no refusal is said.
  if (!e.Data().game_running) return;
  if (!moved) {
    // The pile took nothing after all: the run stays lifted.
    lifted_ = from;
    lifted_pic_ = pic;
    CheckLift();
    Say(RefusalSaid(e, from.pile, count, to));
  }
}

// A redeal turns the cards back without a log entry of its own: it is said
// from the stock it leaves.
bool TableView::ClickMarker() {
  // The stock's top index is read before and after the redeal. A rise from -1 to 23 is said as 24
  // cards, and a rise of one in the singular.
  const int before = engine_->Array().GetTop(kStock, 0);
  const bool moved = engine_->Play().Perform(kRedealMove);
  const int after = engine_->Array().GetTop(kStock, 0);
  if (after > before) {
    Say(QStringLiteral("Redeal: %1 back to the stock.")
            .arg(after - before == 1 ? QStringLiteral("1 card")
                                     : QStringLiteral("%1 cards").arg(after - before)));
  }
  // The log is marked as said up to its current count, so SayNewMoves will not speak it again.
  said_log_ = &engine_->Trans();
  said_moves_ = engine_->Trans().AppliedMoves();
  return moved;
}

void TableView::PutBack() {
  if (lifted_pic_ < 0) return;
  // The name is read before the lift is cleared, and the focus returns to where the run was
  // lifted.
  const QString card = CardName(*engine_, lifted_pic_);
  focus_ = Settle(*engine_, lifted_);
  lifted_ = {};
  lifted_pic_ = -1;
  Say(QStringLiteral("%1 put back.").arg(card));
}

void TableView::Say(const QString& text) {
  // said_ keeps the last words, and on_say gets them before the table is refreshed.
  said_ = text;
  if (on_say) on_say(text);
  // Said after a move of any kind: the focus and the lift as the table is now.
  if (engine_ && engine_->Data().game_running) {
    // The spoken move may have changed the table, so the lift and the focus are checked again
    // here.
    CheckLift();
    focus_ = Settle(*engine_, focus_);
    update();
  }
  NotifyTableSaid(this);
}

void TableView::SayDealt() {
  if (!engine_ || !engine_->Data().game_running) return;
  const AppSettings& d = engine_->Data();
  const MoveLog& log = engine_->Trans();
  // A different log object restarts the count at 0, so all its moves are said; otherwise only
  // those after said_moves_ are said.
  if (&log != said_log_) {
    said_log_ = &log;
    said_moves_ = 0;
  }
  const QString moves = MovesSaid(*engine_, said_moves_, log.AppliedMoves());
  said_moves_ = log.AppliedMoves();
  const QString dealt =
      QStringLiteral("%1, game %2, dealt.")
          .arg(QString::fromStdString(d.CurGName()), QString::fromStdString(d.CurGNo.Text()));
  // The deal comes first, then the words for any moves, joined by one space.
  Say(moves.isEmpty() ? dealt : dealt + QLatin1Char(' ') + moves);
}

void TableView::SayNewMoves() {
  if (!engine_) return;
  const MoveLog& log = engine_->Trans();
  if (&log != said_log_) {
    said_log_ = &log;
    said_moves_ = 0;
  }
  // Only the moves applied since the last count are spoken, and nothing is said when none are new.
  const int before = said_moves_;
  said_moves_ = log.AppliedMoves();
  const QString text = MovesSaid(*engine_, before, said_moves_);
  if (!text.isEmpty()) Say(text);
}

void TableView::ForgetMoves() {
  // Clears the lift and the spoken text, passes the empty text to on_say, then treats every move
  // in the current log as already said.
  lifted_ = {};
  lifted_pic_ = -1;
  said_.clear();
  if (on_say) on_say(said_);
  if (!engine_) return;
  said_log_ = &engine_->Trans();
  said_moves_ = engine_->Trans().AppliedMoves();
  focus_ = Settle(*engine_, focus_);
  NotifyTableChanged(this);
}

}  // namespace marquell::ui
