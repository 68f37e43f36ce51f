// The table follows the rule model: from positions reached by seeded random
// play in every variant, the runs the table lets the player lift and the piles
// its drop accepts are exactly the model's legal moves; after a move the table
// is the model's position (with every automatic move), however the model works
// it out; the log holds the model's card steps in order, and undo and redo
// bring back the positions before and after.
#include "model/legal_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "fixture.h"
#include "variants/catalogue.h"
#include "variants/family.h"

namespace marquell::test {
namespace {

std::vector<std::string> Variants() {
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) names.push_back(c.GetGame(sid));
  return names;
}

using Drop = std::tuple<int, int, int>;  // from pile, cards lifted, to pile

class ModelAgainstTable : public ::testing::TestWithParam<std::string> {
 protected:
  Rulebook Book() {
    Engine& e = t.e();
    return Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0);
  }
  Position Now() {
    Engine& e = t.e();
    return Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  }

  // The drops the table's own handlers accept: a press on every card, and for
  // every lift every pile's drop test.
  std::set<Drop> TableDrops() {
    Engine& e = t.e();
    Rules& r = e.Play();
    std::set<Drop> out;
    for (int from = 0; from < kPositionPiles; ++from) {
      const PileRef ref = PileOfIndex(from);
      if (ref.cell == kStock && !e.Games().PlaysStockTop()) continue;  // a press deals
      const int top = e.Array().GetTop(ref.cell, ref.pile);
      for (int pos = 0; pos <= top; ++pos) {
        const int pic = e.Array().CardAt(ref.cell, ref.pile, pos);
        r.PressCard(pic, 532, 720);
        if (r.dragging) {
          for (int to = 0; to < kPositionPiles; ++to) {
            const PileRef dest = PileOfIndex(to);
            if (dest.cell == kStock || dest.cell == kWaste) continue;
            if (dest.pile >= e.Games().Piles(dest.cell)) continue;
            if (r.AcceptsDrop(pic, dest.cell, dest.pile)) out.insert({from, top - pos + 1, to});
          }
        }
        r.CancelPress(pic);
      }
    }
    return out;
  }

  // Plays a model move through the table's handlers.
  void PlayOnTable(const PlayMove& m) { ASSERT_TRUE(test::PlayOnTable(t.e(), m)); }

  // The log entries the move added are the model's card steps, card for card.
  void LogFollowsModel(const Rulebook& book, const Position& before, const PlayMove& m, int logged,
                       int step) {
    std::vector<TableStep> steps;
    ApplyTableSteps(book, before, m, steps);
    const MoveLog& log = t.e().Trans();
    Position cards = before;  // the pile sizes as the steps go
    int entry = logged;
    for (const TableStep& s : steps) {
      if (s.what != TableStep::What::kCards) continue;
      ++entry;
      ASSERT_LE(entry, log.AppliedMoves()) << "step " << step << ": a card step is not logged";
      const LoggedMove& r = log.Entry(entry);
      EXPECT_EQ(r.card, s.card) << "step " << step << " entry " << entry;
      EXPECT_EQ(PileIndex(PileRef{static_cast<Cell>(r.to_cell), r.to_pile}), s.to)
          << "step " << step << " entry " << entry;
      EXPECT_EQ(PileIndex(PileRef{static_cast<Cell>(r.from_cell), r.from_pile}), s.from)
          << "step " << step << " entry " << entry;
      EXPECT_EQ(r.to_pos, cards.Size(s.to)) << "step " << step << " entry " << entry;
      EXPECT_EQ(r.run_size, s.count - 1) << "step " << step << " entry " << entry;
      cards.MoveRun(s.from, s.to, s.count, false);
    }
    EXPECT_EQ(entry, log.AppliedMoves()) << "step " << step << ": more logged than the model moved";
  }

  // Undo back to where the move started gives the position before it (the
  // redeals used stay counted); redo gives the position after it.
  void UndoAndRedo(const Position& before, const Position& after, int logged, int step) {
    MoveLog& log = t.e().Trans();
    const int done = log.AppliedMoves();
    i16 speed = 1;
    while (log.AppliedMoves() > logged) ASSERT_TRUE(log.Undo(speed)) << "step " << step;
    Position expected = before;
    expected.SetRedealsUsed(t.e().RedealCount);
    ASSERT_EQ(Now(), expected) << "undo at step " << step;
    while (log.AppliedMoves() < done) ASSERT_TRUE(log.Redo(speed)) << "step " << step;
    ASSERT_EQ(Now(), after) << "redo at step " << step;
    ASSERT_EQ(t.Check(), "") << "step " << step;
  }

