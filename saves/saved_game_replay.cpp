#include "saves/saved_game_replay.h"

#include <vector>

#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/headless.h"
#include "model/legal_moves.h"
#include "model/position.h"

namespace marquell {
namespace {

// The game dealt as StartGame deals it, with the moves of its first autoplay
// taken back and the saved log in their place, none of it applied yet.
void DealWithLog(Engine& e, const SavedGame& g, const std::vector<LoggedMove>& log) {
  e.StartGame(g.variant, g.number);
  i16 speed = 1;
  e.Trans().UndoAll(speed);
  e.Trans().Restore(log);
}

// A pile the table can hold.
bool PileExists(int cell, int pile) {
  switch (cell) {
    case kTableau:
      return pile < kMaxTableau;
    case kStock:
    case kWaste:
      return pile == 0;
    case kFoundation:
      return pile < kMaxFoundation;
    case kReserve:
      return pile < kMaxReserve;
    default:
      return false;
  }
}

// True when the entry describes a move that can be made on the table as it
// stands: the card lies where the entry takes it from with exactly its cards
// on it, it goes onto the top of another pile, and the faces it turns are the
// faces the cards have.
bool EntryFits(Engine& e, const LoggedMove& r) {
  const CardStore& a = e.Array();
  if (r.card >= a.Size() || !PileExists(r.from_cell, r.from_pile) ||
      !PileExists(r.to_cell, r.to_pile))
    return false;
  if (r.from_cell == r.to_cell && r.from_pile == r.to_pile) return false;
  if (a.CardAt(r.from_cell, r.from_pile, r.from_pos) != r.card) return false;
  if (r.from_pos + r.run_size != a.GetTop(r.from_cell, r.from_pile)) return false;
  if (r.to_pos != a.GetTop(r.to_cell, r.to_pile) + 1 || r.to_pos + r.run_size >= kMaxCards)
    return false;
  const TableViews& v = e.Views();
  const bool face_down = v.cards[r.card].face_down;
  switch (r.kind) {
    case kMoveFromFaceDown:
      return face_down;
    case kMoveTurnDown:
      return !face_down;
    case kMoveUncovered: {
      if (r.from_cell != kTableau || r.from_pos < 1) return false;
      const i16 under = a.CardAt(kTableau, r.from_pile, r.from_pos - 1);
      return under >= 0 && v.cards[under].face_down;
    }
    default:
      return true;
  }
}

// Where the rules can lead from a table: each move a player may make there,
// with autoplay on and off, and the automatic moves alone, each as the tables
// it passes through card by card. A step of the log must reach one of those
// tables, or go on along a way an earlier step started: undo may stop a
// player half way along one (one card of three turned from the stock, one
// card of a run of automatic moves), and the next move starts from there.
class Ways {
 public:
  Ways(const Rulebook& on, const Rulebook& off) : books_{&on, &off} {}

  // True when the step from table p to table q is one of them; q then takes
  // the redeals used from the way it follows.
  bool Follow(const Position& p, Position& q) {
    std::vector<Trace> ways = std::move(going_);
    going_.clear();
    std::vector<Position> steps;
    for (const Rulebook* book : books_) {
      MoveList moves;
      LegalMoves(*book, p, moves);
      for (const PlayMove& m : moves) {
        steps.clear();
        ApplySteps(*book, p, m, &steps);
        if (!steps.empty()) ways.push_back({steps, -1});
      }
      steps.clear();
      SettleSteps(*book, p, &steps);
      if (!steps.empty()) ways.push_back({steps, -1});
    }
    bool found = false;
    i16 redeals = 0;
    for (Trace& t : ways) {
      for (int k = t.at + 1; k < static_cast<int>(t.steps.size()); ++k) {
        q.SetRedealsUsed(t.steps[k].RedealsUsed());
        if (!(q == t.steps[k])) continue;
        if (!found) redeals = t.steps[k].RedealsUsed();
        found = true;
        t.at = k;
        if (k + 1 < static_cast<int>(t.steps.size())) going_.push_back(std::move(t));
        break;
      }
    }
    q.SetRedealsUsed(redeals);
    return found;
  }

