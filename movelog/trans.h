// MoveLog: the move log behind undo, redo, replay and the move history.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

namespace marquell {

class CardStore;
class SoundPlayer;
class TableViews;

struct LoggedMove {
  i16 card = 0;
  i16 from_cell = 0, from_pile = 0, from_pos = 0;
  i16 to_cell = 0, to_pile = 0, to_pos = 0;
  i16 run_size = 0;
  i32 kind = 0;
  bool continues = false;  // the next entry belongs to the same undo step
};

// One row of the move history.
struct HistoryRow {
  int number = 0;
  std::string source, destination;
  int cards = 0;
  enum class Mark { kNormal, kLastMove, kUndone } mark = Mark::kNormal;
};

class MoveLog {
 public:
  MoveLog(CardStore& store, TableViews& views, SoundPlayer& sounds)
      : store_(store), views_(views), sounds_(sounds) {
    Clear();
  }
  // Forgets every move: the log of a new game.
  void Clear();
  // Takes the entries of a saved log as recorded and not yet applied (entry
  // numbers from 1): Redo then makes them step by step.
  void Restore(const std::vector<LoggedMove>& entries);

  void Add(int pic, int dcell, int dpile, int dpos, int m_cards, i32 t_mod);
  void StartGroup() { group_open_ = true; }
  void EndGroup();
  // speed is shared with the caller: a group forces it to 1.
  bool Undo(i16& speed);
  bool Redo(i16& speed);
  void UndoAll(i16& speed);
  void RedoAll(i16& speed);

  i16 AppliedMoves() const { return trans_id_; }
  i16 LoggedMoves() const { return last_trans_id_; }
  bool UndoPossible() const { return trans_id_ > 0; }
  bool RedoPossible() const { return trans_id_ < last_trans_id_; }
  const LoggedMove& Entry(int i) const { return entries_[i]; }

  static std::string ConvertCell(int cell);
  std::vector<HistoryRow> HistoryRows() const;

 private:
  CardStore& store_;
  TableViews& views_;
  SoundPlayer& sounds_;
  std::vector<LoggedMove> entries_;
  i16 trans_id_ = 0, last_trans_id_ = 0;
  bool group_open_ = false;
};

}  // namespace marquell
