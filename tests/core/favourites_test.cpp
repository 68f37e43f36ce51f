/*
 * Tests of the favourites list through the ScoreTest fixture. AddFav appends one line per entry to
 * fav.dat in the fixture's folder, and OpenFav reads that file into a list numbered from 1 to
 * FavTop. ClearFav deletes the file. A failure to write or delete the file is shown as a critical
 * message naming the file's path.
 */
#include "score_fixture.h"

namespace marquell::test {
namespace {

using Favourites = ScoreTest;

// Collects the number texts of the favourites whose name matches game exactly, in list order;
// indices run from 1 to FavTop.
std::vector<std::string> Listed(const ScoreBook& s, const std::string& game) {
  std::vector<std::string> v;
  for (i32 i = 1; i <= s.FavTop(); ++i)
    if (s.GetFav(i).GName == game) v.push_back(s.GetFav(i).GNo.Text());
  return v;
}

TEST_F(Favourites, AddedInOrderAndListedUnderTheirVariant) {
  score.OpenFav();
  EXPECT_EQ(score.FavTop(), 0);
  ASSERT_TRUE(score.AddFav("Klondike", GameNo::Number(815)));
  ASSERT_TRUE(score.AddFav("Yukon", GameNo::Number(3)));
  ASSERT_TRUE(score.AddFav("Klondike", GameNo::Typed("00123")));
  ASSERT_TRUE(score.AddFav("Klondike", GameNo::Number(815)));
  EXPECT_EQ(score.FavTop(), 0);  // AddFav writes the file only
  // Each entry is a quoted name, a comma and the number, ended by CRLF. A typed number is written
  // as quoted text, so "00123" keeps its zeros, and a repeated entry is appended again.
  EXPECT_EQ(ReadFile(Dir() + "fav.dat"),
            "\"Klondike\",815\r\n\"Yukon\",3\r\n\"Klondike\",\"00123\"\r\n\"Klondike\",815\r\n");
  score.OpenFav();
  EXPECT_EQ(score.FavTop(), 4);
  EXPECT_EQ(Listed(score, "Klondike"), (std::vector<std::string>{"815", "00123", "815"}));
  // Names are matched case-sensitively, so the lower-case spelling lists nothing.
  EXPECT_EQ(Listed(score, "klondike"), std::vector<std::string>{});
  EXPECT_TRUE(score.GetFav(3).GNo.IsText());
  EXPECT_EQ(score.GetFav(1), (FavRec{"Klondike", GameNo::Number(815)}));
}

TEST_F(Favourites, MalformedLinesAreSkippedAndCounted) {
  // Of these four lines, the unquoted name and the name without a number are skipped, giving 2
  // entries and 2 skipped. The quoted "4" stays text, so entry 2 reads "4".
  WriteFile(Dir() + "fav.dat", "\"Klondike\",1\r\nKlondike,2\r\n\"Yukon\"\r\n\"Yukon\",\"4\"\r\n");
  score.OpenFav();
  EXPECT_EQ(score.FavTop(), 2);
  EXPECT_EQ(score.FavSkipped(), 2);
  EXPECT_EQ(score.GetFav(2).GNo.Text(), "4");
}

TEST_F(Favourites, ClearDeletesTheFile) {
  EXPECT_TRUE(score.ClearFav());  // no file: nothing to do
  score.AddFav("Klondike", GameNo::Number(1));
  ASSERT_TRUE(score.ClearFav());
  EXPECT_FALSE(std::filesystem::exists(Dir() + "fav.dat"));
  score.OpenFav();
  EXPECT_EQ(score.FavTop(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Favourites, FailuresAreTold) {
  // A folder at the file's path makes both the write and the delete fail.
  std::filesystem::create_directory(Dir() + "fav.dat");
  EXPECT_FALSE(score.AddFav("Klondike", GameNo::Number(1)));
  EXPECT_FALSE(score.ClearFav());
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto& m : messages.shown) {
    EXPECT_NE(m.text.find(Dir() + "fav.dat"), std::string::npos);
    EXPECT_EQ(m.icon, MsgIcon::kCritical);
  }
}

}  // namespace
}  // namespace marquell::test
