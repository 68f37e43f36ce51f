// Best-first search over the open positions, within a share of memory.
#pragma once

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

#include "solver/detail/children.h"
#include "solver/detail/novelty.h"

namespace marquell::solving {

// A growing array of values that never move, allocated a block at a time.
// A block is not filled when it is made: its values are written as they are
// pushed, so that memory is touched only as the array grows.
template <class T>
class Blocks {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  T& operator[](std::size_t i) { return blocks_[i >> kShift].get()[i & kMask]; }
  const T& operator[](std::size_t i) const { return blocks_[i >> kShift].get()[i & kMask]; }
  std::size_t size() const { return size_; }
  void push_back(const T& value) {
    if ((size_ & kMask) == 0) {
      blocks_.emplace_back(static_cast<T*>(::operator new(kBlockBytes)));
    }
    new (&(*this)[size_++]) T(value);
  }
  std::size_t Bytes() const { return blocks_.size() * kBlockBytes; }
  static constexpr std::size_t kBlockBytes = (std::size_t{1} << 12) * sizeof(T);

 private:
  static constexpr int kShift = 12;
  static constexpr std::size_t kMask = (std::size_t{1} << kShift) - 1;
  struct Free {
    void operator()(T* p) const { ::operator delete(p); }
  };
  std::vector<std::unique_ptr<T, Free>> blocks_;
  std::size_t size_ = 0;
};

// Best-first search: the most promising position seen and not yet tried is
// tried next, wherever it lies in the tree.
class BestFirst {
 public:
  // It keeps at most max_open positions to try (0: as many as a quarter of
  // its memory holds) and drops the worse half when it has more. A spread
  // other than 0 adds to each position's score a number below 2 to the power
  // spread, drawn from the salt and the position (see Jitter).
  BestFirst(const Rulebook& rules, const SearchRules& search, const SolveLimits& limits,
            bool pruned, const Stopwatch& start, std::int64_t& nodes, std::size_t max_open = 0,
            std::uint64_t salt = 0, int spread = 0)
      : children_(rules, search, limits, pruned, start, nodes),
        rules_(rules),
        progress_(limits.progress),
        salt_(salt),
        spread_(spread),
        max_bytes_(limits.max_bytes),
        max_open_(max_open > 0
                      ? max_open
                      : std::max<std::size_t>(limits.max_bytes / 4 / sizeof(Position), 1024)) {}

  // As DepthFirst::Run.
  SearchTurn Run(const Position& root, std::int64_t until) {
    SearchTurn out;
    if (!started_) {
      started_ = true;
      children_.See(root);
      Keep(root, Link{kNoParent, PlayMove{}, -1, 0}, 0, IsSettled(rules_, root), false);
    }
    while (!open_.empty()) {
      if (until > 0 && children_.Nodes() >= until) {
        out.pause = Pause::kSlice;
        return children_.Finish(out, OtherBytes());
      }
      std::pop_heap(open_.begin(), open_.end());
      const Open top = open_.back();
      open_.pop_back();
      const Position pos = slots_[top.slot];
      free_.push_back(top.slot);
      children_.SetOtherBytes(OtherBytes());
      const PlayMove came = links_[top.link].via;
      const auto outcome = children_.Of(
          pos, top.settled, out,
          [&](const Child& c) {
            if (!Keep(
                    c.pos,
                    Link{top.link, c.via, c.split, static_cast<std::int16_t>(pos.Size(kWastePile))},
                    c.score + Jitter(c.key, salt_, spread_) +
                        (novelty_.Novel(c.pos) ? kNovelBonus : 0),
                    c.settled, c.undoable)) {
              return false;
            }
            if (progress_) {
              const std::uint32_t id = static_cast<std::uint32_t>(links_.size() - 1);
              progress_->Offer(c.eval, [&](std::vector<PlayMove>& line) { Line(id, line); });
            }
            return true;
          },
          top.undoable ? &came : nullptr);
      if (outcome == Children::Outcome::kWon) {
        Line(top.link, out.solution);
        AppendMoves(pos.Size(kWastePile), children_.WinningSplit(), children_.WinningMove(),
                    out.solution);
      }
      if (outcome != Children::Outcome::kGoOn) return children_.Finish(out, OtherBytes());
    }
    out.verdict = Verdict::kLost;
    return children_.Finish(out, OtherBytes());
  }

