// Position: the state of a game in play as a small value (every pile's cards
// with their faces, and the redeals used), for everything that reasons about
// play without a window. Rulebook: what the rules read of the variant and of
// the cards dealt, fixed for one game.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "base/rule_codes.h"
#include "base/types.h"

namespace marquell {

class VariantRules;
class CardStore;
class TableViews;

// A pile of the table: its cell and its number in the cell.
struct PileRef {
  Cell cell = kTableau;
  i16 pile = 0;
  bool operator==(const PileRef&) const = default;
};

// The piles a position keeps, in one numbering.
inline constexpr int kStockPile = kMaxTableau;
inline constexpr int kWastePile = kStockPile + 1;
inline constexpr int kFirstFoundationPile = kWastePile + 1;
inline constexpr int kFirstReservePile = kFirstFoundationPile + kMaxFoundation;
inline constexpr int kPositionPiles = kFirstReservePile + kMaxReserve;

constexpr int PileIndex(PileRef p) {
  switch (p.cell) {
    case kTableau:
      return p.pile;
    case kStock:
      return kStockPile;
    case kWaste:
      return kWastePile;
    case kFoundation:
      return kFirstFoundationPile + p.pile;
    case kReserve:
      return kFirstReservePile + p.pile;
  }
  return 0;
}

constexpr PileRef PileOfIndex(int index) {
  if (index < kStockPile) return {kTableau, static_cast<i16>(index)};
  if (index == kStockPile) return {kStock, 0};
  if (index == kWastePile) return {kWaste, 0};
  if (index < kFirstReservePile)
    return {kFoundation, static_cast<i16>(index - kFirstFoundationPile)};
  return {kReserve, static_cast<i16>(index - kFirstReservePile)};
}

// A card in a position: its number (the card view's number) and its face.
struct PlacedCard {
  i16 card = -1;
  bool face_down = false;
  bool operator==(const PlacedCard&) const = default;
};

class Position {
 public:
  // The table of a running game (read in table/model_of_table.cpp, above the
  // model).
  static Position FromTable(const VariantRules& games, const CardStore& store,
                            const TableViews& views, i16 redeals_used);

  int Size(int pile) const { return start_[pile + 1] - start_[pile]; }
  int Size(PileRef p) const { return Size(PileIndex(p)); }
  bool Empty(int pile) const { return Size(pile) == 0; }
  // The card at pos of a pile (0 = bottom); the top when pos is -1.
  PlacedCard At(int pile, int pos) const {
    if (pos < 0 || pos >= Size(pile)) return {};
    const std::uint8_t c = cards_[start_[pile] + pos];
    return {static_cast<i16>(c & ~kFaceDown), (c & kFaceDown) != 0};
  }
  PlacedCard Top(int pile) const { return At(pile, Size(pile) - 1); }
  // The card number at pos of a pile, for 0 <= pos < Size(pile).
  int CardAt(int pile, int pos) const { return cards_[start_[pile] + pos] & ~kFaceDown; }
  bool FaceDownAt(int pile, int pos) const { return cards_[start_[pile] + pos] & kFaceDown; }
  i16 RedealsUsed() const { return redeals_; }

  // Moves the top count cards of pile from onto pile to, keeping their order,
  // and gives them the face.
  void MoveRun(int from, int to, int count, bool face_down);
  // Turns the card at pos of a pile.
  void SetFace(int pile, int pos, bool face_down);
  void CountRedeal() { ++redeals_; }
  // Sets the redeals used: a search forgets them where the redeals are unlimited.
  void SetRedealsUsed(i16 n) { redeals_ = n; }

  // The bit of a stored card (see PileBytes) that marks it face down.
  static constexpr std::uint8_t kFaceDown = 0x80;
  // A pile as stored: a byte per card, bottom to top, the high bit set for a
  // face-down card. For hashing; equal piles have equal bytes.
  std::span<const std::uint8_t> PileBytes(int pile) const {
    return {cards_.data() + start_[pile], static_cast<std::size_t>(Size(pile))};
  }

  // Hash of the exact position.
  std::uint64_t Hash() const;

  bool operator==(const Position& o) const {
    return start_ == o.start_ && redeals_ == o.redeals_ && cards_ == o.cards_;
  }

 private:
  // Card numbers pile after pile; the high bit marks a face-down card.
  std::array<std::uint8_t, kMaxCards> cards_{};
  std::array<std::uint8_t, kPositionPiles + 1> start_{};
  i16 redeals_ = 0;
};

// Folds bytes into a running hash eight at a time. Each step is a bijection
// of the running value for a given word, so inputs of one length that differ
// in a single word never collide; finish with HashMix before using the value.
inline std::uint64_t HashBytes(std::span<const std::uint8_t> bytes, std::uint64_t h) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = std::rotl((h ^ w) * kMul, 29);
  }
  if (n > 0) {
    // The last one to seven bytes, read as two overlapping halves (or the
    // first, middle and last byte): every byte counts once the length is known.
    std::uint64_t w;
    if (n >= 4) {
      std::uint32_t lo, hi;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + n - 4, 4);
      w = lo | (std::uint64_t{hi} << 32);
    } else {
      w = p[0] | (std::uint64_t{p[n >> 1]} << 8) | (std::uint64_t{p[n - 1]} << 16);
    }
    h = std::rotl((h ^ w ^ (std::uint64_t{n} << 59)) * kMul, 29);
  }
  return h;
}

