// cTrans: the move log behind undo, redo, replay and the move history.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

namespace marquell {

class cArray;
class SoundPlayer;
class TableViews;

struct TransRec {
  i16 PicID = 0;
  i16 SCell = 0, SPile = 0, SPos = 0;
  i16 DCell = 0, DPile = 0, DPos = 0;
  i16 mCards = 0;
  i32 tMod = 0;
  i16 Multi = 0;
};

// One row of the move history.
struct HistoryRow {
  int number = 0;
  std::string source, destination;
  int cards = 0;
  enum class Mark { kNormal, kLastMove, kUndone } mark = Mark::kNormal;
};

class cTrans {
 public:
  cTrans(cArray& store, TableViews& views, SoundPlayer& sounds)
      : store_(store), views_(views), sounds_(sounds) {
    Clear();
  }
  // Forgets every move: the log of a new game.
  void Clear();
  // Takes the entries of a saved log as recorded and not yet applied (entry
  // numbers from 1): Redo then makes them step by step.
  void Restore(const std::vector<TransRec>& entries);

  void SaveTrans(int pic, int dcell, int dpile, int dpos, int m_cards, i32 t_mod);
  void StartMulti() { multi_active_ = 1; }
  void EndMulti();
  // speed is shared with the caller: a group forces it to 1.
  bool Undo(i16& speed);
  bool Redo(i16& speed);
  void UndoAll(i16& speed);
  void RedoAll(i16& speed);

  i16 GetTransID() const { return trans_id_; }
  i16 LastTransID() const { return last_trans_id_; }
  bool UndoPossible() const { return trans_id_ > 0; }
  bool RedoPossible() const { return trans_id_ < last_trans_id_; }
  const TransRec& Entry(int i) const { return entries_[i]; }

  static std::string ConvertCell(int cell);
  std::vector<HistoryRow> CreateLV() const;

 private:
  cArray& store_;
  TableViews& views_;
  SoundPlayer& sounds_;
  std::vector<TransRec> entries_;
  i16 trans_id_ = 0, last_trans_id_ = 0, multi_active_ = 0;
};

}  // namespace marquell
