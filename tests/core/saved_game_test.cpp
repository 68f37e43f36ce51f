// Saved games: a game played at random in every variant (moves, undo, redo,
// autoplay switched on and off) written, read back, checked against the rules
// and resumed on another table gives the same table, log and options, and
// undo and redo go on across the save; hostile files are refused with their
// reasons; the clock goes on from the saved time.
#include "saves/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/commands.h"
#include "fixture.h"
#include "model/legal_moves.h"
#include "saves/saved_game_file.h"
#include "saves/saved_game_replay.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

namespace fs = std::filesystem;

// Game ids run from 1 through TotalGames inclusive, so the suite below gets one instance for each
// game the catalogue holds once every family is added.
std::vector<std::string> Variants() {
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) names.push_back(c.GetGame(sid));
  return names;
}

// A game counts as won when the goal cards on the table equal all the cards the game uses.
bool Won(Engine& e) { return e.Array().TotalGoalCards() == e.Games().TotalCards(); }

// Seeded random play: mostly moves, some undos, redos and Autoplay switches;
// a few undos at the end leave moves to redo. False when the game was won on
// the way: a won game is over, and no log of one can be saved.
bool PlayAtRandom(Table& t, unsigned seed, int steps) {
  Engine& e = t.e();
  std::mt19937 rng(seed);
  for (int step = 0; step < steps; ++step) {
    // Checked before every step because a move or a redo on the previous step may have finished
    // the game.
    if (Won(e)) return false;
    i16 speed = 1;
    // Values 0, 1 and 2 each come up once in twelve, so about a quarter of the steps undo, redo or
    // switch Autoplay and the other nine in twelve play a move.
    switch (rng() % 12) {
      case 0:
        e.Trans().Undo(speed);
        continue;
      case 1:
        e.Trans().Redo(speed);
        continue;
      case 2:
        // Variants that disable Autoplay never have it switched, so their logs hold no switch the
        // game could not make.
        if (!e.Games().AutoplayDisabled()) e.Play().ToggleAutoplay();
        continue;
      default:
        break;
    }
    // The rulebook is built with the Autoplay setting as it is now, so the legal moves are the
    // ones the engine accepts at this point of the game.
    const Rulebook book = Rulebook::FromGame(e.Games(), e.Views(), e.Data().Autoplay() != 0);
    MoveList moves;
    LegalMoves(book, Position::FromTable(e.Games(), e.Array(), e.Views(), e.RedealCount), moves);
    // With no legal move the random play stops early, but it still goes on to the final undos and
    // the last win check.
    if (moves.size() == 0) break;
    // The move is picked by rng() modulo the number of legal moves, so the same seed always
    // replays the same choices.
    PlayOnTable(e, moves[static_cast<int>(rng() % moves.size())]);
  }
  if (Won(e)) return false;
  // These undos leave logged moves past the applied ones, so the saved game carries moves still to
  // be redone.
  for (int i = 0; i < 3; ++i) {
    i16 speed = 1;
    e.Trans().Undo(speed);
  }
  return true;
}

// The whole state a player sees and acts on.
void ExpectSameGame(Engine& a, Engine& b, const std::string& when) {
  // The two engines are compared through Snap first; the checks below cover what else the player
  // sees and can undo.
  EXPECT_EQ(Snap(a), Snap(b)) << when;
  for (int pic = 0; pic < a.Array().Size(); ++pic) {
    // Screen positions are compared per card index, so the same card must lie in the same place on
    // both tables.
    EXPECT_EQ(a.Views().cards[pic].Left, b.Views().cards[pic].Left) << when << " card " << pic;
    EXPECT_EQ(a.Views().cards[pic].Top, b.Views().cards[pic].Top) << when << " card " << pic;
  }
  EXPECT_EQ(a.Trans().AppliedMoves(), b.Trans().AppliedMoves()) << when;
  // This is an assert, not an expect: the loop below walks both history lists by the first one's
  // size and would read past the second if the counts differed.
  ASSERT_EQ(a.Trans().LoggedMoves(), b.Trans().LoggedMoves()) << when;
  const auto rows_a = a.Trans().HistoryRows(), rows_b = b.Trans().HistoryRows();
  for (std::size_t i = 0; i < rows_a.size(); ++i) {
    EXPECT_EQ(rows_a[i].source, rows_b[i].source) << when << " entry " << i + 1;
    EXPECT_EQ(rows_a[i].destination, rows_b[i].destination) << when << " entry " << i + 1;
    EXPECT_EQ(rows_a[i].cards, rows_b[i].cards) << when << " entry " << i + 1;
    // Entry numbers start at 1 while history rows start at 0, hence i + 1.
    EXPECT_EQ(a.Trans().Entry(int(i) + 1).continues, b.Trans().Entry(int(i) + 1).continues) << when;
  }
  EXPECT_EQ(a.RedealCount, b.RedealCount) << when;
  EXPECT_EQ(a.Games().StockNum(), b.Games().StockNum()) << when;
  EXPECT_EQ(a.Views().stock_marker.Visible, b.Views().stock_marker.Visible) << when;
  // The marker's picture is compared only while the marker is shown.
  if (a.Views().stock_marker.Visible) {
    EXPECT_EQ(a.Views().stock_marker.Picture, b.Views().stock_marker.Picture) << when;
  }
  EXPECT_EQ(a.Data().Autoplay(), b.Data().Autoplay()) << when;
  EXPECT_EQ(a.Data().CurGName(), b.Data().CurGName()) << when;
  EXPECT_EQ(a.Data().CurGNo, b.Data().CurGNo) << when;
}

