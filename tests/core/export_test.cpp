/*
 * Tests the statistics report and its export. The fixture builds three players and a catalogue of
 * three variants over a temporary data folder. Each test may write score files, loads them with
 * OpenAllScore, then calls StatReport or ExportStat. The expected text pins column padding, totals
 * across players and variants, a record with an unreadable date and a quoted game number, and the
 * message and emptied table an export leaves.
 */
#include "score_fixture.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

// Three players (one with a 14-character name, one who never played) and a
// catalogue of three variants.
class ExportTest : public ::testing::Test {
 protected:
  // Init comes before SetDataRoot, and the root is set before EnsureDataFolders creates folders
  // under it; the platform is given to score before any test opens scores.
  ExportTest() {
    data.Init("Marquell", "5.0");
    catalogue.SetGames("Test", {{"Double Baker's Game"}, {"Klondike"}, {"Yukon"}});
    data.SetDataRoot(tmp.path());
    EnsureDataFolders(data, files);
    score.SetPlatform(files, locale, messages);
    data.SetPlayer(1, "Ann", true);
    data.SetPlayer(2, "Maximilian Sch", false);
    data.SetPlayer(3, "Zed", false);
  }
  // Fields are date, game, game number, seconds, moves, score and won flag. Ann's second line
  // keeps its garbled date and quoted "00123" as they stand in the full listing.
  void WriteScores() {
    WriteFile(data.AppDir() + "Ann.sre",
              "\"12/15/26 23:59:00\",\"Double Baker's Game\",815,125,87,640,1\r\n"
              "\"garbled date\",\"Klondike\",\"00123\",40,12,-5,0\r\n");
    WriteFile(data.AppDir() + "Maximilian Sch.sre",
              "\"12/16/26 10:00:00\",\"Klondike\",9,3725,100,-20,0\r\n");
  }

  TempDir tmp;
  MemoryStore store;
  AppSettings data{store};
  FixedClock clock;
  DiskFileSystem files;
  CLocale locale;
  RecordingMessages messages;
  Catalogue catalogue;
  // Declared last because C++ builds members in declaration order, so data, catalogue and clock
  // exist when ScoreBook takes them.
  ScoreBook score{data, catalogue, clock};
};

TEST_F(ExportTest, CompleteReport) {
  WriteScores();
  score.OpenAllScore();
  // Totals worked from WriteScores: time 125+40+3725 = 3890 s = 1:04:50, moves 87+12+100 = 199,
  // score 640-5-20 = 615. Ann has 165 s = 0:02:45 and Klondike 40+3725 = 3765 s = 1:02:45. The
  // full listing cuts names to 12 characters and keeps the date before its space. Zed and Yukon
  // get zero rows.
  const std::string want =
      "Marquell 5.0 Score Board\r\n"
      " \r\n"
      "*************************\r\n"
      " \r\n"
      "Created By    Ann\r\n"
      "Created Date  12/16/26 10:30\r\n"
      " \r\n"
      "----------------------------------\r\n"
      " \r\n"
      "General Statistics          ------------------\r\n"
      "Played        Won           Lost          Time          Moves         Score\r\n"
      " 3             1             2            1:04:50        199           615 \r\n"
      " \r\n"
      " \r\n"
      "Player Statistics           -----------------\r\n"
      "Player        Played        Won           Lost          Time          Moves         "
      "Score\r\n"
      "Ann            2             1             1            0:02:45        99            635 "
      "\r\n"
      "Maximilian Sch               1             0             1            1:02:05        100  "
      "        -20 \r\n"
      "Zed            0             0             0            0:00:00        0             0 \r\n"
      " \r\n"
      " \r\n"
      "Games Statistics            ----------------\r\n"
      "Game                     Played           Won           Time          Moves         "
      "Score\r\n"
      "Double Baker's Game       1                1            0:02:05        87            640 "
      "\r\n"
      "Klondike                  2                0            1:02:45        112          -25 \r\n"
      "Yukon                     0                0            0:00:00        0             0 \r\n"
      " \r\n"
      " \r\n"
      "Full Statistics             --------------\r\n"
      "Date          Game          Player        Status        Score         Moves         Time "
      "         Game No\r\n"
      "12/15/26      Double Baker  Ann           Won            640           87           "
      "0:02:05      815 \r\n"
      "garbled date  Klondike      Ann           Lost          -5             12           "
      "0:00:40     00123\r\n"
      "12/16/26      Klondike      Maximilian S  Lost          -20            100          "
      "1:02:05      9 \r\n";
  EXPECT_EQ(score.StatReport(), want);
}

// With no score files, the report still has a zero row for each player and variant, and it ends
// right after the full-statistics header.
TEST_F(ExportTest, EmptyReportListsEveryPlayerAndVariant) {
  score.OpenAllScore();
  const std::string report = score.StatReport();
  EXPECT_NE(report.find("\r\nZed            0             0"), std::string::npos);
  EXPECT_NE(report.find("\r\nYukon                     0 "), std::string::npos);
  const std::string tail = "Time          Game No\r\n";
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

// ë, Å, ö and Ł take two bytes each in UTF-8, so padding or cutting by bytes would shift these
// columns; the 12-character cut gives "Zoë Ångström".
TEST_F(ExportTest, ColumnsCountCharactersNotBytes) {
  data.SetPlayer(1, "Zoë Ångström-Łukasz", true);
  WriteFile(data.AppDir() + "Zoë Ångström-Łukasz.sre", "\"12/16/26\",\"Klondike\",1,1,1,1,1\r\n");
  score.OpenAllScore();
  const std::string report = score.StatReport();
  EXPECT_NE(report.find("\r\nZoë Ångström-Łukasz          1 "), std::string::npos);  // at column 28
  EXPECT_NE(report.find("Klondike      Zoë Ångström  Won"), std::string::npos);
}

// The older, longer file must be wholly replaced. Export empties the table (ScoreTop 0), so scores
// are reopened to rebuild the report for comparison.
TEST_F(ExportTest, ExportWritesTellsAndEmptiesTheTable) {
  WriteScores();
  const std::string path = tmp.path() + "/Scoreboard";
  WriteFile(path, "an older report that is much longer than nothing");
  score.OpenAllScore();
  ASSERT_TRUE(score.ExportStat(path));
  EXPECT_EQ(score.ScoreTop(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Statistics Successfully Exported to " + path);
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::kInformation);
  score.OpenAllScore();
  EXPECT_EQ(ReadFile(path), score.StatReport());
}

// A missing folder makes the write fail; the result is false and one critical message quoting the
// path.
TEST_F(ExportTest, ExportThatCannotWriteSaysSo) {
  const std::string path = tmp.path() + "/no/such/folder/Scoreboard.txt";
  EXPECT_FALSE(score.ExportStat(path));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The statistics could not be exported to the file \"" + path + "\".");
  EXPECT_EQ(messages.shown[0].icon, MsgIcon::kCritical);
}

}  // namespace
}  // namespace marquell::test
