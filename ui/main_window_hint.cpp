// Hint and Show Solution: a winning line from the table as it is, searched
// on a worker thread; its next move is shown on the table until the player's
// next action, or the rest of it is played out a move a step. A hint that
// finds no winning line in its time shows the move that looks best and
// searches on until the player's next action; what it found is kept, so that
// a hint after following one answers at once.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <optional>

#include "engine/commands.h"
#include "engine/engine.h"
#include "rules/table_model.h"
#include "solver/solver.h"
#include "ui/hint/hint_search.h"
#include "ui/keys/table_speech.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace marquell::ui {
namespace {

// How long a hint may search before it shows the move that looks best, and
// how long it searches on while the player looks at the table.
constexpr double kHintSeconds = 0.9;
constexpr double kHintSearchesOn = 60;

// The move in words: "move the ... from ... to ...".
QString MoveText(Engine& e, const PlayMove& m) {
  switch (m.kind) {
    case PlayKind::kStockPress:
      return QStringLiteral("deal from the stock.");
    case PlayKind::kRedeal:
      return QStringLiteral("redeal the stock.");
    case PlayKind::kDrop:
      break;
  }
  const PileRef from = PileOfIndex(m.from);
  const PileRef to = PileOfIndex(m.to);
  const int pos = e.Array().GetTop(from.cell, from.pile) + 1 - m.count;
  const int pic = e.Array().CardAt(from.cell, from.pile, pos);
  return QStringLiteral("move the %1 from %2 to %3.")
      .arg(CardName(e, pic), PileName(e, from), PileName(e, to));
}

QString MoveSaid(Engine& e, const PlayMove& m) { return QStringLiteral("Hint: ") + MoveText(e, m); }

}  // namespace

HintSearch& MainWindow::Worker() {
  if (!hint_search_) {
    hint_search_ = new HintSearch(this);
    table_->on_action = [this] { CancelHint(); };
    connect(&tmr_solution_, &QTimer::timeout, this, [this] { SolutionStep(); });
  }
  return *hint_search_;
}

void MainWindow::StartRandomGame(const std::string& name) {
  CancelHint();
  const AppSettings& d = engine_->Data();
  const std::uint64_t seed = QRandomGenerator::global()->generate64();
  if (d.WinnableOnly() == 0) {
    StartGame(name, GameNo::Number(RandomGameNumber(d.RangeIndex(), seed)));
    return;
  }
  table_->Say(QString());
  lbl_winnable_->clear();
  DrawWinnableDeal(name, seed);
}

bool MainWindow::StartSearch(void (MainWindow::*found)(const SolveResult&, std::uint64_t),
                             double seconds, bool keep) {
  CancelHint();
  Engine& e = *engine_;
  if (!e.Data().game_running) return false;
  const TableModel m = e.Play().Model();
  const std::uint64_t hash = m.pos.Hash();
  table_->Say(QStringLiteral("Looking for a winning line..."));
  table_->setCursor(Qt::BusyCursor);
  Worker().Start(
      m.book, m.pos, seconds,
      [this, hash, found](const SolveResult& r) { (this->*found)(r, hash); }, keep);
  return true;
}

void MainWindow::Hint() {
  CancelHint();
  Engine& e = *engine_;
  if (!e.Data().game_running) return;
  {
    const TableModel m = e.Play().Model();
    bool wins = false;
    if (const std::optional<PlayMove> next = Worker().Kept().NextFrom(m.book, m.pos, wins)) {
      ShowHintMove(*next, wins);
      return;
    }
  }
  if (!StartSearch(&MainWindow::HintFound, kHintSearchesOn, true)) return;
  // When no winning line is found in the hint's time, the move that looks
  // best so far, while the search goes on.
  const int generation = hint_search_->Generation();
  const std::uint64_t hash = e.Play().Model().pos.Hash();
  QTimer::singleShot(static_cast<int>(kHintSeconds * 1000), this, [this, generation, hash] {
    if (!hint_search_->Busy() || hint_search_->Generation() != generation) return;
    if (!engine_->Data().game_running || engine_->Play().Model().pos.Hash() != hash) return;
    bool wins = false;
    const std::vector<PlayMove> line = hint_search_->Found(wins);
    if (line.empty()) return;
    table_->unsetCursor();
    ShowHintMove(line.front(), wins);
  });
}

void MainWindow::ShowHintMove(const PlayMove& move, bool wins) {
  table_->ShowHint(move);
  table_->Say(wins ? MoveSaid(*engine_, move)
                   : QStringLiteral("No winning line found yet; this move looks best: ") +
                         MoveText(*engine_, move));
}

