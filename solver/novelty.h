// Which positions bring something new: the best-first search tries those
// first among positions of nearly equal score.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/legal_moves.h"

namespace marquell::solving {

// A position is new when it shows a fact that no position seen before with as
// many cards face down and as many home showed: a face-up card lying on a
// given card (or on a face-down card or the bare table), a given card in a
// reserve, or so many empty tableau piles. Where a search wanders among many
// positions of one score, rearranging the same cards, the new ones are those
// that get somewhere else; the search's own order picks among the rest.
class Novelty {
 public:
  explicit Novelty(const Rulebook& rules) : rules_(rules) {}

  // True when pos shows a fact not seen before in its class; the facts it
  // shows count as seen from then on.
  bool Novel(const Position& pos) {
    // The facts, gathered before the class is known.
    std::array<std::uint16_t, kMaxCards + 1> facts;
    int count = 0, down = 0, home = 0, empty = 0;
    for (int t = 0; t < rules_.piles[kTableau]; ++t) {
      const std::span<const std::uint8_t> pile = pos.PileBytes(t);
      empty += pile.empty();
      int under = kMaxCards;  // the bare table, or a face-down card
      for (const std::uint8_t b : pile) {
        if (b & Position::kFaceDown) {
          ++down;
          under = kMaxCards;
          continue;
        }
        const int card = b & ~Position::kFaceDown;
        facts[count++] = Fact(under, card);
        under = card;
      }
    }
    for (int f = 0; f < kMaxFoundation; ++f) home += pos.Size(kFirstFoundationPile + f);
    const std::size_t cls = static_cast<std::size_t>(down) * (kMaxCards + 1) + home;
    if (seen_.size() <= cls) seen_.resize(cls + 1);
    Facts& seen = seen_[cls];
    bool novel = false;
    const auto see = [&](std::size_t fact) {
      novel = novel || !seen[fact];
      seen.set(fact);
    };
    for (int i = 0; i < count; ++i) see(facts[i]);
    for (int r = 0; r < rules_.piles[kReserve]; ++r) {
      const int pile = kFirstReservePile + r;
      if (!pos.Empty(pile)) see(Fact(kMaxCards + 1, pos.Top(pile).card));
    }
    see(Fact(kMaxCards + 2, empty));
    return novel;
  }

  std::size_t Bytes() const { return seen_.capacity() * sizeof(Facts); }

 private:
  // A fact: a card (or an empty count) over a card, the bare table (at
  // kMaxCards), a reserve (kMaxCards + 1), or the empty piles (kMaxCards + 2).
  static constexpr std::size_t kUnder = kMaxCards + 3;
  using Facts = std::bitset<kUnder * kMaxCards>;
  static std::uint16_t Fact(int under, int card) {
    return static_cast<std::uint16_t>(under * kMaxCards + card);
  }

  const Rulebook& rules_;
  // Per class (cards face down, cards home): the facts seen.
  std::vector<Facts> seen_;
};

}  // namespace marquell::solving