// One instance per variant name taken from Variants().
class ResumeEveryVariant : public ::testing::TestWithParam<std::string> {};

TEST_P(ResumeEveryVariant, SameTableLogAndUndoAcrossTheSave) {
  Table played;
  // A win during random play is reported by PlayAtRandom, after which the next seed is tried on
  // the same deal.
  played.dialogs.end_game_on_win = false;
  bool unwon = false;
  // Seeds 7 to 16 give ten tries, each restarting deal 31, and the loop stops at the first game
  // left unwon.
  for (unsigned seed = 7; seed < 17 && !unwon; ++seed) {
    played.Start(GetParam(), 31);
    unwon = PlayAtRandom(played, seed, 90);
  }
  // Fails only when all ten seeds end in a win.
  ASSERT_TRUE(unwon);

  // Round trip: capture the engine, write it as text, parse it back and require the parsed game to
  // equal the captured one before the rules check it.
  const SavedGame saved = CaptureGame(played.e());
  const SavedGameParse parse = ParseSavedGame(SavedGameText(saved));
  ASSERT_TRUE(parse.game) << parse.error;
  EXPECT_EQ(*parse.game, saved);
  // VerifySavedGame answers with an empty string when the game passes.
  ASSERT_EQ(VerifySavedGame(*parse.game), "");

  Table resumed;
  // Autoplay is set to the opposite of the saved value, so the Autoplay check in ExpectSameGame
  // can only pass if resuming takes the file's value.
  resumed.e().Data().SetAutoplay(saved.autoplay ? 0 : 1);  // the file's option wins
  // A different game is started first, so resuming has to replace a running game rather than fill
  // an empty table.
  resumed.Start("Klondike", 5);
  ResumeGame(resumed.e(), *parse.game);
  ASSERT_EQ(resumed.Check(), "");
  EXPECT_TRUE(resumed.e().Data().game_running);
  ExpectSameGame(played.e(), resumed.e(), "resumed");
  // The resumed clock reads exactly the seconds stored in the file.
  EXPECT_EQ(ElapsedSeconds(resumed.e()), saved.time);

  // Undo goes back through the moves made before the save, redo forward.
  i16 speed = 1;
  // Undo all must reach past the save point on the resumed table as it does on the played one, and
  // redo all must come back to the same place.
  played.e().Trans().UndoAll(speed);
  resumed.e().Trans().UndoAll(speed);
  ExpectSameGame(played.e(), resumed.e(), "after undo all");
  played.e().Trans().RedoAll(speed);
  resumed.e().Trans().RedoAll(speed);
  ExpectSameGame(played.e(), resumed.e(), "after redo all");
}

// Test names accept only letters, digits and underscores, so every other character is dropped:
// "Baker's Dozen" becomes "BakersDozen".
INSTANTIATE_TEST_SUITE_P(AllVariants, ResumeEveryVariant, ::testing::ValuesIn(Variants()),
                         [](const auto& info) {
                           std::string s;
                           for (char c : info.param) {
                             if (std::isalnum(static_cast<unsigned char>(c))) s += c;
                           }
                           return s;
                         });

