// Which positions bring something new: the best-first search tries those
// first among positions of nearly equal score.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "model/legal_moves.h"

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
    if (slot_.size() <= cls) slot_.resize(cls + 1, 0);
    if (slot_[cls] == 0) {
      seen_.emplace_back();
      slot_[cls] = static_cast<std::uint32_t>(seen_.size());
    }
    Facts& seen = seen_[slot_[cls] - 1];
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

  std::size_t Bytes() const {
    return seen_.size() * sizeof(Facts) + slot_.capacity() * sizeof(std::uint32_t);
  }

 private:
  // A fact: a card (or an empty count) over a card, the bare table (at
  // kMaxCards), a reserve (kMaxCards + 1), or the empty piles (kMaxCards + 2).
  static constexpr std::size_t kUnder = kMaxCards + 3;
  using Facts = std::bitset<kUnder * kMaxCards>;
  static std::uint16_t Fact(int under, int card) {
    return static_cast<std::uint16_t>(under * kMaxCards + card);
  }

  const Rulebook& rules_;
  // Per class (cards face down, cards home) met: the facts seen, a block
  // each, made as the class is first met (a deal with many cards face down
  // meets few of its many classes).
  std::deque<Facts> seen_;
  // Per class: 1 + its place in seen_, or 0 before it is met.
  std::vector<std::uint32_t> slot_;
};

}  // namespace marquell::solving