  void PlayDeal(std::int64_t number, bool autoplay, int steps) {
    t.e().Data().SetAutoplay(autoplay ? 1 : 0);
    t.Start(GetParam(), number);
    t.dialogs.end_game_on_win = false;
    std::mt19937 rng(static_cast<unsigned>(number));
    for (int step = 0; step < steps; ++step) {
      const Rulebook book = Book();
      const Position before = Now();
      MoveList moves;
      LegalMoves(book, before, moves);
      std::set<Drop> model;
      for (const PlayMove& m : moves) {
        if (m.kind == PlayKind::kDrop) model.insert({m.from, m.count, m.to});
      }
      ASSERT_EQ(model, TableDrops()) << "step " << step;
      ASSERT_EQ(Now(), before) << "lifting changed the table at step " << step;
      // The search's shortcut for settled positions changes no result.
      if (IsSettled(book, before)) {
        for (const PlayMove& m : moves) {
          const Position next = ApplySettled(book, before, m);
          ASSERT_EQ(next, Apply(book, before, m))
              << "step " << step << " from " << int(m.from) << " to " << int(m.to);
          // A quiet drop moves its cards and sets off nothing more.
          if (!DropIsQuiet(book, before, m)) continue;
          for (int p = 0; p < kPositionPiles; ++p) {
            const int change = p == m.from ? -m.count : p == m.to ? m.count : 0;
            ASSERT_EQ(next.Size(p), before.Size(p) + change)
                << "step " << step << " from " << int(m.from) << " to " << int(m.to);
          }
        }
      }
      if (moves.size() == 0) break;
      // Drops mostly, so that play moves on rather than round the stock.
      std::vector<PlayMove> drops, others;
      for (const PlayMove& m : moves) (m.kind == PlayKind::kDrop ? drops : others).push_back(m);
      const bool drop = !drops.empty() && (others.empty() || rng() % 4 != 0);
      const std::vector<PlayMove>& pool = drop ? drops : others;
      const PlayMove m = pool[rng() % pool.size()];
      const Position after = Apply(book, before, m);
      if (m.kind != PlayKind::kRedeal) {
        ASSERT_TRUE(IsSettled(book, after)) << "step " << step;
      }
      const int logged = t.e().Trans().AppliedMoves();
      PlayOnTable(m);
      if (HasFatalFailure()) return;
      ASSERT_EQ(after, Now()) << "step " << step << " kind " << static_cast<int>(m.kind) << " from "
                              << int(m.from) << " count " << int(m.count) << " to " << int(m.to);
      ASSERT_EQ(t.Check(), "");
      LogFollowsModel(book, before, m, logged, step);
      if (HasFatalFailure()) return;
      UndoAndRedo(before, after, logged, step);
      if (HasFatalFailure()) return;
    }
  }

  Table t;
};

TEST_P(ModelAgainstTable, AutoplayOff) { PlayDeal(17, false, 150); }
TEST_P(ModelAgainstTable, AutoplayOn) { PlayDeal(4242, true, 150); }

INSTANTIATE_TEST_SUITE_P(AllVariants, ModelAgainstTable, ::testing::ValuesIn(Variants()),
                         [](const auto& info) {
                           std::string s;
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) s += c;
                           }
                           return s;
                         });

// A position is a value: equal copies hash alike, and a move changes the hash.
TEST(PositionValue, HashFollowsTheCards) {
  Table t;
  t.Start("Freecell", 3);
  Engine& e = t.e();
  const Position p = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
  const Position copy = p;
  EXPECT_EQ(copy, p);
  EXPECT_EQ(copy.Hash(), p.Hash());
  Position a = p, b = p;
  a.MoveRun(0, kFirstReservePile, 1, false);
  b.MoveRun(0, kFirstReservePile + 2, 1, false);
  EXPECT_NE(a, b);
  EXPECT_NE(a.Hash(), p.Hash());
  EXPECT_NE(a.Hash(), b.Hash());
  a.MoveRun(kFirstReservePile, 0, 1, false);
  EXPECT_EQ(a, p);
}

// The drops of a card as if it lay on top of the waste are those LegalMoves
// lists once presses have brought it there.
TEST(DropsOfCards, AreTheWasteDropsOfTheTurnedStock) {
  for (int game : {1, 2, 3, 4, 5}) {
    Table t;
    t.Start("Klondike", game);
    Engine& e = t.e();
    Rulebook book = Rulebook::FromGame(e.Games(), e.Views(), false);
    const Position start = Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount);
    std::vector<std::uint8_t> cards;
    for (int k = start.Size(kStockPile) - 1; k >= 0; --k) {
      cards.push_back(static_cast<std::uint8_t>(start.CardAt(kStockPile, k)));
    }
    MoveList drops;
    std::vector<std::uint8_t> per(cards.size());
    DropsOfCards(book, start, kWastePile, cards, drops, per.data());
    const PlayMove* next = drops.begin();
    Position p = start;
    for (std::size_t k = 0; k < cards.size(); ++k) {
      p = Apply(book, p, PlayMove{PlayKind::kStockPress, kStockPile, 0, kStockPile});
      ASSERT_EQ(p.CardAt(kWastePile, p.Size(kWastePile) - 1), cards[k]);
      MoveList legal;
      LegalMoves(book, p, legal);
      std::vector<PlayMove> expected;
      for (const PlayMove& m : legal) {
        if (m.kind == PlayKind::kDrop && m.from == kWastePile) expected.push_back(m);
      }
      const std::vector<PlayMove> listed(next, next + per[k]);
      EXPECT_EQ(listed, expected) << "game " << game << ", card " << k;
      next += per[k];
    }
  }
}

}  // namespace
}  // namespace marquell::test
