/*
 * Exercises ScoreBook through the ScoreTest fixture: End records a game for the current player,
 * and the score is appended as one CSV line to that player's .sre file in the data folder.
 * OpenAllScore reads every listed player's file into a table with 1-based entries, OpenScore
 * appends one player's lines to it and CloseScore empties it, while a separate session count grows
 * with every ended game. ParseScoreLine decides which lines are kept. Failures to write or delete
 * are reported through the recorded message boxes and leave other files as they were.
 */
#include "score_fixture.h"
#include "scores/score_line.h"

namespace marquell::test {
namespace {

using ScoreFiles = ScoreTest;

// A numbered game is written bare and a typed one in quotes, and each line ends in CR LF.
TEST_F(ScoreFiles, LinesKeepTheGameNumberForm) {
  End("Klondike", GameNo::Number(815), 125, 87, 640, 1);
  End("Klondike", GameNo::Typed("00123"), 40, 12, 5, 0);
  End("Freecell", GameNo::Number(123), 0, 0, -7, 0);
  EXPECT_EQ(ReadFile(File("Player1")),
            "\"12/16/26 10:30:00\",\"Klondike\",815,125,87,640,1\r\n"
            "\"12/16/26 10:30:00\",\"Klondike\",\"00123\",40,12,5,0\r\n"
            "\"12/16/26 10:30:00\",\"Freecell\",123,0,0,-7,0\r\n");
  score.OpenAllScore();
  // Entries are counted from 1, so entry 2 is the typed game from the second line.
  ASSERT_EQ(score.ScoreTop(), 3);
  const ScoreRec typed = score.GetScore(2);
  EXPECT_TRUE(typed.GNo.IsText());
  EXPECT_EQ(typed.GNo.Text(), "00123");
  EXPECT_EQ(typed.Time, 40);
  EXPECT_EQ(typed.Won, 0);
  // Lines hold no player name; the player comes from the name of the file that was read.
  EXPECT_EQ(typed.Player, "Player1");
  EXPECT_FALSE(score.GetScore(3).GNo.IsText());
  EXPECT_EQ(score.GetScore(3).GNo.Number(), 123);
  EXPECT_EQ(score.GetScore(3).Score, -7);
  EXPECT_TRUE(messages.shown.empty());
}

// At exactly midnight the date is written with no time after it.
TEST_F(ScoreFiles, MidnightWritesTheDateAlone) {
  clock.now = DateTime{2026, 12, 16, 0, 0, 0};
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  EXPECT_EQ(ReadFile(File("Player1")), "\"12/16/26\",\"Klondike\",1,1,1,1,1\r\n");
}

// Player A is first in the player list, so A's single line comes first even though B's file was
// written earlier; B's lines keep their file order.
TEST_F(ScoreFiles, TableFollowsPlayerListThenFileOrder) {
  data.SetPlayer(1, "A", true);
  data.SetPlayer(2, "B", false);
  WriteFile(File("B"), "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n\"12/2/26\",\"Yukon\",2,20,2,2,0\r\n");
  WriteFile(File("A"), "\"12/3/26\",\"Spider\",3,30,3,3,1\r\n");
  // Loading twice still gives three entries: OpenAllScore replaces the table instead of adding to
  // it.
  for (int load = 0; load < 2; ++load) {
    score.OpenAllScore();
    ASSERT_EQ(score.ScoreTop(), 3) << "load " << load;
  }
  EXPECT_EQ(score.GetScore(1).Player, "A");
  EXPECT_EQ(score.GetScore(1).GName, "Spider");
  EXPECT_EQ(score.GetScore(2).GNo.Number(), 1);
  EXPECT_EQ(score.GetScore(3).GNo.Number(), 2);
  EXPECT_EQ(score.GetScore(3).Player, "B");
  // B's two lines go after the three already loaded, 3 + 2 = 5, and entry 5 is B's second line.
  score.OpenScore("B");  // appends after what the table holds
  EXPECT_EQ(score.ScoreTop(), 5);
  EXPECT_EQ(score.GetScore(5).GNo.Number(), 2);
  score.CloseScore();
  EXPECT_EQ(score.ScoreTop(), 0);
  // An entry past the top reads as an empty record.
  EXPECT_EQ(score.GetScore(1), ScoreRec{});
}

TEST_F(ScoreFiles, NoPlayersOrNoFilesGiveAnEmptyTable) {
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 0);
  // A player with an empty name is skipped, even though a file named ".sre" exists.
  data.SetPlayer(1, "", false);
  WriteFile(File(""), "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n");
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 0);
}

