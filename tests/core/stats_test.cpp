/*
 * Tests statistics a score book builds from players' score files: summaries, win percentages,
 * elapsed-time text, per-game lists, calendar breakdowns, the top-twenty list, win ranking,
 * filtered logs and session totals. StatsTest writes its lines as one text file per player and
 * then opens them all, so each test sees only the records it wrote. Game numbers count lines
 * across all players in the order given to Load, so tests name records by number through Top and
 * Numbers.
 */
#include "score_fixture.h"
#include "scores/format.h"

namespace marquell::test {
namespace {

// Score lines written straight into the players' files; the clock stands at
// 12/16/26 10:30:00.
class StatsTest : public ScoreTest {
 protected:
  struct Line {
    std::string player, date, game;
    i32 time, moves, points;
    i16 won;
  };
  // Frees slot 1 from its default name on the first line, then gives each new player the next slot
  // in first-seen order.
  void Load(const std::vector<Line>& lines) {
    std::map<std::string, std::string> text;
    for (const Line& l : lines) {
      if (data.GetPlayer(1) == "Player1") data.SetPlayer(1, "", false);
      if (!players_.count(l.player)) {
        players_.insert(l.player);
        data.SetPlayer(static_cast<int>(players_.size()), l.player, false);
      }
      // Quoted date, quoted game, game number, time, moves, points and won, ending in CRLF;
      // number_ counts on across lines, so the n-th line gets number n.
      text[l.player] += "\"" + l.date + "\",\"" + l.game + "\"," + std::to_string(++number_) + "," +
                        std::to_string(l.time) + "," + std::to_string(l.moves) + "," +
                        std::to_string(l.points) + "," + std::to_string(l.won) + "\r\n";
    }
    // Each player's text is written whole to that player's file before all files are opened at
    // once.
    for (const auto& [p, t] : text) WriteFile(File(p), t);
    score.OpenAllScore();
  }
  // Game numbers of the high-score list, best first.
  std::vector<i64> Top() const {
    std::vector<i64> v;
    // Stops at rank 20 or at the first entry whose game number is 0.
    for (int i = 1; i <= 20 && score.GetTopScore(i).GNo.Number() != 0; ++i)
      v.push_back(score.GetTopScore(i).GNo.Number());
    return v;
  }
  std::vector<i64> Numbers(const std::vector<i32>& rows) const {
    std::vector<i64> v;
    for (i32 i : rows) v.push_back(score.GetScore(i).GNo.Number());
    return v;
  }
  std::set<std::string> players_;
  int number_ = 0;
};

TEST_F(StatsTest, NoRecordsGiveZerosWithoutDividingByZero) {
  score.OpenAllScore();
  // With no records every count is 0, so each per-game and per-hour line shows 0 rather than
  // dividing by zero.
  const std::vector<std::string> want = {
      "Games Played : 0",        "Games Won : 0",        "Games Lost : 0",     "Total Moves : 0",
      "Total Score : 0",         "Total Time : 0:00:00", "Moves Per Game : 0", "Score Per Game : 0",
      "Time Per Game : 0:00:00", "Games Per Hour : 0",   "Moves Per Hour : 0", "Score Per Hour : 0",
      "Winning Percentage : 0%"};
  EXPECT_EQ(GeneralSummary(score.GetGenStat(), locale), want);
  EXPECT_EQ(score.GetGameStat("Klondike"), StatRec{});
  EXPECT_EQ(PlayerWinPercent(score.GetPlayerStat("Player1"), locale), "0%");
}

TEST_F(StatsTest, SummaryOfThreeGames) {
  Load({{"Ann", "12/16/26 09:00:00", "Klondike", 10, 30, 100, 1},
        {"Ann", "12/16/26 09:10:00", "Klondike", 11, 41, -20, 0},
        {"Ann", "12/16/26 09:20:00", "Yukon", 3600 * 70, 1, 5, 0}});
  // Moves 30+41+1 = 72, score 100−20+5 = 85, time 10+11+252000 = 252021 s = 70:00:21; per game
  // 85/3 = 28.33 shows as 28 and 252021/3 = 84007 s = 23:20:07; over 70 hours, 3 games give 0 per
  // hour and 72 moves give 1.
  const std::vector<std::string> want = {
      "Games Played : 3",           "Games Won : 1",       "Games Lost : 2",
      "Total Moves : 72",           "Total Score : 85",    "Total Time : 70:00:21",
      "Moves Per Game : 24",        "Score Per Game : 28", "Time Per Game : 23:20:07",
      "Games Per Hour : 0",         "Moves Per Hour : 1",  "Score Per Hour : 1",
      "Winning Percentage : 33.33%"};
  EXPECT_EQ(GeneralSummary(score.GetGenStat(), locale), want);
  EXPECT_EQ(WinPercent(score.GetGameStat("Klondike"), locale), "50%");
  // The per-player form shows whole percent, and the day-first locale writes the decimal with a
  // comma.
  EXPECT_EQ(PlayerWinPercent(score.GetPlayerStat("Ann"), locale), "33%");
  EXPECT_EQ(WinPercent(score.GetPlayerStat("Ann"), DayFirstLocale()), "33,33%");
  EXPECT_EQ(score.GetGameStat("Yukon").Lost, 1);
  EXPECT_EQ(score.GetGameStat("klondike"), StatRec{});  // exact names only
}

TEST_F(StatsTest, RoundingOfAveragesAndPercentages) {
  Load({{"A", "12/16/26", "Klondike", 10, 1, 1, 0}, {"A", "12/16/26", "Klondike", 11, 1, 1, 0}});
  // Entry 8 is Time Per Game: 21 s over two games is 10.5, cut to 10.
  EXPECT_EQ(GeneralSummary(score.GetGenStat(), locale)[8], "Time Per Game : 0:00:10");
  struct Case {
    i64 won, played;
    const char *game, *player;
  };
  // Trailing zeros are dropped and ties go to the even digit: 3.125 gives 3.12 but 9.375 gives
  // 9.38; 12.5 gives 12 and 0.5 gives 0.
  for (const Case& c :
       {Case{1, 3, "33.33%", "33%"}, Case{2, 3, "66.67%", "67%"}, Case{1, 8, "12.5%", "12%"},
        Case{1, 32, "3.12%", "3%"}, Case{3, 32, "9.38%", "9%"}, Case{1, 200, "0.5%", "0%"},
        Case{5, 5, "100%", "100%"}}) {
    StatRec s;
    s.Won = c.won;
    s.Played = c.played;
    EXPECT_EQ(WinPercent(s, locale), c.game) << c.won << "/" << c.played;
    EXPECT_EQ(PlayerWinPercent(s, locale), c.player) << c.won << "/" << c.played;
  }
}

TEST_F(StatsTest, FormatElapsed) {
  for (const auto& [s, text] : std::vector<std::pair<i64, std::string>>{{0, "0:00:00"},
                                                                        {65, "0:01:05"},
                                                                        {3599, "0:59:59"},
                                                                        {3600, "1:00:00"},
                                                                        {3600 * 61 + 1, "61:00:01"},
                                                                        {3600 * 1000, "1000:00:00"},
                                                                        {-65, "-0:01:05"}}) {
    // Hours are not wrapped at 24, and a negative span puts its sign before the whole text.
    EXPECT_EQ(FormatElapsed(s), text);
  }
}

TEST_F(StatsTest, GameScoresInTableOrder) {
  std::vector<Line> lines;
  for (int i = 0; i < 60; ++i)
    lines.push_back({i < 30 ? "B" : "A", "12/1/26", "Spider", i, 0, 0, 0});
  Load(lines);
  // Ranks are 1-based and list B's thirty records first, in file order; rank 61 and a game without
  // records give an empty ScoreRec.
  EXPECT_EQ(score.GetGameScore("Spider", 1).Time, 0);  // B is first in the player list
  EXPECT_EQ(score.GetGameScore("Spider", 50).Time, 49);
  EXPECT_EQ(score.GetGameScore("Spider", 61), ScoreRec{});
  EXPECT_EQ(score.GetGameScore("Yukon", 1), ScoreRec{});
}

TEST_F(StatsTest, DateWiseCountsCalendarPeriods) {
  Load({{"A", "12/15/26 23:59:00", "Yukon", 1, 1, 1, 1},
        {"A", "12/16/26 00:01:00", "Yukon", 2, 2, 2, 0},
        {"A", "11/30/26 12:00:00", "Yukon", 4, 4, -8, 1},
        {"A", "12/31/25 12:00:00", "Yukon", 8, 8, 8, 1},
        {"A", "not a date", "Yukon", 16, 16, 16, 1}});
  // Five day rows ending on the clock's day, Dec 12 to Dec 16: the 23:59 win falls on Dec 15, the
  // 00:01 loss on Dec 16.
  const DateWise days = score.GetDateWise("5d", clock.now);
  EXPECT_EQ(days.heading, "Day");
  ASSERT_EQ(days.rows.size(), 5u);
  EXPECT_EQ(days.rows[0].Label, "Dec 12");
  EXPECT_EQ(days.rows[3].Label, "Dec 15");
  EXPECT_EQ(days.rows[3].Played, 1);
  EXPECT_EQ(days.rows[3].Won, 1);
  EXPECT_EQ(days.rows[4].Label, "Dec 16");
  EXPECT_EQ(days.rows[4].Played, 1);
  EXPECT_EQ(days.rows[4].Lost, 1);

  const DateStatRec yesterday = score.GetDateStat(DateTime{2026, 12, 15, 8, 0, 0}, "d");
  EXPECT_EQ(yesterday.Label, "Dec 15");
  EXPECT_EQ(yesterday.Played, days.rows[3].Played);
  // Any day of a month selects that month, so Nov 2 finds the Nov 30 record and its −8.
  EXPECT_EQ(score.GetDateStat(DateTime{2026, 11, 2}, "m").Label, "Nov 26");
  EXPECT_EQ(score.GetDateStat(DateTime{2026, 11, 2}, "m").Score, -8);
  EXPECT_EQ(score.GetDateStat(DateTime{2025, 1, 1}, "yyyy").Label, "2025");

  const DateWise months = score.GetDateWise("5m", clock.now);
  EXPECT_EQ(months.heading, "Month");
  std::vector<std::string> labels;
  for (const auto& r : months.rows) labels.push_back(r.Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Aug 26", "Sep 26", "Oct 26", "Nov 26", "Dec 26"}));
  EXPECT_EQ(months.rows[3].Score, -8);
  // Dec holds both December records; Nov 30 went to Nov.
  EXPECT_EQ(months.rows[4].Played, 2);

  const DateWise years = score.GetDateWise("5y", clock.now);
  EXPECT_EQ(years.heading, "Year");
  EXPECT_EQ(years.rows[3].Label, "2025");
  EXPECT_EQ(years.rows[3].Played, 1);
  // 2026 counts Dec 15, Dec 16 and Nov 30.
  EXPECT_EQ(years.rows[4].Played, 3);
  // The unreadable date still counts in every total.
  EXPECT_EQ(score.GetGenStat().Played, 5);
  // Times 1+2+4+8+16 = 31 include the unreadable line.
  EXPECT_EQ(score.GetPlayerStat("A").Time, 31);
}

TEST_F(StatsTest, SortRanksBestScoresLaterRecordsFirst) {
  Load({{"A", "12/1/26", "Yukon", 1, 1, 50, 1},     // 1
        {"A", "12/1/26", "Klondike", 1, 1, 80, 0},  // 2 abandoned, still ranked
        {"A", "12/1/26", "Yukon", 1, 1, 0, 1},      // 3 never ranked
        {"A", "12/1/26", "Yukon", 1, 1, -5, 1},     // 4 never ranked
        {"B", "12/1/26", "Yukon", 1, 1, 50, 1},     // 5 ties with 1, later player
        {"B", "12/1/26", "Yukon", 1, 1, 60, 0}});   // 6
  // By points with abandoned games kept: 80, 60, then the tied 50s with later record 5 first; 0
  // and −5 are left out. true keeps won games only, and a filter matching nothing empties the
  // list.
  score.Sort("", "", false);
  EXPECT_EQ(Top(), (std::vector<i64>{2, 6, 5, 1}));
  EXPECT_EQ(StatusText(score.GetTopScore(1).Won), std::string("Lost"));
  score.Sort("", "", true);
  EXPECT_EQ(Top(), (std::vector<i64>{5, 1}));
  score.Sort("Yukon", "A", false);
  EXPECT_EQ(Top(), (std::vector<i64>{1}));
  score.Sort("Freecell", "", false);
  EXPECT_TRUE(Top().empty());
  score.Sort("", "Nobody", false);
  EXPECT_TRUE(Top().empty());
}

TEST_F(StatsTest, SortKeepsTheBestTwenty) {
  std::vector<Line> lines;
  for (int i = 1; i <= 25; ++i) lines.push_back({"A", "12/1/26", "Yukon", 1, 1, i * 10, 1});
  Load(lines);
  // Points 10 to 250 keep records 25 down to 6; rank 21 is empty, and CloseScore empties the whole
  // list.
  score.Sort("", "", false);
  const auto top = Top();
  ASSERT_EQ(top.size(), 20u);
  EXPECT_EQ(top.front(), 25);
  EXPECT_EQ(top.back(), 6);
  EXPECT_EQ(score.GetTopScore(21), ScoreRec{});
  score.CloseScore();
  EXPECT_EQ(score.GetTopScore(1), ScoreRec{});
}

TEST_F(StatsTest, RankWinsByFewestMovesOrTime) {
  Load({{"A", "12/1/26", "Yukon", 90, 40, 0, 1},    // 1 score 0, still a finished game
        {"A", "12/1/26", "Yukon", 30, 50, 9, 0},    // 2 abandoned
        {"A", "12/1/26", "Yukon", 60, 40, 9, 1},    // 3 ties with 1 on moves
        {"A", "12/1/26", "Yukon", 0, 0, 9, 1},      // 4 no time or moves counted
        {"B", "12/1/26", "Yukon", 45, 70, 9, 1}});  // 5
  // Abandoned record 2 and record 4, with no moves or time, are left out; the 40-move tie puts
  // later record 3 first; by time 45, 60, 90 gives 5, 3, 1. Sort with true drops the 0 points of
  // record 1.
  score.RankWins(ScoreBook::WinOrder::kFewestMoves);
  EXPECT_EQ(Top(), (std::vector<i64>{3, 1, 5}));
  score.RankWins(ScoreBook::WinOrder::kShortestTime);
  EXPECT_EQ(Top(), (std::vector<i64>{5, 3, 1}));
  score.Sort("", "", true);
  EXPECT_EQ(Top(), (std::vector<i64>{5, 4, 3}));
}

TEST_F(StatsTest, LogFiltersByPlayerGameAndPeriod) {
  Load({{"A", "12/16/26 00:05:00", "Yukon", 1, 1, 1, 1},     // 1 today
        {"A", "12/15/26 23:55:00", "Yukon", 1, 1, 1, 1},     // 2 yesterday
        {"A", "12/13/26 08:00:00", "Klondike", 1, 1, 1, 1},  // 3 three days back
        {"A", "12/12/26 08:00:00", "Yukon", 1, 1, 1, 1},     // 4 four days back
        {"B", "09/01/26 08:00:00", "Yukon", 1, 1, 1, 1},     // 5 three months back
        {"B", "12/17/26 08:00:00", "Yukon", 1, 1, 1, 1},     // 6 tomorrow
        {"B", "garbled", "Yukon", 1, 1, 1, 1}});             // 7
  struct Case {
    const char *player, *game, *period;
    std::vector<i64> want;
  };
  const Case cases[] = {
      {"", "", "", {1, 2, 3, 4, 5, 6, 7}},
      {"", "", "t", {1}},
      {"", "", "3d", {1, 2, 3}},
      {"", "", "7d", {1, 2, 3, 4}},
      {"", "", "3m", {1, 2, 3, 4, 5}},
      {"", "", "5m", {1, 2, 3, 4, 5}},
      {"B", "", "", {5, 6, 7}},
      {"A", "Yukon", "", {1, 2, 4}},
      {"A", "Yukon", "3d", {1, 2}},
      {"Nobody", "", "", {}},
  };
  for (const Case& c : cases) {
    // Against Dec 16: t keeps today, 3d reaches Dec 13, 7d Dec 12, 3m Sep 1; tomorrow's record and
    // the garbled date appear only with no period.
    EXPECT_EQ(Numbers(score.LogRows(c.player, c.game, c.period, clock.now)), c.want)
        << c.player << "/" << c.game << "/" << c.period;
  }
}

TEST_F(StatsTest, SessionTotals) {
  EXPECT_EQ(score.GetSesStat(), StatRec{});
  End("Klondike", GameNo::Number(1), 100, 20, 300, 1);
  data.SetCurPlayer("Ann");
  End("Yukon", GameNo::Typed("7"), 40, 5, -10, 0);
  // Time 100+40 = 140 and score 300−10 = 290; each game keeps the player current when it ended.
  const StatRec s = score.GetSesStat();
  EXPECT_EQ(s.Played, 2);
  EXPECT_EQ(s.Won, 1);
  EXPECT_EQ(s.Lost, 1);
  EXPECT_EQ(s.Score, 290);
  EXPECT_EQ(s.Time, 140);
  EXPECT_EQ(score.GetSesGame(1).Player, "Player1");
  EXPECT_EQ(score.GetSesGame(2).Player, "Ann");
  EXPECT_EQ(score.GetSesGame(2).GDate, "");
  EXPECT_EQ(StatusText(score.GetSesGame(2).Won), std::string("Lost"));
  messages.answer = true;
  score.ClearStat();
  // With messages.answer set true, ClearStat still leaves the session totals as they were.
  EXPECT_EQ(score.GetSesStat(), s);
}

}  // namespace
}  // namespace marquell::test
