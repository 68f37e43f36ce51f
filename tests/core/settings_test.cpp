/*
 * Checks AppSettings over an in-memory store: each getter falls back to its default while its key
 * is absent, and reading never creates the key. Setters write through at once as decimal text,
 * sound switches use -1 and 0, and text that is no number in range reads as the default. The
 * recent-games list, the player list and the data-folder paths built from the data root are also
 * covered, the last one on a real temporary folder through EnsureDataFolders.
 */
#include "score_fixture.h"
#include "settings/data.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The same setup as the score fixture, without folders or a score object.
  SettingsTest() {
    data.Init("Marquell", "5.0");
    data.SetDefaultGName(GameCatalogue().GetGame(1));
  }
  MemoryStore store;
  AppSettings data{store};
};

// Each case pairs a key with its getter through a member pointer and the value expected from an
// empty store.
TEST_F(SettingsTest, FreshStoreReadsDefaultsAndCreatesNoKey) {
  struct Case {
    const char* key;
    i16 (AppSettings::*get)() const;
    i16 def;
  };
  const Case cases[] = {
      {"Autoplay", &AppSettings::Autoplay, 1},
      {"ShowToolbar", &AppSettings::ShowToolbar, 1},
      {"CardSpeed", &AppSettings::CardSpeed, 5},
      {"UndoSpeed", &AppSettings::UndoSpeed, 5},
      {"UndoallSpeed", &AppSettings::UndoallSpeed, 2},
      {"ReplaySpeed", &AppSettings::ReplaySpeed, 7},
      {"ShowTime", &AppSettings::ShowTime, 1},
      {"ShowScore", &AppSettings::ShowScore, 1},
      {"ShowMoves", &AppSettings::ShowMoves, 1},
      {"BGIndex", &AppSettings::BGIndex, 1007},
      {"RangeIndex", &AppSettings::RangeIndex, 15},
      {"DeckIndex", &AppSettings::DeckIndex, 531},
      {"TvIndex", &AppSettings::TvIndex, 1},
      {"Fade", &AppSettings::Fade, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((data.*c.get)(), c.def) << c.key;
    // Reading a default must leave the store without that key.
    EXPECT_FALSE(store.Has("Data", c.key)) << c.key;
  }
  EXPECT_EQ(data.CustomColor(), 128);
  // This is the name set from catalogue game 1 in the constructor, and it is still not stored.
  EXPECT_EQ(data.LastGName(), "Baker's Dozen");
  EXPECT_FALSE(store.Has("Data", "LastGName"));
}

// Sound switches read as on or off and are stored as -1 and 0.
TEST_F(SettingsTest, SoundSwitchesKeepTheirStoredForm) {
  struct Case {
    const char* key;
    bool (AppSettings::*get)() const;
    void (AppSettings::*set)(bool);
    bool def;
  };
  const Case cases[] = {
      {"SoundStart", &AppSettings::SoundStart, &AppSettings::SetSoundStart, true},
      {"SoundCardDown", &AppSettings::SoundCardDown, &AppSettings::SetSoundCardDown, false},
      {"SoundCardUp", &AppSettings::SoundCardUp, &AppSettings::SetSoundCardUp, false},
      {"SoundUndo", &AppSettings::SoundUndo, &AppSettings::SetSoundUndo, true},
      {"SoundRedo", &AppSettings::SoundRedo, &AppSettings::SetSoundRedo, true},
      {"SoundAutoPlay", &AppSettings::SoundAutoPlay, &AppSettings::SetSoundAutoPlay, true},
      {"SoundWin", &AppSettings::SoundWin, &AppSettings::SetSoundWin, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((data.*c.get)(), c.def) << c.key;
    EXPECT_FALSE(store.Has("Data", c.key)) << c.key;
    (data.*c.set)(true);
    // On is stored as "-1" and off as "0".
    EXPECT_EQ(store.Get("Data", c.key), "-1") << c.key;
    (data.*c.set)(false);
    EXPECT_EQ(store.Get("Data", c.key), "0") << c.key;
    EXPECT_FALSE((data.*c.get)()) << c.key;
    // Stored text "1" also reads as on, not only "-1".
    store.Set("Data", c.key, "1");
    EXPECT_TRUE((data.*c.get)()) << c.key;
  }
}

TEST_F(SettingsTest, OptionsWriteThroughAsDecimalText) {
  data.SetRangeIndex(9);
  EXPECT_EQ(store.Get("Data", "RangeIndex"), "9");
  store.Set("Data", "RangeIndex", "12");
  EXPECT_EQ(data.RangeIndex(), 12);
  // A value far beyond 16 bits is kept whole.
  data.SetCustomColor(16777215);
  EXPECT_EQ(data.CustomColor(), 16777215);
  // Text that is no number in range reads as the default.
  for (const char* bad : {"abc", "", "70000", "5x"}) {
    store.Set("Data", "CardSpeed", bad);
    EXPECT_EQ(data.CardSpeed(), 5) << bad;
  }
  // Setting the current game also changes LastGName.
  data.SetCurGName("Yukon");
  EXPECT_EQ(data.LastGName(), "Yukon");
}

TEST_F(SettingsTest, RecentListShiftsOnlyPastTheTopEntry) {
  struct Case {
    std::vector<std::string> started;
    std::vector<std::string> list;  // entries 1 to 5
  };
  // Starting the top entry again changes nothing; an older copy lower down is kept rather than
  // moved; only the five newest stay; and names differing only in case count as different.
  const Case cases[] = {
      {{"A", "A"}, {"A", "", "", "", ""}},
      {{"A", "B", "A"}, {"A", "B", "A", "", ""}},
      {{"A", "B", "C", "D", "E", "F"}, {"F", "E", "D", "C", "B"}},
      {{"a", "A"}, {"A", "a", "", "", ""}},
  };
  for (const Case& c : cases) {
    data.ClearRecent();
    for (const auto& name : c.started) data.SetRecent(name);
    std::vector<std::string> list;
    for (int i = 1; i <= 5; ++i) list.push_back(data.GetRecent(i));
    EXPECT_EQ(list, c.list) << c.started.size() << " started";
  }
  data.ClearRecent();
  EXPECT_EQ(data.RecentCount(), 0);
  // After clearing, the first slot is stored as empty text.
  EXPECT_EQ(store.Get("Recent", "1"), "");
}

TEST_F(SettingsTest, SetPlayerMakesCurrentOnlyWhenAsked) {
  // Only the call with true makes its player current; the current player is stored under key "100"
  // of Users, and an unused slot reads as empty.
  data.SetPlayer(1, "Ann", true);
  data.SetPlayer(2, "Bob", false);
  data.SetPlayer(3, "Cy", false);
  EXPECT_EQ(data.CurPlayer(), "Ann");
  EXPECT_EQ(store.Get("Users", "100"), "Ann");
  EXPECT_EQ(data.TotalPlayers(), 3);
  EXPECT_EQ(data.GetPlayer(21), "");
}

TEST_F(SettingsTest, DataFolders) {
  EXPECT_EQ(data.AppCompDir(), "");
  EXPECT_EQ(data.AppDir(), "");
  // The company folder has no trailing slash; the application folder adds the name and version and
  // ends in a slash.
  data.SetDataRoot("/home/u/.local/share/");
  EXPECT_EQ(data.AppCompDir(), "/home/u/.local/share/Orvane");
  EXPECT_EQ(data.AppDir(), "/home/u/.local/share/Orvane/Marquell 5.0/");

  TempDir tmp;
  DiskFileSystem files;
  data.SetDataRoot(tmp.path());
  EXPECT_TRUE(EnsureDataFolders(data, files));
  // A second call with both folders already there still succeeds.
  EXPECT_TRUE(EnsureDataFolders(data, files));  // both there already
  EXPECT_TRUE(std::filesystem::is_directory(data.AppDir()));
  // A platform data folder that does not exist yet (a fresh account) is made too.
  data.SetDataRoot(tmp.path() + "/missing/deeper");
  EXPECT_TRUE(EnsureDataFolders(data, files));
  EXPECT_TRUE(std::filesystem::is_directory(data.AppDir()));
  // Where a level cannot be made, the answer says so.
  data.SetDataRoot("/proc/no-such-place");
  EXPECT_FALSE(EnsureDataFolders(data, files));
}

}  // namespace
}  // namespace marquell::test