TEST(ScoreLineTest, MalformedLinesAreRefused) {
  for (const char* bad : {
           "",
           "\"d\",\"Klondike\",1,2,3,4",              // six fields
           "\"d\",\"Klondike\",1,2,3,4,1,9",          // eight
           "\"d\",\"Klondike\",1,2,3,4,1,",           // trailing comma
           "d,\"Klondike\",1,2,3,4,1",                // unquoted date
           "\"d\",\"Klondike,1,2,3,4,1",              // unclosed quote
           "\"d\",\"Klondike\",1,2x,3,4,1",           // not a number
           "\"d\",\"Klondike\",1,99999999999,3,4,1",  // time beyond 32 bits
           "\"d\",\"Klondike\",1,2,3,4,70000",        // won beyond 16 bits
           "\"d\",\"Klondike\",,2,3,4,1",             // empty game number
           // Values the program never writes.
           "\"d\",\"Klondike\",1,-1,3,4,1",     // negative time
           "\"d\",\"Klondike\",1,2,-3,4,1",     // negative moves
           "\"d\",\"Klondike\",1,2,40000,4,1",  // moves beyond 16 bits
           "\"d\",\"Klondike\",1,2,3,40000,1",  // score beyond 16 bits
           "\"d\",\"Klondike\",1,2,3,4,2",      // won neither 0 nor 1
       }) {
    // Each of these lines must give no record.
    EXPECT_FALSE(ParseScoreLine(bad).has_value()) << bad;
  }
  // Spaces around fields are trimmed, a comma inside quotes stays in the date, a negative game
  // number is allowed, and 32767 and -32768 are both accepted at the 16-bit edges.
  const auto ok = ParseScoreLine(" \"a, b\" , \"Klondike\" , -5 , 2 , 32767 , -32768 , 1 ");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->GDate, "a, b");
  EXPECT_EQ(ok->GNo, GameNo::Number(-5));
  EXPECT_EQ(ok->Moves, 32767);
  EXPECT_EQ(ok->Score, -32768);
  EXPECT_EQ(ok->Won, 1);
}

// Player1's file has six lines: "garbage" and the cut-short line are skipped and counted, the
// empty line is neither kept nor counted, and the LF-only line and the unterminated last line are
// both kept, giving 3 + B's 1 = 4.
TEST_F(ScoreFiles, MalformedLinesAreSkippedAndCounted) {
  data.SetPlayer(2, "B", false);
  WriteFile(File("Player1"),
            "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n"
            "garbage\r\n"
            "\"12/2/26\",\"Yukon\",\"2\r\n"  // a line cut short
            "\"12/3/26\",\"Yukon\",3,30,3,3,0\n"
            "\r\n"
            "\"12/4/26\",\"Yukon\",4,40,4,4,1");  // no line end at the end
  WriteFile(File("B"), "\"12/5/26\",\"Spider\",5,50,5,5,1\r\n");
  score.OpenAllScore();
  ASSERT_EQ(score.ScoreTop(), 4);
  EXPECT_EQ(score.SkippedLines(), 2);
  EXPECT_EQ(score.GetScore(2).GNo.Number(), 3);
  EXPECT_EQ(score.GetScore(3).GNo.Number(), 4);
  EXPECT_EQ(score.GetScore(4).Player, "B");
  // The next game starts a line of its own after the unterminated one.
  End("Klondike", GameNo::Number(9), 1, 1, 1, 1);
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 5);
  EXPECT_EQ(score.GetScore(4).GNo.Number(), 9);
}

