/*
 * Writes the rules page of a variant as English paragraphs. RulesForName runs a headless engine
 * through one fixed deal of the named variant and records what that deal put on each tableau,
 * reserve, foundation and stock pile. It then builds the page's sections in a fixed order from the
 * variant's rules and those counts. Small helpers turn numbers, plurals, lists and building codes
 * into phrases. FamilyIntro supplies a fixed introduction per family, and RulesForTopic finds the
 * variant by its topic number.
 */
#include "rulepages/rules_text.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "engine/headless.h"
#include "rulepages/winnability.h"
#include "variants/catalogue.h"

namespace marquell {
namespace {

const char* const kRankNames[13] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                    "eight", "nine", "ten",   "jack", "queen", "king"};
const char* const kRankPlural[13] = {"aces",  "twos",   "threes", "fours", "fives",
                                     "sixes", "sevens", "eights", "nines", "tens",
                                     "jacks", "queens", "kings"};

std::string Num(int n) { return std::to_string(n); }

// Count(1, "pile", "piles") gives "1 pile"; zero and every other count take the plural, as in "0
// piles".
std::string Count(int n, const std::string& one, const std::string& many) {
  return Num(n) + " " + (n == 1 ? one : many);
}

std::string Cards(int n) { return Count(n, "card", "cards"); }

// "a, b and c".
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    // The separator goes before each item but the first: " and " before the last and ", "
    // elsewhere. {"8", "7", "6"} gives "8, 7 and 6", a single item stands alone, and an empty list
    // gives an empty string.
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

const char* SuitPhrase(BuildSuit suit) {
  switch (suit) {
    case BuildSuit::kSame:
      return "in the same suit";
    case BuildSuit::kOtherColour:
      return "in alternating colours";
    case BuildSuit::kOtherSuit:
      return "in any suit but its own";
    case BuildSuit::kSameColour:
      return "in the same colour";
    case BuildSuit::kAny:
      return "regardless of suit";
  }
  // This is reached only for a value outside the listed cases.
  return "";
}

// What may go on a card by the code, as the end of "cards build ..."; empty
// for a code that lets nothing on.
std::string BuildPhrase(i32 code, bool wrap) {
  const BuildRule b = RuleOfBuildCode(code);
  using D = BuildDirection;
  // A rule with no direction lets nothing on, and callers test for this empty result.
  if (b.direction == D::kNone) return "";
  // This one is already a whole clause rather than the end of "cards build ...".
  if (b.direction == D::kAnyRank) return "any card may go on any other card";
  // For example, a downward rule in alternating colours reads "down by one rank in alternating
  // colours".
  std::string s = b.direction == D::kDown ? "down by one rank"
                  : b.direction == D::kUp ? "up by one rank"
                                          : "up or down by one rank";
  s += " ";
  s += SuitPhrase(b.suit);
  // wrap comes from the pile's AK setting and adds how ace and king meet in the chosen direction.
  if (wrap) {
    s += b.direction == D::kDown ? " (a king may go on an ace)"
         : b.direction == D::kUp ? " (an ace may go on a king)"
                                 : " (ace and king count as neighbours)";
  }
  return s;
}

// How the cards of a completed run must match: a run counts as complete when
// its cards follow the foundations' building code.
std::string RunSuitPhrase(const VariantRules& g) {
  // The first foundation's code decides. The same-suit case is worded "of one suit", and the
  // others keep SuitPhrase's wording.
  const BuildSuit suit = RuleOfBuildCode(g.Order(kFoundation, 0)).suit;
  return suit == BuildSuit::kSame ? "of one suit" : SuitPhrase(suit);
}

// The table right after the deal, before any automatic move.
struct Dealt {
  std::vector<int> tableau, closed;  // per tableau pile: cards, face-down cards
  std::vector<int> reserve;          // per reserve pile
  std::vector<int> foundation;       // per foundation pile
  int stock = 0;
  i16 goal_base = 0;
  // This holds kEmptyTakesAny until Deal copies the variant's value.
  i16 empty_num = kEmptyTakesAny;
};

Dealt Deal(const std::string& name, VariantRules*& games_out,
           std::unique_ptr<HeadlessEngine>& keep) {
  // The engine goes to the caller through keep. games_out points into it, so keep must outlive
  // every use of that pointer.
  keep = std::make_unique<HeadlessEngine>();
  Engine& e = keep->engine;
  e.ConfigureVariant(name);
  // Game number 1 is used every time, so each call describes the same deal.
  e.Array().Init(GameNo::Number(1));
  e.Views().Reset();
  e.AssignCards();
  e.NewLog();
  // DealGame runs last, on the array, views, cards and log set up just before it.
  e.DealGame();
  VariantRules& g = e.Games();
  CardStore& a = e.Array();
  Dealt d;
  for (int p = 0; p < g.Piles(kTableau); ++p) {
    // Adding 1 to the top position gives the card count that the Dealt fields hold.
    d.tableau.push_back(a.GetTop(kTableau, p) + 1);
    d.closed.push_back(a.ClosedCards(p));
  }
  for (int p = 0; p < g.Piles(kReserve); ++p) d.reserve.push_back(a.GetTop(kReserve, p) + 1);
  for (int p = 0; p < g.Piles(kFoundation); ++p)
    d.foundation.push_back(a.GetTop(kFoundation, p) + 1);
  d.stock = a.GetTop(kStock, 0) + 1;
  d.goal_base = g.GoalBase();
  d.empty_num = g.EmptyNum();
  games_out = &g;
  return d;
}

std::string DeckParagraph(const VariantRules& g) {
  // Integer division means 104 to 155 cards read as two packs, and any other total reads as one
  // pack.
  const int packs = g.TotalCards() / 52;
  std::string s = packs == 2 ? "Two packs, " : "One pack, ";
  s += Cards(g.TotalCards());
  switch (g.SuitType()) {
    case kDeckOneSuit:
      // Each rank repeats TotalCards / 13 times; for example, 104 cards give 8.
      s += ", all of one suit (hearts): each rank appears " + Num(g.TotalCards() / 13) + " times.";
      break;
    case kDeckTwoSuits:
      s += ", of two suits (hearts and spades).";
      break;
    default:
      s += ", of the four suits.";
      break;
  }
  return s;
}

std::string TableauDealParagraph(const VariantRules& g, const Dealt& d, bool kings_sunk) {
  const int piles = static_cast<int>(d.tableau.size());
  int total = 0, closed = 0;
  bool same_size = true, top_only = true, all_open_same = true;
  for (int p = 0; p < piles; ++p) {
    total += d.tableau[p];
    closed += d.closed[p];
    same_size = same_size && d.tableau[p] == d.tableau[0];
    const int open = d.tableau[p] - d.closed[p];
    // A pile passes if it is empty or shows exactly one face-up card.
    top_only = top_only && (d.tableau[p] == 0 || open == 1);
    // Each pile's face-up count is compared with pile 0's.
    all_open_same = all_open_same && open == d.tableau[0] - d.closed[0];
  }
  std::string s = "The tableau has " + Count(piles, "pile", "piles");
  // This returns before d.tableau[0] is read, which also covers a tableau with no piles.
  if (total == 0) return s + "; the deal puts no cards on it.";
  s += ". The deal puts " + Cards(total) + " on it";
  // Otherwise piles of 1 to 7 cards give "from left to right 1, 2, 3, 4, 5, 6 and 7 cards".
  if (same_size) {
    s += ", " + Cards(d.tableau[0]) + " on each pile";
  } else {
    std::vector<std::string> sizes;
    for (int n : d.tableau) sizes.push_back(Num(n));
    s += ", from left to right " + Join(sizes) + " cards";
  }
  // The cases are tried in order, so a deal with no face-down card reads "all face up" even when
  // every pile holds one card.
  if (closed == 0) {
    s += ", all face up.";
  } else if (top_only) {
    s += "; only the top card of each pile is face up.";
  } else if (all_open_same) {
    s += "; the top " + Cards(d.tableau[0] - d.closed[0]) +
         " of each pile are face up, the others face down.";
  } else {
    // Mixed face-up counts get only the total of face-down cards.
    s += "; " + Num(closed) + " of them lie face down under the face-up cards.";
  }
  if (kings_sunk) s += " Then every king is moved towards the bottom of its pile.";
  (void)g;
  return s;
}

std::vector<std::string> LayoutParagraphs(const VariantRules& g, const Dealt& d) {
  std::vector<std::string> out;
  out.push_back(TableauDealParagraph(g, d, g.MoveKings()));
  const int reserve_piles = static_cast<int>(d.reserve.size());
  if (reserve_piles > 0) {
    int held = 0;
    for (int n : d.reserve) held += n;
    const bool cells = g.HasFreeCells();
    // Free cells and reserve piles get different wording. Only reserve piles get the top-card and
    // never-put-on sentences below.
    std::string s = cells ? "There " + std::string(reserve_piles == 1 ? "is " : "are ") +
                                Count(reserve_piles, "free cell", "free cells") +
                                ", each holding at most one card"
                          : "There " + std::string(reserve_piles == 1 ? "is " : "are ") +
                                Count(reserve_piles, "reserve pile", "reserve piles");
    if (held > 0) {
      s += "; the deal puts " + Cards(held) + " there, face up";
      // This clause applies only to a single reserve pile that is not a free cell.
      if (!cells && reserve_piles == 1) s += ", and only the top one can be played";
    }
    s += ".";
    if (!cells) s += " Cards can be taken from the reserve but never put on it.";
    out.push_back(s);
  }
  out.push_back(
      "There " + std::string(d.foundation.size() == 1 ? "is " : "are ") +
      Count(static_cast<int>(d.foundation.size()), "foundation pile", "foundation piles") + ".");
  // When the deal used every card, the stock sentence gives way to "there is no stock".
  if (d.stock > 0) {
    out.push_back("The remaining " + Cards(d.stock) + " form the stock" +
                  (g.PlaysStockTop() ? ", face up." : ", face down.") +
                  (g.Piles(kWaste) > 0 ? " Beside it lies the waste pile." : ""));
  } else {
    out.push_back("Every card is dealt; there is no stock.");
  }
  return out;
}

std::string RankText(int num) { return num >= kAce && num <= kKing ? kRankNames[num] : ""; }

std::vector<std::string> TableauParagraphs(const VariantRules& g, const Dealt& d) {
  std::vector<std::string> out;
  // The first tableau pile's code and the tableau's AK setting stand for the whole tableau.
  const std::string build = BuildPhrase(g.Order(kTableau, 0), g.AK(kTableau) != 0);
  std::string s;
  // An empty phrase means the code lets nothing onto tableau cards.
  if (build.empty()) {
    s = "Cards are never placed on tableau cards: the tableau only gives cards away.";
  } else if (g.Order(kTableau, 0) == kBuildAnyCard) {
    s = "On the tableau " + build + ".";
  } else {
    s = "On the tableau, cards build " + build + ".";
  }
  if (g.HomeMaxCards() > 0) {
    s += " A pile that already holds " + Cards(g.HomeMaxCards()) + " takes no more.";
  }
  if (g.NoH2HMove())
    s += " A card taken from the tableau may not be placed on another tableau pile.";
  out.push_back(s);

  // Which cards may be moved together.
  std::string m;
  // There are three cases: single cards only, any face-up card with everything on it, or runs that
  // follow the MultiOrder code. A MultiOrder code that lets nothing on also falls back to single
  // cards.
  if (!g.MultiMove()) {
    m = "Only the top card of a pile may be moved.";
  } else if (g.MultiOrder() == kBuildAnyCard) {
    m = "Any face-up card may be moved together with all the cards lying on it, in sequence or "
        "not.";
  } else {
    const std::string run = BuildPhrase(g.MultiOrder(), g.AK(kTableau) != 0);
    m = run.empty() ? "Only the top card of a pile may be moved."
                    : "A run of cards that builds " + run + " may be moved as a unit.";
    if (g.LimitsGroupMoves()) {
      m += " A run may hold at most as many cards as could be moved one at a time: (empty free "
           "cells + 1) "
           "\xC3\x97 (empty tableau piles + 1).";
    }
  }
  out.push_back(m);

  // What fills an empty pile.
  std::string e;
  // This game type gets a fixed sentence. For it, the empty value comes from the deal rather than
  // the rules.
  const bool below_base = g.GameType() == kGameGroupLimitEmptyBelowBase;
  const i16 empty = below_base ? d.empty_num : g.EmptyNum();
  if (below_base) {
    e = "An empty tableau pile may be filled only with a card one rank below the foundations' "
        "starting card "
        "(a king when they start with aces)";
  } else if (empty == kEmptyTakesAny) {
    e = "An empty tableau pile may be filled with any card";
  } else if (empty >= kAce && empty <= kKing) {
    e = "An empty tableau pile may be filled only with " +
        std::string(empty == kAce ? "an " : "a ") + RankText(empty);
  } else {
    e = "An empty tableau pile is never filled";
  }
  // These clauses extend the same sentence, which ends with the period added when it is pushed.
  if (g.FillsOnlyFromStockOrWaste()) e += ", taken from the stock or the waste";
  if (g.AutoFill() == kAutoFillFromWasteOrStock) {
    e += "; it is filled at once with the top card of the waste, or of the stock when the waste is "
         "empty";
  } else if (g.AutoFill() == kAutoFillFromReserve) {
    e += "; while the reserve has cards, its top card fills it at once";
  }
  out.push_back(e + ".");
  return out;
}

std::vector<std::string> FoundationParagraphs(const VariantRules& g, const Dealt& d) {
  std::vector<std::string> out;
  // Run-collecting games return here: their two paragraphs replace the start, build and win lines
  // below.
  if (g.CollectsRuns()) {
    out.push_back("Only complete runs go to the foundations: a run of thirteen cards " +
                  RunSuitPhrase(g) +
                  " from king down to ace leaves the tableau by itself as soon as it is built. "
                  "Cards cannot be placed on the foundations by hand.");
    out.push_back("The game is won when all " + Cards(g.TotalCards()) +
                  " have gone to the foundations.");
    return out;
  }
  int prefilled = 0;
  // These are the cards the deal already put on the foundations.
  for (int n : d.foundation) prefilled += n;
  std::string start;
  switch (g.GoalType()) {
    case kGoalFirstCardRank:
      start =
          "The deal puts the first card on a foundation; its rank, which changes from deal to "
          "deal, starts "
          "every foundation";
      break;
    case kGoalOnePerSuit:
      start =
          "The deal puts the first card of each suit it meets on the foundation of that suit; each "
          "foundation then starts with that card's rank";
      break;
    default:
      start = "Each foundation starts with " + std::string(d.goal_base == kAce ? "an " : "a ") +
              RankText(d.goal_base);
      break;
  }
  // For a fixed starting rank, the prefilled cards are named as cards of that rank. For a
  // first-card rank, the card that set the rank is not counted again, so 4 prefilled cards give "3
  // more cards". One-per-suit games get no clause.
  if (g.GoalType() != kGoalFirstCardRank && g.GoalType() != kGoalOnePerSuit && prefilled > 0) {
    start +=
        "; the deal places " + Num(prefilled) + " of the " + kRankPlural[d.goal_base] + " there";
  } else if (g.GoalType() == kGoalFirstCardRank && prefilled > 1) {
    start += "; the deal also places " + Num(prefilled - 1) + " more cards of that rank there";
  }
  out.push_back(start + ".");
  const std::string build = BuildPhrase(g.Order(kFoundation, 0), g.AK(kFoundation) != 0);
  out.push_back("The foundations build " + build +
                ", one card at a time, up to thirteen cards each.");
  out.push_back("The game is won when all " + Cards(g.TotalCards()) + " lie on the foundations.");
  return out;
}

std::vector<std::string> StockParagraphs(const VariantRules& g, const Dealt& d, i16 redeals) {
  std::vector<std::string> out;
  if (d.stock > 0) {
    // The checks run in order, so a face-up stock is described as played from directly and its
    // stock move type is not mentioned.
    if (g.PlaysStockTop()) {
      out.push_back("The top card of the face-up stock may be played directly.");
    } else if (g.StockMove() == kStockDealRow) {
      out.push_back(
          "A click on the stock deals one card face up onto every tableau pile, empty ones "
          "included.");
    } else if (g.StockMove() == kStockTurnThree) {
      out.push_back(
          "A click on the stock turns three cards, one at a time, face up onto the waste.");
    } else {
      out.push_back("A click on the stock turns its top card face up onto the waste.");
    }
    if (g.Piles(kWaste) > 0) out.push_back("The top card of the waste may be played.");
  } else if (g.RedealType() != kRedealTableau) {
    out.push_back("There is no stock.");
  }
  std::string r;
  // how names what a redeal does, chosen by RedealType.
  const std::string how = g.RedealType() == kRedealTableau
                              ? "gathers the tableau piles in order and deals them out again"
                              : "turns the waste over to form a new stock";
  // For example, 2 redeals of the waste give "Redeals: 2. A click on the stock's place turns the
  // waste over to form a new stock, 2 times in a game."
  if (redeals == kUnlimitedRedeals) {
    r = "Redeals: unlimited. Once the stock is used up, a click on its place " + how +
        ", as often as you like.";
  } else if (redeals == 0) {
    r = "Redeals: none. The stock is gone through once.";
    // With no stock there is nothing to go through, so only the count is stated.
    if (d.stock == 0) r = "Redeals: none.";
  } else {
    r = "Redeals: " + Num(redeals) + ". A click on the stock's place " + how + ", " +
        (redeals == 1 ? std::string("once") : Num(redeals) + " times") + " in a game.";
  }
  out.push_back(r);
  return out;
}

std::vector<std::string> AutomaticParagraphs(const VariantRules& g) {
  std::vector<std::string> out;
  if (g.CollectsRuns()) {
    out.push_back("A completed king-to-ace run " + RunSuitPhrase(g) +
                  " moves to the foundations by itself.");
  }
  // Run-collecting games say "No other card", since the sentence above already covers their runs.
  if (g.AutoplayDisabled()) {
    out.push_back(std::string(g.CollectsRuns()
                                  ? "No other card goes to the foundations by itself"
                                  : "Cards never go to the foundations by themselves") +
                  " in this game, and the Autoplay command is off.");
  } else {
    out.push_back(
        "With Autoplay on (Game menu, F7), every card that fits a foundation goes there by "
        "itself.");
  }
  // These sentences repeat the auto-fill rule from the tableau section, in the section about
  // automatic moves.
  if (g.AutoFill() == kAutoFillFromWasteOrStock)
    out.push_back("Empty tableau piles are refilled from the waste or the stock at once.");
  if (g.AutoFill() == kAutoFillFromReserve)
    out.push_back("Empty tableau piles are refilled from the reserve at once.");
  return out;
}

}  // namespace