// Both forms of game number are written and read back: typed text keeps its leading zeros in
// quotes, a plain number is written bare.
TEST(SavedGameText, KeepsTheGameNumberAsTyped) {
  SavedGame g;
  g.variant = "Freecell";
  g.player = "Ann Lee";
  for (const GameNo& no : {GameNo::Typed("00123"), GameNo::Number(123)}) {
    g.number = no;
    const std::string text = SavedGameText(g);
    EXPECT_NE(text.find(no.IsText() ? "\nnumber \"00123\"\n" : "\nnumber 123\n"),
              std::string::npos);
    // Parsing has to give back the same form, not only the same value, and the player name with
    // its space intact.
    const SavedGameParse parse = ParseSavedGame(text);
    ASSERT_TRUE(parse.game) << parse.error;
    EXPECT_EQ(parse.game->number, no);
    EXPECT_EQ(parse.game->player, "Ann Lee");
  }
}

// 3725 seconds is 1 h 2 min 5 s; taken back from a clock at 00:00:05 it puts the start at 22:58:00
// on the day before, as checked below.
TEST(SavedGameClock, GoesOnFromTheSavedTimeAcrossMidnight) {
  Table t;
  t.clock.now = DateTime{2026, 1, 1, 0, 0, 5};
  t.Start("Klondike", 1);
  SetElapsedSeconds(t.e(), 3725);
  EXPECT_EQ(t.e().Data().GameStartTime, "2025-12-31 22:58:00");
  EXPECT_EQ(ElapsedSeconds(t.e()), 3725);
  // Moving the clock from second 5 to second 45 adds 40 seconds: 3725 + 40 = 3765.
  t.clock.now.second = 45;
  EXPECT_EQ(ElapsedSeconds(t.e()), 3765);
}

// A file per case in a scratch folder.
class HostileFiles : public ::testing::Test {
 protected:
  // The folder name carries the process id and the test name, so parallel runs do not share files;
  // anything left from an earlier run is removed first.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("marquell-saved-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Table t;
    t.Start("Klondike", 31);
    // Deal 31 played with seed 3 must end unwon, otherwise there is no log to save; good_ is the
    // base every case edits.
    ASSERT_TRUE(PlayAtRandom(t, 3, 40));
    good_ = CaptureGame(t.e());
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    // Written in binary mode so the text, including any carriage returns, reaches the file byte
    // for byte; the path is returned for LoadSavedGame.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }

  fs::path dir_;
  SavedGame good_;
};

