#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <unordered_map>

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

// A position the search has reached and still has to try.
struct Node {
  Position pos;
  PlayMove via;  // the move that led here
  int score;
  bool settled;  // autoplay would change nothing (see IsSettled)
  // Where the stock cycles (SearchRules::StockCycles): the waste size the
  // parent's stock was turned to before via; -1 when it was not turned.
  std::int16_t split = -1;
};

// The position with the stock and waste of a cycling stock turned so that the
// waste holds split cards.
Position TurnedTo(Position pos, int split) {
  while (pos.Size(kWastePile) < split) pos.MoveRun(kStockPile, kWastePile, 1, false);
  while (pos.Size(kWastePile) > split) pos.MoveRun(kWastePile, kStockPile, 1, true);
  return pos;
}

// The presses (and the redeal) that turn a cycling stock from the parent's
// waste size to split, then the move itself.
void AppendMoves(const Position& parent, const Node& node, std::vector<PlayMove>& out) {
  if (node.split >= 0) {
    int waste = parent.Size(kWastePile);
    if (node.split < waste) {
      out.push_back(PlayMove{PlayKind::kRedeal, kStockPile, 0, kStockPile});
      waste = 0;
    }
    for (; waste < node.split; ++waste) {
      out.push_back(PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
    }
  }
  out.push_back(node.via);
}

// The children of one position on the search path: nodes_[first, end), tried
// from next on, best first.
struct Frame {
  int first, next, end;
  int parent;  // the node whose children these are
};

class Search {
 public:
  // A pruned search keeps to safe moves and leaves out moves that split runs:
  // it may find a win sooner, but its end proves nothing.
  // A salt other than 0 breaks ties between children of nearly equal score
  // another way, so that a search started again goes another way.
  Search(const Rulebook& rules, const SearchRules& order, const SolveLimits& limits, bool pruned,
         Clock::time_point start, std::uint64_t salt = 0)
      : rules_(rules),
        order_(order),
        limits_(limits),
        pruning_(pruned),
        safe_moves_(pruned && order_.HasSafeMoves()),
        start_(start),
        salt_(salt) {}

  // Runs until a win, the end of the reachable positions, or a limit.
  SolveResult Run(const Position& root, std::int64_t nodes_before) {
    SolveResult out;
    nodes_ = nodes_before;
    if (IsWon(rules_, root)) {
      out.verdict = Verdict::kWon;
      return Finish(out);
    }
    visited_.Add(order_.Key(root), limits_.max_bytes);
    nodes_list_.push_back(Node{root, PlayMove{}, 0, IsSettled(rules_, root), -1});
    if (!Expand(0, out)) return Finish(out);
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.end) {
        nodes_list_.resize(static_cast<std::size_t>(top.first));
        stack_.pop_back();
        continue;
      }
      if (!Expand(top.next++, out)) return Finish(out);
    }
    out.verdict = Verdict::kLost;
    return Finish(out);
  }

  bool Pruned() const { return pruned_; }

 private:
  std::size_t Bytes() const {
    return visited_.Bytes() + stack_.capacity() * sizeof(Frame) +
           nodes_list_.capacity() * sizeof(Node);
  }

  const char* LimitReached() {
    if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return "cancelled";
    if (limits_.max_nodes > 0 && nodes_ >= limits_.max_nodes) return "nodes";
    if (limits_.seconds > 0 &&
        std::chrono::duration<double>(Clock::now() - start_).count() >= limits_.seconds) {
      return "time";
    }
    if (Bytes() > limits_.max_bytes) return "memory";
    return "";
  }

  // Adds the unseen children of node at, best first, as a frame. False when
  // the search ends here: a win (with its moves) or a limit.
  bool Expand(int at, SolveResult& out) {
    const Position pos = nodes_list_[static_cast<std::size_t>(at)].pos;
    const bool settled = nodes_list_[static_cast<std::size_t>(at)].settled;
    // A cycling stock is one position whatever its split, so the position's
    // moves include the waste's moves at every split.
    const bool cycling = order_.StockCycles(pos);
    MoveList legal;
    LegalMoves(rules_, pos, legal);
    const int first = static_cast<int>(nodes_list_.size());
    // A safe move is the one move worth making.
    const PlayMove* begin = legal.begin();
    const PlayMove* end_move = legal.end();
    bool safe = false;
    if (safe_moves_) {
      for (const PlayMove& m : legal) {
        if (!order_.IsSafe(pos, m)) continue;
        pruned_ = pruned_ || legal.size() > 1 || cycling;
        begin = &m;
        end_move = &m + 1;
        safe = true;
        break;
      }
    }
    for (const PlayMove* it = begin; it != end_move; ++it) {
      // Turning the stock stays in the same position.
      if (cycling && it->kind != PlayKind::kDrop) continue;
      if (!Try(at, pos, settled, *it, -1, out)) return false;
    }
    if (cycling && !safe) {
      const int cards = pos.Size(kStockPile) + pos.Size(kWastePile);
      for (int split = 1; split <= cards; ++split) {
        if (split == pos.Size(kWastePile)) continue;
        const Position turned = TurnedTo(pos, split);
        MoveList moves;
        LegalMoves(rules_, turned, moves);
        for (const PlayMove& m : moves) {
          if (m.kind != PlayKind::kDrop || m.from != kWastePile) continue;
          if (!Try(at, turned, settled, m, static_cast<std::int16_t>(split), out)) return false;
        }
      }
    }
    const int end = static_cast<int>(nodes_list_.size());
    if (end == first) return true;
    std::stable_sort(nodes_list_.begin() + first, nodes_list_.end(),
                     [](const Node& a, const Node& b) { return a.score > b.score; });
    stack_.push_back(Frame{first, first, end, at});
    return true;
  }

  // Makes move m from pos (the position of node at, its stock turned to split
  // when that is not -1) and keeps the child when it is new. False when the
  // search ends here.
  bool Try(int at, const Position& pos, bool settled, PlayMove m, std::int16_t split,
           SolveResult& out) {
    if (pruning_ && order_.SplitsRun(pos, m)) {
      pruned_ = true;
      return true;
    }
    Position child = settled ? ApplySettled(rules_, pos, m) : Apply(rules_, pos, m);
    if (unlimited_redeals_) child.SetRedealsUsed(0);
    ++nodes_;
    if (IsWon(rules_, child)) {
      out.verdict = Verdict::kWon;
      for (const Frame& f : stack_) {
        const Node& parent = nodes_list_[static_cast<std::size_t>(f.parent)];
        AppendMoves(parent.pos, nodes_list_[static_cast<std::size_t>(f.next - 1)], out.solution);
      }
      Node last{child, m, 0, true, split};
      AppendMoves(nodes_list_[static_cast<std::size_t>(at)].pos, last, out.solution);
      return false;
    }
    if ((nodes_ & 1023) == 0 && (out.limit = LimitReached())[0] != '\0') return false;
    const std::size_t used = Bytes();
    const std::size_t budget = limits_.max_bytes > used ? limits_.max_bytes - used : 0;
    const std::uint64_t key = order_.Key(child);
    const VisitedSet::Added added = visited_.Add(key, budget);
    if (added == VisitedSet::Added::kFull) {
      out.limit = "memory";
      return false;
    }
    if (added == VisitedSet::Added::kNew) {
      const int jitter =
          salt_ == 0 ? 0 : static_cast<int>(((key ^ salt_) * 0x9E3779B97F4A7C15ull) >> 61);
      nodes_list_.push_back(Node{child, m, order_.Score(child) + order_.Priority(pos, m) + jitter,
                                 m.kind != PlayKind::kRedeal, split});
    }
    return true;
  }

  SolveResult& Finish(SolveResult& out) {
    out.nodes = nodes_;
    out.seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    out.peak_bytes = Bytes();
    return out;
  }

  const Rulebook& rules_;
  const SearchRules& order_;
  SolveLimits limits_;
  bool pruning_;
  bool safe_moves_;
  bool unlimited_redeals_ = rules_.redeals == kUnlimitedRedeals;
  Clock::time_point start_;
  std::uint64_t salt_;
  bool pruned_ = false;
  std::int64_t nodes_ = 0;
  VisitedSet visited_;
  std::vector<Frame> stack_;
  std::vector<Node> nodes_list_;
};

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

}  // namespace

