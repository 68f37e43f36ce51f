#include "solver/detail/rule_tables.h"

#include <algorithm>

namespace marquell::solving {
namespace {

// A set of cards as a bitset, kept to the cards of the game.
std::bitset<kMaxCards> Bits(const CardSet& set, const std::bitset<kMaxCards>& cards) {
  std::bitset<kMaxCards> bits(set.bits[1]);
  bits <<= 64;
  bits |= std::bitset<kMaxCards>(set.bits[0]);
  return bits & cards;
}

}  // namespace

RuleTables::RuleTables(const Rulebook& r) : rules_(r) {
  for (int card = 0; card < r.cards; ++card) {
    all_cards_.set(static_cast<std::size_t>(card));
    if (r.faces[card].rank == kKing) kings_.push_back(static_cast<std::uint8_t>(card));
  }
  for (int t = 0; t < r.piles[kTableau]; ++t)
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(t);
  tableau_piles_ = piles_in_play_;
  for (int res = 0; res < r.piles[kReserve]; ++res) {
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(kFirstReservePile + res);
  }
  reserve_piles_ = piles_in_play_ - tableau_piles_;
  piles_[piles_in_play_++] = kStockPile;
  piles_[piles_in_play_++] = kWastePile;
  // Completed runs may lie on every foundation, whatever the variant's count.
  const int foundations = r.collects_runs ? kMaxFoundation : r.piles[kFoundation];
  for (int f = 0; f < foundations; ++f) {
    piles_[piles_in_play_++] = static_cast<std::uint8_t>(kFirstFoundationPile + f);
  }
  const i32 run_order = r.group_moves ? r.group_order : r.tableau_order;
  // Where the tableau takes any card on any, a card is in order when it goes
  // home no later than the card it lies on.
  const BuildDirection home = RuleOfBuildCode(r.foundation_order[0]).direction;
  const bool home_order = RuleOfBuildCode(run_order).direction == BuildDirection::kAnyRank &&
                          (home == BuildDirection::kUp || home == BuildDirection::kDown);
  const FitTable& runs = r.group_moves ? r.GroupTable() : r.TableauTable();
  for (int lower = 0; lower < r.cards; ++lower) {
    builds_on_[lower] = Bits(r.TableauTable().Row(lower), all_cards_);
    builds_on_[lower].reset(static_cast<std::size_t>(lower));
    if (!home_order) {
      runs_on_[lower] = Bits(runs.Row(lower), all_cards_);
      runs_on_[lower].reset(static_cast<std::size_t>(lower));
      continue;
    }
    for (int upper = 0; upper < r.cards; ++upper) {
      const int lo = r.faces[lower].rank, up = r.faces[upper].rank;
      runs_on_[lower][upper] =
          upper != lower && (home == BuildDirection::kUp ? up <= lo : up >= lo);
    }
  }
  for (int f = 0; f < r.piles[kFoundation]; ++f) {
    for (int card = 0; card < r.cards; ++card) {
      home_next_[f][kMaxCards][card] = r.faces[card].rank == r.goal_base;
    }
    for (int top = 0; top < r.cards; ++top) {
      home_next_[f][top] = Bits(r.FoundationTable(f).Row(top), all_cards_);
      home_next_[f][top].reset(static_cast<std::size_t>(top));
    }
  }
  home_stays_ = r.autoplay && !r.collects_runs && r.auto_fill == kAutoFillNone;
  for (int card = 0; card < r.cards; ++card) {
    for (int lower = 0; lower < r.cards; ++lower) {
      goes_on_[card][lower] = lower != card && r.FitsTableau(lower, card);
      if (lower != card && r.FitsCompletedRun(lower, card)) {
        completes_on_[lower].push_back(static_cast<std::uint8_t>(card));
      }
    }
    fills_empty_[card] = !r.only_from_stock_or_waste && r.empty_num != kEmptyTakesNothing &&
                         (r.empty_num == kEmptyTakesAny || r.faces[card].rank == r.empty_num);
  }
}

void RuleTables::FillHomeBefore() {
  // A card goes home onto one of the cards a foundation takes it on, which
  // went home before it, and so did every card that went home before each of
  // those. Starting from nothing, each round adds what every way home has in
  // common; no round adds a card that some way home does without.
  const Rulebook& r = rules_;
  std::array<std::bitset<kMaxCards>, kMaxCards> onto{};  // per card: what it goes home on
  for (int card = 0; card < r.cards; ++card) {
    if (r.faces[card].rank == r.goal_base) continue;  // starts a foundation
    for (int f = 0; f < r.piles[kFoundation]; ++f) {
      for (int lower = 0; lower < r.cards; ++lower) {
        if (home_next_[f][lower][card]) onto[card].set(static_cast<std::size_t>(lower));
      }
    }
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (int card = 0; card < r.cards; ++card) {
      if (onto[card].none()) continue;
      std::bitset<kMaxCards> before;
      before.set();
      for (int lower = 0; lower < r.cards; ++lower) {
        if (!onto[card][lower]) continue;
        std::bitset<kMaxCards> way = home_before_[lower];
        before &= way.set(static_cast<std::size_t>(lower));
      }
      if (before == home_before_[card]) continue;
      home_before_[card] = before;
      grew = true;
    }
  }
}

std::bitset<kMaxCards> RuleTables::Wanted(const Position& pos) const {
  std::bitset<kMaxCards> wanted;
  if (rules_.collects_runs) return wanted;
  for (int f = 0; f < rules_.piles[kFoundation]; ++f) {
    const int pile = kFirstFoundationPile + f;
    const int size = pos.Size(pile);
    if (size < kRanks) wanted |= home_next_[f][size == 0 ? kMaxCards : pos.Top(pile).card];
  }
  return wanted;
}

int RuleTables::RunBottom(const Position& pos, int pile, int top) const {
  int at = std::max(top, 0);
  while (at > 0 && !pos.FaceDownAt(pile, at - 1) &&
         rules_.FitsGroup(pos.CardAt(pile, at - 1), pos.CardAt(pile, at))) {
    --at;
  }
  return at;
}

}  // namespace marquell::solving
