/*
 * Checks the deal: DealRandom must restart on Reset and keep every draw in [0, 1), and the shuffle
 * each game starts with must be a permutation that depends only on the game number's value and the
 * deck size. The golden cases fix exact orders for chosen numbers, and a last test checks how
 * cards get suits, ranks and colours from the shuffled values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "base/random.h"
#include "fixture.h"

namespace marquell::test {
namespace {

// Starts the game on the table and copies its shuffle order before the next start replaces it.
std::vector<int> Order(Table& t, const std::string& variant, const GameNo& no) {
  t.e().StartGame(variant, no);
  const auto& s = t.e().Array().ShuffleOrder();
  return std::vector<int>(s.begin(), s.end());
}

TEST(DealRandom, ResetRestartsAndSeedingMixesIntoState) {
  DealRandom a, b;
  // Two generators reset with the same value reach the same state.
  a.Reset(-10);
  b.Reset(-10);
  EXPECT_EQ(a.State(), b.State());
  a.Seed(5);
  const float first = a.Next();
  // Seeding mixes the number into the current state, so the same seed a second time gives a
  // different next value.
  a.Seed(5);
  EXPECT_NE(a.Next(), first) << "seeding again with one number must not restart the sequence";
  // Ten thousand draws all stay in [0, 1).
  for (int i = 0; i < 10000; ++i) {
    const float r = a.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(Shuffle, IsAPermutationAndDependsOnlyOnNumberAndDeckSize) {
  Table t;
  const auto klondike = Order(t, "Klondike", GameNo::Number(123));
  auto sorted = klondike;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> want(52);
  std::iota(want.begin(), want.end(), 0);
  EXPECT_EQ(sorted, want);
  // Canister uses 52 cards too and gets the same order for the same number, since only the number
  // and the deck size count.
  EXPECT_EQ(Order(t, "Canister", GameNo::Number(123)), klondike);
  // "00123" has the value 123 and deals the same cards.
  EXPECT_EQ(Order(t, "Klondike", GameNo::Typed("00123")), klondike);
  EXPECT_NE(Order(t, "Klondike", GameNo::Number(124)), klondike);
  const auto big = Order(t, "Double Klondike", GameNo::Number(123));
  EXPECT_EQ(big.size(), 104u);
  // Two 104-card variants share an order in the same way.
  EXPECT_EQ(Order(t, "Steve", GameNo::Number(123)), big);
}

// Once released, a deal never changes: these orders are fixed for good.
TEST(Shuffle, GoldenDeals) {
  struct Case {
    const char* variant;
    GameNo no;
    std::vector<int> order;
  };
  // clang-format off
  const Case cases[] = {
      {"Klondike", GameNo::Number(1),
       {49,5,24,40,21,33,51,29,46,13,43,26,11,1,6,17,19,14,44,34,16,18,10,37,8,50,7,48,27,35,32,25,36,20,38,41,9,22,2,42,28,3,39,12,30,45,31,15,0,47,23,4}},
      {"Klondike", GameNo::Number(123),
       {1,28,22,47,11,31,25,24,34,46,2,35,18,6,38,42,44,5,51,49,0,27,17,19,20,33,16,50,3,30,9,21,32,39,48,13,41,43,40,14,37,4,10,36,45,29,8,26,12,7,15,23}},
      {"Klondike", GameNo::Typed("00123"),
       {1,28,22,47,11,31,25,24,34,46,2,35,18,6,38,42,44,5,51,49,0,27,17,19,20,33,16,50,3,30,9,21,32,39,48,13,41,43,40,14,37,4,10,36,45,29,8,26,12,7,15,23}},
      {"Klondike", GameNo::Number(999999999999999),
       {9,7,10,31,40,27,17,38,5,26,30,50,48,14,11,18,24,3,0,6,39,4,19,34,20,16,32,2,37,1,44,42,41,47,35,21,23,36,45,49,25,29,8,22,13,12,28,46,15,51,33,43}},
      {"Double Klondike", GameNo::Number(1),
       {98,9,50,83,45,70,51,64,73,30,75,61,26,2,15,42,48,35,93,37,88,49,27,17,24,16,22,80,25,63,82,85,62,28,4,41,68,69,11,10,33,19,67,12,56,97,32,99,7,34,95,66,91,101,71,21,29,23,43,78,100,40,47,86,46,87,58,59,79,81,1,54,76,84,31,55,6,36,52,14,13,65,92,3,89,39,44,5,94,20,103,74,8,38,90,18,96,60,72,102,57,77,53,0}},
      {"Double Klondike", GameNo::Number(999999999999999),
       {19,14,20,66,85,57,38,83,11,98,68,15,73,32,27,44,59,8,1,92,96,12,53,9,94,47,101,7,35,4,50,79,17,28,86,87,48,34,10,81,100,24,55,5,84,37,97,70,46,103,71,76,22,65,3,26,77,52,49,13,39,91,63,75,78,31,93,64,41,6,30,56,16,40,18,82,36,61,89,51,54,25,33,102,45,88,95,60,99,72,43,23,69,80,21,74,67,2,58,42,29,90,62,0}},
  };
  // clang-format on
  Table t;
  // On failure the message names the variant and the game number as text.
  for (const Case& c : cases) {
    EXPECT_EQ(Order(t, c.variant, c.no), c.order) << c.variant << " " << c.no.Text();
  }
}

// Neighbouring 15-digit numbers must deal differently; a double holds every integer of that size
// exactly, and Value shows that the typed text is turned into such a number.
TEST(Shuffle, FifteenDigitNumbersKeepEveryDigit) {
  Table t;
  const auto a = Order(t, "Klondike", GameNo::Number(999999999999999));
  const auto b = Order(t, "Klondike", GameNo::Number(999999999999998));
  EXPECT_NE(a, b);
  EXPECT_EQ(GameNo::Number(999999999999999).Text(), "999999999999999");
  EXPECT_EQ(GameNo::Typed("00123").Text(), "00123");
  EXPECT_EQ(GameNo::Typed("00123").Value(), 123.0);
}

TEST(AssignCards, SuitsFollowTheSuitSetting) {
  Table t;
  t.Start("Double Klondike", 7);
  std::array<int, 4> per_suit{};
  std::array<int, 13> per_rank{};
  // Two decks: 104 cards, 26 per suit and 8 per rank.
  for (int j = 0; j < 104; ++j) {
    const CardView& c = t.e().Views().cards[j];
    ++per_suit[c.Suit];
    ++per_rank[c.Num];
    // Even suits get colour 1 and odd suits colour 2.
    EXPECT_EQ(c.Color, c.Suit % 2 == 0 ? 1 : 2);
    // Suitpile is the card's shuffled value divided by 13, 0 to 7 for 104 cards; a value of 40
    // gives pile 3.
    EXPECT_EQ(c.Suitpile, t.e().Array().GetRandom(j) / 13);
  }
  for (int n : per_suit) EXPECT_EQ(n, 26);
  for (int n : per_rank) EXPECT_EQ(n, 8);
}

}  // namespace
}  // namespace marquell::test
