// Rules pages of the help: every variant has one under its topic number, and
// it states what the engine's definition of the variant holds.
#include "rulepages/rules_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture.h"
#include "variants/catalogue.h"

namespace marquell::test {
namespace {

// True on the first paragraph holding text as a substring; an empty list gives false.
bool Contains(const std::vector<std::string>& paragraphs, const std::string& text) {
  for (const std::string& p : paragraphs) {
    if (p.find(text) != std::string::npos) return true;
  }
  return false;
}

// Puts a newline after each paragraph. The result feeds failure messages and the whole-section
// comparison.
std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string out;
  for (const std::string& p : paragraphs) out += p + "\n";
  return out;
}

// How each tableau building code must read on a page.
const std::map<int, std::string> kTableauWording = {
    {kBuildNothing, "Cards are never placed on tableau cards"},
    {kBuildDownSameSuit, "cards build down by one rank in the same suit"},
    {kBuildEitherSameSuit, "cards build up or down by one rank in the same suit"},
    {kBuildDownAltColour, "cards build down by one rank in alternating colours"},
    {kBuildEitherAltColour, "cards build up or down by one rank in alternating colours"},
    {kBuildDownAnySuit, "cards build down by one rank regardless of suit"},
    {kBuildAnyCard, "any card may go on any other card"},
    {kBuildEitherAnySuit, "cards build up or down by one rank regardless of suit"},
    {kBuildDownOtherSuit, "cards build down by one rank in any suit but its own"},
};

std::string RedealWording(int redeals) {
  // The unlimited sentinel is tested before zero; any other count prints as a number, so 2 gives
  // "Redeals: 2.".
  if (redeals == kUnlimitedRedeals) return "Redeals: unlimited.";
  if (redeals == 0) return "Redeals: none.";
  return "Redeals: " + std::to_string(redeals) + ".";
}

TEST(RulesText, EveryVariantHasAPageThatStatesTheEnginesDefinition) {
  Table t;
  const Catalogue& cat = GameCatalogue();
  // The topic scheme below assumes exactly 100 catalogued variants.
  ASSERT_EQ(cat.TotalGames(), 100);
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string& name = cat.GetGame(sid);
    SCOPED_TRACE(name);
    // The topic number is the family id times 100 plus the place in the family, so place 7 in
    // family 3 gives 307.
    const int topic = cat.FamilyIdOf(sid) * 100 + cat.PlaceInFamilyOf(sid);
    const std::optional<RulesPage> page = RulesForTopic(cat, topic);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->name, name);
    EXPECT_EQ(page->topic, topic);
    EXPECT_EQ(page->family, cat.FamilyOf(sid));
    EXPECT_FALSE(page->intro.empty());

    // Configures the engine for each variant, so Games() describes the same variant as the page.
    t.e().ConfigureVariant(name);
    const VariantRules& g = t.e().Games();
    const auto deck = page->Section(kRulesDeck);
    EXPECT_TRUE(Contains(deck, std::to_string(g.TotalCards()) + " cards")) << Joined(deck);
    // A total of 104 cards must read "Two packs"; every other total must read "One pack".
    EXPECT_TRUE(Contains(deck, g.TotalCards() == 104 ? "Two packs" : "One pack")) << Joined(deck);

    const auto tableau = page->Section(kRulesTableau);
    // Asserted first because the following at() throws for a building code missing from the table.
    ASSERT_TRUE(kTableauWording.count(g.Order(kTableau, 0))) << "code " << g.Order(kTableau, 0);
    EXPECT_TRUE(Contains(tableau, kTableauWording.at(g.Order(kTableau, 0)))) << Joined(tableau);
    // The ace-king note is required only when the building code can actually place one rank on
    // another.
    if (g.AK(kTableau) != 0 && g.Order(kTableau, 0) != kBuildAnyCard &&
        g.Order(kTableau, 0) != kBuildNothing) {
      EXPECT_TRUE(Contains(tableau, "(a king may go on an ace)")) << Joined(tableau);
    }

    // Only the stock's redeal marker redeals, so a variant without one has none.
    const int redeals = g.StockNum() == kMarkerRedeal ? g.Redeals() : 0;
    const auto stock = page->Section(kRulesStock);
    EXPECT_TRUE(Contains(stock, RedealWording(redeals))) << Joined(stock);