 private:
  struct Trace {
    std::vector<Position> steps;
    int at;  // the last step the log has reached
  };
  const Rulebook* books_[2];
  std::vector<Trace> going_;  // ways the last step stopped half way along
};

std::string Refused(const SavedGame& g, std::size_t entry) {
  return "Move " + std::to_string(entry + 1) + " of this saved game is not one the rules of " +
         g.variant + " allow.";
}

}  // namespace

SavedGame CaptureGame(Engine& e) {
  AppSettings& d = e.Data();
  const MoveLog& log = e.Trans();
  d.CurTime = ElapsedSeconds(e);
  d.CurMoves = log.AppliedMoves();
  d.CurScore = e.CurrentScore();
  SavedGame g;
  g.variant = d.CurGName();
  g.number = d.CurGNo;
  g.player = d.CurPlayer();
  g.autoplay = d.Autoplay() != 0;
  g.redeals_used = e.RedealCount;
  g.time = d.CurTime;
  g.score = d.CurScore;
  g.moves = log.AppliedMoves();
  for (int i = 1; i <= log.LoggedMoves(); ++i) g.log.push_back(log.Entry(i));
  for (int pic = 0; pic < e.Array().Size(); ++pic)
    g.places.emplace_back(e.Views().cards[pic].Left, e.Views().cards[pic].Top);
  return g;
}

std::string VerifySavedGame(const SavedGame& g) {
  HeadlessEngine h;
  Engine& e = h.engine;
  // Each entry on its own, so that every card of a group is checked before it moves.
  std::vector<LoggedMove> single = g.log;
  for (LoggedMove& r : single) r.continues = false;
  DealWithLog(e, g, single);
  if (g.places.size() != static_cast<std::size_t>(e.Array().Size()))
    return "This saved game does not place every card of " + g.variant + ".";
  AppSettings& d = e.Data();
  d.game_running = false;  // no win check while the log is made again

  const VariantRules& games = e.Games();
  const Rulebook on = Rulebook::FromGame(games, e.Views(), true);
  const Rulebook off = Rulebook::FromGame(games, e.Views(), false);
  Ways ways(on, off);
  Position table = Position::FromTable(games, e.Array(), e.Views(), 0);
  std::size_t step_start = 0;
  for (std::size_t i = 0; i < single.size(); ++i) {
    if (!EntryFits(e, single[i])) return Refused(g, step_start);
    i16 speed = 1;
    e.Trans().Redo(speed);
    if (g.log[i].continues) continue;  // the step goes on
    if (e.Array().TotalGoalCards() == games.TotalCards())
      return "The game in this file was already won.";
    Position next = Position::FromTable(games, e.Array(), e.Views(), 0);
    if (!ways.Follow(table, next)) return Refused(g, step_start);
    table = next;
    step_start = i + 1;
  }
  if (table.RedealsUsed() > g.redeals_used ||
      (games.Redeals() != kUnlimitedRedeals && g.redeals_used > games.Redeals())) {
    return "The redeals this saved game says were used do not match its moves.";
  }
  i16 speed = 1;
  while (e.Trans().AppliedMoves() > g.moves) e.Trans().Undo(speed);
  d.game_running = true;
  d.CurTime = g.time;
  d.CurMoves = g.moves;
  if (e.CurrentScore() != g.score)
    return "The score in this saved game does not match its time, moves and cards.";
  return {};
}

void ResumeGame(Engine& e, const SavedGame& g) {
  DealWithLog(e, g, g.log);
  AppSettings& d = e.Data();
  d.game_running = false;
  i16 speed = 1;
  while (e.Trans().AppliedMoves() < g.moves && e.Trans().Redo(speed)) {
  }
  d.game_running = true;
  for (std::size_t pic = 0; pic < g.places.size(); ++pic) {
    e.Views().cards[pic].Left = g.places[pic].first;
    e.Views().cards[pic].Top = g.places[pic].second;
  }
  e.RedealCount = g.redeals_used;
  if (g.redeals_used > 0) e.Play().RedealDone();
  d.SetAutoplay(g.autoplay ? 1 : 0);
  SetElapsedSeconds(e, g.time);
  d.CurTime = g.time;
  d.CurMoves = g.moves;
  d.CurScore = e.CurrentScore();
}

}  // namespace marquell
