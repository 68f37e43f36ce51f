#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "solver/best_first.h"
#include "solver/depth_first.h"

namespace marquell {

const char* VerdictName(Verdict v) {
  switch (v) {
    case Verdict::kWon:
      return "won";
    case Verdict::kLost:
      return "lost";
    case Verdict::kUnknown:
      break;
  }
  return "unknown";
}

bool IsWon(const Rulebook& rules, const Position& pos) {
  int home = 0;
  for (int f = 0; f < kMaxFoundation; ++f) home += pos.Size(kFirstFoundationPile + f);
  return home == rules.cards;
}

namespace {

using solving::BestFirst;
using solving::Clock;
using solving::DepthFirst;
using solving::kSlice;

// Cuts detours out of a winning line in one pass: wherever one move leads
// from a position of the line to a later one, the moves between go. Positions are
// matched exactly, so that the moves after a cut still name the same piles.
void Shorten(const Rulebook& rules, const Position& root, std::vector<PlayMove>& moves) {
  const bool unlimited = rules.redeals == kUnlimitedRedeals;
  std::vector<Position> line{root};
  // Whether each position of the line is settled (see IsSettled).
  std::vector<bool> settled{IsSettled(rules, root)};
  for (const PlayMove& m : moves) {
    line.push_back(Apply(rules, line.back(), m));
    if (unlimited) line.back().SetRedealsUsed(0);
    settled.push_back(m.kind != PlayKind::kRedeal);
  }
  std::unordered_map<std::uint64_t, std::size_t> last;
  for (std::size_t i = 0; i < line.size(); ++i) last[line[i].Hash()] = i;
  std::vector<PlayMove> shorter;
  for (std::size_t i = 0; i + 1 < line.size();) {
    MoveList legal;
    LegalMoves(rules, line[i], legal);
    std::size_t to = i + 1;
    PlayMove via = moves[i];
    for (const PlayMove& m : legal) {
      Position next = settled[i] ? ApplySettled(rules, line[i], m) : Apply(rules, line[i], m);
      if (unlimited) next.SetRedealsUsed(0);
      const auto hit = last.find(next.Hash());
      if (hit != last.end() && hit->second > to && line[hit->second] == next) {
        to = hit->second;
        via = m;
      }
    }
    shorter.push_back(via);
    i = to;
  }
  moves.swap(shorter);
}

bool Stopped(const SolveResult& r, const char* limit) { return std::string_view(r.limit) == limit; }

// Two searches take turns, each for a slice of positions: depth-first search,
// quick where good moves look good, and best-first search, which does not lose
// itself down one line. Both keep to the pruned moves (safe moves, no run
// split in two) and so reach the same positions: when one has tried them all,
// only a search of every move can still win, and only it proves a loss; two
// such searches, one of each kind, then take turns.
class TakingTurns {
 public:
  TakingTurns(const Rulebook& rules, const Position& root, const SolveLimits& limits,
              Clock::time_point start)
      : rules_(rules), root_(root), limits_(limits), deep_limits_(limits), start_(start) {
    StartBest(true);
  }

  SolveResult Run() {
    // Depth-first search tends to lose itself in a few deals: it starts again
    // a few times, each time another way and with a larger budget.
    std::int64_t slice = 20'000;
    for (std::uint64_t salt = 0; salt < 4; ++salt, slice *= 3) {
      DepthFirst fast(rules_, order_, deep_limits_, true, start_, nodes_, salt);
      deep_ = &fast;
      if (DeepTurn(slice) || BestTurn(slice)) return Result();
      if (exhausted_) break;
    }
    // The last depth-first search runs to the end of the pruned moves, then
    // one of every move.
    bool full = exhausted_;
    if (full) StartBest(false);
    auto deep = std::make_unique<DepthFirst>(rules_, order_, deep_limits_, !full, start_, nodes_,
                                             full ? 0 : 4);
    for (;; slice *= 2) {
      deep_ = deep.get();
      if (DeepTurn(slice) || BestTurn(slice)) return Result();
      if (exhausted_ && !full) {
        full = true;
        StartBest(false);
        deep = std::make_unique<DepthFirst>(rules_, order_, deep_limits_, false, start_, nodes_);
      }
    }
  }

 private:
  // True when the turn settles the deal: a win, a proved loss or a limit.
  bool DeepTurn(std::int64_t slice) {
    r_ = deep_->Run(root_, best_ ? nodes_ + slice : 0);
    deep_bytes_ = r_.peak_bytes;
    peak_ = std::max(peak_, deep_bytes_ + best_bytes_);
    if (r_.verdict == Verdict::kLost) {
      // A safe move is safe for a win; a loss is proved only by a search
      // that tried every move.
      if (!deep_->Pruned()) return true;
      exhausted_ = true;
      EndBest();
      return false;
    }
    return r_.verdict == Verdict::kWon || !Stopped(r_, kSlice);
  }

  bool BestTurn(std::int64_t slice) {
    if (!best_) return false;
    r_ = best_->Run(root_, nodes_ + slice);
    best_bytes_ = r_.peak_bytes;
    peak_ = std::max(peak_, deep_bytes_ + best_bytes_);
    if (r_.verdict == Verdict::kWon) return true;
    if (r_.verdict == Verdict::kLost) {
      if (!best_->Pruned()) return true;
      // Unless it dropped positions to save memory, it tried every pruned move.
      exhausted_ = exhausted_ || !best_->Dropped();
    } else if (Stopped(r_, kSlice)) {
      return false;
    } else if (!Stopped(r_, "memory")) {
      return true;  // time, positions or cancelled
    }
    // The depth-first search goes on alone with all the memory.
    EndBest();
    r_ = SolveResult{};
    return false;
  }

  // Starts a best-first search, of the pruned moves or of every move, with a
  // quarter of the memory while it runs; depth-first searches started after
  // it have the rest.
  void StartBest(bool pruned) {
    SolveLimits quarter = limits_;
    quarter.max_bytes = limits_.max_bytes / 4;
    deep_limits_.max_bytes = limits_.max_bytes - quarter.max_bytes;
    best_ = std::make_unique<BestFirst>(rules_, order_, quarter, pruned, start_, nodes_);
    best_bytes_ = 0;
  }

  void EndBest() {
    best_.reset();
    best_bytes_ = 0;
    deep_limits_.max_bytes = limits_.max_bytes;
    deep_->SetMaxBytes(limits_.max_bytes);
  }

  SolveResult& Result() {
    r_.peak_bytes = peak_;
    return r_;
  }

  const Rulebook& rules_;
  const Position& root_;
  const SearchRules order_{rules_};
  const SolveLimits limits_;
  SolveLimits deep_limits_;
  Clock::time_point start_;
  std::int64_t nodes_ = 0;  // positions generated by both searches
  std::unique_ptr<BestFirst> best_;
  DepthFirst* deep_ = nullptr;
  bool exhausted_ = false;  // the pruned moves lead to no win
  std::size_t peak_ = 0, best_bytes_ = 0, deep_bytes_ = 0;
  SolveResult r_;
};

}  // namespace

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits) {
  const Clock::time_point t0 = Clock::now();
  Position root = start;
  if (rules.redeals == kUnlimitedRedeals) root.SetRedealsUsed(0);
  SolveResult r;
  if (IsWon(rules, root)) {
    r.verdict = Verdict::kWon;
  } else {
    r = TakingTurns(rules, root, limits, t0).Run();
  }
  if (r.verdict == Verdict::kWon) Shorten(rules, root, r.solution);
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return r;
}

}  // namespace marquell
