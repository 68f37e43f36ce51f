// Checks that every variant family must pass, one table row per family: the
// variant names against the catalogue and the layout after the deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_checks.h"
#include "variants/catalogue.h"
#include "variants/family.h"
#include "variants/games.h"

namespace marquell::test {
namespace {

// One row of the table below. The same rows drive both parameterised suites.
struct FamilyCase {
  const char* group;  // the family's group in the catalogue
  // Returns the family whose variant records are checked.
  const Family& (*family)();
  // Expected count of the family's variant records, checked before the names are compared.
  std::size_t variants;
  // Names close to the family's own that neither find nor configure a variant.
  std::vector<std::string> others;
  bool layout_checked = true;  // its deals are checked for overlapping piles
};

// Rows ending in false leave layout_checked off and are kept out of FamilyLayout. The empty string
// in some others lists checks that a blank name matches no variant.
const FamilyCase kFamilies[] = {
    {"Baker's Dozen", BakersDozenFamily, 4, {"Bakers Dozen", "Fan"}},
    {"Beleaguered Castle", BeleagueredCastleFamily, 8, {"beleaguered castle", "Forty Thieves"}},
    {"Canfield", CanfieldFamily, 10, {"canfield", "Klondike", "Yukon", "American toad", ""}, false},
    {"Fan", FanFamily, 6, {"fan", "Baker's Dozen"}},
    {"Forty Thieves", FortyThievesFamily, 24, {"forty thieves", "Klondike"}},
    {"Four Seasons", FourSeasonsFamily, 4, {"four seasons", "Yukon"}},
    {"Freecell",
     FreecellFamily,
     13,
     {"freecell", "Freecell ", "Klondike", "Spider", "Sea Towers", ""},
     false},
    // The name keeps its blank before the apostrophe.
    {"Sir Tommy",
     SirTommyFamily,
     3,
     {"Tam o'Shanter", "Tam O 'Shanter", "sir tommy", "Klondike", ""},
     false},
    {"Spider", SpiderFamily, 8, {"spider", "Spider 1 Suit", "Freecell", "Scorpion II", ""}, false},
    {"Yukon", YukonFamily, 4, {"yukon", "Russian solitaire", "Klondike", "Canfield", ""}, false},
};

// Names each instance after its group with everything but letters and digits removed, so "Baker's
// Dozen" becomes BakersDozen.
std::string FamilyName(const ::testing::TestParamInfo<FamilyCase>& info) {
  return TestName(info.param.group);
}

class FamilyTable : public ::testing::TestWithParam<FamilyCase> {};

// Builds the expected list by walking catalogue ids from 1 to TotalGames and keeping those filed
// under the group, so the family's records must follow catalogue order. Each record's name is then
// looked up again and must map back to the group at its own place.
TEST_P(FamilyTable, HoldsTheCatalogueNamesInOrder) {
  const FamilyCase& fc = GetParam();
  const Family& f = fc.family();
  Catalogue c;
  c.AddAllFamilies();
  std::vector<std::string> expected;
  for (i16 sid = 1; sid <= c.TotalGames(); ++sid) {
    if (c.FamilyOf(sid) == fc.group) expected.push_back(c.GetGame(sid));
  }
  std::vector<std::string> names;
  for (const VariantRecord& r : f.variants) names.push_back(r.name);
  // Stops here on a count mismatch, so the element-wise name comparison only runs on equal
  // lengths.
  ASSERT_EQ(names.size(), fc.variants);
  EXPECT_EQ(names, expected);
  for (std::size_t i = 0; i < f.variants.size(); ++i) {
    const i16 sid = c.CatalogueIndexOf(f.variants[i].name);
    EXPECT_EQ(c.FamilyOf(sid), fc.group) << f.variants[i].name;
    // Places in a family count from 1: the record at i = 0 must be place 1.
    EXPECT_EQ(c.PlaceInFamilyOf(sid), static_cast<i16>(i + 1)) << f.variants[i].name;
  }
}

// Each near-miss name must give no record from Find, and Configure must refuse it, using a fresh
// rules object per name.
TEST_P(FamilyTable, OtherNamesFindAndConfigureNothing) {
  const Family& f = GetParam().family();
  for (const std::string& other : GetParam().others) {
    VariantRules g;
    EXPECT_EQ(f.Find(other), nullptr) << "'" << other << "'";
    EXPECT_FALSE(f.Configure(other, g)) << "'" << other << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyTable, ::testing::ValuesIn(kFamilies), FamilyName);

class FamilyLayout : public ::testing::TestWithParam<FamilyCase> {};

// Deals every variant of the family with game number 5. LayoutFault gives an empty text when
// nothing lies off the surface or overlaps.
TEST_P(FamilyLayout, PilesDoNotOverlapAndStayOnTheTable) {
  for (const VariantRecord& r : GetParam().family().variants) {
    Table t;
    StartDeal(t, r.name, 5);
    EXPECT_EQ(LayoutFault(t), "") << r.name;
  }
}

// Copies only the rows with layout_checked set.
std::vector<FamilyCase> LayoutChecked() {
  std::vector<FamilyCase> families;
  for (const FamilyCase& fc : kFamilies) {
    if (fc.layout_checked) families.push_back(fc);
  }
  return families;
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyLayout, ::testing::ValuesIn(LayoutChecked()), FamilyName);

}  // namespace
}  // namespace marquell::test