std::vector<std::string> RulesPage::Section(const std::string& heading) const {
  // The first section with that heading is returned; an unknown heading gives an empty list.
  for (const RulesSection& s : sections) {
    if (s.heading == heading) return s.paragraphs;
  }
  return {};
}

std::string FamilyIntro(const std::string& family) {
  // The map is built once, on the first call, and the keys must match family names exactly.
  static const std::map<std::string, const char*> kIntros = {
      {"Baker's Dozen",
       "The Baker's Dozen games deal the whole pack into a dozen or so short piles. There is "
       "no stock and no free cell, and only single cards move: the puzzle is the order in "
       "which to free the low cards buried under high ones."},
      {"Beleaguered Castle",
       "In the Beleaguered Castle games the piles lie in long rows on either side of the "
       "foundations, like the walls of a castle under siege. Most of them move single cards "
       "only, so an empty row is the most valuable thing on the table."},
      {"Canfield",
       "The Canfield games are played with a reserve pile, a few tableau piles that the "
       "reserve keeps filling, and a stock turned onto a waste. In many of them the "
       "foundations start from a rank chosen by the deal, and ranks wrap round from king to "
       "ace."},
      {"Fan",
       "The Fan games spread the pack in many small fans of a few cards each. Only the top "
       "card of a fan moves, so each game is a matter of unpicking the fans in the right "
       "order; some of them let the fans be gathered and dealt again."},
      {"Forty Thieves",
       "Forty Thieves and its relatives are mostly two-pack games with ten or so tableau piles "
       "and a stock turned one card at a time. They reward patience: the tableau is tight and "
       "the waste can be gone through only a few times, if at all."},
      {"Four Seasons",
       "The Four Seasons games lay five cards in a cross with the foundations at its corners "
       "and deal the rest from a stock. In most of them the foundations start from a rank "
       "chosen by the deal."},
      {"Freecell",
       "The Freecell games deal every card face up and give you a few free cells, each holding "
       "one card for a while. Almost every deal can be won with enough care: the free cells "
       "are the key to moving long runs."},
      {"Klondike",
       "Klondike is the patience most people know: seven piles in a staircase with their top "
       "cards face up, and a stock turned onto a waste. Its relatives change the number of "
       "piles and packs, the stock and how often it may be gone through."},
      {"Sir Tommy",
       "The Sir Tommy games are simple old patiences: cards come from the stock one at a time "
       "and go onto the foundations or a few piles beside them, with little room for second "
       "thoughts."},
      {"Spider",
       "In the Spider games you build complete suits from king down to ace on the tableau; a "
       "finished suit leaves the table by itself. In most of them the stock deals a new card "
       "onto every pile at once."},
      {"Yukon",
       "The Yukon games deal most or all of the cards into the tableau, many of them face "
       "down. Any face-up card can be moved together with all the cards on top of it, whether "
       "they form a run or not."},
  };
  auto it = kIntros.find(family);
  // A family without an entry gets an empty intro.
  return it == kIntros.end() ? std::string() : std::string(it->second);
}

