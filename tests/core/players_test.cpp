/*
 * Tests Players against the ScoreTest fixture's settings store, score files and message sink. It
 * checks which names are accepted, and how adding, renaming and deleting keep the player list, the
 * current player and each player's score file in step. SubmitName adds a player when the old name
 * is empty and renames one otherwise. Every refusal shows one message and must leave the list, the
 * files and the settings unchanged, including when the store refuses writes, a folder blocks a
 * file, or a score or favourites path is a symbolic link.
 */
#include "settings/players.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "score_fixture.h"

namespace marquell::test {
namespace {

class PlayersTest : public ScoreTest {
 protected:
  // Empties slot 1 so that each test starts with no players listed.
  PlayersTest() { store.Set("Users", "1", ""); }
  // Reads slots 1 to 20 and drops only the trailing empty ones, so a gap inside the list would
  // still show as an empty name.
  std::vector<std::string> List() const {
    std::vector<std::string> v;
    for (int i = 1; i <= 20; ++i) v.push_back(data.GetPlayer(i));
    while (!v.empty() && v.back().empty()) v.pop_back();
    return v;
  }
  void Add(std::initializer_list<const char*> names) {
    for (const char* n : names) ASSERT_TRUE(players.SubmitName("", n)) << n;
  }
  Players players{data, files, messages};
};

TEST_F(PlayersTest, FreshInstallationHasPlayer1AsCurrent) {
  players.EnsureDefaultPlayer();
  EXPECT_EQ(List(), std::vector<std::string>{"Player1"});
  EXPECT_EQ(data.CurPlayer(), "Player1");
  players.EnsureDefaultPlayer();
  EXPECT_EQ(data.TotalPlayers(), 1);
}

// Names differing only in case are both accepted, and adding leaves the empty current player as it
// was.
TEST_F(PlayersTest, AddingTakesTheFirstFreeSlotAndIsNotMadeCurrent) {
  data.SetCurPlayer("");
  Add({"Bob", "bob"});
  EXPECT_EQ(List(), (std::vector<std::string>{"Bob", "bob"}));
  EXPECT_EQ(data.CurPlayer(), "");
}

// Names of up to 25 characters pass, and 26 characters count as kEmpty. The existence test is
// case-sensitive. Device names are refused in any case and with an extension, but COM10 and Connie
// pass. A trailing dot or space is refused.
TEST_F(PlayersTest, TheNameChecks) {
  Add({"Ann"});
  struct Case {
    std::string name;
    NameCheck want;
  };
  const Case cases[] = {
      {"", NameCheck::kEmpty},
      {std::string(26, 'x'), NameCheck::kEmpty},
      {std::string(25, 'x'), NameCheck::kOk},
      {"Ann", NameCheck::kExists},
      {"ann", NameCheck::kOk},
      {"Zoë Ångström", NameCheck::kOk},
      {"../../etc/passwd", NameCheck::kNotAFileName},
      {"a/b", NameCheck::kNotAFileName},
      {"a\\b", NameCheck::kNotAFileName},
      {".", NameCheck::kNotAFileName},
      {"..", NameCheck::kNotAFileName},
      {"Ann.", NameCheck::kNotAFileName},
      {"Ann ", NameCheck::kNotAFileName},
      {"tab\there", NameCheck::kNotAFileName},
      {std::string("nul\0x", 5), NameCheck::kNotAFileName},
      {"a:b", NameCheck::kNotAFileName},
      {"what?", NameCheck::kNotAFileName},
      {"CON", NameCheck::kNotAFileName},
      {"nul", NameCheck::kNotAFileName},
      {"Com1", NameCheck::kNotAFileName},
      {"lpt9.x", NameCheck::kNotAFileName},
      {"COM10", NameCheck::kOk},
      {"Connie", NameCheck::kOk},
  };
  for (const Case& c : cases) EXPECT_EQ(players.Check(c.name), c.want) << c.name;
}

// Each refusal shows exactly one critical message and leaves the list as it was. "../x" must not
// create x.sre one folder above the score files.
TEST_F(PlayersTest, RefusedNamesShowTheirMessageAndChangeNothing) {
  Add({"Ann"});
  const auto before = List();
  struct Case {
    std::string old_name, name, message;
  };
  const Case cases[] = {
      {"", "", "Please Enter a Valid Name"},
      {"", "Ann", "Player Exists !"},
      {"Ann", "Ann", "Player Exists !"},  // edited but unchanged
      {"", "../x", NameCheckMessage(NameCheck::kNotAFileName)},
      {"Ann", "..", NameCheckMessage(NameCheck::kNotAFileName)},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    EXPECT_FALSE(players.SubmitName(c.old_name, c.name)) << c.name;
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::kCritical);
  }
  EXPECT_EQ(List(), before);
  EXPECT_FALSE(std::filesystem::exists(tmp.path() + "/Orvane/x.sre"));
}

TEST_F(PlayersTest, TheTwentyFirstPlayerIsRefused) {
  for (int i = 1; i <= 20; ++i) ASSERT_TRUE(players.SubmitName("", "P" + std::to_string(i)));
  EXPECT_FALSE(players.CanAdd());
  EXPECT_EQ(messages.shown.back().text, "Maximum 20 Players Only!");
  EXPECT_EQ(messages.shown.back().icon, MsgIcon::kInformation);
}

// The score file moves with the rename, so the reread statistics find the one game under the new
// name, and the current player follows it.
TEST_F(PlayersTest, RenamingMovesTheScoreFileAndKeepsTheCurrentPlayer) {
  Add({"Ann", "Bob"});
  data.SetCurPlayer("Ann");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  ASSERT_TRUE(players.SubmitName("Ann", "Anna"));
  EXPECT_EQ(List(), (std::vector<std::string>{"Anna", "Bob"}));
  EXPECT_EQ(data.CurPlayer(), "Anna");
  EXPECT_FALSE(std::filesystem::exists(File("Ann")));
  score.OpenAllScore();
  EXPECT_EQ(score.GetPlayerStat("Anna").Played, 1);
  // A player without a file is renamed without one.
  ASSERT_TRUE(players.SubmitName("Bob", "Rob"));
  EXPECT_FALSE(std::filesystem::exists(File("Rob")));
  EXPECT_EQ(data.CurPlayer(), "Anna");
  EXPECT_TRUE(messages.shown.empty());
}

// A folder under the new file name stops the move. One message names the old file, and the name,
// the current player and the file contents stay unchanged.
TEST_F(PlayersTest, RenameThatCannotMoveTheFileKeepsTheOldName) {
  Add({"Ann"});
  data.SetCurPlayer("Ann");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  const std::string lines = ReadFile(File("Ann"));
  std::filesystem::create_directory(File("Anna"));  // a folder has the name
  EXPECT_FALSE(players.SubmitName("Ann", "Anna"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find(File("Ann")), std::string::npos);
  EXPECT_EQ(List(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(data.CurPlayer(), "Ann");
  EXPECT_EQ(ReadFile(File("Ann")), lines);
  EXPECT_TRUE(std::filesystem::is_directory(File("Anna")));
}

// Deleting closes the gap: the list becomes A, C and slot 3 becomes empty.
TEST_F(PlayersTest, DeletingClosesTheGapAndDeletesTheFile) {
  Add({"A", "B", "C"});
  data.SetCurPlayer("B");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  data.SetCurPlayer("A");
  EXPECT_FALSE(players.Delete("A"));  // the current player stays
  ASSERT_TRUE(players.Delete("B"));
  EXPECT_EQ(List(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(data.GetPlayer(3), "");
  EXPECT_FALSE(std::filesystem::exists(File("B")));
  ASSERT_TRUE(players.Delete("C"));  // never played: no file, no message
  EXPECT_EQ(List(), std::vector<std::string>{"A"});
  EXPECT_TRUE(messages.shown.empty());
}

// A folder at B's score path cannot be removed as a file, so B stays listed and one message names
// the path.
TEST_F(PlayersTest, DeleteThatCannotRemoveTheFileKeepsThePlayer) {
  Add({"A", "B"});
  data.SetCurPlayer("A");
  std::filesystem::create_directory(File("B"));
  EXPECT_FALSE(players.Delete("B"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find(File("B")), std::string::npos);
  EXPECT_EQ(List(), (std::vector<std::string>{"A", "B"}));
}

// Writes are allowed while each case sets up its players and files, then refused before the
// change. Every change must fail with one message, leave the list, the current player and both
// files unchanged, and create no new file.
TEST_F(PlayersTest, ASettingsStoreThatCannotBeWrittenChangesNothing) {
  struct Case {
    const char* what;
    std::function<bool(Players&)> change;
  };
  const Case cases[] = {
      {"add", [](Players& p) { return p.SubmitName("", "Dan"); }},
      {"rename the current player", [](Players& p) { return p.SubmitName("Ann", "Anna"); }},
      {"rename without a file", [](Players& p) { return p.SubmitName("Cy", "Cyd"); }},
      {"delete", [](Players& p) { return p.Delete("Bob"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.FailWrites(false);
    data.SetPlayerList({"Ann", "Bob", "Cy"}, std::string("Ann"));
    WriteFile(File("Ann"), "Ann's games\r\n");
    WriteFile(File("Bob"), "Bob's games\r\n");
    messages.shown.clear();
    store.FailWrites(true);
    EXPECT_FALSE(c.change(players));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("settings cannot be written"), std::string::npos);
    EXPECT_EQ(List(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(data.CurPlayer(), "Ann");
    EXPECT_EQ(ReadFile(File("Ann")), "Ann's games\r\n");
    EXPECT_EQ(ReadFile(File("Bob")), "Bob's games\r\n");
    for (const char* gone : {"Anna", "Cyd", "Dan"})
      EXPECT_FALSE(std::filesystem::exists(File(gone)));
  }
}

// The score file and the favourites file are both symbolic links to one outside file. Ending a
// game and adding a favourite each show a message and leave the target unchanged. Once valid lines
// are put in the target, nothing is read through the links, and UnreadFiles counts 1.
TEST_F(PlayersTest, ALinkInPlaceOfAScoreOrFavouritesFileIsRefused) {
  Add({"Player1"});
  const std::string target = tmp.path() + "/elsewhere.txt";
  WriteFile(target, "not the program's\n");
  std::filesystem::create_symlink(target, File("Player1"));
  std::filesystem::create_symlink(target, FavFile(data));
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find(File("Player1")), std::string::npos);
  EXPECT_FALSE(score.AddFav("Klondike", GameNo::Number(2)));
  EXPECT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(ReadFile(target), "not the program's\n");
  // Nor is anything read through them.
  WriteFile(target, "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\nKlondike,5\r\n");
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 0);
  EXPECT_EQ(score.UnreadFiles(), 1);
  score.OpenFav();
  EXPECT_EQ(score.FavTop(), 0);
}

// A Bob file left over before Bob is added is moved aside. Since .unlisted is already taken, it
// becomes .unlisted-2.
TEST_F(PlayersTest, StaleScoreFilesAreSetAsideBeforeAPlayerIsAdded) {
  Add({"Ann"});
  WriteFile(File("Bob"), "a deleted Bob's games\r\n");
  WriteFile(File("Bob") + ".unlisted", "an earlier one\r\n");
  ASSERT_TRUE(players.SubmitName("", "Bob"));
  EXPECT_FALSE(std::filesystem::exists(File("Bob")));
  EXPECT_EQ(ReadFile(File("Bob") + ".unlisted-2"), "a deleted Bob's games\r\n");
  EXPECT_EQ(ReadFile(File("Bob") + ".unlisted"), "an earlier one\r\n");
  // A rename onto a stale name takes the player's own file, not the stale one.
  WriteFile(File("Cat"), "a deleted Cat's games\r\n");
  data.SetCurPlayer("Ann");
  End("Klondike", GameNo::Number(1), 1, 1, 1, 1);
  ASSERT_TRUE(players.SubmitName("Ann", "Cat"));
  score.OpenAllScore();
  EXPECT_EQ(score.GetPlayerStat("Cat").Played, 1);
  EXPECT_EQ(ReadFile(File("Cat") + ".unlisted"), "a deleted Cat's games\r\n");
  EXPECT_TRUE(messages.shown.empty());
}

// A file system that ignores case, as on some desktops: "bob.sre" is Bob's file.
class CaseBlindFiles : public DiskFileSystem {
 public:
  // The four-iterator std::equal also requires equal lengths, so two names match only when they
  // have the same length and differ at most in letter case.
  bool SameFile(const std::string& a, const std::string& b) const override {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  }
};

// With the case-blind file system, bob.sre counts as the listed Bob's file, and tidying leaves it
// in place.
TEST_F(PlayersTest, TidyingKeepsTheListedFileSpeltOtherwise) {
  Add({"Bob"});
  WriteFile(Dir() + "bob.sre", "Bob's games\r\n");
  CaseBlindFiles case_blind;
  Players(data, case_blind, messages).TidyScoreFiles();
  EXPECT_EQ(ReadFile(Dir() + "bob.sre"), "Bob's games\r\n");
  EXPECT_FALSE(std::filesystem::exists(Dir() + "bob.sre.unlisted"));
}

// The file this name would point at holds a valid line, yet nothing is read and ScoreFile gives an
// empty path.
TEST_F(PlayersTest, HostileStoredNamesAreNeverReadOrWritten) {
  // A settings store edited by hand may hold any name.
  WriteFile(tmp.path() + "/Orvane/outside.sre", "\"12/1/26\",\"Yukon\",1,10,1,1,1\r\n");
  data.SetPlayer(1, "../outside", true);
  score.OpenAllScore();
  EXPECT_EQ(score.ScoreTop(), 0);
  EXPECT_EQ(ScoreFile(data, "../outside"), "");
}

}  // namespace
}  // namespace marquell::test
