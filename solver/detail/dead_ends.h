// Proofs that a position is lost: cards that can never leave their piles.
#pragma once

#include <bitset>

#include "solver/detail/rule_tables.h"

namespace marquell::solving {

class DeadEnds {
 public:
  explicit DeadEnds(const RuleTables& tables);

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

 private:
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

  const RuleTables& tables_;
  const Rulebook& rules_;
  int tableau_piles_;
  // Stuck applies: a tableau card leaves its pile only onto another tableau
  // pile or home.
  bool finds_stuck_ = false;
  // Stuck applies where only completed runs go home (see Stuck).
  bool stuck_runs_ = false;
};

}  // namespace marquell::solving
