/*
 * Builds a compact copy of the card store for the rule model and keeps the rule tables it reads. A
 * Position packs every pile's cards into one byte array, each byte a card id with a face-down bit,
 * with start_ giving where each pile begins and start_[kPositionPiles] the total count. MoveRun
 * and SetFace edit that packing in place, and Hash fingerprints it. A Rulebook copies a variant's
 * rules and card faces through Update, lists the piles that autoplay and move sources visit, and
 * keeps one fit table per distinct build code, refilled only when the cards, faces or Key()
 * change.
 */
#include "rules/position.h"

#include <algorithm>
#include <cstring>

#include "engine/array.h"
#include "engine/games.h"
#include "engine/views.h"

namespace marquell {

Position Position::FromTable(const cGames& games, const cArray& store, const TableViews& views,
                             i16 redeals_used) {
  (void)games;
  Position p;
  int n = 0;
  // Piles are read in index order, so each pile's cards follow the previous pile's and start_
  // never decreases. Slots with a negative id are skipped, and reading stops at kMaxCards, so any
  // piles after that point come out empty.
  for (int pile = 0; pile < kPositionPiles; ++pile) {
    p.start_[pile] = static_cast<std::uint8_t>(n);
    const PileRef ref = PileOfIndex(pile);
    const int top = store.GetTop(ref.cell, ref.pile);
    for (int pos = 0; pos <= top && n < kMaxCards; ++pos) {
      const i16 pic = store.GetPicID(ref.cell, ref.pile, pos);
      if (pic < 0) continue;
      const bool down = views.cards[pic].FaceMode == 1;
      p.cards_[n++] = static_cast<std::uint8_t>(pic | (down ? kFaceDown : 0));
    }
  }
  p.start_[kPositionPiles] = static_cast<std::uint8_t>(n);
  p.redeals_ = redeals_used;
  return p;
}

// Because all piles share one array, the cards of the piles between from and to shift by count and
// their starts move with them. Example: sizes 3, 1, 1 (start_ 0, 3, 4, 5), moving 2 cards from
// pile 0 to pile 2: the two cards of piles 1 and 2 slide down to offsets 1 and 2, start_[1] and
// start_[2] become 1 and 2, and the run lands at offsets 3 and 4, while start_[3] stays 5.
void Position::MoveRun(int from, int to, int count, bool face_down) {
  // A run from a pile onto itself, an empty run, or one longer than the pile changes nothing.
  if (from == to || count <= 0 || count > Size(from)) return;
  std::uint8_t* c = cards_.data();
  const int end_from = start_[from + 1];
  const int end_to = start_[to + 1];
  // The run is saved first because the shift below writes over its old place.
  std::array<std::uint8_t, kMaxCards> run;
  std::memcpy(run.data(), c + end_from - count, count);
  int first;  // where the run lies after the move
  if (from < to) {
    // The piles between close up over the run's old place.
    std::memmove(c + end_from - count, c + end_from, end_to - end_from);
    for (int p = from + 1; p <= to; ++p) start_[p] = static_cast<std::uint8_t>(start_[p] - count);
    first = end_to - count;
  } else {
    // The piles between open a gap above the target's top.
    std::memmove(c + end_to + count, c + end_to, end_from - count - end_to);
    for (int p = to + 1; p <= from; ++p) start_[p] = static_cast<std::uint8_t>(start_[p] + count);
    first = end_to;
  }
  const std::uint8_t face = face_down ? kFaceDown : 0;
  // Every moved card takes the face that face_down gives, whatever it showed before.
  for (int i = 0; i < count; ++i) {
    c[first + i] = static_cast<std::uint8_t>((run[i] & ~kFaceDown) | face);
  }
}

void Position::SetFace(int pile, int pos, bool face_down) {
  // A position outside the pile is ignored.
  if (pos < 0 || pos >= Size(pile)) return;
  std::uint8_t& c = cards_[start_[pile] + pos];
  c = static_cast<std::uint8_t>((c & ~kFaceDown) | (face_down ? kFaceDown : 0));
}

// Only the used part of cards_, up to start_[kPositionPiles], is hashed, so bytes left past the
// total by earlier moves do not change the result. The redeal count enters through the seed of the
// pass over start_.
std::uint64_t Position::Hash() const {
  std::uint64_t h = HashBytes(start_, static_cast<std::uint64_t>(redeals_) + 0x51ED27ull);
  h = HashBytes({cards_.data(), start_[kPositionPiles]}, h);
  return HashMix(h);
}

Rulebook Rulebook::FromGame(const cGames& g, const TableViews& views, bool autoplay_on) {
  Rulebook r;
  r.Update(g, views, autoplay_on);
  return r;
}

// Rereads every rule on each call but rebuilds the fit tables only when something they are built
// from changed. The old values are taken before any field is written, so the test at the end
// compares against what the tables were built from.
void Rulebook::Update(const cGames& g, const TableViews& views, bool autoplay_on) {
  const auto old_faces = faces;
  const int old_cards = cards;
  const TableKey old_key = Key();
  Rulebook& r = *this;
  r.cards = g.TotalCards();
  for (int pic = 0; pic < r.cards && pic < kMaxCards; ++pic) {
    r.faces[pic] = CardFace{views.cards[pic].Num, views.cards[pic].Suit};
    r.suitpile[pic] = views.cards[pic].Suitpile;
  }
  for (int c = 0; c < kCells; ++c) r.piles[c] = g.Piles(c);
  // Pile counts are capped at the sizes of the model's arrays.
  r.piles[kTableau] = std::min<int>(r.piles[kTableau], kMaxTableau);
  r.piles[kFoundation] = std::min<int>(r.piles[kFoundation], kMaxFoundation);
  r.piles[kReserve] = std::min<int>(r.piles[kReserve], kMaxReserve);
  r.tableau_order = g.Order(kTableau, 0);
  r.group_order = g.MultiOrder();
  for (int f = 0; f < kMaxFoundation; ++f) r.foundation_order[f] = g.Order(kFoundation, f);
  r.tableau_wrap = g.AK(kTableau) != 0;
  r.foundation_wrap = g.AK(kFoundation) != 0;
  r.group_moves = g.MultiMove();
  r.limits_groups = g.LimitsGroupMoves();
  r.collects_runs = g.CollectsRuns();
  r.free_cells = g.HasFreeCells();
  r.only_from_stock_or_waste = g.FillsOnlyFromStockOrWaste();
  r.no_tableau_to_tableau = g.NoH2HMove();
  r.plays_stock_top = g.PlaysStockTop();
  r.autoplay = autoplay_on && !g.AutoplayDisabled();
  r.home_max_cards = g.HomeMaxCards();
  r.empty_num = g.EmptyNum();
  r.goal_base = g.GoalBase();
  r.goal_div = g.GoalDiv();
  r.stock_press = g.StockMove();
  r.marker_redeals = g.CanRedeal();
  r.redeals = g.Redeals();
  r.redeal_kind = g.RedealType();
  r.auto_fill = g.AutoFill();
  PilesInPlay();
  if (!tables_filled_ || r.cards != old_cards || r.faces != old_faces || Key() != old_key) {
    FillTables();
  }
}

void FitTable::Fill(const std::array<CardFace, kMaxCards>& faces, int cards, i32 code, bool wrap) {
  // A rule is a test of ranks and a test of suits: the cards that may lie on a
  // card are those of a fitting rank that are also of a fitting suit.
  constexpr int kRankSlots = 16, kSuitSlots = 8;
  // Bucketing cards by rank and by suit costs each lower card 16 rank tests and 8 suit tests
  // instead of one test per card. suit_face keeps the last face seen of each suit as the one
  // tested for it, so FitsSuit must answer alike for every card of a suit.
  std::array<CardSet, kRankSlots> of_rank{};
  std::array<CardSet, kSuitSlots> of_suit{};
  std::array<CardFace, kSuitSlots> suit_face{};
  for (int c = 0; c < cards; ++c) {
    const CardFace f = faces[c];
    // A rank or suit outside the slots cannot be bucketed, so the whole table is built by testing
    // every pair instead.
    if (f.rank < 0 || f.rank >= kRankSlots || f.suit < 0 || f.suit >= kSuitSlots) {
      FillPairwise(faces, cards, code, wrap);
      return;
    }
    of_rank[f.rank].Add(c);
    of_suit[f.suit].Add(c);
    suit_face[f.suit] = f;
  }
  const BuildRule rule = RuleOfBuildCode(code);
  for (auto& row : rows_) row = {};
  for (int lo = 0; lo < cards; ++lo) {
    CardSet ranks, suits;
    for (i16 r = 0; r < kRankSlots; ++r) {
      if (FitsRank(rule, faces[lo].rank, r, wrap)) ranks |= of_rank[r];
    }
    for (int s = 0; s < kSuitSlots; ++s) {
      if (FitsSuit(rule, faces[lo], suit_face[s])) suits |= of_suit[s];
    }
    rows_[lo] = ranks & suits;
  }
}

void FitTable::FillPairwise(const std::array<CardFace, kMaxCards>& faces, int cards, i32 code,
                            bool wrap) {
  for (auto& row : rows_) row = {};
  for (int lo = 0; lo < cards; ++lo) {
    for (int up = 0; up < cards; ++up) {
      if (FitsBuildCode(faces[lo], faces[up], code, wrap)) rows_[lo].Add(up);
    }
  }
}

// Equal (code, wrap) pairs share one table: a repeated request returns the first one's index.
std::uint8_t Rulebook::AddTable(i32 code, bool wrap) {
  for (std::uint8_t i = 0; i < fit_count_; ++i) {
    if (fit_codes_[i] == std::pair{code, wrap}) return i;
  }
  fit_codes_[fit_count_] = {code, wrap};
  fit_tables_[fit_count_].Fill(faces, std::min(cards, kMaxCards), code, wrap);
  return fit_count_++;
}

// The stock joins either list only when the variant plays its top card. Note that it comes after
// the waste among autoplay piles but before it among sources.
void Rulebook::PilesInPlay() {
  autoplay_count = source_count = 0;
  auto autoplay = [&](int pile) {
    autoplay_piles[autoplay_count++] = static_cast<std::uint8_t>(pile);
  };
  auto source = [&](int pile) { source_piles[source_count++] = static_cast<std::uint8_t>(pile); };
  for (int t = 0; t < piles[kTableau]; ++t) autoplay(t);
  for (int res = 0; res < piles[kReserve]; ++res) autoplay(kFirstReservePile + res);
  autoplay(kWastePile);
  if (plays_stock_top) autoplay(kStockPile);
  for (int t = 0; t < piles[kTableau]; ++t) source(t);
  if (plays_stock_top) source(kStockPile);
  source(kWastePile);
  // Completed runs may lie on a foundation beyond the variant's piles.
  for (int f = 0; f < kMaxFoundation; ++f) source(kFirstFoundationPile + f);
  for (int res = 0; res < piles[kReserve]; ++res) source(kFirstReservePile + res);
}

void Rulebook::FillTables() {
  // Resetting fit_count_ makes AddTable build every table afresh from the current faces.
  tables_filled_ = true;
  base_cards = {};
  for (int c = 0; c < std::min(cards, kMaxCards); ++c) {
    if (faces[c].rank == goal_base) base_cards.Add(c);
  }
  fit_count_ = 0;
  tableau_fit = AddTable(tableau_order, tableau_wrap);
  group_fit = AddTable(group_order, tableau_wrap);
  // Runs use the first foundation's order without wrap, whatever foundation_wrap says.
  run_fit = AddTable(foundation_order[0], false);
  for (int f = 0; f < kMaxFoundation; ++f) {
    foundation_fit[f] = AddTable(foundation_order[f], foundation_wrap);
  }
}

}  // namespace marquell
