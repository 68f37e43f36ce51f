// Score files the program did not write: crafted numbers, huge fields, other
// line ends, a byte-order mark, a name holding a line break, and a data folder
// removed while a game runs.
#include <algorithm>
#include <chrono>

#include "score_fixture.h"
#include "scores/format.h"
#include "scores/score_line.h"
#include "settings/lines.h"

namespace marquell::test {
namespace {

using HostileScores = ScoreTest;

TEST_F(HostileScores, TheMostNegativeGameNumberIsExportedAsWritten) {
  WriteFile(File("Player1"), "\"12/1/26\",\"Yukon\",-9223372036854775808,10,1,1,1\r\n");
  score.OpenAllScore();
  ASSERT_EQ(score.ScoreTop(), 1);
  const std::string report = score.StatReport();
  EXPECT_NE(report.find("-9223372036854775808"), std::string::npos);
  EXPECT_EQ(report.find("-0 "), std::string::npos);
}

TEST_F(HostileScores, LinesWithValuesThatAreNeverWrittenAreSkipped) {
  std::string text;
  for (int i = 0; i < 3; ++i)
    text += "\"12/1/26\",\"Yukon\",1,2147483647,2147483647,2147483647,1\r\n";
  text += "\"12/1/26\",\"Yukon\",1,100,10,5,1\r\n";
  WriteFile(File("Player1"), text);
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 1);
  EXPECT_EQ(score.SkippedLines(), 3);
}

TEST(HostileSummary, PerHourFiguresNeverWrapAround) {
  StatRec s;
  s.Played = 1'400'000;
  s.Won = 1;
  s.Moves = std::int64_t(1'400'000) * 2'147'483'647;
  s.Score = -s.Moves;
  s.Time = 1;
  const auto lines = GeneralSummary(s, CLocale());
  EXPECT_EQ(lines[10], "Moves Per Hour : 9223372036854775807");
  EXPECT_EQ(lines[11], "Score Per Hour : -9223372036854775808");
}

TEST_F(HostileScores, HugeFieldsAndUnknownGamesAreSkippedQuickly) {
  std::string text = "\"12/1/26\",\"" + std::string(10 << 20, 'K') + "\",1,10,1,1,1\r\n";
  text += "\"" + std::string(1 << 20, '1') + "\",\"Yukon\",1,10,1,1,1\r\n";
  text += "\"12/1/26\",\"Yukon\",\"" + std::string(1 << 20, '0') + "\",10,1,1,1\r\n";
  text += "\"12/1/26\",\"No Such Game\",1,10,1,1,1\r\n";
  text += "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n";
  WriteFile(File("Player1"), text);
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 1);
  EXPECT_EQ(score.SkippedLines(), 4);
  EXPECT_EQ(score.GetScore(1).GName, "Yukon");
}

TEST(LineSplitter, PiecesOfAnySizeGiveTheLinesOfTheWholeText) {
  const std::string texts[] = {
      "ab\r\ncd\r\n",
      "ab\ncd",
      "ab\rcd\r",
      "\xEF\xBB\xBF"
      "ab\r\n\r\n \t\r\ncd",
      "",
      "0123456789\r\nab\r\n012345678\r\n",
      "ab\r",
      "\r\n\r\n",
  };
  for (const std::string& text : texts) {
    for (std::size_t size = 1; size <= text.size() + 1; ++size) {
      std::vector<std::string> lines;
      int too_long = 0;
      LineSplitter split(
          9, [&](std::string_view l) { lines.emplace_back(l); }, [&] { ++too_long; });
      for (std::size_t at = 0; at < text.size(); at += size)
        split.Feed(std::string_view(text).substr(at, size));
      split.Finish();
      std::vector<std::string> want;
      int want_long = 0;
      ForEachLine(text, [&](std::string_view l) {
        if (l.size() > 9)
          ++want_long;
        else
          want.emplace_back(l);
      });
      EXPECT_EQ(lines, want) << "text \"" << text << "\" in pieces of " << size;
      EXPECT_EQ(too_long, want_long) << "text \"" << text << "\" in pieces of " << size;
    }
  }
}

TEST_F(HostileScores, AnOverLongLineIsSkippedWhereverItStands) {
  const std::string good = "\"12/1/26\",\"Yukon\",1,10,1,1,1";
  const std::string huge(3 << 20, 'x');
  for (const std::string& text : {huge + "\r\n" + good, good + "\r\n" + huge,
                                  good + "\n" + huge + "\r" + good + "\r\n" + huge + "\n"}) {
    WriteFile(File("Player1"), text);
    score.OpenAllScore();
    EXPECT_EQ(score.ScoreTop(), static_cast<i32>(std::count(text.begin(), text.end(), 'Y')));
    EXPECT_EQ(score.SkippedLines(),
              static_cast<i32>((text.size() - score.ScoreTop() * good.size()) / huge.size()));
  }
}

TEST_F(HostileScores, EveryLineEndAndAByteOrderMarkRead) {
  const std::string line = "\"12/1/26\",\"Yukon\",1,10,1,1,1";
  for (const std::string& text :
       {line + "\r" + line + "\r", line + "\n" + line + "\n", "\xEF\xBB\xBF" + line + "\r\n" + line,
        line + "\r\n\r\n" + line + "\r\n"}) {
    WriteFile(File("Player1"), text);
    score.OpenAllScore();
    EXPECT_EQ(score.ScoreTop(), 2);
    EXPECT_EQ(score.SkippedLines(), 0);
  }
}

TEST_F(HostileScores, ANameHoldingALineBreakStaysOnItsReportLine) {
  store.Set("Users", "2", "Evil\nName\r");
  score.OpenAllScore();
  const std::string report = score.StatReport();
  for (std::size_t at = report.find('\n'); at != std::string::npos; at = report.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && report[at - 1] == '\r') << "a bare line feed at " << at;
  for (std::size_t at = report.find('\r'); at != std::string::npos; at = report.find('\r', at + 1))
    ASSERT_TRUE(at + 1 < report.size() && report[at + 1] == '\n') << "a bare return at " << at;
  EXPECT_NE(report.find("Evil Name"), std::string::npos);
}

TEST_F(HostileScores, AGameEndedAfterTheFolderWasRemovedIsKept) {
  std::filesystem::remove_all(tmp.path() + "/");
  End("Klondike", GameNo::Number(5), 10, 2, 3, 1);
  EXPECT_TRUE(messages.shown.empty());
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 1);
}

}  // namespace
}  // namespace marquell::test
