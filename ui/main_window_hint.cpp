// Hint and Show Solution: a winning line from the table as it is, searched
// on a worker thread; its next move is shown on the table until the player's
// next action, or the rest of it is played out a move a step.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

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

// How long a hint may search.
constexpr double kHintSeconds = 0.9;

QString MoveSaid(Engine& e, const PlayMove& m) {
  switch (m.kind) {
    case PlayKind::kStockPress:
      return QStringLiteral("Hint: deal from the stock.");
    case PlayKind::kRedeal:
      return QStringLiteral("Hint: redeal the stock.");
    case PlayKind::kDrop:
      break;
  }
  const PileRef from = PileOfIndex(m.from);
  const PileRef to = PileOfIndex(m.to);
  const int pos = e.Array().GetTop(from.cell, from.pile) + 1 - m.count;
  const int pic = e.Array().GetPicID(from.cell, from.pile, pos);
  return QStringLiteral("Hint: move the %1 from %2 to %3.")
      .arg(CardName(e, pic), PileName(e, from), PileName(e, to));
}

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
  const cData& d = engine_->Data();
  const std::uint64_t seed = QRandomGenerator::global()->generate64();
  if (d.WinnableOnly() == 0) {
    StartGame(name, GameNo::Number(RandomGameNumber(d.RangeIndex(), seed)));
    return;
  }
  table_->Say(QString());
  lbl_winnable_->clear();
  DrawWinnableDeal(name, seed);
}

bool MainWindow::StartSearch(void (MainWindow::*found)(const SolveResult&, std::uint64_t)) {
  CancelHint();
  Engine& e = *engine_;
  if (e.Data().GameRunning != kTrue) return false;
  const TableModel m = e.Play().Model();
  const std::uint64_t hash = m.pos.Hash();
  table_->Say(QStringLiteral("Looking for a winning line..."));
  table_->setCursor(Qt::BusyCursor);
  Worker().Start(m.book, m.pos, kHintSeconds,
                 [this, hash, found](const SolveResult& r) { (this->*found)(r, hash); });
  return true;
}

void MainWindow::Hint() { StartSearch(&MainWindow::HintFound); }

void MainWindow::ShowSolution() { StartSearch(&MainWindow::SolutionFound); }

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
  if (e.Data().GameRunning != kTrue || e.Play().Model().pos.Hash() != table_hash) {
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
  const bool lost = r.verdict == Verdict::kLost && engine_->Data().GameRunning == kTrue;
  if (lost && engine_->Trans().GetTransID() > dealt_moves_) cmd_undo_winnable_->show();
  if (!line) return;
  table_->ShowHint(line->front());
  table_->Say(MoveSaid(*engine_, line->front()));
}

void MainWindow::UndoToWinnable() {
  Engine& e = *engine_;
  if (e.Data().GameRunning != kTrue) return;
  if (e.Trans().GetTransID() <= dealt_moves_) {
    CancelHint();
    table_->Say(QStringLiteral("No earlier position of this game can be won."));
    return;
  }
  i16 speed = e.Data().UndoSpeed();
  e.Trans().Undo(speed);
  table_->SayNewMoves();
  table_->update();
  StartSearch(&MainWindow::UndoFound);
}

void MainWindow::UndoFound(const SolveResult& r, std::uint64_t table_hash) {
  table_->unsetCursor();
  Engine& e = *engine_;
  if (e.Data().GameRunning != kTrue || e.Play().Model().pos.Hash() != table_hash) return;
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
  if (solution_step_ >= solution_.size() || engine_->Data().GameRunning != kTrue) {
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
  if (engine_->Data().GameRunning != kTrue) {
    tmr_solution_.stop();
    solution_.clear();
    table_->Say(QStringLiteral("Solution played to the end."));
  }
}

}  // namespace marquell::ui
