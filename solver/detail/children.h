// What the searches of the solver share: the moves worth trying in a
// position, applied and counted, the positions seen, and the limits.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/detail/search_rules.h"
#include "solver/detail/stopwatch.h"
#include "solver/detail/visited_set.h"
#include "solver/solver.h"

namespace marquell::solving {

// Why a search's turn ended short of a verdict with no limit of the solve
// reached, so that it may go on: it spent its slice of positions, or it
// stopped before it tried a position because the positions seen might not
// fit in its memory (it may go on with more). A Solve's result never holds one.
enum class Pause { kNone, kSlice, kRoom };

// What a turn of one search ends with: a verdict, a limit of the solve, or a
// pause, with the figures so far.
struct SearchTurn : SolveResult {
  Pause pause = Pause::kNone;
};

// The presses (and the redeal) that turn a cycling stock (see
// PositionKeys::StockCycles) from a waste of waste cards to one of split cards,
// then the move itself; split -1: the stock was not turned.
inline void AppendMoves(int waste, std::int16_t split, PlayMove via, std::vector<PlayMove>& out) {
  if (split >= 0) {
    if (split < waste) {
      out.push_back(PlayMove{PlayKind::kRedeal, kStockPile, 0, kStockPile});
      waste = 0;
    }
    for (; waste < split; ++waste) {
      out.push_back(PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
    }
  }
  out.push_back(via);
}

// The position with the stock and waste of a cycling stock turned so that the
// waste holds split cards.
inline Position TurnedTo(Position pos, int split) {
  while (pos.Size(kWastePile) < split) pos.MoveRun(kStockPile, kWastePile, 1, false);
  while (pos.Size(kWastePile) > split) pos.MoveRun(kWastePile, kStockPile, 1, true);
  return pos;
}

// The cards on the foundations.
inline int HomeCards(const Position& pos) {
  int home = 0;
  for (int f = 0; f < kMaxFoundation; ++f) home += pos.Size(kFirstFoundationPile + f);
  return home;
}

// A number below 2 to the power spread (0 to 30), drawn from a position's
// key and a salt, to add to its score so that a search orders positions of
// nearly equal score another way; 0 for a spread of 0.
inline int Jitter(std::uint64_t key, std::uint64_t salt, int spread) {
  if (spread == 0) return 0;
  return static_cast<int>(((key ^ salt) * 0x9E3779B97F4A7C15ull) >> (64 - spread));
}

// A child the search has not seen before.
struct Child {
  Position pos;
  PlayMove via;
  std::int16_t split;  // see AppendMoves
  std::uint64_t key;
  int score;     // how promising: the position's score and the move's priority
  int eval;      // the position's score alone (see MoveOrder::Score)
  bool settled;  // autoplay would change nothing (see IsSettled)
  // via was a drop that set off no automatic move and turned no card, from
  // a settled position: the drop back leads to that position, seen already.
  bool undoable;
};

// What both searches share: the moves worth trying in a position, applied and
// counted, the positions seen, and the limits.
class Children {
 public:
  enum class Outcome { kGoOn, kWon, kStop };

  // A pruned search keeps to safe moves and leaves out moves that split runs:
  // it may find a win sooner, but its end proves nothing (unless it left no
  // move out). The end of a search proves a loss, so a position counts as
  // seen only when two independent keys match (see PositionKeys::CheckKey).
  Children(const Rulebook& rules, const SearchRules& search, const SolveLimits& limits, bool pruned,
           const Stopwatch& start, std::int64_t& nodes)
      : rules_(rules),
        search_(search),
        limits_(limits),
        pruning_(pruned),
        safe_moves_(pruned && search_.safe.HasSafeMoves()),
        key_mask_(limits.key_bits >= 64 ? ~std::uint64_t{0}
                                        : ~(~std::uint64_t{0} >> limits.key_bits)),
        start_(start),
        nodes_(nodes) {}

  // Hands every unseen child of pos to keep. kWon: a child is won (see
  // WinningMove); kStop: a limit was reached (out.limit says which). came:
  // the move that led to pos where it is undoable (see Child), whose drop
  // back is not made.
  template <class Keep>
  Outcome Of(const Position& pos, bool settled, SolveResult& out, Keep&& keep,
             const PlayMove* came = nullptr) {
    // Where a card the foundations take keeps it from cycling, the moves of
    // every waste size the presses reach (see PositionKeys::StretchOf).
    has_pending_ = false;  // left by a search that stopped
    const PositionKeys::Stretch stretch = search_.keys.StretchOf(pos);
    // A cycling stock is one position whatever its split, so the position's
    // moves include the waste's moves at every split.
    const bool cycling = search_.keys.StockCanCycle() && !stretch.Found();
    const int waste = pos.Size(kWastePile), cards = waste + pos.Size(kStockPile);
    stretching_ = stretch.Found();
    MoveList legal;
    LegalMoves(rules_, pos, legal);
    // A safe move is the one move worth making.
    const PlayMove* begin = legal.begin();
    const PlayMove* end = legal.end();
    bool safe = false;
    if (safe_moves_) {
      for (const PlayMove& m : legal) {
        if (!search_.safe.IsSafe(pos, m)) continue;
        pruned_ = pruned_ || legal.size() > 1 || cycling;
        begin = &m;
        end = &m + 1;
        safe = true;
        break;
      }
    }
    // The same cards dropped on empty piles that Key takes alike reach one
    // position: only the first such drop is made (LegalMoves lists the
    // drops of one run together).
    const bool tableau_alike = search_.keys.TableauAlike(pos);
    const PlayMove* run = nullptr;
    unsigned alike_done = 0;
    for (const PlayMove* it = begin; it != end; ++it) {
      if (it->kind == PlayKind::kDrop) {
        if (!run || it->from != run->from || it->count != run->count) {
          run = it;
          alike_done = 0;
        }
        const int alike = search_.keys.AlikeEmpty(pos, it->to, tableau_alike);
        if (alike != 0) {
          if (alike_done & (1u << alike)) continue;
          alike_done |= 1u << alike;
          // A whole pile moved to an empty pile of its class: the position
          // itself, seen already.
          if (settled && it->count == pos.Size(it->from) &&
              search_.keys.AlikeClass(it->from, tableau_alike) == alike) {
            continue;
          }
        }
        // The drop back to the position this one came from.
        if (came && it->from == came->to && it->to == came->from && it->count == came->count) {
          continue;
        }
      }
      // Turning the stock stays in the same position, or in its stretch.
      if (cycling && it->kind != PlayKind::kDrop) continue;
      if (stretch.Found() && it->kind == PlayKind::kStockPress && waste < stretch.last) continue;
      Outcome o = Try(pos, settled, *it, -1, out, keep);
      if (o != Outcome::kGoOn) return o;
      // A move that sends cards home may send the waste's top along too, so
      // it is made at every waste size of the stretch.
      if (!stretch.Found() || !sent_home_ || it->from == kWastePile) continue;
      Position turned = pos;
      for (int split = waste + 1; split <= stretch.last; ++split) {
        turned = TurnedTo(turned, split);
        o = Try(turned, settled, *it, static_cast<std::int16_t>(split), out, keep);
        if (o != Outcome::kGoOn) return o;
      }
    }
    if (stretch.Found() && stretch.last > waste) {
      // Presses up to each waste size of the stretch, and through the card
      // after it, which autoplay sends home.
      const Outcome o =
          TryTurned(pos, settled, waste + 1, stretch.last, stretch.last < cards, out, keep);
      if (o != Outcome::kGoOn) return o;
    }
    if (cycling && !safe) {
      const Outcome o = TryTurned(pos, settled, 1, cards, false, out, keep);
      if (o != Outcome::kGoOn) return o;
    }
    return Flush(out, keep);
  }

  // Tries the waste's drops at each waste size from first to last but the
  // present one, the stock turned there a press further at a time; press:
  // also the press at last, through the card after it.
  template <class Keep>
  Outcome TryTurned(const Position& pos, bool settled, int first, int last, bool press,
                    SolveResult& out, Keep& keep) {
    const int waste = pos.Size(kWastePile);
    std::array<std::uint8_t, kMaxCards> cards, per;
    const int n = last - first + 1;
    for (int k = 0; k < n; ++k) cards[k] = static_cast<std::uint8_t>(WasteTopAt(pos, first + k));
    MoveList drops;
    DropsOfCards(rules_, pos, kWastePile, {cards.data(), static_cast<std::size_t>(n)}, drops,
                 per.data());
    const PlayMove* next = drops.begin();
    Position turned = pos;
    for (int split = first; split <= last; ++split) {
      const PlayMove* const end = next + per[split - first];
      const bool press_here = press && split == last;
      if (split == waste || (next == end && !press_here)) {
        next = end;
        continue;
      }
      turned = TurnedTo(turned, split);
      for (; next != end; ++next) {
        const Outcome o = Try(turned, settled, *next, static_cast<std::int16_t>(split), out, keep);
        if (o != Outcome::kGoOn) return o;
      }
      if (press_here) {
        const Outcome o =
            Try(turned, settled, PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile},
                static_cast<std::int16_t>(split), out, keep);
        if (o != Outcome::kGoOn) return o;
      }
    }
    return Outcome::kGoOn;
  }

  // Adds the start position to those seen.
  void See(const Position& pos) {
    int rank;
    std::uint64_t check;
    const std::uint64_t key = search_.keys.Key(pos, rank, &check) & key_mask_;
    if (rank < 0) {
      visited_.Add(key, check, Budget(other_bytes_));
    } else {
      visited_.AddRanked(key, check, rank, Budget(other_bytes_));
    }
  }

  // Makes room in the visited set for the children of a position, so that
  // trying them will not stop half way for memory. False when there is not.
  bool MakeRoom() { return visited_.Reserve(kRoomFor, Budget(other_bytes_)); }

  // After kWon: the move (and split) that won.
  PlayMove WinningMove() const { return won_via_; }
  std::int16_t WinningSplit() const { return won_split_; }

  // The memory the search holds besides the visited set.
  void SetOtherBytes(std::size_t bytes) { other_bytes_ = bytes; }
  void SetMaxBytes(std::size_t bytes) { limits_.max_bytes = bytes; }
  std::size_t VisitedBytes() const { return visited_.Bytes(); }
  std::size_t Bytes() const { return visited_.Bytes() + other_bytes_; }
  std::int64_t Nodes() const { return nodes_; }
  bool Pruned() const { return pruned_; }

  // Fills in the figures of a search that ends or pauses, holding
  // other_bytes besides the visited set.
  SearchTurn& Finish(SearchTurn& out, std::size_t other_bytes) {
    other_bytes_ = other_bytes;
    out.nodes = nodes_;
    out.seconds = start_.Seconds();
    out.peak_bytes = Bytes();
    return out;
  }

 private:
  // Children of a position that MakeRoom makes room for.
  static constexpr std::size_t kRoomFor = 1024;

  std::size_t Budget(std::size_t other) const {
    const std::size_t used = visited_.Bytes() + other;
    return limits_.max_bytes > used ? limits_.max_bytes - used : 0;
  }

  SolveLimit LimitReached() const {
    if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
      return SolveLimit::kCancelled;
    }
    if (limits_.max_nodes > 0 && nodes_ >= limits_.max_nodes) return SolveLimit::kNodes;
    if (limits_.seconds > 0 && start_.Seconds() >= limits_.seconds) return SolveLimit::kTime;
    if (Bytes() > limits_.max_bytes) return SolveLimit::kMemory;
    return SolveLimit::kNone;
  }