TEST_F(ScoreFiles, UnwritableFolderIsReportedAndTouchesNothing) {
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  const std::string before = ReadFile(File("Player1"));
  // The player's file name is taken by a folder: it cannot be appended to.
  data.SetPlayer(2, "B", true);
  // B is made current, and the folder blocks appending to B's file.
  std::filesystem::create_directory(File("B"));
  End("Klondike", GameNo::Number(2), 1, 1, 1, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The score of this game could not be saved to the file \"" + File("B") + "\".");
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::kCritical);
  // Player1's file is left exactly as it was, and the game is still counted in the session: 2
  // games ended.
  EXPECT_EQ(ReadFile(File("Player1")), before);
  EXPECT_EQ(score.SesTop(), 2);  // the session still has the game
}

TEST_F(ScoreFiles, DiskFullLeavesTheFileAsItWas) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  data.SetPlayer(2, "B", true);
  // Writes to /dev/full fail for lack of space, so B's score file cannot take the line.
  std::filesystem::create_symlink("/dev/full", File("B"));
  End("Klondike", GameNo::Number(2), 1, 1, 1, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find(File("B")), std::string::npos);
}

TEST_F(ScoreFiles, HostileCurrentPlayerWritesNoFile) {
  // A player name that climbs out of the data folder is refused as a file name before anything is
  // written.
  data.SetCurPlayer("../escape");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("cannot be used as a file name"), std::string::npos);
  // Checks the place the name would have reached one level up, in the Orvane folder.
  EXPECT_FALSE(std::filesystem::exists(tmp.path() + "/Orvane/escape.sre"));
}

TEST_F(ScoreFiles, NoDataFolderWritesNothingSilently) {
  // With no data folder nothing is written and nothing is shown, yet the session still counts the
  // game.
  data.SetDataRoot("");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(score.SesTop(), 1);
}

TEST_F(ScoreFiles, ClearStatAsksFirst) {
  data.SetPlayer(2, "B", false);
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  WriteFile(File("B"), "\"12/5/26\",\"Spider\",5,50,5,5,1\r\n");
  score.OpenAllScore();

  // With the answer no, ClearStat returns false after one question and B's file is still there.
  messages.answer = false;
  EXPECT_FALSE(score.ClearStat());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::kQuestion);
  EXPECT_TRUE(std::filesystem::exists(File("B")));

  messages.answer = true;
  // With the answer yes, every listed player's file is deleted and an information box confirms it.
  EXPECT_TRUE(score.ClearStat());
  EXPECT_EQ(messages.shown.back().text, "Statistics, High Score and Log have been Cleared.");
  EXPECT_EQ(messages.shown.back().icon, MsgIcon::kInformation);
  EXPECT_FALSE(std::filesystem::exists(File("Player1")));
  EXPECT_FALSE(std::filesystem::exists(File("B")));
  // Neither the loaded table nor the session is touched.
  EXPECT_EQ(score.ScoreTop(), 2);
  EXPECT_EQ(score.SesTop(), 1);

  End("Klondike", GameNo::Number(2), 1, 1, 1, 1);
  score.OpenAllScore();
  // The next ended game starts a new file holding only that game.
  EXPECT_EQ(score.ScoreTop(), 1);
}

TEST_F(ScoreFiles, ClearStatNamesTheFileItCouldNotDelete) {
  data.SetPlayer(2, "B", false);
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  // A folder in place of B's file makes the delete fail, and the error names that file.
  std::filesystem::create_directory(File("B"));  // cannot be unlinked as a file
  EXPECT_FALSE(score.ClearStat());
  EXPECT_EQ(messages.shown.back().icon, MsgIcon::kCritical);
  EXPECT_NE(messages.shown.back().text.find(File("B")), std::string::npos);
  // Player1's file is deleted all the same.
  EXPECT_FALSE(std::filesystem::exists(File("Player1")));
}

}  // namespace
}  // namespace marquell::test
