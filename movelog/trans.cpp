/*
 * Keeps the log of moves as entries numbered from 1 in a vector that grows in fixed steps, with
 * slot 0 left as a default entry. trans_id_ counts the applied moves and last_trans_id_ counts the
 * logged ones; the entries between them are undone moves that Redo can replay. Add records a move
 * before it is made. StartGroup and EndGroup mark a run of entries as one step through their
 * continues flags. Undo and Redo walk such a step, move the cards through the card store and
 * restore face-up state in the views.
 */
#include "movelog/trans.h"

#include <algorithm>

#include "settings/sounds.h"
#include "table/array.h"
#include "table/views.h"

namespace marquell {
namespace {
// A fresh log holds this many slots plus slot 0.
constexpr std::size_t kGrowth = 100;
// The top of the i16 range that numbers the entries.
constexpr int kMaxEntries = 32767;
}  // namespace

void MoveLog::Clear() {
  // Slot 0 stays a default entry whose continues is false, and Undo stops on it.
  entries_.assign(kGrowth + 1, LoggedMove{});
  trans_id_ = last_trans_id_ = 0;
  group_open_ = false;
}

void MoveLog::Restore(const std::vector<LoggedMove>& entries) {
  Clear();
  const std::size_t n = std::min<std::size_t>(entries.size(), kMaxEntries);
  // For example, n = 250 needs 251 slots, so the vector is resized to (2 + 1) * 100 + 1 = 301.
  if (n + 1 > entries_.size()) entries_.resize((n / kGrowth + 1) * kGrowth + 1);
  std::copy_n(entries.begin(), n, entries_.begin() + 1);
  // trans_id_ stays 0 from Clear, so nothing counts as applied until Redo plays the entries.
  last_trans_id_ = static_cast<i16>(n);
}

void MoveLog::Add(int pic, int dcell, int dpile, int dpos, int m_cards, i32 t_mod) {
  if (trans_id_ >= kMaxEntries) return;  // the 16-bit entry numbers are used up
  ++trans_id_;
  // A new move drops any undone entries, and they can no longer be redone.
  last_trans_id_ = trans_id_;
  if (static_cast<std::size_t>(trans_id_) >= entries_.size())
    entries_.resize(entries_.size() + kGrowth);
  // The source is read from the card's current view, so Add must run before the card is moved.
  const CardView& v = views_.cards[pic];
  LoggedMove& r = entries_[trans_id_];
  r.card = static_cast<i16>(pic);
  r.from_cell = v.Cell;
  r.from_pile = v.Pile;
  r.from_pos = v.Pos;
  r.to_cell = static_cast<i16>(dcell);
  r.to_pile = static_cast<i16>(dpile);
  r.to_pos = static_cast<i16>(dpos);
  r.run_size = static_cast<i16>(m_cards);
  r.kind = t_mod;
  r.continues = group_open_;
}

void MoveLog::EndGroup() {
  // The last added entry closes the group, so Undo and Redo stop there.
  entries_[trans_id_].continues = false;
  group_open_ = false;
}

bool MoveLog::Undo(i16& speed) {
  while (trans_id_ > 0) {
    const LoggedMove e = entries_[trans_id_];
    // speed is the caller's variable: once a group sets it to 1, it stays 1 for the caller's later
    // steps, as in UndoAll.
    if (e.continues) speed = 1;
    if (speed > 3) sounds_.PlaySound("Undo");
    TableViews& views = views_;
    if (e.kind == kMoveUncovered) {
      const i16 under = store_.CardAt(e.from_cell, e.from_pile, e.from_pos - 1);
      if (under >= 0) views.cards[under].face_down = true;
    }
    store_.MoveCard({.card = e.card,
                     .cell = e.from_cell,
                     .pile = e.from_pile,
                     .pos = e.from_pos,
                     .run = e.run_size,
                     .kind = kMoveRepeat,
                     .speed = speed});
    if (e.kind == kMoveFromFaceDown) views.cards[e.card].face_down = true;
    if (e.kind == kMoveTurnDown) views.cards[e.card].face_down = false;
    --trans_id_;
    // The entry below decides whether to go on: while its continues is true it belongs to the same
    // step and is undone too. Slot 0 always ends the walk.
    if (!entries_[trans_id_].continues) return true;
  }
  return false;
}

bool MoveLog::Redo(i16& speed) {
  while (trans_id_ != last_trans_id_) {
    // This is checked before stepping: when the applied entry continues, this step is inside a
    // group and runs at speed 1.
    if (entries_[trans_id_].continues) speed = 1;
    ++trans_id_;
    const LoggedMove e = entries_[trans_id_];
    if (speed > 3) sounds_.PlaySound("Redo");
    store_.MoveCard({.card = e.card,
                     .cell = e.to_cell,
                     .pile = e.to_pile,
                     .pos = e.to_pos,
                     .run = e.run_size,
                     .kind = kMoveRepeat,
                     .speed = speed});
    TableViews& views = views_;
    if (e.kind == kMoveUncovered) {
      const i16 under = store_.CardAt(e.from_cell, e.from_pile, e.from_pos - 1);
      if (under >= 0) views.cards[under].face_down = false;
    }
    if (e.kind == kMoveFromFaceDown) views.cards[e.card].face_down = false;
    if (e.kind == kMoveTurnDown) views.cards[e.card].face_down = true;
    if (!e.continues) return true;
  }
  return false;
}

void MoveLog::UndoAll(i16& speed) {
  while (trans_id_ > 0) Undo(speed);
}

void MoveLog::RedoAll(i16& speed) {
  while (trans_id_ != last_trans_id_) Redo(speed);
}

std::string MoveLog::ConvertCell(int cell) {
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

std::vector<HistoryRow> MoveLog::HistoryRows() const {
  std::vector<HistoryRow> rows;
  rows.reserve(static_cast<std::size_t>(last_trans_id_));
  for (int i = 1; i <= last_trans_id_; ++i) {
    const LoggedMove& e = entries_[i];
    HistoryRow r;
    r.number = i;
    r.source = ConvertCell(e.from_cell) + " (Pile " + std::to_string(e.from_pile + 1) + ", Card " +
               std::to_string(e.from_pos + 1) + ")";
    r.destination = ConvertCell(e.to_cell) + " (Pile " + std::to_string(e.to_pile + 1) + ", Card " +
                    std::to_string(e.to_pos + 1) + ")";
    // A run_size of 0 shows as 1 card.
    r.cards = e.run_size + 1;
    // With 5 logged and 3 applied moves, row 3 is marked as the last move and rows 4 and 5 as
    // undone.
    if (i == trans_id_) r.mark = HistoryRow::Mark::kLastMove;
    if (i > trans_id_) r.mark = HistoryRow::Mark::kUndone;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace marquell