std::optional<RulesPage> RulesForName(const Catalogue& catalogue, const std::string& name) {
  const i16 sid = catalogue.CatalogueIndexOf(name);
  // Index 0 is taken to mean the name is not in the catalogue, so no page is built.
  if (sid == 0) return std::nullopt;
  VariantRules* gp = nullptr;
  // engine owns the rules that g refers to and lives until the page is built.
  std::unique_ptr<HeadlessEngine> engine;
  const Dealt d = Deal(name, gp, engine);
  const VariantRules& g = *gp;
  // The stock can only be redealt through its redeal marker.
  const i16 redeals = g.CanRedeal() ? g.Redeals() : 0;

  RulesPage page;
  page.topic = catalogue.GetGameID(name);
  page.name = name;
  page.family = catalogue.FamilyOf(sid);
  page.intro = FamilyIntro(page.family);
  // The sections go in this fixed order. The winnability section is added only when WinnabilityOf
  // returns a record.
  page.sections.push_back({kRulesDeck, {DeckParagraph(g)}});
  page.sections.push_back({kRulesLayout, LayoutParagraphs(g, d)});
  page.sections.push_back({kRulesTableau, TableauParagraphs(g, d)});
  page.sections.push_back({kRulesFoundations, FoundationParagraphs(g, d)});
  page.sections.push_back({kRulesStock, StockParagraphs(g, d, redeals)});
  page.sections.push_back({kRulesAutomatic, AutomaticParagraphs(g)});
  if (const Winnability* w = WinnabilityOf(name))
    page.sections.push_back({kRulesWinnability, {WinnabilityParagraph(*w)}});
  return page;
}

std::optional<RulesPage> RulesForTopic(const Catalogue& catalogue, int topic) {
  // This is a linear scan over indices 1 to TotalGames. The first name with a matching topic wins,
  // and RulesForName looks that name up again.
  for (i16 sid = 1; sid <= catalogue.TotalGames(); ++sid) {
    const std::string& name = catalogue.GetGame(sid);
    if (catalogue.GetGameID(name) == topic) return RulesForName(catalogue, name);
  }
  return std::nullopt;
}

}  // namespace marquell