TEST_F(HostileFiles, AreRefusedWithTheirReason) {
  const std::string text = SavedGameText(good_);
  // More than ten logged moves keep the cut-off and middle-move cases away from the first move.
  ASSERT_GT(good_.log.size(), 10u);
  // The untouched text loads, so each refusal below comes from its own change.
  ASSERT_TRUE(LoadSavedGame(Write("good.mqg", text)).game);

  // The dealt table of the same game, for moves the rules refuse there.
  Table dealt;
  // Autoplay is off so that the table read below is the one the deal left.
  dealt.e().Data().SetAutoplay(0);
  dealt.Start("Klondike", 31);
  CardStore& a = dealt.e().Array();
  // Piles whose top card has Num 0 are skipped, so the card sent to the empty foundation is not
  // one of those.
  int pile = 0;
  while (dealt.e().Views().cards[a.TopCard(kTableau, pile)].Num == 0) ++pile;
  LoggedMove to_empty_foundation;  // a card other than an ace onto an empty foundation
  to_empty_foundation.card = a.TopCard(kTableau, pile);
  to_empty_foundation.from_cell = kTableau;
  to_empty_foundation.from_pile = static_cast<i16>(pile);
  to_empty_foundation.from_pos = a.GetTop(kTableau, pile);
  to_empty_foundation.to_cell = kFoundation;
  // Pile 6 position 0 is the bottom card of the seventh Klondike pile, which has cards dealt on
  // top of it.
  LoggedMove from_under = to_empty_foundation;  // a card with cards on it, said to lie alone
  from_under.card = a.CardAt(kTableau, 6, 0);
  from_under.from_pile = 6;
  from_under.from_pos = 0;

  // These texts are written by SavedGameText itself, so unlike the hand-changed texts below they
  // are not refused as changed after saving; the refusal has to come from the named check.
  auto edit = [this](const std::function<void(SavedGame&)>& change) {
    SavedGame g = good_;
    change(g);
    return SavedGameText(g);
  };
  // The move count rises with the inserted move, so only the move itself is wrong.
  auto first_move = [&](const LoggedMove& r) {
    return edit([&r](SavedGame& g) {
      g.log.insert(g.log.begin(), r);
      ++g.moves;
    });
  };
  std::string newer = text;
  // The first " 1\n" in the text is the format number at the end of the header line, which becomes
  // 2.
  newer.replace(newer.find(" 1\n"), 3, " 2\n");
  std::string edited = text;
  const std::string player_line = "\nplayer Player1\n";
  // The player line is changed in the text directly, without going through SavedGameText.
  edited.replace(edited.find(player_line), player_line.size(), "\nplayer Player2\n");
  std::string crlf;
  // Every line end becomes CR LF; the content is otherwise unchanged, yet it must still be
  // refused.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // A header line as the format writes it, then a variant line, then raw bytes that include a NUL.
  std::string binary = "Marquell saved game 1\nvariant Klondike\n";
  binary += std::string("\0\x01\xff\xfe", 4) + "\n";

  // says is a piece of text the error message must contain, not the whole message.
  const struct {
    const char* name;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "not a Marquell saved game"},
      {"other text", "Dear diary,\nnothing to see.\n", "not a Marquell saved game"},
      {"binary", binary, "binary data"},
      {"newer format", newer, "newer version of Marquell"},
      {"cut in the middle", text.substr(0, text.size() / 2), "cut short"},
      {"last line cut", text.substr(0, text.size() - 4), "cut short"},
      {"edited by hand", edited, "changed after it was saved"},
      {"line ends converted", crlf, "changed after it was saved"},
      {"unknown variant", edit([](SavedGame& g) { g.variant = "Nonesuch"; }),
       "\"Nonesuch\" is not one of Marquell's games"},
      {"bad number", edit([](SavedGame& g) { g.number = GameNo::Typed("12x"); }),
       "\"12x\" is not a game number"},
      {"more moves than logged",
       edit([](SavedGame& g) { g.moves = static_cast<i16>(g.log.size() + 1); }),
       "more moves were made than its log holds"},
      {"log ends inside a group", edit([](SavedGame& g) { g.log.back().continues = true; }),
       "ends in the middle of a move"},
      {"move the rules refuse", first_move(to_empty_foundation),
       "Move 1 of this saved game is not one the rules of Klondike allow"},
      {"card taken from under others", first_move(from_under),
       "Move 1 of this saved game is not one the rules of Klondike allow"},
      {"later move refused", edit([](SavedGame& g) {
         // The middle move's destination is flipped between tableau and foundation; the expected
         // message leaves out the move number since it depends on the log's length.
         LoggedMove& r = g.log[g.log.size() / 2];
         r.to_cell = r.to_cell == kTableau ? kFoundation : kTableau;
       }),
       "of this saved game is not one the rules of Klondike allow"},
      {"a card without its place", edit([](SavedGame& g) { g.places.pop_back(); }),
       "does not place every card of Klondike"},
      {"score not its own", edit([](SavedGame& g) { g.score = static_cast<i16>(g.score + 7); }),
       "score in this saved game does not match"},
  };
  // Every case is written to the same file name, each one replacing the last.
  for (const auto& c : cases) {
    const SavedGameLoad load = LoadSavedGame(Write("case.mqg", c.text));
    EXPECT_FALSE(load.game) << c.name;
    EXPECT_NE(load.error.find(c.says), std::string::npos) << c.name << ": " << load.error;
  }

  // What lies at the path is no saved game at all.
  const std::string good = Write("good.mqg", text);
  // The filler alone is kSavedGameMaxBytes long, so the file is over the limit whatever the size
  // of the text.
  const std::string huge = Write("huge.mqg", text + std::string(kSavedGameMaxBytes, '#'));
  const std::string fifo = (dir_ / "fifo.mqg").string();
  // A FIFO opened for reading waits for a writer, so this case also shows the load comes back with
  // an error rather than waiting.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = (dir_ / "link.mqg").string();
  // The link points at a good saved game, yet loading through the link is refused.
  fs::create_symlink(good, link);
  const struct {
    const char* name;
    std::string path;
    const char* says;
  } paths[] = {
      {"huge", huge, "too large"},
      {"fifo", fifo, "not a file that holds a saved game"},
      {"folder", dir_.string(), "not a file that holds a saved game"},
      {"symbolic link", link, "symbolic link"},
      {"missing", (dir_ / "missing.mqg").string(), "cannot be read"},
  };
  // Each path must give no game and an error that names its reason.
  for (const auto& p : paths) {
    const SavedGameLoad load = LoadSavedGame(p.path);
    EXPECT_FALSE(load.game) << p.name;
    EXPECT_NE(load.error.find(p.says), std::string::npos) << p.name << ": " << load.error;
  }
}

}  // namespace
}  // namespace marquell::test
