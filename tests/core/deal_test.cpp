/*
 * Checks how decks are dealt: the Klondike triangle, the layouts of other Klondike-family
 * variants, hand-built tableau and foundation patterns, kings sunk to the bottom of a pile, and
 * the animation of every catalogue game. PatternTest starts from the Klondike configuration,
 * overwrites its Home, Goal and Ext settings, and deals by hand so those settings are the ones
 * dealt. The last test hooks the surface repaint and the started dialog to record every frame of a
 * deal and what the deal leaves face down. PileSizes and FaceUp read the tableau and card views
 * the deal leaves behind.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

// Sizes come from each pile's top index plus one, for as many piles as the variant defines.
std::vector<int> PileSizes(Table& t) {
  std::vector<int> sizes;
  for (int p = 0; p < t.e().Games().Piles(kTableau); ++p)
    sizes.push_back(t.e().Array().GetTop(kTableau, p) + 1);
  return sizes;
}

bool FaceUp(Table& t, int pic) { return !t.e().Views().cards[pic].face_down; }

class KlondikeDeals : public ::testing::TestWithParam<int> {};

TEST_P(KlondikeDeals, TriangleWithOnlyTopsFaceUp) {
  Table t;
  t.e().Data().SetAutoplay(0);
  t.Start("Klondike", GetParam());
  // Seven piles of 1 to 7 hold 28 cards, leaving 24 of 52 in the stock.
  EXPECT_EQ(PileSizes(t), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  for (int p = 0; p < 7; ++p) {
    const auto pile = t.Pile(kTableau, p);
    for (std::size_t k = 0; k < pile.size(); ++k)
      EXPECT_EQ(FaceUp(t, pile[k]), k + 1 == pile.size());
  }
  EXPECT_EQ(t.Count(kStock), 24);
  for (int pic : t.Pile(kStock, 0)) EXPECT_FALSE(FaceUp(t, pic));
  EXPECT_EQ(t.Count(kWaste), 0);
  EXPECT_EQ(t.e().Games().StockNum(), 2);
  EXPECT_EQ(t.e().Games().Redeals(), -1);
  EXPECT_TRUE(t.e().Views().stock_marker.Visible);
  EXPECT_EQ(t.e().Views().stock_marker.Picture, kPicRedeal);
  EXPECT_EQ(t.Check(), "");
  // The deal takes cards from the top of the stock, which holds the highest view numbers.
  EXPECT_EQ(t.Pile(kTableau, 0), std::vector<int>{51});
  // The deal goes row by row: the first row gives views 51 to 45 to piles 0 to 6, so the second
  // row starts at pile 1 with view 44.
  EXPECT_EQ(t.Pile(kTableau, 1), (std::vector<int>{50, 44}));
}

INSTANTIATE_TEST_SUITE_P(Numbers, KlondikeDeals, ::testing::Values(1, 12345, 999999));

TEST(Deal, KlondikeFamilyLayouts) {
  struct Case {
    const char* variant;
    std::vector<int> piles;
    int stock, foundation, reserve;
    bool all_face_up;
  };
  // Each row sums to its deck: Raglan's 28 + 7 + 7 tableau cards, 4 foundation aces and 6 reserve
  // cards make 52, and Giant's 8 + 96 make 104.
  const Case cases[] = {
      {"Raglan", {1, 2, 3, 4, 5, 6, 7, 7, 7}, 0, 4, 6, true},
      {"King Albert", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, 7, true},
      {"Somerset", {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, 0, 0, 0, true},
      {"Westcliff", std::vector<int>(10, 3), 22, 0, 0, false},
      {"Gargantua", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 59, 0, 0, false},
      {"Double Klondike", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 49, 0, 0, false},
      {"Canister", {7, 7, 7, 7, 6, 6, 6, 6}, 0, 0, 0, true},
      {"Blind Alleys", {3, 3, 3, 3, 3, 3}, 30, 4, 0, false},
      {"Giant", std::vector<int>(8, 1), 96, 0, 0, true},
  };
  for (const Case& c : cases) {
    Table t;
    t.e().Data().SetAutoplay(0);
    t.Start(c.variant, 42);
    SCOPED_TRACE(c.variant);
    EXPECT_EQ(PileSizes(t), c.piles);
    EXPECT_EQ(t.Count(kStock), c.stock);
    EXPECT_EQ(t.Count(kFoundation), c.foundation);
    EXPECT_EQ(t.Count(kReserve), c.reserve);
    EXPECT_EQ(t.Check(), "");
    // Face-down cards are not checked in the other variants; Westcliff's are covered separately.
    if (c.all_face_up) {
      for (int p = 0; p < t.e().Games().Piles(kTableau); ++p)
        for (int pic : t.Pile(kTableau, p)) EXPECT_TRUE(FaceUp(t, pic));
    }
  }
}

TEST(Deal, WestcliffBottomTwoFaceDown) {
  Table t;
  t.e().Data().SetAutoplay(0);
  t.Start("Westcliff", 5);
  // Westcliff deals three cards per pile, only the top one face up.
  for (int p = 0; p < 10; ++p) {
    const auto pile = t.Pile(kTableau, p);
    EXPECT_FALSE(FaceUp(t, pile[0]));
    EXPECT_FALSE(FaceUp(t, pile[1]));
    EXPECT_TRUE(FaceUp(t, pile[2]));
  }
}

TEST(Deal, RaglanAcesStartOnTheirRunsFoundations) {
  Table t;
  // Autoplay stays on here, so a foundation may hold more than its ace; only the bottom card is
  // checked.
  t.Start("Raglan", 77);
  for (int f = 0; f < 4; ++f) {
    const auto pile = t.Pile(kFoundation, f);
    ASSERT_GE(pile.size(), 1u);
    const CardView& ace = t.e().Views().cards[pile[0]];
    EXPECT_EQ(ace.Num, 0);
    EXPECT_EQ(ace.Suitpile, f);
    EXPECT_TRUE(t.e().Views().goal_markers[f].Visible);
    EXPECT_EQ(t.e().Views().goal_markers[f].Picture, 0);
  }
}

// Hand-made decks for the patterns no Klondike variant uses.
class PatternTest : public ::testing::Test {
 protected:
  // Configures a 52-card, four-suit table and lets the test change the definition.
  void Configure(const HomeArgs& home, const GoalArgs& goal, i16 move_kings = 0) {
    e().ConfigureVariant("Klondike");
    e().Games().Home(home);
    e().Games().Goal(goal);
    // The last Ext argument is the move_kings value from the caller; the other values stay fixed.
    e().Games().Ext(ExtArgs{11550, 200, 52, 0, "", 0, 0, 0, 0, 0, move_kings});
  }
  // Deals with the steps in this order and without reconfiguring, so the definition left by
  // Configure is the one dealt; autoplay is off so the layout is read as dealt.
  void Deal(std::int64_t no = 9) {
    e().Data().SetAutoplay(0);
    e().Data().game_running = false;
    e().Data().SetCurGName("Klondike");
    e().Array().Init(GameNo::Number(no));
    e().AssignCards();
    e().NewLog();
    e().DealGame();
  }
  Engine& e() { return t.e(); }
  Table t;
  static constexpr GoalArgs kGoal{4, 2, 0, 0, 0, 0, 0, 1165, 0, 20, 0, 0, 0};
};

TEST_F(PatternTest, ReverseTriangleStopsWhenTheStockRunsOut) {
  Configure(HomeArgs{10, 4, 52, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 7, 0, 2, 1}, kGoal, -1);
  Deal();
  // Ten piles take 8, 8, 8 and then one card fewer each, 24 + 28 = 52 cards, and the deal stops
  // with the stock empty.
  EXPECT_EQ(PileSizes(t), (std::vector<int>{8, 8, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(t.Count(kStock), 0);
  // Only pile 0 gets its cards face up; the others are face down when CardsOpen > 0.
  for (int pic : t.Pile(kTableau, 0)) EXPECT_TRUE(FaceUp(t, pic));
  EXPECT_FALSE(FaceUp(t, t.Pile(kTableau, 3)[0]));
  EXPECT_TRUE(e().Array().CheckConsistency());
}

TEST_F(PatternTest, StaircasePatterns) {
  struct Case {
    i16 type, piles, cards;
    const char* tag;
    std::vector<int> sizes;
  };
  // Sizes sum to the cards dealt where they fill the deck: 1 + 6 + 7 + ... + 11 = 52, and type 17
  // gives 7 × 7 = 49.
  const Case cases[] = {
      {16, 7, 52, "", {1, 6, 7, 8, 9, 10, 11}},
      {16, 7, 52, "4", {1, 5, 6, 7, 8, 9, 10}},
      {17, 7, 49, "", {7, 7, 7, 7, 7, 7, 7}},
      {6, 4, 52, "", {13, 13, 13, 13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Configure(HomeArgs{c.piles, 4, c.cards, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, c.type, 0, 2, 0},
              kGoal);
    e().Games().Ext(ExtArgs{11550, 200, 52, 0, c.tag, 0, 0, 0, 0, 0, 0});
    Deal();
    EXPECT_EQ(PileSizes(t), c.sizes);
    EXPECT_EQ(t.Check(), "");
    for (int p = 0; p < c.piles; ++p) {
      const auto pile = t.Pile(kTableau, p);
      for (std::size_t k = 0; k < pile.size(); ++k) {
        bool up = true;
        // For types 16 and 17, card k of pile p is face up when k ≥ p; type 6 turns down the first
        // three cards of each of its four piles.
        if (c.type == 16 || c.type == 17) up = p <= 6 && static_cast<int>(k) >= p;
        if (c.type == 6) up = !(k < 3 && p < 4);
        EXPECT_EQ(FaceUp(t, pile[k]), up) << "pile " << p << " card " << k;
      }
    }
  }
}

TEST_F(PatternTest, DoubleStaircase) {
  Configure(HomeArgs{9, 4, 104, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 18, 0, 2, 0}, kGoal);
  e().Games().Ext(ExtArgs{11550, 200, 104, 0, "", 0, 0, 0, 0, 0, 0});
  Deal();
  // Nine piles of 4 and 9 to 16 cards hold all 104.
  EXPECT_EQ(PileSizes(t), (std::vector<int>{4, 9, 10, 11, 12, 13, 14, 15, 16}));
  for (int pic : t.Pile(kTableau, 0)) EXPECT_TRUE(FaceUp(t, pic));
  const auto p3 = t.Pile(kTableau, 3);
  // Pile 3 has its first three cards face down, as in the single staircase.
  for (std::size_t k = 0; k < p3.size(); ++k) EXPECT_EQ(FaceUp(t, p3[k]), k >= 3);
}

TEST_F(PatternTest, BySuit) {
  Configure(HomeArgs{4, 4, 52, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 2, 0, 2, 0}, kGoal);
  Deal();
  for (int p = 0; p < 4; ++p) {
    const auto pile = t.Pile(kTableau, p);
    EXPECT_EQ(pile.size(), 13u);
    // Pattern type 2 sorts the deck into one pile of 13 per suit, pile p holding suit p.
    for (int pic : pile) EXPECT_EQ(e().Views().cards[pic].Suit, p);
  }
}

// Configure and Deal run again on the same table for each goal type, so each block sees only its
// own settings.
TEST_F(PatternTest, FoundationPrefills) {
  // GoalType 0 with two runs: aces of runs 0 and 1 start on foundations 0 and 1.
  Configure(HomeArgs{7, 4, 28, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0},
            GoalArgs{4, 2, 2, 0, 0, 0, 0, 1165, 0, 20, 0, 0, 0});
  Deal();
  EXPECT_EQ(t.Count(kFoundation), 2);
  for (int f = 0; f < 2; ++f) {
    const CardView& c = e().Views().cards[t.Pile(kFoundation, f)[0]];
    EXPECT_EQ(c.Num, 0);
    EXPECT_EQ(c.Suitpile, f);
  }
  // GoalType 16: view 0 on foundation 0 sets the base, markers show its rank.
  Configure(HomeArgs{7, 4, 28, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0},
            GoalArgs{4, 2, 1, 16, 1, 0, 0, 1165, 0, 20, 0, 0, 0});
  for (std::int64_t no : {3, 4, 5}) {
    Deal(no);
    // Several game numbers check that the base follows whichever card lands at view 0.
    const CardView& first = e().Views().cards[0];
    EXPECT_EQ(t.Pile(kFoundation, 0), std::vector<int>{0});
    EXPECT_EQ(e().Games().GoalBase(), first.Num);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(e().Views().goal_markers[f].Picture, first.Num);
  }
  // GoalType 17: the first card of each suit in view order.
  Configure(HomeArgs{7, 4, 28, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0},
            GoalArgs{4, 2, 4, 17, 1, 0, 0, 1165, 0, 20, 0, 0, 0});
  Deal();
  std::array<int, 4> first_of_suit{-1, -1, -1, -1};
  // Walking down from view 51 leaves the lowest view of each suit, that suit's first card in view
  // order.
  for (int j = 51; j >= 0; --j) first_of_suit[e().Views().cards[j].Suit] = j;
  for (int u = 0; u < 4; ++u) {
    EXPECT_EQ(t.Pile(kFoundation, u), std::vector<int>{first_of_suit[u]});
    EXPECT_EQ(e().Views().goal_markers[u].Picture, e().Views().cards[first_of_suit[u]].Num);
  }
  // GoalType 13: nothing pre-placed, run markers.
  Configure(HomeArgs{7, 4, 28, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0},
            GoalArgs{4, 2, 4, 13, 0, 0, 0, 1165, 0, 20, 0, 0, 0});
  Deal();
  EXPECT_EQ(t.Count(kFoundation), 0);
  // The marker of the last foundation shows kPicRun.
  EXPECT_EQ(e().Views().goal_markers[3].Picture, kPicRun);
}

TEST_F(PatternTest, GameType3EmptyRankWrapsFromAceToKing) {
  Configure(HomeArgs{7, 4, 28, 0, 0, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0}, kGoal);
  e().Games().Ext(ExtArgs{11550, 200, 52, 0, "", 0, 0, 3, 0, 0, 0});
  Deal();
  // With type 3 in Ext, the empty-pile rank is 12, shown on the first tableau marker.
  EXPECT_EQ(e().Games().EmptyNum(), 12);
  EXPECT_EQ(e().Views().tableau_markers[0].Picture, 12);
}

// Sinking kings on a hand-made pile.
TEST(SinkKings, TwoPassesBringUpToTwoKingsDown) {
  struct Case {
    std::vector<int> ranks;  // bottom to top
    std::vector<int> want;
  };
  // Ranks are listed bottom to top; at most two kings sink and the other cards keep their order:
  // 3, 12, 12, 12 becomes 12, 12, 3, 12.
  const Case cases[] = {
      {{3, 12, 5, 12}, {12, 12, 3, 5}},
      {{3, 12, 12, 12}, {12, 12, 3, 12}},
      {{12, 4, 5}, {12, 4, 5}},
      {{4, 5, 12}, {12, 4, 5}},
  };
  for (const Case& c : cases) {
    Table t;
    t.e().ConfigureVariant("Somerset");
    t.e().Games().Home(HomeArgs{1, 4, static_cast<i16>(c.ranks.size()), 0, 0, 0, 0, 1640, 1165, 250,
                                20, 0, 0, 0, 0, 2, 0});
    t.e().Games().Ext(ExtArgs{11550, 200, 52, 0, "", 0, 0, 0, 0, 0, -1});
    t.e().Data().SetAutoplay(0);
    t.e().Array().Init(GameNo::Number(1));
    t.e().AssignCards();
    // Give the cards that the deal puts on the pile the ranks of the case.
    const int n = static_cast<int>(c.ranks.size());
    // The deal takes views from 51 downward, so view 51 − k becomes card k from the bottom with
    // rank ranks[k].
    for (int k = 0; k < n; ++k) t.e().Views().cards[51 - k].SetValue(k % 4, c.ranks[k], 0);
    // All other views get rank 1 so no extra king can reach the pile.
    for (int j = 0; j < 52 - n; ++j) t.e().Views().cards[j].SetValue(0, 1, 0);
    t.e().NewLog();
    t.e().DealGame();
    std::vector<int> got;
    for (int pic : t.Pile(kTableau, 0)) got.push_back(t.e().Views().cards[pic].Num);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(t.Check(), "");
    // Stacking order follows positions again.
    const auto pile = t.Pile(kTableau, 0);
    // Z must rise from bottom to top after the kings are moved.
    for (std::size_t k = 1; k < pile.size(); ++k)
      EXPECT_LT(t.e().Views().cards[pile[k - 1]].Z, t.e().Views().cards[pile[k]].Z);
  }
}

// Every frame of a deal, in every variant, after a game that left other cards
// face up: no card the deal leaves face down is shown face up on the way (a
// card counts as shown unless a card in front of it lies exactly on it).
TEST(Deal, NoFrameShowsACardTheDealLeavesFaceDown) {
  // Every catalogue game runs through the same check.
  const Catalogue& cat = GameCatalogue();
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string name = cat.GetGame(sid);
    SCOPED_TRACE(name);
    Table t;
    t.e().Data().SetAutoplay(0);
    // A first deal leaves cards face up that the next deal has to turn down.
    t.Start(name, 2);
    std::vector<std::vector<int>> frames;  // cards shown face up, per frame
    // On each repaint, records every visible face-up card that no higher-Z card covers at exactly
    // the same position.
    t.surface.on_repaint = [&] {
      const TableViews& v = t.e().Views();
      std::vector<int> up;
      for (int pic = 0; pic < kMaxCards; ++pic) {
        const CardView& c = v.cards[pic];
        if (!c.Visible || c.face_down) continue;
        bool covered = false;
        for (const CardView& o : v.cards)
          covered |= o.Visible && o.Z > c.Z && o.Left == c.Left && o.Top == c.Top;
        if (!covered) up.push_back(pic);
      }
      frames.push_back(std::move(up));
    };
    std::vector<bool> left_down(kMaxCards, false);
    // When the deal reports it has started, recording stops and the cards the deal left face down
    // are noted.
    t.dialogs.on_started = [&] {
      t.surface.on_repaint = nullptr;
      for (int pic = 0; pic < kMaxCards; ++pic) {
        const CardView& c = t.e().Views().cards[pic];
        left_down[pic] = c.Visible && c.face_down;
      }
    };
    t.Start(name, 1);
    // At least one frame must be recorded, or the check below proves nothing.
    ASSERT_FALSE(frames.empty());
    for (std::size_t f = 0; f < frames.size(); ++f)
      for (int pic : frames[f])
        ASSERT_FALSE(left_down[pic]) << "card " << pic << " face up in frame " << f;
  }
}

}  // namespace
}  // namespace marquell::test