    // Every variant has its row of the winnability table.
    const auto winnability = page->Section(kRulesWinnability);
    // The winnability section must be exactly one paragraph.
    ASSERT_EQ(winnability.size(), 1u);
    EXPECT_TRUE(Contains(winnability, " of 100 deals")) << Joined(winnability);
  }
}

// The line is the table's row, rate and counts as docs/winnability.tsv has them.
TEST(RulesText, WinnabilityLineIsTheTablesRow) {
  const std::optional<RulesPage> page = RulesForName(GameCatalogue(), "Fortress");
  // The whole section is compared with one exact line, not searched for a substring.
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(Joined(page->Section(kRulesWinnability)),
            Joined({"The solver won 22.0% of 100 deals (game numbers 1 to 100, at most 1 s a "
                    "deal): 22 won, 78 proved lost, 0 undecided."}));
}

TEST(RulesText, PagesDescribeTheDealAsTheEngineLaysItOut) {
  Table t;
  const Catalogue& cat = GameCatalogue();
  struct Case {
    const char* name;
    const char* section;
    const char* text;
  };
  const Case cases[] = {
      {"Klondike", kRulesLayout,
       "from left to right 1, 2, 3, 4, 5, 6 and 7 cards; only the top card"},
      {"Klondike", kRulesLayout, "The remaining 24 cards form the stock, face down."},
      {"Klondike", kRulesTableau, "filled only with a king"},
      {"Freecell", kRulesLayout, "4 free cells"},
      {"Freecell", kRulesTableau, "(empty free cells + 1)"},
      {"Canfield", kRulesLayout, "1 reserve pile; the deal puts 13 cards there"},
      {"Canfield", kRulesStock, "three cards"},
      {"Spider One Suit", kRulesDeck, "all of one suit"},
      {"Spider", kRulesFoundations, "from king down to ace"},
      {"Spider", kRulesAutomatic, "king-to-ace run of one suit"},
      // Its runs follow the foundations' building code, not one suit.
      {"Spidercells", kRulesFoundations, "thirteen cards in alternating colours from king down"},
      {"Spidercells", kRulesAutomatic, "king-to-ace run in alternating colours"},
      {"Spider", kRulesAutomatic, "Autoplay command is off"},
      {"Yukon", kRulesTableau, "Any face-up card may be moved"},
      {"Beleaguered Castle", kRulesFoundations, "the deal places 4 of the aces there"},
      {"Storehouse", kRulesFoundations, "Each foundation starts with a two"},
      {"Twin Queens", kRulesFoundations, "Each foundation starts with a king"},
      {"Baker's Dozen", kRulesLayout, "every king is moved towards the bottom"},
      {"La Belle Lucie", kRulesStock, "gathers the tableau piles"},
      {"Shamrocks", kRulesTableau, "A pile that already holds 3 cards takes no more."},
      {"Sir Tommy", kRulesTableau, "may not be placed on another tableau pile"},
  };
  // A missing page stops the test before its section is read.
  for (const Case& c : cases) {
    const auto page = RulesForName(cat, c.name);
    ASSERT_TRUE(page.has_value()) << c.name;
    EXPECT_TRUE(Contains(page->Section(c.section), c.text)) << c.name << " / " << c.section << ":\n"
                                                            << Joined(page->Section(c.section));
  }
}

TEST(RulesText, UnknownTopicsAndNamesHaveNoPage) {
  Table t;
  const Catalogue& cat = GameCatalogue();
  for (int topic : {0, 100, 105, 1105, 1201, -810})
    EXPECT_FALSE(RulesForTopic(cat, topic)) << topic;
  // Name lookup is exact about case: "Klondike" has a page, but "klondike" does not.
  EXPECT_FALSE(RulesForName(cat, "klondike"));
  EXPECT_FALSE(RulesForName(cat, ""));
  // An unknown family name gives an empty introduction, not a failure.
  EXPECT_TRUE(FamilyIntro("No Such Family").empty());
}

}  // namespace
}  // namespace marquell::test
