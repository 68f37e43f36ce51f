// The key under which the search remembers a position: piles that the rules
// treat alike taken as a set, and a stock that cycles taken as one run of
// cards, so that positions that differ only there count as one.
#pragma once

#include <array>
#include <cstdint>

#include "solver/detail/rule_tables.h"

namespace marquell::solving {

// The card on top of the waste once the stock is turned so that the waste
// holds split cards (1 to the stock's and waste's cards): the waste bottom to
// top, then the stock top to bottom, turn up in that order.
inline int WasteTopAt(const Position& pos, int split) {
  const int waste = pos.Size(kWastePile);
  return split <= waste ? pos.CardAt(kWastePile, split - 1)
                        : pos.CardAt(kStockPile, waste + pos.Size(kStockPile) - split);
}

class PositionKeys {
 public:
  explicit PositionKeys(const RuleTables& tables);

  // The hash under which the search remembers a position: free cells and
  // foundations as sets, and the tableau piles as a set while the rules
  // treat them alike.
  std::uint64_t Key(const Position& pos) const;
  // A second key of the same positions as Key, computed independently of it
  // (its hashes seeded otherwise): where a search must not take two
  // positions for one, a match of both keys is a match.
  std::uint64_t CheckKey(const Position& pos) const;
  // Key, and for a position with a stretch, how far its waste size lies from
  // the stretch's first (-1 without one).
  std::uint64_t Key(const Position& pos, int& rank) const;
  // Key, rank, and the position's CheckKey in check at less cost than both
  // apart.
  std::uint64_t Key(const Position& pos, int& rank, std::uint64_t* check) const;

  // The class of an empty pile whose cards Key takes as a set with those of
  // the other piles of its class (1 tableau, 2 free cells, 3 foundations):
  // the same cards dropped on any empty pile of one class reach one position.
  // 0 for a pile that holds cards or that Key tells apart. tableau_alike:
  // TableauAlike(pos).
  int AlikeEmpty(const Position& pos, int pile, bool tableau_alike) const;
  // The class of a pile as AlikeEmpty, whether it holds cards or not.
  int AlikeClass(int pile, bool tableau_alike) const;
  // True when Key takes the tableau piles as a set.
  bool TableauAlike(const Position& pos) const;

  // True when Key takes the stock and waste as one run of cards, the waste
  // bottom to top, then the stock top to bottom (see stock_cycles_).
  bool StockCycles(const Position& pos) const;
  // True when the rules let the stock cycle (see stock_cycles_), whatever
  // the cards.
  bool StockCanCycle() const { return stock_cycles_; }
  // Where the stock would cycle but for cards the foundations take, which
  // autoplay sends home as they turn up: the waste sizes that presses alone
  // reach from first, each with a card no foundation takes on top (or none),
  // the present one among them. A search that tries the moves of every waste
  // size from the present one to last has tried those of every one reached
  // from it, so Key takes the stretch as one position, and the nearer the
  // present waste size is to first, the more it covers.
  struct Stretch {
    int first = -1, last = -1;
    bool Found() const { return first >= 0; }
  };
  // The stretch of pos; none (first -1) where the stock cycles or cannot.
  Stretch StretchOf(const Position& pos) const;

 private:
  // The seed of CheckKey's hashes (Key's is 0).
  static constexpr std::uint64_t kCheckSeed = 0x6A09E667F3BCC908ull;
  std::uint64_t PileKey(const Position& pos, int pile, std::uint64_t seed) const;

  const RuleTables& tables_;
  const Rulebook& rules_;
  // PileKey of an empty pile (at 0) and of a one-card pile (at its byte + 1).
  std::array<std::uint64_t, 257> small_keys_{};
  // The same, seeded for CheckKey.
  std::array<std::uint64_t, 257> small_checks_{};
  bool free_cells_alike_ = false;
  bool foundations_alike_ = false;
  bool tableau_alike_ = false;
  // One card turned at a press, with unlimited redeals of the waste: where
  // no card of the stock or waste goes home as it turns up, every way of
  // splitting those cards between the two can reach every other (press,
  // redeal) with nothing else changing, so the search keys them as one.
  bool stock_cycles_ = false;
};

}  // namespace marquell::solving