  void SetMaxBytes(std::size_t bytes) {
    max_bytes_ = bytes;
    children_.SetMaxBytes(bytes);
  }
  bool Pruned() const { return children_.Pruned() || dropped_; }
  // True when it dropped open positions to stay within memory (see DropWorst).
  bool Dropped() const { return dropped_; }

 private:
  static constexpr std::uint32_t kNoParent = ~std::uint32_t{0};
  // What a position that brings something new (see Novelty) adds to its
  // score: as much as three cards home, enough to go first among the many
  // positions of nearly equal score, not enough to outweigh real progress.
  static constexpr int kNovelBonus = 60;

  // How a position was reached.
  struct Link {
    std::uint32_t parent;
    PlayMove via;
    std::int16_t split;
    std::int16_t parent_waste;  // the waste size of the parent
  };
  // A position still to try: the best score first, and of equal scores the
  // newest.
  struct Open {
    int score;
    std::uint32_t link;
    std::uint32_t slot;
    bool settled;
    bool undoable;  // see Child
    bool operator<(const Open& o) const {
      return score != o.score ? score < o.score : link < o.link;
    }
  };

  std::size_t OtherBytes() const {
    return links_.Bytes() + open_.capacity() * sizeof(Open) + slots_.Bytes() +
           free_.capacity() * sizeof(std::uint32_t) + novelty_.Bytes();
  }

  // Adds a position to the open ones. False when it does not fit in memory.
  bool Keep(const Position& pos, const Link& link, int score, bool settled, bool undoable) {
    const std::size_t growth =
        open_.size() == open_.capacity() ? open_.capacity() * sizeof(Open) : 0;
    const std::size_t need = children_.VisitedBytes() + OtherBytes() + growth +
                             Blocks<Link>::kBlockBytes + Blocks<Position>::kBlockBytes;
    if (links_.size() >= kNoParent || need > max_bytes_) return false;
    const std::uint32_t id = static_cast<std::uint32_t>(links_.size());
    links_.push_back(link);
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot] = pos;
    } else {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back(pos);
    }
    open_.push_back(Open{score, id, slot, settled, undoable});
    std::push_heap(open_.begin(), open_.end());
    if (open_.size() > max_open_) DropWorst();
    children_.SetOtherBytes(OtherBytes());
    return true;
  }

  // Keeps the better half of the open positions, to stay within memory; the
  // search proves nothing after that.
  void DropWorst() {
    std::sort(open_.begin(), open_.end(), [](const Open& a, const Open& b) { return b < a; });
    for (std::size_t i = open_.size() / 2; i < open_.size(); ++i) free_.push_back(open_[i].slot);
    open_.resize(open_.size() / 2);
    std::make_heap(open_.begin(), open_.end());
    dropped_ = true;
  }

  // The moves from the root to the position of link id.
  void Line(std::uint32_t id, std::vector<PlayMove>& out) const {
    std::vector<std::uint32_t> path;
    for (; links_[id].parent != kNoParent; id = links_[id].parent) path.push_back(id);
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      const Link& l = links_[*it];
      AppendMoves(l.parent_waste, l.split, l.via, out);
    }
  }

  Children children_;
  const Rulebook& rules_;
  SolveProgress* progress_;
  Novelty novelty_{rules_};
  std::uint64_t salt_;
  int spread_;
  // Every position kept, by id.
  Blocks<Link> links_;
  std::vector<Open> open_;
  // The open positions, and the slots free for reuse.
  Blocks<Position> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t max_bytes_;
  // The open positions kept at most (see DropWorst).
  std::size_t max_open_;
  bool dropped_ = false;
  bool started_ = false;
};

}  // namespace marquell::solving