  // Makes move m from pos; the child goes to keep, when it is new, on the
  // next call or at Flush, so that the visited set's slot for its key is
  // fetched from memory meanwhile.
  template <class Keep>
  Outcome Try(const Position& pos, bool settled, PlayMove m, std::int16_t split, SolveResult& out,
              Keep& keep) {
    // Autoplay sends a card taken off a foundation straight back.
    if (back_home_ && m.kind == PlayKind::kDrop && PileOfIndex(m.from).cell == kFoundation) {
      return Outcome::kGoOn;
    }
    if ((pruning_ || splits_must_pay_) && search_.pruning.SplitsRun(pos, m)) {
      pruned_ = pruned_ || pruning_;
      if (pruning_ || !search_.pruning.SplitPays(pos, m)) return Outcome::kGoOn;
    }
    if (pruning_ && search_.pruning.MovesSideways(pos, m)) {
      pruned_ = true;
      return Outcome::kGoOn;
    }
    Position child = settled ? ApplySettled(rules_, pos, m) : Apply(rules_, pos, m);
    if (unlimited_redeals_) child.SetRedealsUsed(0);
    ++nodes_;
    const bool sent_home = HomeCards(child) != HomeCards(pos);
    sent_home_ = stretching_ && sent_home;
    if (IsWon(rules_, child)) {
      out.verdict = Verdict::kWon;
      won_via_ = m;
      won_split_ = split;
      return Outcome::kWon;
    }
    if ((nodes_ & 1023) == 0 && (out.limit = LimitReached()) != SolveLimit::kNone) {
      return Outcome::kStop;
    }
    int rank;
    std::uint64_t check;
    const std::uint64_t key = search_.keys.Key(child, rank, &check) & key_mask_;
    visited_.Prefetch(check);
    const Outcome o = Flush(out, keep);
    if (o != Outcome::kGoOn) return o;
    const bool undoable = settled && split < 0 && !sent_home && Quiet(pos, child, m);
    pending_ = Pending{child,     m,       split, key, check, rank, search_.order.Priority(pos, m),
                       sent_home, undoable};
    has_pending_ = true;
    return Outcome::kGoOn;
  }

