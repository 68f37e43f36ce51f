#include "solver/solver.h"

#include <algorithm>
#include <chrono>

#include "solver/move_order.h"
#include "solver/visited_set.h"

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

using Clock = std::chrono::steady_clock;

// One position on the search path: the moves still to try from it are
// moves_[next, end).
struct Frame {
  Position pos;
  PlayMove via;  // the move that led here
  int first, next, end;
};

class Search {
 public:
  Search(const Rulebook& rules, const SolveLimits& limits, bool safe_moves, Clock::time_point start)
      : rules_(rules),
        order_(rules),
        limits_(limits),
        safe_moves_(safe_moves && order_.HasSafeMoves()),
        start_(start) {}

  // Runs until a win, the end of the reachable positions, or a limit.
  SolveResult Run(const Position& root, std::int64_t nodes_before) {
    SolveResult out;
    nodes_ = nodes_before;
    if (IsWon(rules_, root)) {
      out.verdict = Verdict::kWon;
      return Finish(out);
    }
    visited_.Add(order_.Key(root), limits_.max_bytes);
    Push(root, PlayMove{});
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.end) {
        moves_.resize(static_cast<std::size_t>(top.first));
        stack_.pop_back();
        continue;
      }
      const PlayMove m = moves_[static_cast<std::size_t>(top.next++)];
      Position child = Apply(rules_, top.pos, m);
      if (unlimited_redeals_) child.SetRedealsUsed(0);
      ++nodes_;
      if (IsWon(rules_, child)) {
        out.verdict = Verdict::kWon;
        for (std::size_t i = 1; i < stack_.size(); ++i) out.solution.push_back(stack_[i].via);
        out.solution.push_back(m);
        return Finish(out);
      }
      if ((nodes_ & 1023) == 0 && (out.limit = LimitReached())[0] != '\0') return Finish(out);
      const std::size_t used = Bytes();
      const std::size_t budget = limits_.max_bytes > used ? limits_.max_bytes - used : 0;
      switch (visited_.Add(order_.Key(child), budget)) {
        case VisitedSet::Added::kSeen:
          continue;
        case VisitedSet::Added::kFull:
          out.limit = "memory";
          return Finish(out);
        case VisitedSet::Added::kNew:
          break;
      }
      Push(child, m);
    }
    out.verdict = Verdict::kLost;
    return Finish(out);
  }

  bool Pruned() const { return pruned_; }

 private:
  std::size_t Bytes() const {
    return visited_.Bytes() + stack_.capacity() * sizeof(Frame) +
           moves_.capacity() * sizeof(PlayMove);
  }

  const char* LimitReached() {
    if (limits_.max_nodes > 0 && nodes_ >= limits_.max_nodes) return "nodes";
    if (limits_.seconds > 0 &&
        std::chrono::duration<double>(Clock::now() - start_).count() >= limits_.seconds) {
      return "time";
    }
    if (Bytes() > limits_.max_bytes) return "memory";
    return "";
  }

  void Push(const Position& pos, PlayMove via) {
    MoveList legal;
    LegalMoves(rules_, pos, legal);
    const int first = static_cast<int>(moves_.size());
    if (safe_moves_) {
      for (const PlayMove& m : legal) {
        if (order_.IsSafe(pos, m)) {
          moves_.push_back(m);
          pruned_ = pruned_ || legal.size() > 1;
          stack_.push_back(Frame{pos, via, first, first, first + 1});
          return;
        }
      }
    }
    scored_.clear();
    for (const PlayMove& m : legal) scored_.push_back({order_.Priority(pos, m), m});
    std::stable_sort(scored_.begin(), scored_.end(),
                     [](const Scored& a, const Scored& b) { return a.priority > b.priority; });
    for (const Scored& s : scored_) moves_.push_back(s.move);
    stack_.push_back(Frame{pos, via, first, first, static_cast<int>(moves_.size())});
  }

  SolveResult& Finish(SolveResult& out) {
    out.nodes = nodes_;
    out.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    out.peak_bytes = Bytes();
    return out;
  }

  struct Scored {
    int priority;
    PlayMove move;
  };

  const Rulebook& rules_;
  SearchRules order_;
  SolveLimits limits_;
  bool safe_moves_;
  bool unlimited_redeals_ = rules_.redeals == kUnlimitedRedeals;
  Clock::time_point start_;
  bool pruned_ = false;
  std::int64_t nodes_ = 0;
  VisitedSet visited_;
  std::vector<Frame> stack_;
  std::vector<PlayMove> moves_;
  std::vector<Scored> scored_;
};

}  // namespace

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits) {
  const Clock::time_point t0 = Clock::now();
  Position root = start;
  if (rules.redeals == kUnlimitedRedeals) root.SetRedealsUsed(0);
  SolveResult r;
  std::int64_t nodes = 0;
  {
    Search fast(rules, limits, true, t0);
    r = fast.Run(root, 0);
    // A safe move is safe for a win; a loss is proved only by a search that
    // tried every move.
    if (r.verdict != Verdict::kLost || !fast.Pruned()) return r;
    nodes = r.nodes;
  }
  Search full(rules, limits, false, t0);
  const std::size_t peak = r.peak_bytes;
  r = full.Run(root, nodes);
  r.peak_bytes = std::max(r.peak_bytes, peak);
  return r;
}

}  // namespace marquell