SolveResult Solve(const Rulebook& rules, const Position& start, const SolveLimits& limits) {
  const Clock::time_point t0 = Clock::now();
  Position root = start;
  if (rules.redeals == kUnlimitedRedeals) root.SetRedealsUsed(0);
  const SearchRules order(rules);
  SolveResult r;
  std::int64_t nodes = 0;
  // Depth-first search tends to lose itself in a few deals: the pruned search
  // starts again a few times, each time another way and with a larger budget
  // of positions, before the last pruned search runs to the end.
  std::int64_t budget = 20'000;
  for (std::uint64_t salt = 0;; ++salt, budget *= 3) {
    const bool last = salt == 4;
    SolveLimits round = limits;
    const bool budgeted = !last && (limits.max_nodes == 0 || nodes + budget < limits.max_nodes);
    if (budgeted) round.max_nodes = nodes + budget;
    Search fast(rules, order, round, true, t0, salt);
    r = fast.Run(root, nodes);
    nodes = r.nodes;
    if (r.verdict == Verdict::kWon) {
      Shorten(rules, root, r.solution);
      r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      return r;
    }
    if (budgeted && std::string_view(r.limit) == "nodes") continue;
    // A safe move is safe for a win; a loss is proved only by a search that
    // tried every move.
    if (r.verdict != Verdict::kLost || !fast.Pruned()) return r;
    break;
  }
  Search full(rules, order, limits, false, t0);
  const std::size_t peak = r.peak_bytes;
  r = full.Run(root, nodes);
  if (r.verdict == Verdict::kWon) Shorten(rules, root, r.solution);
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  r.peak_bytes = std::max(r.peak_bytes, peak);
  return r;
}

}  // namespace marquell
