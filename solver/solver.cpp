#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "solver/detail/best_first.h"
#include "solver/detail/depth_first.h"

namespace marquell {

const char* SolveLimitName(SolveLimit limit) {
  switch (limit) {
    case SolveLimit::kNodes:
      return "nodes";
    case SolveLimit::kTime:
      return "time";
    case SolveLimit::kMemory:
      return "memory";
    case SolveLimit::kCancelled:
      return "cancelled";
    case SolveLimit::kNone:
      break;
  }
  return "";
}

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
  return solving::HomeCards(pos) == rules.cards;
}

namespace {

using solving::BestFirst;
using solving::DepthFirst;
using solving::Pause;
using solving::SearchRules;
using solving::SearchTurn;
using solving::Stopwatch;

// Cuts detours out of a winning line in one pass: wherever one move leads
// from a position of the line to a later one, the moves between go. Positions are
// matched exactly, so that the moves after a cut still name the same piles.
// home_stays: autoplay sends a card taken off a foundation straight back
// (see RuleTables::HomeStays).
void Shorten(const Rulebook& rules, bool home_stays, const Position& root,
             std::vector<PlayMove>& moves) {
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
  // The pile sizes of each position, summed with a weight per pile, and the
  // last position of the line with each sum: a quiet drop (see DropIsQuiet)
  // changes only the sizes of its two piles, so one whose sum no later
  // position has reaches none of them, and is not made.
  std::array<std::uint64_t, kPositionPiles> weight;
  for (int p = 0; p < kPositionPiles; ++p) weight[p] = HashMix(static_cast<std::uint64_t>(p) + 1);
  std::vector<std::uint64_t> sizes(line.size(), 0);
  std::unordered_map<std::uint64_t, std::size_t> last_sizes;
  for (std::size_t i = 0; i < line.size(); ++i) {
    for (int p = 0; p < kPositionPiles; ++p) {
      sizes[i] += static_cast<std::uint64_t>(line[i].Size(p)) * weight[p];
    }
    last_sizes[sizes[i]] = i;
  }
  std::vector<PlayMove> shorter;
  for (std::size_t i = 0; i + 1 < line.size();) {
    MoveList legal;
    LegalMoves(rules, line[i], legal);
    std::size_t to = i + 1;
    PlayMove via = moves[i];
    for (const PlayMove& m : legal) {
      // Autoplay sends a card taken off a foundation straight back, to the
      // position it left or one that differs only in which foundation holds
      // it: the search never makes such a move, and it is not tried here.
      if (home_stays && m.kind == PlayKind::kDrop && PileOfIndex(m.from).cell == kFoundation) {
        continue;
      }
      if (settled[i] && DropIsQuiet(rules, line[i], m)) {
        const auto hit = last_sizes.find(sizes[i] + m.count * (weight[m.to] - weight[m.from]));
        if (hit == last_sizes.end() || hit->second <= to) continue;
      }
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

// The move of highest priority from pos, as a line (empty when there is none):
// the best a search that stopped before it reached any position can say.
std::vector<PlayMove> FirstMove(const Rulebook& rules, const SearchRules& search,
                                const Position& pos) {
  MoveList legal;
  LegalMoves(rules, pos, legal);
  std::vector<PlayMove> line;
  int best = 0;
  for (const PlayMove& m : legal) {
    const int priority = search.order.Priority(pos, m);
    if (line.empty() || priority > best) line.assign(1, m);
    best = search.order.Priority(pos, line.front());
  }
  return line;
}

// Two searches take turns, each for a slice of positions: depth-first search,
// quick where good moves look good, and best-first search, which does not lose
// itself down one line and tries first the positions that bring something new.
// Both keep to the pruned moves (safe moves, no run split in two) and so reach
// the same positions: when one has tried them all, only a search of every move
// can still win, and only it proves a loss; two such searches, one of each
// kind, then take turns.
class TakingTurns {
 public:
  TakingTurns(const Rulebook& rules, const SearchRules& search, const Position& root,
              const SolveLimits& limits, const Stopwatch& start)
      : rules_(rules),
        search_(search),
        root_(root),
        limits_(limits),
        deep_limits_(WithBytes(limits, SharedBytes())),
        short_limits_(WithBytes(limits, ShortBytes())),
        start_(start) {
    StartBest(true);
  }

  SolveResult Run() {
    // Depth-first search tends to lose itself in a few deals, and another
    // order of the moves may find a win at once: beside a search that runs
    // to the end of the pruned moves (then one of every move takes its
    // place), short searches that order the moves another way (every other
    // one nearly at random) follow one another.
    // Where runs lift whole (see Pruning::RunsLiftWhole), every move
    // costs little more than the pruned ones, and the long depth-first
    // search tries every move from the start.
    if (search_.dead_ends.FindsStuck() && search_.dead_ends.Stuck(root_)) {
      r_.verdict = Verdict::kLost;
      return Result();
    }
    std::int64_t slice = 2'000;
    const bool every_move = search_.pruning.RunsLiftWhole();
    auto deep =
        std::make_unique<DepthFirst>(rules_, search_, deep_limits_, !every_move, start_, nodes_);
    for (;; slice *= 2) {
      deep_ = deep.get();
      // Once only a search of every move can still win, only the long
      // depth-first one can prove a loss: it takes twice the others' turn.
      if (DeepTurn(full_ ? kFullDeepShare * slice : slice)) return Result();
      if (!(exhausted_ && !full_) && ShortTurn(slice)) return Result();
      if (BestTurn(slice)) return Result();
      if (exhausted_ && !full_) {
        full_ = true;
        short_.reset();
        StartBest(false);
        if (!every_move) {
          deep_bytes_ = 0;
          deep = std::make_unique<DepthFirst>(rules_, search_, deep_limits_, false, start_, nodes_);
        }
      }
    }
  }

 private:
  // The budget of the short searches in positions: this many times the Luby
  // sequence (1 1 2 1 1 2 4 ...), which wastes little whatever the budget
  // that finds a win.
  static constexpr std::int64_t kShortUnit = 2'000;
  // Every other short search orders the children nearly at random (see
  // DepthFirst): the numbers added to the scores, below 1,024, outweigh the
  // moves' priorities and most differences of score, so that where the score
  // leads the long searches astray one of them soon goes another way. The
  // others break only near ties another way (numbers below 8), which wins
  // more often where the score leads well but one tie-break wanders.
  static constexpr int kShortSpreads[] = {10, 3};
  // The best-first search adds to each score a number below 32 (a card and a
  // half home) drawn from the position: among the many positions of nearly
  // equal score it goes on from one drawn at random, not from the newest,
  // which would lead it down one line as a depth-first search goes.
  static constexpr int kBestSpread = 5;
  // The long depth-first search's turn against each other search's, once
  // the searches try every move.
  static constexpr std::int64_t kFullDeepShare = 2;

  std::size_t ShortBytes() const { return limits_.max_bytes / 8; }

  static SolveLimits WithBytes(SolveLimits limits, std::size_t bytes) {
    limits.max_bytes = bytes;
    return limits;
  }

  static std::int64_t Luby(std::uint64_t i) {
    std::uint64_t size = 1;
    while (size < i + 1) size = 2 * size + 1;
    while (size > 1) {
      if (i == size) return static_cast<std::int64_t>((size + 1) / 2);
      size /= 2;
      if (i > size) i -= size;
    }
    return 1;
  }

  // Short searches for a slice of positions, each started where the last
  // one spent its budget. True when the turn settles the deal.
  bool ShortTurn(std::int64_t slice) {
    const std::int64_t until = nodes_ + slice;
    while (nodes_ < until) {
      if (!short_ || short_left_ <= 0) {
        ++shorts_;
        short_ = std::make_unique<DepthFirst>(rules_, search_, short_limits_, !full_, start_,
                                              nodes_, shorts_, kShortSpreads[shorts_ % 2]);
        short_left_ = Luby(shorts_) * kShortUnit;
      }
      // The budget counts the short search's own positions, not those the
      // other searches make between its turns.
      const std::int64_t before = nodes_;
      SearchTurn r = short_->Run(root_, std::min(until, nodes_ + short_left_));
      short_left_ -= nodes_ - before;
      peak_ = std::max(peak_, deep_bytes_ + best_bytes_ + r.peak_bytes);
      if (r.verdict == Verdict::kWon || (r.verdict == Verdict::kLost && !short_->Pruned())) {
        r_ = std::move(r);
        return true;
      }
      if (r.verdict == Verdict::kLost) {
        exhausted_ = true;
        EndBest();
        return false;
      }
      if (r.pause == Pause::kRoom || r.limit == SolveLimit::kMemory) {
        short_.reset();
        return false;
      }
      if (r.pause != Pause::kSlice) {
        r_ = std::move(r);
        return true;  // time, positions or cancelled
      }
    }
    return false;
  }

  // True when the turn settles the deal: a win, a proved loss or a limit.
  bool DeepTurn(std::int64_t slice) {
    deep_->SetMaxBytes(SharedBytes() - best_bytes_);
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
    if (r_.pause == Pause::kRoom) {
      // The best-first search gives its memory up to the depth-first one.
      if (!best_) {
        r_.limit = SolveLimit::kMemory;
        return true;
      }
      EndBest();
      return false;
    }
    return r_.verdict == Verdict::kWon || r_.pause != Pause::kSlice;
  }

  bool BestTurn(std::int64_t slice) {
    if (!best_) return false;
    best_->SetMaxBytes(SharedBytes() - deep_bytes_);
    r_ = best_->Run(root_, nodes_ + slice);
    best_bytes_ = r_.peak_bytes;
    peak_ = std::max(peak_, deep_bytes_ + best_bytes_);
    if (r_.verdict == Verdict::kWon) return true;
    if (r_.verdict == Verdict::kLost) {
      if (!best_->Pruned()) return true;
      // Unless it dropped positions to save memory, it tried every pruned move.
      exhausted_ = exhausted_ || !best_->Dropped();
    } else if (r_.pause == Pause::kSlice) {
      return false;
    } else if (r_.limit != SolveLimit::kMemory) {
      return true;  // time, positions or cancelled
    }
    // The depth-first searches go on alone with all the memory.
    EndBest();
    r_ = SearchTurn{};
    return false;
  }

  // The memory of the depth-first search and the best-first search
  // together; the short searches have an eighth besides. Each takes what
  // the other leaves, and the best-first search ends when the depth-first
  // one needs more.
  std::size_t SharedBytes() const { return limits_.max_bytes - ShortBytes(); }

  // Starts a best-first search, of the pruned moves or of every move.
  void StartBest(bool pruned) {
    best_ = std::make_unique<BestFirst>(rules_, search_, deep_limits_, pruned, start_, nodes_,
                                        limits_.max_bytes / 16 / sizeof(Position), 1, kBestSpread);
    best_bytes_ = 0;
  }

  void EndBest() {
    best_.reset();
    best_bytes_ = 0;
  }

  SolveResult& Result() {
    r_.peak_bytes = peak_;
    return r_;
  }

  const Rulebook& rules_;
  const SearchRules& search_;
  const Position& root_;
  const SolveLimits limits_;
  // The long searches' share of the memory, and the short searches'.
  const SolveLimits deep_limits_, short_limits_;
  Stopwatch start_;
  std::int64_t nodes_ = 0;  // positions generated by all the searches
  std::unique_ptr<BestFirst> best_;
  DepthFirst* deep_ = nullptr;
  std::unique_ptr<DepthFirst> short_;
  std::uint64_t shorts_ = 0;     // short searches started
  std::int64_t short_left_ = 0;  // of the present short search's budget
  bool full_ = false;            // the searches try every move
  bool exhausted_ = false;       // the pruned moves lead to no win
  std::size_t peak_ = 0, best_bytes_ = 0, deep_bytes_ = 0;
  // The last turn of a search; Run hands on its result without the pause.
  SearchTurn r_;
};

}  // namespace

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits) {
  const Stopwatch t0(limits.time_measure);
  Position root = start;
  if (rules.redeals == kUnlimitedRedeals) root.SetRedealsUsed(0);
  SolveResult r;
  if (IsWon(rules, root)) {
    r.verdict = Verdict::kWon;
  } else {
    SolveProgress own;
    SolveLimits with = limits;
    if (!with.progress) with.progress = &own;
    const SearchRules search(rules);
    r = TakingTurns(rules, search, root, with, t0).Run();
    if (r.verdict == Verdict::kWon) {
      Shorten(rules, search.tables.HomeStays(), root, r.solution);
      with.progress->Won(r.solution);
    } else if (r.verdict == Verdict::kUnknown) {
      r.best_line = with.progress->Line();
      if (r.best_line.empty()) r.best_line = FirstMove(rules, search, root);
    }
  }
  r.seconds = t0.Seconds();
  return r;
}

}  // namespace marquell