  // Hands the child Try made last to keep when it is new.
  template <class Keep>
  Outcome Flush(SolveResult& out, Keep& keep) {
    if (!has_pending_) return Outcome::kGoOn;
    has_pending_ = false;
    const Pending& p = pending_;
    const VisitedSet::Added added =
        p.rank < 0 ? visited_.Add(p.key, p.check, Budget(other_bytes_))
                   : visited_.AddRanked(p.key, p.check, p.rank, Budget(other_bytes_));
    if (added == VisitedSet::Added::kFull) {
      out.limit = SolveLimit::kMemory;
      return Outcome::kStop;
    }
    if (added != VisitedSet::Added::kNew || (finds_stuck_ && NowStuck(p))) return Outcome::kGoOn;
    const int eval = search_.order.Score(p.pos);
    if (!keep(Child{p.pos, p.via, p.split, p.key, eval + p.priority, eval,
                    p.via.kind != PlayKind::kRedeal, p.undoable})) {
      out.limit = SolveLimit::kMemory;
      return Outcome::kStop;
    }
    return Outcome::kGoOn;
  }

  // A child made and not yet handed on.
  struct Pending {
    Position pos;
    PlayMove via;
    std::int16_t split;
    std::uint64_t key;
    std::uint64_t check;  // see PositionKeys::CheckKey
    int rank;
    int priority;    // of the move (see MoveOrder::Priority)
    bool sent_home;  // the move sent cards home
    bool undoable;   // see Child
  };

