// The Qt Core platform services, in QStandardPaths' test mode (under $HOME/.qttest).
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_settings.h"
#include "settings/data.h"
#include "settings/dates.h"
#include "settings/memory_store.h"

namespace marquell {
namespace {

// Test mode puts the standard paths under ~/.qttest; SetUp deletes that folder, so each test
// starts with no settings and no data.
class QtPlatformTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
  void SetUp() override { QDir(QDir::homePath() + "/.qttest").removeRecursively(); }
};

TEST_F(QtPlatformTest, DataFoldersLieInTheUsersDataFolder) {
  const std::string root = UserDataRoot();
  // The data root is the test-mode share folder under the home directory.
  EXPECT_EQ(root, QDir::homePath().toStdString() + "/.qttest/share");
  MemoryStore store;
  AppSettings data(store);
  data.Init(kProductName, kProductVersion);
  data.SetDataRoot(root);
  // AppDir adds the company and product folders, with a trailing slash.
  EXPECT_EQ(data.AppDir(), root + "/Orvane/Marquell 5.0/");
}

TEST_F(QtPlatformTest, SettingsPersistBySectionAndKey) {
  {
    // The inner scope ends this store before a second one opens the same name, so the checks below
    // see only what this one left behind.
    QtSettingsStore store("Marquell 5.0");
    EXPECT_EQ(store.Get("Data", "Autoplay"), std::nullopt);
    AppSettings data(store);
    data.SetAutoplay(0);
    data.SetPlayer(1, "Zoë, the first", true);
    data.SetRecent("Klondike");
    store.Set("Users", "2", "");
    EXPECT_NE(store.FileName().find("Orvane/Marquell 5.0"), std::string::npos);
    EXPECT_NE(store.FileName().find("/.qttest/"), std::string::npos);
  }
  QtSettingsStore again("Marquell 5.0");
  AppSettings data(again);
  EXPECT_EQ(data.Autoplay(), 0);
  EXPECT_EQ(data.GetPlayer(1), "Zoë, the first");
  EXPECT_EQ(data.CurPlayer(), "Zoë, the first");
  EXPECT_EQ(data.GetRecent(1), "Klondike");
  // A key with an empty value reads back as "", while a missing key reads as nullopt.
  EXPECT_EQ(again.Get("Users", "2"), "");  // present and empty
  EXPECT_EQ(again.Get("Recent", "2"), "");
  EXPECT_EQ(again.Get("Data", "Fade"), std::nullopt);
  // The empty "Users" entry 2 does not count as a player.
  EXPECT_EQ(data.TotalPlayers(), 1);
}

TEST_F(QtPlatformTest, LocaleFormsReadBackInManyLocales) {
  // Each locale must format this time and read it back exactly, with no field lost.
  const DateTime t{2026, 12, 16, 21, 5, 9};
  for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ru_RU", "ar_EG", "fi_FI",
                           "hu_HU", "ko_KR", "zh_CN", "pt_BR", "C"}) {
    const QtLocale loc{QLocale(QString::fromLatin1(name))};
    EXPECT_EQ(loc.LongTimePattern().find('t'), std::string::npos) << name;
    const std::string text = GeneralDate(t, loc);
    EXPECT_EQ(ReadDate(text, loc), t) << name << ": " << text;
    EXPECT_FALSE(loc.MonthName(12, true).empty()) << name;
  }
  // German formats numbers with a decimal comma.
  EXPECT_EQ(QtLocale(QLocale("de_DE")).DecimalSeparator(), ",");
  EXPECT_EQ(FormatDate("MMM yy", t, QtLocale(QLocale("en_US"))), "Dec 26");
}

}  // namespace
}  // namespace marquell
