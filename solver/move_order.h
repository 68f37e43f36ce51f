// What the search knows of a variant beyond its rules: which piles it may treat
// as interchangeable, which foundation moves can never hurt, and the order in
// which it tries the moves of a position.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "model/legal_moves.h"

namespace marquell {

// The card on top of the waste once the stock is turned so that the waste
// holds split cards (1 to the stock's and waste's cards): the waste bottom to
// top, then the stock top to bottom, turn up in that order.
inline int WasteTopAt(const Position& pos, int split) {
  const int waste = pos.Size(kWastePile);
  return split <= waste ? pos.CardAt(kWastePile, split - 1)
                        : pos.CardAt(kStockPile, waste + pos.Size(kStockPile) - split);
}

class SearchRules {
 public:
  explicit SearchRules(const Rulebook& rules);

  // The hash under which the search remembers a position: free cells and
  // foundations as sets, and the tableau piles as a set while the rules
  // treat them alike.
  std::uint64_t Key(const Position& pos) const;
  // A second key of the same positions as Key, computed independently of it
  // (its hashes seeded otherwise): where a search must not take two
  // positions for one, a match of both keys is a match.
  std::uint64_t CheckKey(const Position& pos) const;
  // A card to its foundation that no card still in play can need: every card
  // that could be built on it in the tableau is on the foundations already.
  bool IsSafe(const Position& pos, const PlayMove& m) const;
  // Higher first: foundation moves, moves that turn a card up, then the rest.
  int Priority(const Position& pos, const PlayMove& m) const;
  // A move that breaks a run of the tableau in two without turning a card up
  // or uncovering one that goes home: where runs move as one, rarely of use,
  // so a first search leaves it out. Where cards move one at a time, taking
  // a card off the card it builds on is how the tableau is sorted at all, and
  // no move counts as one.
  bool SplitsRun(const Position& pos, const PlayMove& m) const;
  // For a move that SplitsRun: whether a search of every move must still try
  // it. Where RunsLiftWhole, a split changes nothing but the card it
  // uncovers, which may now take a card or go home, and the card it covers.
  // Putting the split off until just before the first move that touches one
  // of them changes no move between (one that lifts the uncovered card could
  // lift the run on it too, as no card of that run takes it), so a split is
  // worth trying only when a card other than the one lifted off can go onto
  // the uncovered card at once (from any stock or waste depth, as those may
  // be turned to later). With autoplay on, the covered card could go home
  // meanwhile, and the split then never be made: a split also pays unless a
  // card that must go home first lies beneath the covered card or beneath the
  // split. True for every split where the rules differ.
  bool SplitPays(const Position& pos, const PlayMove& m) const;
  // A move that lifts a run off a card it is built on but does not lie on
  // in a run (where runs are narrower than the builds, as of one suit on any
  // suit) onto another card that is no better for it, while no card but the
  // run's could go onto the card it leaves and that card, with its run, could
  // go nowhere. It frees nothing, so a first search leaves it out.
  bool MovesSideways(const Position& pos, const PlayMove& m) const;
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
  // True when SplitPays may leave a split out.
  bool SplitsMustPay() const { return splits_must_pay_; }
  // Runs are built one way, any run may be lifted whole wherever it lies,
  // the stock turns to a waste and nothing is redealt or filled from the
  // tableau: splits are few and a search of every move costs little more
  // than a pruned one.
  bool RunsLiftWhole() const { return runs_lift_whole_; }
  // How promising a position looks, higher first: cards home, cards that the
  // foundations take next lying shallow, few cards out of sequence, face
  // down or still to be dealt in rows, and room to move.
  int Score(const Position& pos) const;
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
  // Key, and for a position with a stretch, how far its waste size lies from
  // the stretch's first (-1 without one).
  std::uint64_t Key(const Position& pos, int& rank) const;
  // Key, rank, and the position's CheckKey in check at less cost than both
  // apart.
  std::uint64_t Key(const Position& pos, int& rank, std::uint64_t* check) const;
  // Cards that can never leave their piles, so that the position is lost:
  // each must leave before a card that goes home before it can (one beneath
  // it or beneath another of them), and every card it could be laid on lies
  // beneath it or beneath another of them, or is home for good (autoplay
  // sends back a card taken off); no empty pile takes it, and no card of its
  // run beneath it, with which it could be lifted, can go anywhere. Whichever
  // of them left first would need another to have left before it. Alone: the
  // jack of hearts on the ace of hearts with both black queens beneath. Two:
  // the four of hearts on the ace of hearts, one black five beneath it and
  // the other beneath the six of hearts, whose black sevens lie beneath the
  // six and beneath the four. Where only completed runs go home, an empty
  // pile takes any card: cards are stuck only while no pile can be emptied,
  // that is, while every pile holds one of them (see StuckRuns).
  bool Stuck(const Position& pos) const;
  // True when Stuck can find a position lost.
  bool FindsStuck() const { return finds_stuck_; }
  // True when a card home stays home: autoplay sends one taken off back.
  bool HomeStays() const { return home_stays_; }
  // True when a first search may keep to the safe move of a position that has one.
  bool HasSafeMoves() const { return safe_moves_; }

