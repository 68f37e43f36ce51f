// What the rules say of pairs of cards, as tables that the parts of the
// search share: which card builds on which, lies on which in a run, may be
// dropped on which, and goes home after which.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/legal_moves.h"

namespace marquell::solving {

class RuleTables {
 public:
  explicit RuleTables(const Rulebook& rules);

  // Fills HomeBefore, which only the dead-end proofs and the pruning of
  // splits under autoplay read.
  void FillHomeBefore();

  const Rulebook& Rules() const { return rules_; }
  // Every card of the game.
  const std::bitset<kMaxCards>& AllCards() const { return all_cards_; }
  // Every king of the game.
  const std::vector<std::uint8_t>& Kings() const { return kings_; }
  // The cards that may be built on card in the tableau.
  const std::bitset<kMaxCards>& BuildsOn(std::size_t card) const { return builds_on_[card]; }
  // The cards that lie on card in a run that may be lifted together.
  const std::bitset<kMaxCards>& RunsOn(std::size_t card) const { return runs_on_[card]; }
  // The cards card may be dropped on in the tableau.
  const std::bitset<kMaxCards>& GoesOn(std::size_t card) const { return goes_on_[card]; }
  // The cards that lie on card in a completed run.
  const std::vector<std::uint8_t>& CompletesOn(std::size_t card) const {
    return completes_on_[card];
  }
  // Whether an empty tableau pile takes card from the tableau.
  bool FillsEmpty(std::size_t card) const { return fills_empty_[card]; }
  // The cards that are home whenever card is, whatever the way (once
  // FillHomeBefore has run; none before).
  const std::bitset<kMaxCards>& HomeBefore(std::size_t card) const { return home_before_[card]; }
  // True when a card home stays home: autoplay sends one taken off back.
  bool HomeStays() const { return home_stays_; }
  // The piles in play: the tableau first, then the reserves, the stock, the
  // waste and the foundations.
  std::span<const std::uint8_t> PilesInPlay() const {
    return {piles_.data(), static_cast<std::size_t>(piles_in_play_)};
  }
  int TableauPiles() const { return tableau_piles_; }
  int ReservePiles() const { return reserve_piles_; }

  // The cards the foundations take next.
  std::bitset<kMaxCards> Wanted(const Position& pos) const;
  // The depth in pile of the lowest face-up card of the run whose top card
  // lies at depth top (0 for an empty pile): a run may be lifted from any of
  // its cards up to the pile's top.
  int RunBottom(const Position& pos, int pile, int top) const;

 private:
  const Rulebook& rules_;
  std::array<std::uint8_t, kPositionPiles> piles_{};
  int tableau_piles_ = 0, reserve_piles_ = 0, piles_in_play_ = 0;
  std::bitset<kMaxCards> all_cards_;
  std::vector<std::uint8_t> kings_;
  std::array<std::bitset<kMaxCards>, kMaxCards> builds_on_{};
  std::array<std::bitset<kMaxCards>, kMaxCards> runs_on_{};
  std::array<std::bitset<kMaxCards>, kMaxCards> goes_on_{};
  std::array<std::vector<std::uint8_t>, kMaxCards> completes_on_{};
  std::bitset<kMaxCards> fills_empty_;
  // Per foundation and top card: the cards it takes next; at kMaxCards, when empty.
  std::array<std::array<std::bitset<kMaxCards>, kMaxCards + 1>, kMaxFoundation> home_next_{};
  std::array<std::bitset<kMaxCards>, kMaxCards> home_before_{};
  bool home_stays_ = false;
};

}  // namespace marquell::solving
