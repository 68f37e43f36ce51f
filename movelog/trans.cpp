#include "movelog/trans.h"

#include <algorithm>

#include "settings/sounds.h"
#include "table/array.h"
#include "table/views.h"

namespace marquell {
namespace {
constexpr std::size_t kGrowth = 100;
constexpr int kMaxEntries = 32767;
}  // namespace

void cTrans::Clear() {
  entries_.assign(kGrowth + 1, TransRec{});
  trans_id_ = last_trans_id_ = multi_active_ = 0;
}

void cTrans::Restore(const std::vector<TransRec>& entries) {
  Clear();
  const std::size_t n = std::min<std::size_t>(entries.size(), kMaxEntries);
  if (n + 1 > entries_.size()) entries_.resize((n / kGrowth + 1) * kGrowth + 1);
  std::copy_n(entries.begin(), n, entries_.begin() + 1);
  last_trans_id_ = static_cast<i16>(n);
}

void cTrans::SaveTrans(int pic, int dcell, int dpile, int dpos, int m_cards, i32 t_mod) {
  if (trans_id_ >= kMaxEntries) return;  // the 16-bit entry numbers are used up
  ++trans_id_;
  last_trans_id_ = trans_id_;
  if (static_cast<std::size_t>(trans_id_) >= entries_.size())
    entries_.resize(entries_.size() + kGrowth);
  const OrvCard& v = views_.cards[pic];
  TransRec& r = entries_[trans_id_];
  r.PicID = static_cast<i16>(pic);
  r.SCell = v.Cell;
  r.SPile = v.Pile;
  r.SPos = v.Pos;
  r.DCell = static_cast<i16>(dcell);
  r.DPile = static_cast<i16>(dpile);
  r.DPos = static_cast<i16>(dpos);
  r.mCards = static_cast<i16>(m_cards);
  r.tMod = t_mod;
  r.Multi = multi_active_;
}

void cTrans::EndMulti() {
  entries_[trans_id_].Multi = 0;
  multi_active_ = 0;
}

bool cTrans::Undo(i16& speed) {
  while (trans_id_ > 0) {
    const TransRec e = entries_[trans_id_];
    if (e.Multi == 1) speed = 1;
    if (speed > 3) sounds_.PlaySound("Undo");
    TableViews& views = views_;
    if (e.tMod == kMoveUncovered) {
      const i16 under = store_.GetPicID(e.SCell, e.SPile, e.SPos - 1);
      if (under >= 0) views.cards[under].FaceMode = 1;
    }
    store_.MoveCard({.card = e.PicID,
                     .cell = e.SCell,
                     .pile = e.SPile,
                     .pos = e.SPos,
                     .run = e.mCards,
                     .kind = kMoveRepeat,
                     .speed = speed});
    if (e.tMod == kMoveFromFaceDown) views.cards[e.PicID].FaceMode = 1;
    if (e.tMod == kMoveTurnDown) views.cards[e.PicID].FaceMode = 0;
    --trans_id_;
    if (entries_[trans_id_].Multi != 1) return true;
  }
  return false;
}

bool cTrans::Redo(i16& speed) {
  while (trans_id_ != last_trans_id_) {
    if (entries_[trans_id_].Multi == 1) speed = 1;
    ++trans_id_;
    const TransRec e = entries_[trans_id_];
    if (speed > 3) sounds_.PlaySound("Redo");
    store_.MoveCard({.card = e.PicID,
                     .cell = e.DCell,
                     .pile = e.DPile,
                     .pos = e.DPos,
                     .run = e.mCards,
                     .kind = kMoveRepeat,
                     .speed = speed});
    TableViews& views = views_;
    if (e.tMod == kMoveUncovered) {
      const i16 under = store_.GetPicID(e.SCell, e.SPile, e.SPos - 1);
      if (under >= 0) views.cards[under].FaceMode = 0;
    }
    if (e.tMod == kMoveFromFaceDown) views.cards[e.PicID].FaceMode = 0;
    if (e.tMod == kMoveTurnDown) views.cards[e.PicID].FaceMode = 1;
    if (e.Multi != 1) return true;
  }
  return false;
}

void cTrans::UndoAll(i16& speed) {
  while (trans_id_ > 0) Undo(speed);
}

void cTrans::RedoAll(i16& speed) {
  while (trans_id_ != last_trans_id_) Redo(speed);
}

std::string cTrans::ConvertCell(int cell) {
  switch (cell) {
    case kTableau:
      return "Tableau";
    case kStock:
      return "Stock";
    case kWaste:
      return "Waste";
    case kFoundation:
      return "Foundation";
    case kReserve:
      return "Reserve";
    default:
      return "";
  }
}

std::vector<HistoryRow> cTrans::CreateLV() const {
  std::vector<HistoryRow> rows;
  rows.reserve(static_cast<std::size_t>(last_trans_id_));
  for (int i = 1; i <= last_trans_id_; ++i) {
    const TransRec& e = entries_[i];
    HistoryRow r;
    r.number = i;
    r.source = ConvertCell(e.SCell) + " (Pile " + std::to_string(e.SPile + 1) + ", Card " +
               std::to_string(e.SPos + 1) + ")";
    r.destination = ConvertCell(e.DCell) + " (Pile " + std::to_string(e.DPile + 1) + ", Card " +
                    std::to_string(e.DPos + 1) + ")";
    r.cards = e.mCards + 1;
    if (i == trans_id_) r.mark = HistoryRow::Mark::kLastMove;
    if (i > trans_id_) r.mark = HistoryRow::Mark::kUndone;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace marquell