void MainWindow::ShowSolution() { StartSearch(&MainWindow::SolutionFound, kHintSeconds, false); }

bool MainWindow::HintBusy() const { return hint_search_ && hint_search_->Busy(); }

void MainWindow::CancelHint() {
  if (hint_search_ && hint_search_->Busy()) {
    hint_search_->Cancel();
    table_->Say(QString());
  }
  if (tmr_solution_.isActive()) {
    tmr_solution_.stop();
    table_->Say(QStringLiteral("Solution stopped."));
  }
  solution_.clear();
  cmd_undo_winnable_->hide();
  table_->unsetCursor();
  table_->ClearHint();
}

// The search's result for the table it started from: a winning line, or
// what was said instead (the table moved on without a player's action, a
// replay step say, or there is no line).
const std::vector<PlayMove>* MainWindow::FoundLine(const SolveResult& r, std::uint64_t table_hash) {
  table_->unsetCursor();
  Engine& e = *engine_;
  if (!e.Data().game_running || e.Play().Model().pos.Hash() != table_hash) {
    table_->Say(QString());
    return nullptr;
  }
  switch (r.verdict) {
    case Verdict::kWon:
      if (r.solution.empty()) return nullptr;
      return &r.solution;
    case Verdict::kLost:
      table_->Say(QStringLiteral("No winning line from here: this game can no longer be won."));
      return nullptr;
    case Verdict::kUnknown:
      break;
  }
  table_->Say(QStringLiteral("No winning line was found in the time allowed."));
  return nullptr;
}

void MainWindow::HintFound(const SolveResult& r, std::uint64_t table_hash) {
  const std::vector<PlayMove>* line = FoundLine(r, table_hash);
  const bool lost = r.verdict == Verdict::kLost && engine_->Data().game_running;
  if (lost && engine_->Trans().AppliedMoves() > dealt_moves_) cmd_undo_winnable_->show();
  if (line) {
    ShowHintMove(line->front(), true);
  } else if (r.verdict == Verdict::kUnknown && !r.best_line.empty() &&
             engine_->Data().game_running && engine_->Play().Model().pos.Hash() == table_hash) {
    ShowHintMove(r.best_line.front(), false);
  }
}

void MainWindow::UndoToWinnable() {
  Engine& e = *engine_;
  if (!e.Data().game_running) return;
  if (e.Trans().AppliedMoves() <= dealt_moves_) {
    CancelHint();
    table_->Say(QStringLiteral("No earlier position of this game can be won."));
    return;
  }
  i16 speed = e.Data().UndoSpeed();
  e.Trans().Undo(speed);
  table_->SayNewMoves();
  table_->update();
  StartSearch(&MainWindow::UndoFound, kHintSeconds, false);
}

void MainWindow::UndoFound(const SolveResult& r, std::uint64_t table_hash) {
  table_->unsetCursor();
  Engine& e = *engine_;
  if (!e.Data().game_running || e.Play().Model().pos.Hash() != table_hash) return;
  switch (r.verdict) {
    case Verdict::kWon:
      if (r.solution.empty()) return;
      table_->ShowHint(r.solution.front());
      table_->Say(QStringLiteral("This position can still be won. ") +
                  MoveSaid(e, r.solution.front()));
      return;
    case Verdict::kLost:
      QTimer::singleShot(0, this, [this] { UndoToWinnable(); });
      return;
    case Verdict::kUnknown:
      break;
  }
  table_->Say(QStringLiteral("No winning line was found from here in the time allowed."));
}

void MainWindow::SolutionFound(const SolveResult& r, std::uint64_t table_hash) {
  const std::vector<PlayMove>* line = FoundLine(r, table_hash);
  if (!line) return;
  engine_->GiveUp();
  solution_ = *line;
  solution_step_ = 0;
  table_->Say(QStringLiteral("Playing the solution: %1 moves; the game counts as lost.")
                  .arg(solution_.size()));
  tmr_solution_.start(tmr_forward_.interval());
}

void MainWindow::SolutionStep() {
  if (solution_step_ >= solution_.size() || !engine_->Data().game_running) {
    tmr_solution_.stop();
    solution_.clear();
    return;
  }
  const PlayMove move = solution_[solution_step_++];
  if (!table_->Perform(move)) {
    tmr_solution_.stop();
    solution_.clear();
    table_->Say(QStringLiteral("The solution could not be played on from here."));
    return;
  }
  if (!engine_->Data().game_running) {
    tmr_solution_.stop();
    solution_.clear();
    table_->Say(QStringLiteral("Solution played to the end."));
  }
}

}  // namespace marquell::ui
