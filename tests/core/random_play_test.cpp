// Random play on every variant with a table: presses, drags to random points,
// stock and marker clicks, undo and redo, with the store checked after every
// action and a full undo compared with the table right after the deal.
#include <gtest/gtest.h>

#include <random>

#include "fixture.h"
#include "variants/catalogue.h"
#include "variants/family.h"

namespace marquell::test {
namespace {

#ifdef MARQUELL_LONG_TESTS
constexpr int kDeals = 40;
constexpr int kActions = 3000;
#else
constexpr int kDeals = 3;
constexpr int kActions = 400;
#endif

bool Configured(const std::string& name) {
  for (const Family* f : ConfigureOrder()) {
    if (f->Find(name) != nullptr) return true;
  }
  return false;
}

// Builds a catalogue holding every family and walks serial ids from 1 to TotalGames() inclusive.
// It keeps only the names that some family in ConfigureOrder() finds, so each kept name becomes
// one test instance, in serial-id order.
std::vector<std::string> Variants() {
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) {
    if (Configured(c.GetGame(sid))) names.push_back(c.GetGame(sid));
  }
  return names;
}

class RandomPlay : public ::testing::TestWithParam<std::string> {
 protected:
  // A completed king-to-ace run of one suit never stays on the tableau where runs collect.
  std::string RunLeftOnTableau() {
    // Checks only when GameType() is 2. For each tableau pile it tries every start index from
    // which 13 cards reach the top (start + 12 <= top). It needs face-up cards with Num running
    // 12, 11, …, 0 and the suit of the start card. A run is reported only when it ends exactly on
    // the top card; for example, with top 14 that means start 2 covering indices 2 to 14.
    Engine& e = t.e();
    if (e.Games().GameType() != 2) return "";
    for (int p = 0; p < e.Games().Piles(kTableau); ++p) {
      const int top = e.Array().GetTop(kTableau, p);
      for (int start = 0; start + 12 <= top; ++start) {
        bool run = true;
        for (int k = 0; k < 13 && run; ++k) {
          const CardView& c = e.Views().cards[e.Array().CardAt(kTableau, p, start + k)];
          const CardView& first = e.Views().cards[e.Array().CardAt(kTableau, p, start)];
          run = !c.face_down && c.Num == 12 - k && c.Suit == first.Suit;
        }
        if (run && start + 12 == top) return "completed run left on pile " + std::to_string(p);
      }
    }
    return "";
  }

  // Draws one number in 0–99 and uses it to pick the action. 0–34 drag towards the next slot of a
  // random pile, 35–44 drag to any point, and 45–64 press and release at once. 65–71 click the
  // stock marker, 72–84 undo, 85–94 redo, 95–96 undo all, 97–98 redo all, and 99 toggles autoplay.
  void Act(std::mt19937& rng) {
    Engine& e = t.e();
    const int n = e.Array().Size();
    // The card index is drawn from every card, so presses on cards that cannot be lifted are
    // exercised too.
    std::uniform_int_distribution<int> pick(0, n - 1);
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    i16 speed = 1;
    if (kind < 45) {
      // Drag a card to a random point of the table, often near a slot.
      const int pic = pick(rng);
      // Presses at the card's centre offset (532, 720), the same point the rules tests use.
      e.Play().PressCard(pic, 532, 720);
      if (e.Play().dragging) {
        const CardView& v = e.Views().cards[pic];
        int x, y;
        if (kind < 35) {
          const int cell = std::uniform_int_distribution<int>(0, 4)(rng);
          // A cell with no piles still yields pile 0 through the max, so the distribution's upper
          // bound never drops below zero.
          const int piles = std::max<int>(1, e.Games().Piles(cell));
          const int pile = std::uniform_int_distribution<int>(0, piles - 1)(rng);
          // GetTop() + 1 is the slot just above the pile's current top, where a dropped card would
          // land.
          x = e.Array().SlotX(cell, pile, e.Array().GetTop(cell, pile) + 1);
          y = e.Array().SlotY(cell, pile, e.Array().GetTop(cell, pile) + 1);
        } else {
          x = std::uniform_int_distribution<int>(0, kSurfaceWidth)(rng);
          y = std::uniform_int_distribution<int>(0, kSurfaceHeight)(rng);
        }
        // Shifts the pointer by the card's own left and top so the card's corner, not the pointer,
        // lands on (x, y).
        e.Play().MoveOverCard(pic, x - v.Left + 532, y - v.Top + 720);
      }
      // Released even when the press started no drag, so a lone press is always paired with a
      // release.
      e.Play().ReleaseCard(pic);
    } else if (kind < 65) {
      const int pic = pick(rng);
      // A press at a random x offset with no movement in between acts as a click rather than a
      // drag.
      e.Play().PressCard(pic, std::uniform_real_distribution<double>(0, 1065)(rng), 100);
      e.Play().ReleaseCard(pic);
    } else if (kind < 72) {
      e.Play().ClickStockMarker();
    } else if (kind < 85) {
      e.Trans().Undo(speed);
    } else if (kind < 95) {
      e.Trans().Redo(speed);
    } else if (kind < 97) {
      e.Trans().UndoAll(speed);
    } else if (kind < 99) {
      e.Trans().RedoAll(speed);
    } else {
      e.Play().ToggleAutoplay();
    }
  }

  Table t;
};

TEST_P(RandomPlay, KeepsTheStoreConsistentAndUndoesToTheDeal) {
  const std::string variant = GetParam();
  // Seeds from the variant name, masked to 32 bits, so each variant replays the same action
  // sequence on every run of the same build.
  std::mt19937 rng(std::hash<std::string>{}(variant)&0xffffffff);
  Snapshot dealt;
  // Each time the fixture reports a start, the deal's snapshot is replaced, so the later
  // comparison uses the latest deal.
  t.dialogs.on_started = [&] { dealt = Snap(t.e()); };
  for (int deal = 0; deal < kDeals; ++deal) {
    // Autoplay is off on every third deal (deals 2, 5, …) and on for the rest.
    t.e().Data().SetAutoplay(deal % 3 == 2 ? 0 : 1);
    t.Start(variant, std::uniform_int_distribution<std::int64_t>(1, 999999999999999)(rng));
    ASSERT_EQ(t.Check(), "") << variant << " after the deal";
    for (int a = 0; a < kActions && t.e().Data().game_running; ++a) {
      Act(rng);
      if (!t.e().Data().game_running) break;  // won
      // The store is checked after every action while the game still runs.
      const std::string why = t.Check();
      ASSERT_EQ(why, "") << variant << " deal " << deal << " action " << a;
      ASSERT_EQ(RunLeftOnTableau(), "") << variant << " deal " << deal << " action " << a;
    }
    // A finished game skips the full-undo comparison, because no running game is left to unwind.
    if (!t.e().Data().game_running) continue;
    i16 speed = 2;
    // Unwinds every move of the deal; the table must then match the snapshot taken when the game
    // started.
    t.e().Trans().UndoAll(speed);
    EXPECT_TRUE(t.e().Array().CheckConsistency());
    EXPECT_TRUE(Snap(t.e()) == dealt)
        << variant << " deal " << deal << ": undo all differs from the deal";
  }
}

INSTANTIATE_TEST_SUITE_P(AllVariants, RandomPlay, ::testing::ValuesIn(Variants()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace marquell::test
