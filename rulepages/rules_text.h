// The rules pages of the help: one page per variant, written from the variant
// definition the engine configures for that name and from a deal laid out by
// the engine itself, so a page always says what the table does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace marquell {

class Catalogue;

struct RulesSection {
  std::string heading;
  std::vector<std::string> paragraphs;
};

struct RulesPage {
  int topic = 0;  // family number * 100 + place in the family
  std::string name;
  std::string family;
  std::string intro;  // the family's introduction
  std::vector<RulesSection> sections;
  // The paragraphs under heading, empty when the page has no such section.
  std::vector<std::string> Section(const std::string& heading) const;
};

// Section headings, in page order.
inline constexpr const char* kRulesDeck = "Cards";
inline constexpr const char* kRulesLayout = "Layout";
inline constexpr const char* kRulesTableau = "Tableau";
inline constexpr const char* kRulesFoundations = "Foundations";
inline constexpr const char* kRulesStock = "Stock";
inline constexpr const char* kRulesAutomatic = "Automatic moves";
inline constexpr const char* kRulesWinnability = "Winnability";

// The rules page of the variant named name; nullopt for a name the catalogue
// does not hold.
std::optional<RulesPage> RulesForName(const Catalogue& catalogue, const std::string& name);
// The rules page of a help topic number; nullopt when no variant has it.
std::optional<RulesPage> RulesForTopic(const Catalogue& catalogue, int topic);

// The short introduction of a family, by its name ("" for an unknown one).
std::string FamilyIntro(const std::string& family);

}  // namespace marquell
