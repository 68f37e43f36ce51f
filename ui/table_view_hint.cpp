// The hint on the table: a frame round the run the next move of a winning
// line lifts and one round the pile it goes to, or round the stock or the
// redeal marker.
#include <QPainter>
#include <cmath>

#include "engine/engine.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

const QColor kHintColour(80, 230, 96);

}  // namespace

void TableView::ShowHint(const PlayMove& move) {
  if (!engine_) return;
  hint_ = move;
  hint_shown_ = true;
  hint_signature_ = Signature();
  update();
}

void TableView::ClearHint() {
  if (!hint_shown_) return;
  hint_shown_ = false;
  update();
}

bool TableView::HasHint() const {
  return hint_shown_ && engine_ && engine_->Data().game_running && Signature() == hint_signature_;
}

QRectF TableView::HintFromRect() const {
  if (!HasHint()) return {};
  const PileRef stock{kStock, 0};
  switch (hint_.kind) {
    case PlayKind::kRedeal:
      return RunRect(KeyStop{stock, -1});
    case PlayKind::kStockPress:
      return RunRect(KeyStop{stock, engine_->Array().GetTop(kStock, 0)});
    case PlayKind::kDrop:
      break;
  }
  const PileRef from = PileOfIndex(hint_.from);
  const int size = engine_->Array().GetTop(from.cell, from.pile) + 1;
  return RunRect(KeyStop{from, size - hint_.count});
}

QRectF TableView::HintToRect() const {
  if (!HasHint() || hint_.kind != PlayKind::kDrop) return {};
  const PileRef to = PileOfIndex(hint_.to);
  return RunRect(KeyStop{to, engine_->Array().GetTop(to.cell, to.pile)});
}

bool TableView::Perform(const PlayMove& move) {
  if (!engine_ || !engine_->Data().game_running) return false;
  // A redeal says how many cards went back to the stock.
  const bool moved = move.kind == PlayKind::kRedeal ? ClickMarker() : engine_->Play().Perform(move);
  if (!engine_) return moved;
  SayNewMoves();
  update();
  return moved;
}

void TableView::PaintHint(QPainter& p) const {
  if (!HasHint()) return;
  const double band = std::max(2.0, kCardWidth * Scale() / kTwipsPerPixel / 30);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);
  for (const QRectF& r : {HintFromRect(), HintToRect()}) {
    if (r.isEmpty()) continue;
    const QRectF ring = r.adjusted(-band, -band, band, band);
    p.setPen(QPen(Qt::black, band + 2));
    p.drawRoundedRect(ring, band * 2, band * 2);
    p.setPen(QPen(kHintColour, band));
    p.drawRoundedRect(ring, band * 2, band * 2);
  }
  p.restore();
}

}  // namespace marquell::ui
