/*
 * Checks the game catalogue once every family is added: group and game totals, the names at both
 * ends, help topic ids, family names and places, the three games marked original, unique names,
 * and that each family's name is also one of its games. Game ids run from 1 to TotalGames and
 * family ids from 1 to TotalGroups. The last test reads the Klondike family table directly and
 * checks its names against the catalogue.
 */
#include "variants/catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "variants/family.h"

namespace marquell::test {
namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  // Each test gets a catalogue filled from scratch.
  void SetUp() override { c.AddAllFamilies(); }
  Catalogue c;
};

TEST_F(CatalogueTest, CountsAndEnds) {
  EXPECT_EQ(c.TotalGroups(), 11);
  EXPECT_EQ(c.TotalGames(), 100);
  EXPECT_EQ(c.GetGame(1), "Baker's Dozen");
  EXPECT_EQ(c.GetGame(100), "Yukon");
  EXPECT_EQ(c.FamilyOf(79), "Klondike");
  // Game 79 is the tenth game of Klondike.
  EXPECT_EQ(c.PlaceInFamilyOf(79), 10);
  EXPECT_EQ(c.FamilyName(5), "Forty Thieves");
}

TEST_F(CatalogueTest, HelpTopicNumbers) {
  struct Case {
    const char* name;
    int id;
  };
  // Lookup is case-sensitive: "freecell" and the empty name give 0. The expected ids fit family id
  // × 100 + place, e.g. Spider at family 10 place 5 would give 1005.
  for (const Case& k :
       {Case{"Freecell", 707}, Case{"freecell", 0}, Case{"", 0}, Case{"Klondike", 810},
        Case{"Tam o 'Shanter", 903}, Case{"Yukon", 1104}, Case{"Baker's Dozen", 101}}) {
    EXPECT_EQ(c.GetGameID(k.name), k.id) << k.name;
  }
  EXPECT_EQ(c.CatalogueIndexOf("Tam o 'Shanter"), 88);
  EXPECT_EQ(c.FamilyIdOfName("Spider"), 10);
  EXPECT_EQ(c.PlaceInFamilyOfName("Spider"), 5);
  EXPECT_EQ(c.PlaceInFamilyOfName("Spiderette"), 6);
}

TEST_F(CatalogueTest, OriginalMarks) {
  std::set<std::string> originals;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) {
    if (c.IsOriginal(sid)) originals.insert(c.GetGame(sid));
  }
  EXPECT_EQ(originals,
            (std::set<std::string>{"Double Baker's Game", "Double Freecell", "Double Yukon"}));
  // Only three games across all 100 may be marked original, and game 79 is not one.
  EXPECT_TRUE(c.IsOriginal(60));
  EXPECT_FALSE(c.IsOriginal(79));
}

TEST_F(CatalogueTest, NamesUniqueAndMidsRunWithoutGaps) {
  std::set<std::string> names;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) {
    EXPECT_TRUE(names.insert(c.GetGame(sid)).second) << c.GetGame(sid);
    EXPECT_EQ(c.FamilyName(c.FamilyIdOf(sid)), c.FamilyOf(sid));
    // Places count up by one between neighbours of the same family and restart at 1 whenever the
    // family id changes.
    if (sid > 1 && c.FamilyIdOf(sid) == c.FamilyIdOf(sid - 1)) {
      EXPECT_EQ(c.PlaceInFamilyOf(sid), c.PlaceInFamilyOf(sid - 1) + 1);
    } else {
      EXPECT_EQ(c.PlaceInFamilyOf(sid), 1);
    }
  }
}

TEST_F(CatalogueTest, EveryFamilyNameIsOneOfItsVariants) {
  for (i16 gid = 1; gid <= c.TotalGroups(); ++gid) {
    // Looking up a family's name as a game must lead back to that same family.
    EXPECT_EQ(c.FamilyOf(c.CatalogueIndexOf(c.FamilyName(gid))), c.FamilyName(gid));
  }
}

TEST(FamilyTables, KlondikeKnowsItsSixteenNamesOnly) {
  Catalogue c;
  c.AddAllFamilies();
  const Family& k = KlondikeFamily();
  EXPECT_EQ(k.variants.size(), 16u);
  for (const VariantRecord& r : k.variants) {
    EXPECT_EQ(c.FamilyOf(c.CatalogueIndexOf(r.name)), "Klondike") << r.name;
  }
  // Find is case-sensitive and finds no name from another family.
  EXPECT_EQ(k.Find("klondike"), nullptr);
  EXPECT_EQ(k.Find("Freecell"), nullptr);
}

}  // namespace
}  // namespace marquell::test