// Spreads every bit of x over the whole value (splitmix64's finaliser).
constexpr std::uint64_t HashMix(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A set of card numbers, a bit per card.
struct CardSet {
  std::array<std::uint64_t, 2> bits{};
  bool Has(int card) const { return (bits[card >> 6] >> (card & 63)) & 1; }
  bool Empty() const { return (bits[0] | bits[1]) == 0; }
  void Add(int card) { bits[card >> 6] |= 1ull << (card & 63); }
  CardSet operator&(const CardSet& o) const { return {{bits[0] & o.bits[0], bits[1] & o.bits[1]}}; }
  CardSet& operator|=(const CardSet& o) {
    bits[0] |= o.bits[0];
    bits[1] |= o.bits[1];
    return *this;
  }
  // Calls f with every card of the set, lowest first.
  template <class F>
  void ForEach(F&& f) const {
    for (int w = 0; w < 2; ++w) {
      for (std::uint64_t b = bits[w]; b != 0; b &= b - 1) f(w * 64 + std::countr_zero(b));
    }
  }
};

// Which cards may lie on which under one building code: a bit per pair of
// card numbers, worked out once per game so that the rules test a pair with
// one load.
class FitTable {
 public:
  void Fill(const std::array<CardFace, kMaxCards>& faces, int cards, i32 code, bool wrap);
  // True when upper may lie on lower.
  bool Fits(int lower, int upper) const { return rows_[lower].Has(upper); }
  // Every card that may lie on lower.
  const CardSet& Row(int lower) const { return rows_[lower]; }

 private:
  void FillPairwise(const std::array<CardFace, kMaxCards>& faces, int cards, i32 code, bool wrap);
  std::array<CardSet, kMaxCards> rows_{};
};
static_assert(kMaxCards <= 128, "a FitTable row holds 128 cards");

// What the rules read of the variant and the cards of one game.
struct Rulebook {
  // Per card number: rank, suit and run of 13 in the deck.
  std::array<CardFace, kMaxCards> faces{};
  std::array<i16, kMaxCards> suitpile{};
  int cards = 52;
  std::array<int, kCells> piles{};
  i32 tableau_order = 0, group_order = 0;
  std::array<i32, kMaxFoundation> foundation_order{};
  bool tableau_wrap = false, foundation_wrap = false;
  bool group_moves = false, limits_groups = false, collects_runs = false;
  bool free_cells = false, only_from_stock_or_waste = false, no_tableau_to_tableau = false;
  bool plays_stock_top = false, autoplay = false;
  i16 home_max_cards = 0, empty_num = kEmptyTakesAny, goal_base = 0, goal_div = 0;
  StockPress stock_press = kStockTurnOne;
  bool marker_redeals = false;
  i16 redeals = 0;
  RedealKind redeal_kind = kRedealWaste;
  AutoFillKind auto_fill = kAutoFillNone;

  // The rules of a running game (read in table/model_of_table.cpp).
  static Rulebook FromGame(const VariantRules& games, const TableViews& views, bool autoplay_on);
  // Reads the rules again; the fit tables are worked out again only when the
  // cards or the building codes changed.
  void Update(const VariantRules& games, const TableViews& views, bool autoplay_on);

  // upper may lie on lower by any building code.
  bool Fits(int lower, int upper, i32 code, bool wrap) const {
    return FitsBuildCode(faces[lower], faces[upper], code, wrap);
  }
  // upper may be dropped on lower on the tableau.
  bool FitsTableau(int lower, int upper) const { return Table(tableau_fit).Fits(lower, upper); }
  // upper lies on lower in a group that moves as one.
  bool FitsGroup(int lower, int upper) const { return Table(group_fit).Fits(lower, upper); }
  // upper may go onto lower on foundation f.
  bool FitsFoundation(int f, int lower, int upper) const {
    return Table(foundation_fit[f]).Fits(lower, upper);
  }
  const FitTable& TableauTable() const { return Table(tableau_fit); }
  const FitTable& GroupTable() const { return Table(group_fit); }
  const FitTable& FoundationTable(int f) const { return Table(foundation_fit[f]); }
  // The cards that start a foundation (of the base rank).
  CardSet base_cards;
  // The piles whose top cards autoplay tries, in its order.
  std::array<std::uint8_t, kPositionPiles> autoplay_piles{};
  int autoplay_count = 0;
  // The piles a card may be lifted from, lowest first.
  std::array<std::uint8_t, kPositionPiles> source_piles{};
  int source_count = 0;
  // upper lies on lower in a run that completes to the foundations.
  bool FitsCompletedRun(int lower, int upper) const { return Table(run_fit).Fits(lower, upper); }

 private:
  // What the fit tables are made of, besides the cards.
  struct TableKey {
    i32 tableau, group;
    std::array<i32, kMaxFoundation> foundation;
    bool tableau_wrap, foundation_wrap;
    i16 goal_base;
    bool operator==(const TableKey&) const = default;
  };
  TableKey Key() const {
    return {tableau_order, group_order, foundation_order, tableau_wrap, foundation_wrap, goal_base};
  }
  bool tables_filled_ = false;
  void PilesInPlay();
  const FitTable& Table(std::uint8_t i) const { return fit_tables_[i]; }
  // Works out the tables of the codes the rules use, one per distinct code.
  void FillTables();
  std::uint8_t AddTable(i32 code, bool wrap);

  std::array<FitTable, 3 + kMaxFoundation> fit_tables_{};
  std::array<std::pair<i32, bool>, 3 + kMaxFoundation> fit_codes_{};
  std::uint8_t fit_count_ = 0;
  std::uint8_t tableau_fit = 0, group_fit = 0, run_fit = 0;
  std::array<std::uint8_t, kMaxFoundation> foundation_fit{};
};

}  // namespace marquell