 private:
  // The seed of CheckKey's hashes (Key's is 0).
  static constexpr std::uint64_t kCheckSeed = 0x6A09E667F3BCC908ull;
  std::uint64_t PileKey(const Position& pos, int pile, std::uint64_t seed) const;
  // The depth in pile of the lowest face-up card of the run whose top card
  // lies at depth top (0 for an empty pile): a run may be lifted from any of
  // its cards up to the pile's top.
  int RunBottom(const Position& pos, int pile, int top) const;
  // Where only completed runs go home: whether the card at depth at of a
  // pile could go home without leaving it, lying on the cards of its run
  // down to a king.
  bool HomeInPlace(const Position& pos, int pile, int at) const;
  // Whether the cards of a completed run could come to lie on card, each of
  // them a card that is not stuck (one that may leave its pile).
  bool RunCompletes(int card, const std::bitset<kMaxCards>& stuck) const;
  // Where only completed runs go home and no pile has yet been emptied:
  // whether pile could be emptied, every card of it that cannot go home
  // (outside home_ways) lying on a card of another pile, each on its own,
  // one of the open cards.
  bool CouldEmpty(const Position& pos, int pile, const std::bitset<kMaxCards>& open,
                  const std::bitset<kMaxCards>& home_ways) const;
  // Stuck where only completed runs go home.
  bool StuckRuns(const Position& pos) const;
  // The cards the foundations take next.
  std::bitset<kMaxCards> Wanted(const Position& pos) const;
  // Fills home_before_ from home_next_.
  void FillHomeBefore();

  const Rulebook& rules_;
  // The piles in play, tableau first, then the reserves, then the others.
  std::array<std::uint8_t, kPositionPiles> piles_{};
  int tableau_piles_ = 0, reserve_piles_ = 0, piles_in_play_ = 0;
  // PileKey of an empty pile (at 0) and of a one-card pile (at its byte + 1).
  std::array<std::uint64_t, 257> small_keys_{};
  // The same, seeded for CheckKey.
  std::array<std::uint64_t, 257> small_checks_{};
  bool free_cells_alike_ = false;
  bool foundations_alike_ = false;
  bool tableau_alike_ = false;
  bool safe_moves_ = false;
  bool runs_lift_whole_ = false;
  // SplitPays may leave a split out.
  bool splits_must_pay_ = false;
  // One card turned at a press, with unlimited redeals of the waste: where
  // no card of the stock or waste goes home as it turns up, every way of
  // splitting those cards between the two can reach every other (press,
  // redeal) with nothing else changing, so the search keys them as one.
  bool stock_cycles_ = false;
  // Per card: the cards that may be built on it in the tableau.
  std::array<std::bitset<kMaxCards>, kMaxCards> builds_on_{};
  // Per card: the cards that lie on it in a run that may be lifted together.
  std::array<std::bitset<kMaxCards>, kMaxCards> runs_on_{};
  // Per foundation and top card: the cards it takes next; at kMaxCards, when empty.
  std::array<std::array<std::bitset<kMaxCards>, kMaxCards + 1>, kMaxFoundation> home_next_{};
  // Per card: the cards that are home whenever it is, whatever the way.
  std::array<std::bitset<kMaxCards>, kMaxCards> home_before_{};
  // Stuck applies: a tableau card leaves its pile only onto another tableau
  // pile or home.
  bool finds_stuck_ = false;
  // Stuck applies where only completed runs go home (see Stuck).
  bool stuck_runs_ = false;
  // Every card of the game.
  std::bitset<kMaxCards> all_cards_;
  // Autoplay sends a card taken off a foundation straight back.
  bool home_stays_ = false;
  // Per card: the cards it may be dropped on in the tableau.
  std::array<std::bitset<kMaxCards>, kMaxCards> goes_on_{};
  // Per card: the cards that lie on it in a completed run.
  std::array<std::vector<std::uint8_t>, kMaxCards> completes_on_{};
  // Per card: whether an empty tableau pile takes it from the tableau.
  std::bitset<kMaxCards> fills_empty_;
  // Every king of the game.
  std::vector<std::uint8_t> kings_;
};

}  // namespace marquell