  // Whether drop m changed nothing in pos but the two piles' cards: no pile
  // was filled, and the card it uncovered keeps its face.
  static bool Quiet(const Position& pos, const Position& child, PlayMove m) {
    if (m.kind != PlayKind::kDrop) return false;
    const int under = pos.Size(m.from) - m.count - 1;
    return child.Size(m.from) == under + 1 && child.Size(m.to) == pos.Size(m.to) + m.count &&
           (under < 0 || child.FaceDownAt(m.from, under) == pos.FaceDownAt(m.from, under));
  }

  // Whether the move to a child left cards stuck (see DeadEnds::Stuck),
  // its parent having none: only a card going home for good, or cards laid
  // on a tableau pile, can take the last way out from a card.
  bool NowStuck(const Pending& p) const {
    return ((search_.tables.HomeStays() && p.sent_home) ||
            (p.via.kind == PlayKind::kDrop && PileOfIndex(p.via.to).cell == kTableau) ||
            (p.via.kind == PlayKind::kStockPress && rules_.stock_press == kStockDealRow)) &&
           search_.dead_ends.Stuck(p.pos);
  }

  const Rulebook& rules_;
  const SearchRules& search_;
  SolveLimits limits_;
  bool pruning_;
  bool safe_moves_;
  // The bits of the keys kept (see SolveLimits::key_bits).
  std::uint64_t key_mask_;
  bool splits_must_pay_ = search_.pruning.SplitsMustPay();
  bool finds_stuck_ = search_.dead_ends.FindsStuck();
  bool unlimited_redeals_ = rules_.redeals == kUnlimitedRedeals;
  bool back_home_ = search_.tables.HomeStays();
  Stopwatch start_;
  bool pruned_ = false;
  std::int64_t& nodes_;  // shared by the searches of one Solve
  std::size_t other_bytes_ = 0;
  VisitedSet visited_;
  // Of the position being expanded: whether its stock has a stretch, and
  // then whether the last move tried sent cards home.
  bool stretching_ = false, sent_home_ = false;
  PlayMove won_via_{};
  std::int16_t won_split_ = -1;
  Pending pending_{};
  bool has_pending_ = false;
};

}  // namespace marquell::solving
