/*
 * Helpers for variant tests that drive a Table and check it against a model of the rules.
 * ModelRules and ModelPosition copy the engine's live state into a Rulebook and Position, which
 * LegalMoves, AcceptsDrop and Apply then work on without touching the table. PlayRules plays
 * seeded games through that model and compares every single-card drop onto a face-up card with a
 * BuildExpectation. PlayStock presses the stock to measure the first deal and count redeals. The
 * rest read a dealt table: pile sizes, face-down runs, per-cell counts, off-table or overlapping
 * piles, and alphanumeric test names.
 */
#include "family_checks.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <unordered_set>

#include "variants/games.h"

namespace marquell::test {

// Returns a reference into the engine's views, so it stays usable only while the table lives.
const CardView& Card(Table& t, int pic) { return t.e().Views().cards[pic]; }

bool FaceUp(Table& t, int pic) { return !Card(t, pic).face_down; }

// Autoplay is switched off before the deal; ModelRules reads this setting back into the Rulebook.
void StartDeal(Table& t, const std::string& variant, std::int64_t number) {
  t.e().Data().SetAutoplay(0);
  t.Start(variant, number);
}

Rulebook ModelRules(Table& t) {
  Engine& e = t.e();
  return Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0);
}

Position ModelPosition(Table& t) {
  Engine& e = t.e();
  return Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
}

std::vector<PlayMove> ModelDrops(Table& t) {
  MoveList moves;
  LegalMoves(ModelRules(t), ModelPosition(t), moves);
  std::vector<PlayMove> drops;
  for (const PlayMove& m : moves) {
    if (m.kind == PlayKind::kDrop) drops.push_back(m);
  }
  return drops;
}

