// Depth-first search with a stack of the children still to try.
#pragma once

#include <algorithm>

#include "solver/detail/children.h"

namespace marquell::solving {

// A position the depth-first search has reached and still has to try.
struct Node {
  Position pos;
  PlayMove via;  // the move that led here
  int score;
  bool settled;   // autoplay would change nothing (see IsSettled)
  bool undoable;  // see Child
  // Where the stock cycles: the waste size the parent's stock was turned to
  // before via; -1 when it was not turned.
  std::int16_t split = -1;
};

// The children of one position on the search path: nodes_[first, end), tried
// from next on, best first.
struct Frame {
  int first, next, end;
  int parent;  // the node whose children these are
};

// Depth-first search, the children of a position tried best first. Run may
// stop after a slice of positions and go on where it stopped when called again.
class DepthFirst {
 public:
  // A spread other than 0 adds to each child's score a number below 2 to the
  // power spread, drawn from the salt and the child (see Jitter): a small
  // spread breaks ties between children of nearly equal score another way, a
  // large one orders them nearly at random, so that a search started again
  // with another salt goes another way.
  DepthFirst(const Rulebook& rules, const SearchRules& search, const SolveLimits& limits,
             bool pruned, const Stopwatch& start, std::int64_t& nodes, std::uint64_t salt = 0,
             int spread = 0)
      : children_(rules, search, limits, pruned, start, nodes),
        rules_(rules),
        progress_(limits.progress),
        salt_(salt),
        spread_(spread) {}

  // Runs until a win, the end of the reachable positions, a limit, or
  // (Pause::kSlice) the positions of all searches reach until (0: no slice).
  SearchTurn Run(const Position& root, std::int64_t until) {
    SearchTurn out;
    if (!started_) {
      started_ = true;
      children_.See(root);
      nodes_list_.push_back(Node{root, PlayMove{}, 0, IsSettled(rules_, root), false, -1});
      if (!Expand(0, out)) return children_.Finish(out, OtherBytes());
    }
    while (!stack_.empty()) {
      if (until > 0 && children_.Nodes() >= until) {
        out.pause = Pause::kSlice;
        return children_.Finish(out, OtherBytes());
      }
      Frame& top = stack_.back();
      if (top.next == top.end) {
        nodes_list_.resize(static_cast<std::size_t>(top.first));
        stack_.pop_back();
        continue;
      }
      children_.SetOtherBytes(OtherBytes());
      if (!children_.MakeRoom()) {
        out.pause = Pause::kRoom;
        return children_.Finish(out, OtherBytes());
      }
      if (!Expand(top.next++, out)) return children_.Finish(out, OtherBytes());
    }
    out.verdict = Verdict::kLost;
    return children_.Finish(out, OtherBytes());
  }

  void SetMaxBytes(std::size_t bytes) { children_.SetMaxBytes(bytes); }
  bool Pruned() const { return children_.Pruned(); }

 private:
  std::size_t OtherBytes() const {
    return stack_.capacity() * sizeof(Frame) + nodes_list_.capacity() * sizeof(Node);
  }

  // Adds the unseen children of node at, best first, as a frame. False when
  // the search ends here: a win (with its moves) or a limit.
  bool Expand(int at, SolveResult& out) {
    const Position pos = nodes_list_[static_cast<std::size_t>(at)].pos;
    const bool settled = nodes_list_[static_cast<std::size_t>(at)].settled;
    const PlayMove came = nodes_list_[static_cast<std::size_t>(at)].via;
    const bool undoable = nodes_list_[static_cast<std::size_t>(at)].undoable;
    const int first = static_cast<int>(nodes_list_.size());
    children_.SetOtherBytes(OtherBytes());
    const auto outcome = children_.Of(
        pos, settled, out,
        [&](const Child& c) {
          nodes_list_.push_back(Node{c.pos, c.via, c.score + Jitter(c.key, salt_, spread_),
                                     c.settled, c.undoable, c.split});
          if (progress_) {
            progress_->Offer(c.eval, [&](std::vector<PlayMove>& line) {
              LineHere(line);
              AppendMoves(pos.Size(kWastePile), c.split, c.via, line);
            });
          }
          return true;
        },
        undoable ? &came : nullptr);
    if (outcome == Children::Outcome::kWon) {
      LineHere(out.solution);
      AppendMoves(pos.Size(kWastePile), children_.WinningSplit(), children_.WinningMove(),
                  out.solution);
    }
    if (outcome != Children::Outcome::kGoOn) return false;
    const int end = static_cast<int>(nodes_list_.size());
    if (end == first) return true;
    std::stable_sort(nodes_list_.begin() + first, nodes_list_.end(),
                     [](const Node& a, const Node& b) { return a.score > b.score; });
    stack_.push_back(Frame{first, first, end, at});
    return true;
  }

  // The moves from the root to the position being expanded.
  void LineHere(std::vector<PlayMove>& out) const {
    for (const Frame& f : stack_) {
      const Node& node = nodes_list_[static_cast<std::size_t>(f.next - 1)];
      AppendMoves(nodes_list_[static_cast<std::size_t>(f.parent)].pos.Size(kWastePile), node.split,
                  node.via, out);
    }
  }

  Children children_;
  const Rulebook& rules_;
  SolveProgress* progress_;
  std::uint64_t salt_;
  int spread_;
  bool started_ = false;
  std::vector<Frame> stack_;
  std::vector<Node> nodes_list_;
};

}  // namespace marquell::solving
