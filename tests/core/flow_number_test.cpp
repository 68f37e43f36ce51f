// The game-number range and the check of a typed game number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/commands.h"

namespace marquell {
namespace {

TEST(GameNumberRange, LargestNumberIsHeldExactly) {
  EXPECT_EQ(MaxGameNo(1), 9);
  EXPECT_EQ(MaxGameNo(5), 99'999);
  EXPECT_EQ(MaxGameNo(15), 999'999'999'999'999);
  EXPECT_EQ(MaxGameNo(0), 9);  // clamped like the random numbers
  EXPECT_EQ(MaxGameNo(16), 999'999'999'999'999);
  // A random number never lies past the largest.
  EXPECT_EQ(RandomGameNumber(5, 99'999), MaxGameNo(5));
  EXPECT_EQ(RandomGameNumber(5, 100'000), 1);
}

TEST(GameNumberRange, TypedNumbersBetweenTheBoundsOnly) {
  struct Case {
    int range;
    const char* text;
    bool accepted;
  } cases[] = {
      {1, "0", false},      {1, "1", true},        {1, "8", true},       {1, "9", false},
      {5, "99998", true},   {5, "99999", false},   {5, "100000", false}, {5, "00123", true},
      {5, "0.5", true},     {5, "-3", false},      {5, "+7", true},      {5, "", false},
      {5, "12ab", false},   {5, " 12", false},     {5, "1e3", false},    {5, "000", false},
      {7, "9999998", true}, {7, "9999999", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameNumberAccepted(c.text, c.range), c.accepted)
        << "range " << c.range << " text \"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace marquell
