#include "solver/detail/position_keys.h"

#include <bit>

namespace marquell::solving {

PositionKeys::PositionKeys(const RuleTables& tables) : tables_(tables), rules_(tables.Rules()) {
  const Rulebook& r = rules_;
  for (std::size_t b = 0; b < small_keys_.size(); ++b) {
    const std::uint8_t card = static_cast<std::uint8_t>(b - 1);
    small_keys_[b] = HashMix(HashBytes({&card, b == 0 ? 0u : 1u}, b == 0 ? 1 : 2));
    small_checks_[b] = HashMix(HashBytes({&card, b == 0 ? 0u : 1u}, (b == 0 ? 1 : 2) ^ kCheckSeed));
  }
  free_cells_alike_ = r.free_cells && r.auto_fill != kAutoFillFromReserve;
  // Foundations under one rule take the same cards, so which one holds a
  // suit does not count; completed runs go to the foundation of their deck.
  foundations_alike_ = !r.collects_runs;
  for (int f = 1; f < r.piles[kFoundation]; ++f) {
    foundations_alike_ = foundations_alike_ && r.foundation_order[f] == r.foundation_order[0];
  }
  // Nothing in the rules tells one tableau pile from another but the order
  // in which piles are filled or dealt to.
  tableau_alike_ = r.auto_fill == kAutoFillNone;
  stock_cycles_ = r.stock_press == kStockTurnOne && r.marker_redeals &&
                  r.redeal_kind == kRedealWaste && r.redeals == kUnlimitedRedeals &&
                  r.auto_fill == kAutoFillNone && !r.collects_runs;
}

bool PositionKeys::TableauAlike(const Position& pos) const {
  if (!tableau_alike_) return false;
  // A row dealt from the stock, or a redeal of the tableau, goes pile by pile.
  if (rules_.stock_press == kStockDealRow && !pos.Empty(kStockPile)) return false;
  if (rules_.marker_redeals && rules_.redeal_kind == kRedealTableau &&
      (rules_.redeals == kUnlimitedRedeals || pos.RedealsUsed() < rules_.redeals)) {
    return false;
  }
  return true;
}

int PositionKeys::AlikeEmpty(const Position& pos, int pile, bool tableau_alike) const {
  return pos.Empty(pile) ? AlikeClass(pile, tableau_alike) : 0;
}

int PositionKeys::AlikeClass(int pile, bool tableau_alike) const {
  switch (PileOfIndex(pile).cell) {
    case kTableau:
      return tableau_alike ? 1 : 0;
    case kReserve:
      return free_cells_alike_ ? 2 : 0;
    case kFoundation:
      return foundations_alike_ ? 3 : 0;
    default:
      return 0;
  }
}

// A pile's cards with their faces, bottom to top, and its size, mixed so that
// keys of piles may be added up.
std::uint64_t PositionKeys::PileKey(const Position& pos, int pile, std::uint64_t seed) const {
  const std::span<const std::uint8_t> bytes = pos.PileBytes(pile);
  if (bytes.size() <= 1) {
    return (seed == 0 ? small_keys_ : small_checks_)[bytes.empty() ? 0 : bytes[0] + 1];
  }
  return HashMix(HashBytes(bytes, (bytes.size() + 1) ^ seed));
}

bool PositionKeys::StockCycles(const Position& pos) const {
  return stock_cycles_ && !StretchOf(pos).Found();
}

PositionKeys::Stretch PositionKeys::StretchOf(const Position& pos) const {
  Stretch st;
  if (!stock_cycles_ || !rules_.autoplay) return st;
  const std::bitset<kMaxCards> wanted = tables_.Wanted(pos);
  const int waste = pos.Size(kWastePile), cards = waste + pos.Size(kStockPile);
  auto wanted_at = [&](int t) { return wanted[static_cast<std::size_t>(WasteTopAt(pos, t))]; };
  bool any = false;
  for (int t = 1; t <= cards && !any; ++t) any = wanted_at(t);
  if (!any) return st;
  st.first = waste;
  while (st.first > 0 && (st.first == 1 || !wanted_at(st.first - 1))) --st.first;
  st.last = waste;
  while (st.last < cards && !wanted_at(st.last + 1)) ++st.last;
  return st;
}

std::uint64_t PositionKeys::Key(const Position& pos) const {
  int rank;
  return Key(pos, rank);
}

std::uint64_t PositionKeys::Key(const Position& pos, int& rank) const {
  return Key(pos, rank, nullptr);
}

std::uint64_t PositionKeys::CheckKey(const Position& pos) const {
  int rank;
  std::uint64_t check;
  Key(pos, rank, &check);
  return check;
}

std::uint64_t PositionKeys::Key(const Position& pos, int& rank, std::uint64_t* check) const {
  // Piles treated alike are added up, so that their order does not count;
  // the others are folded in one after another. The check is made the same
  // way in a second lane, its hashes seeded otherwise.
  const bool tableau_set = TableauAlike(pos);
  // A stock that cycles but for a stretch is keyed as a cycle and the stretch.
  const Stretch stretch = StretchOf(pos);
  const bool cycle = stock_cycles_;
  rank = stretch.Found() ? pos.Size(kWastePile) - stretch.first : -1;
  const int lanes = check ? 2 : 1;
  constexpr std::uint64_t kSeeds[2] = {0, kCheckSeed};
  std::uint64_t h[2], tableau[2] = {0, 0}, reserve[2] = {0, 0}, home[2] = {0, 0};
  for (int l = 0; l < lanes; ++l)
    h[l] = (static_cast<std::uint64_t>(pos.RedealsUsed()) + 7) ^ kSeeds[l];
  const std::span<const std::uint8_t> piles = tables_.PilesInPlay();
  const int tableau_piles = tables_.TableauPiles(), reserve_piles = tables_.ReservePiles();
  const int first_foundation = tableau_piles + reserve_piles + 2;
  for (int i = 0; i < static_cast<int>(piles.size()); ++i) {
    const int pile = piles[i];
    if (i >= first_foundation && foundations_alike_) {
      for (int l = 0; l < lanes; ++l) home[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (i < tableau_piles && tableau_set) {
      for (int l = 0; l < lanes; ++l) tableau[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (i >= tableau_piles && i < tableau_piles + reserve_piles && free_cells_alike_) {
      for (int l = 0; l < lanes; ++l) reserve[l] += PileKey(pos, pile, kSeeds[l]);
    } else if (cycle && (pile == kStockPile || pile == kWastePile)) {
      if (pile == kWastePile) continue;
      // The waste bottom to top, then the stock top to bottom: the order in
      // which the cards turn up, whatever the split.
      std::array<std::uint8_t, kMaxCards> run;
      const int waste = pos.Size(kWastePile), stock = pos.Size(kStockPile);
      for (int k = 0; k < waste; ++k) run[k] = static_cast<std::uint8_t>(pos.CardAt(kWastePile, k));
      for (int k = 0; k < stock; ++k) {
        run[waste + k] = static_cast<std::uint8_t>(pos.CardAt(kStockPile, stock - 1 - k));
      }
      const std::size_t n = static_cast<std::size_t>(waste + stock);
      for (int l = 0; l < lanes; ++l) {
        h[l] = HashBytes({run.data(), n}, h[l] ^ (n + 0xC7C1E5ull));
        if (stretch.Found()) {
          h[l] = HashMix(h[l] ^ (static_cast<std::uint64_t>(stretch.first) << 32));
        }
      }
    } else {
      const std::span<const std::uint8_t> bytes = pos.PileBytes(pile);
      for (int l = 0; l < lanes; ++l) {
        h[l] = HashBytes(bytes, h[l] ^ (bytes.size() + 1 + (static_cast<std::uint64_t>(i) << 8)));
      }
    }
  }
  std::uint64_t key[2];
  for (int l = 0; l < lanes; ++l) {
    key[l] = HashMix(h[l] ^ HashMix(tableau[l] + 1 + kSeeds[l]) ^
                     std::rotl(HashMix(reserve[l] + 2 + kSeeds[l]), 21) ^
                     std::rotl(HashMix(home[l] + 3 + kSeeds[l]), 42));
  }
  if (check) *check = key[1];
  return key[0];
}

}  // namespace marquell::solving
