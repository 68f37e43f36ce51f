// Moves a search may leave out: splits of runs and runs moved sideways,
// which a first search skips, and the splits that even a search of every
// move may put off.
#pragma once

#include "solver/detail/rule_tables.h"

namespace marquell::solving {

class Pruning {
 public:
  explicit Pruning(const RuleTables& tables);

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
  // True when SplitPays may leave a split out.
  bool SplitsMustPay() const { return splits_must_pay_; }
  // Runs are built one way, any run may be lifted whole wherever it lies,
  // the stock turns to a waste and nothing is redealt or filled from the
  // tableau: splits are few and a search of every move costs little more
  // than a pruned one.
  bool RunsLiftWhole() const { return runs_lift_whole_; }

 private:
  const RuleTables& tables_;
  const Rulebook& rules_;
  bool runs_lift_whole_ = false;
  // SplitPays may leave a split out.
  bool splits_must_pay_ = false;
};

}  // namespace marquell::solving