namespace {

// A pile can give its top card when it exists in this variant, is non-empty with a face-up top and
// is not a foundation. A stock qualifies only when the rulebook plays its top. CanLift then has
// the final say for one card.
bool Playable(const Rulebook& book, const Position& pos, int pile) {
  const PileRef ref = PileOfIndex(pile);
  if (ref.pile >= book.piles[ref.cell] || pos.Empty(pile) || pos.Top(pile).face_down) return false;
  if (ref.cell == kFoundation) return false;
  if (ref.cell == kStock && !book.plays_stock_top) return false;
  return CanLift(book, pos, pile, 1);
}

// Checks every single-card drop of one position; returns the first fault.
std::string CheckDrops(const Rulebook& book, const Position& pos, const BuildExpectation& e,
                       PlayedRules& out) {
  for (int from = 0; from < kPositionPiles; ++from) {
    if (!Playable(book, pos, from)) continue;
    const i16 card = pos.Top(from).card;
    for (int to = 0; to < kPositionPiles; ++to) {
      const PileRef ref = PileOfIndex(to);
      if (to == from || ref.pile >= book.piles[ref.cell]) continue;
      // Only drops onto a face-up card are checked; empty targets are never compared.
      if (pos.Empty(to) || pos.Top(to).face_down) continue;
      const i16 lower = pos.Top(to).card;
      bool expected;
      if (ref.cell == kTableau) {
        // A tableau drop should pass when the build code fits, when it comes from a non-tableau
        // pile or tableau-to-tableau moves are allowed, and when the target holds fewer than
        // max_cards (0 means no limit).
        expected = FitsBuildCode(book.faces[lower], book.faces[card], e.tableau, e.tableau_wrap) &&
                   (PileOfIndex(from).cell != kTableau || e.tableau_to_tableau) &&
                   (e.max_cards == 0 || pos.Size(to) < e.max_cards);
      } else if (ref.cell == kFoundation) {
        // A foundation drop also needs the pile to hold fewer than kRanks cards.
        expected =
            e.foundation_drops && pos.Size(to) < kRanks &&
            FitsBuildCode(book.faces[lower], book.faces[card], e.foundation, e.foundation_wrap);
      } else {
        continue;
      }
      const bool accepted = AcceptsDrop(book, pos, from, 1, to);
      if (accepted != expected) {
        return "card " + std::to_string(card) + " from pile " + std::to_string(from) +
               " onto card " + std::to_string(lower) + " of pile " + std::to_string(to) +
               (accepted ? ": accepted" : ": refused");
      }
      // Tallies accepted drops by target cell, so callers can see both kinds were exercised.
      if (accepted) ++(ref.cell == kTableau ? out.tableau_drops : out.foundation_drops);
    }
  }
  return "";
}

// One seeded game of PlayRules.
void PlayOne(const std::string& variant, std::int64_t number, const BuildExpectation& e, int moves,
             PlayedRules& out) {
  Table t;
  StartDeal(t, variant, number);
  const Rulebook book = ModelRules(t);
  Position pos = ModelPosition(t);
  // Seeding with the game number makes each game replay the same move choices.
  std::mt19937 random(static_cast<unsigned>(number));
  std::unordered_set<std::uint64_t> seen = {pos.Hash()};
  // Runs to moves inclusive, so moves+1 positions are checked.
  for (int step = 0; step <= moves; ++step) {
    out.fault = CheckDrops(book, pos, e, out);
    if (!out.fault.empty()) {
      out.fault = "game " + std::to_string(number) + " after " + std::to_string(step) + " moves, " +
                  out.fault;
      return;
    }
    MoveList legal;
    LegalMoves(book, pos, legal);
    // Foundation moves first, the others in random order; never back to a
    // position seen before, so the game moves on.
    std::vector<PlayMove> order(legal.begin(), legal.end());
    std::shuffle(order.begin(), order.end(), random);
    // The shuffle followed by a stable partition puts foundation drops first while keeping the
    // random order within each group.
    std::stable_partition(order.begin(), order.end(), [](const PlayMove& m) {
      return m.kind == PlayKind::kDrop && PileOfIndex(m.to).cell == kFoundation;
    });
    bool moved = false;
    // The loop goes on after a move is chosen, so group_moved sees every legal move, including
    // multi-card ones.
    for (const PlayMove& m : order) {
      out.group_moved = out.group_moved || m.count > 1;
      const Position next = Apply(book, pos, m);
      // Takes the first move reaching an unseen position. When every move leads back to a seen
      // one, the game stops at 657.
      if (!moved && seen.insert(next.Hash()).second) {
        pos = next;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

PlayedRules PlayRules(const std::string& variant, const BuildExpectation& e, int games, int moves) {
  PlayedRules out;
  // Games are numbered from 1 and play stops at the first fault.
  for (std::int64_t number = 1; number <= games && out.fault.empty(); ++number) {
    PlayOne(variant, number, e, moves, out);
  }
  return out;
}

StockPlay PlayStock(const std::string& variant, std::int64_t number) {
  Table t;
  StartDeal(t, variant, number);
  const Rulebook book = ModelRules(t);
  Position pos = ModelPosition(t);
  StockPlay out;
  bool pressed = false;
  // The step cap bounds a stock that never runs dry.
  for (int step = 0; step < 5000; ++step) {
    MoveList legal;
    LegalMoves(book, pos, legal);
    const PlayMove* press = nullptr;
    const PlayMove* redeal = nullptr;
    for (const PlayMove& m : legal) {
      if (m.kind == PlayKind::kStockPress) press = &m;
      if (m.kind == PlayKind::kRedeal) redeal = &m;
    }
    if (press != nullptr) {
      const Position next = Apply(book, pos, *press);
      // Records only the first press as the drop in stock size; for example, stock 24 going to 21
      // gives 3.
      if (!pressed) out.first_press = pos.Size(kStockPile) - next.Size(kStockPile);
      pressed = true;
      pos = next;
    } else if (redeal != nullptr) {
      // More than five redeals count as unlimited: the sixth sets kUnlimitedRedeals and ends the
      // run.
      if (++out.redeals > 5) {
        out.redeals = kUnlimitedRedeals;
        break;
      }
      pos = Apply(book, pos, *redeal);
    } else {
      break;
    }
  }
  return out;
}

std::vector<int> Sizes(Table& t, int cell) {
  std::vector<int> sizes;
  for (int p = 0; p < t.e().Games().Piles(cell); ++p) {
    // GetTop gives the top index, so +1 is the count; an empty pile's -1 gives 0.
    sizes.push_back(t.e().Array().GetTop(cell, p) + 1);
  }
  return sizes;
}

// Counts face-down cards per tableau pile in Pile's order, or -1 when a face-down card follows a
// face-up one. For example, down, down, up gives 2; down, up, down gives -1.
std::vector<int> ClosedAtBottom(Table& t) {
  std::vector<int> closed;
  for (int p = 0; p < t.e().Games().Piles(kTableau); ++p) {
    int n = 0;
    bool open_seen = false, mixed = false;
    for (int pic : t.Pile(kTableau, p)) {
      const bool down = !FaceUp(t, pic);
      mixed = mixed || (down && open_seen);
      n += down ? 1 : 0;
      open_seen = open_seen || !down;
    }
    closed.push_back(mixed ? -1 : n);
  }
  return closed;
}

CellCounts CountCells(Table& t) {
  return {t.Count(kTableau), t.Count(kStock), t.Count(kWaste), t.Count(kFoundation),
          t.Count(kReserve)};
}

namespace {

// Empty places and dealt cards as card-sized boxes on the table surface, by
// pile. A stock that holds no cards and shows no marker is left out: variants
// without stock play may put it anywhere, even under another pile.
struct Box {
  int cell, pile, x, y;
};

std::vector<Box> Boxes(Table& t) {
  const VariantRules& g = t.e().Games();
  CardStore& a = t.e().Array();
  std::vector<Box> boxes;
  for (int cell = 0; cell < kCells; ++cell) {
    // The stock is left out only when the variant has no stock and it holds no card.
    if (cell == kStock && g.StockNum() == 0 && a.GetTop(kStock, 0) < 0) continue;
    const int piles = cell == kStock ? 1 : g.Piles(cell);
    for (int p = 0; p < piles; ++p) {
      // A box at the pile's own place, then one per card at its drawn position.
      boxes.push_back({cell, p, g.GetCordX(cell, p, 0, 0), g.GetCordY(cell, p, 0, 0)});
      for (int pos = 0; pos <= a.GetTop(cell, p); ++pos) {
        const CardView& c = Card(t, a.CardAt(cell, p, pos));
        boxes.push_back({cell, p, c.Left, c.Top});
      }
    }
  }
  return boxes;
}

}  // namespace

// Returns the first fault or "". Boxes are off the table when they cross a surface edge. Two boxes
// of different piles overlap when they are closer than a card in both axes; boxes of the same pile
// may overlap.
std::string LayoutFault(Table& t) {
  const std::vector<Box> boxes = Boxes(t);
  auto name = [](const Box& b) {
    return "cell " + std::to_string(b.cell) + " pile " + std::to_string(b.pile);
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    if (a.x < 0 || a.y < 0 || a.x + kCardWidth > kSurfaceWidth ||
        a.y + kCardHeight > kSurfaceHeight) {
      return name(a) + " lies off the table";
    }
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      if (a.cell == b.cell && a.pile == b.pile) continue;
      if (std::abs(a.x - b.x) < kCardWidth && std::abs(a.y - b.y) < kCardHeight) {
        return name(a) + " overlaps " + name(b);
      }
    }
  }
  return "";
}

// Keeps only letters and digits: "Double Baker's Game" becomes "DoubleBakersGame".
std::string TestName(const char* variant) {
  std::string s;
  for (const char* p = variant; *p != '\0'; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) s += *p;
  }
  return s;
}

}  // namespace marquell::test
