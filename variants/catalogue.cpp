/*
 * Keeps variant names grouped by family and answers lookups by position or name. SetGames numbers
 * families from 1 in call order and members from 1 within each family, appending them so a game's
 * SiD is its place in the whole list plus one. Out-of-range lookups return the shared empty string
 * or 0, and every name lookup goes through CatalogueIndexOf, so an unknown name yields 0
 * throughout. GameCatalogue builds the full list once, through AddAllFamilies.
 */
#include "variants/catalogue.h"

namespace marquell {

// The empty string that out-of-range lookups return by reference.
const std::string Catalogue::kEmpty;

void Catalogue::SetGames(const std::string& group, const std::vector<Member>& members) {
  // Family ids start at 1, so slot 0 of groups_ is never filled by SetGames. A family past slot 25
  // still gets its id and its records, but FamilyName returns the empty string for it.
  ++total_groups_;
  if (total_groups_ <= kGroupSlots) groups_[total_groups_] = group;
  // Mid restarts at 1 for each family; the first member is 1.
  i16 mid = 0;
  for (const Member& m : members) {
    games_.push_back(Record{group, m.name, total_groups_, ++mid, m.original});
  }
}

const std::string& Catalogue::FamilyName(i16 gid) const {
  return gid >= 0 && gid <= kGroupSlots ? groups_[gid] : kEmpty;
}

const std::string& Catalogue::FamilyOf(i16 sid) const {
  return sid >= 1 && sid <= TotalGames() ? games_[sid - 1].group : kEmpty;
}

const std::string& Catalogue::GetGame(i16 sid) const {
  return sid >= 1 && sid <= TotalGames() ? games_[sid - 1].name : kEmpty;
}

i16 Catalogue::FamilyIdOf(i16 sid) const {
  return sid >= 1 && sid <= TotalGames() ? games_[sid - 1].gid : 0;
}

i16 Catalogue::PlaceInFamilyOf(i16 sid) const {
  return sid >= 1 && sid <= TotalGames() ? games_[sid - 1].mid : 0;
}

bool Catalogue::IsOriginal(i16 sid) const {
  return sid >= 1 && sid <= TotalGames() && games_[sid - 1].original;
}

// Linear search from the start, so if a name appears twice, the earlier SiD wins.
i16 Catalogue::CatalogueIndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < games_.size(); ++i) {
    if (games_[i].name == name) return static_cast<i16>(i + 1);
  }
  return 0;
}

i16 Catalogue::FamilyIdOfName(const std::string& name) const {
  return FamilyIdOf(CatalogueIndexOf(name));
}
i16 Catalogue::PlaceInFamilyOfName(const std::string& name) const {
  return PlaceInFamilyOf(CatalogueIndexOf(name));
}

// For example, Canfield is the third family registered and the third member of its family, so its
// id is 3 * 100 + 3 = 303. An unknown name gives 0 * 100 + 0 = 0.
i16 Catalogue::GetGameID(const std::string& name) const {
  return static_cast<i16>(FamilyIdOfName(name) * 100 + PlaceInFamilyOfName(name));
}

const Catalogue& GameCatalogue() {
  // A function-local static, so the catalogue is built once, on the first call, and C++ makes that
  // first initialization thread-safe.
  static const Catalogue kAll = [] {
    Catalogue c;
    c.AddAllFamilies();
    return c;
  }();
  return kAll;
}

// The call order fixes each GiD, from Baker's Dozen as 1 to Yukon as 11. A second field of true
// marks a member as original.
void Catalogue::AddAllFamilies() {
  using M = Member;
  SetGames("Baker's Dozen",
           {M{"Baker's Dozen"}, M{"Castles in Spain"}, M{"Good Measure"}, M{"Spanish Patience"}});
  SetGames("Beleaguered Castle",
           {M{"Beleaguered Castle"}, M{"Congress"}, M{"Diplomat"}, M{"Fortress"}, M{"Lady Palk"},
            M{"Parliament"}, M{"Streets and Alleys"}, M{"Twin Queens"}});
  SetGames("Canfield", {M{"Acme"}, M{"American Toad"}, M{"Canfield"}, M{"Chameleon"}, M{"Demon"},
                        M{"Double Canfield"}, M{"Rainbow"}, M{"Storehouse"}, M{"Superior Canfield"},
                        M{"Variegated Canfield"}});
  SetGames("Fan", {M{"Fan"}, M{"La Belle Lucie"}, M{"Scotch Patience"}, M{"Shamrocks"},
                   M{"Super Flower Garden"}, M{"Trefoil"}});
  SetGames("Forty Thieves",
           {M{"Ali Baba"},        M{"Big Forty"},       M{"Blockade"},        M{"Busy Aces"},
            M{"Corona"},          M{"Deuces"},          M{"Dieppe"},          M{"Double Rail"},
            M{"Famous Fifty"},    M{"Fortune's Favor"}, M{"Forty and Eight"}, M{"Forty Thieves"},
            M{"Indian"},          M{"Josephine"},       M{"Limited"},         M{"Little Forty"},
            M{"Little Napoleon"}, M{"Lucas"},           M{"Maria"},           M{"Number Ten"},
            M{"Quadrangle"},      M{"Rank and File"},   M{"Red and Black"},   M{"Waning Moon"}});
  SetGames("Four Seasons",
           {M{"Corners"}, M{"Florentine Patience"}, M{"Four Seasons"}, M{"Little Windmill"}});
  SetGames("Freecell", {M{"Baker's Game"}, M{"Bastion"}, M{"Double Baker's Game", true},
                        M{"Double Freecell", true}, M{"Eight Off"}, M{"Four Colors"}, M{"Freecell"},
                        M{"Milligan Cell"}, M{"Penguin"}, M{"SeaTowers"}, M{"Spidercells"},
                        M{"Stalactites"}, M{"Tuxedo"}});
  SetGames("Klondike", {M{"Blind Alleys"}, M{"Canister"}, M{"Carlton"}, M{"Double Easthaven"},
                        M{"Double Klondike"}, M{"Easthaven"}, M{"Gargantua"}, M{"Giant"},
                        M{"King Albert"}, M{"Klondike"}, M{"Raglan"}, M{"Somerset"}, M{"Steps"},
                        M{"Steve"}, M{"Westcliff"}, M{"Whitehead"}});
  SetGames("Sir Tommy", {M{"Auld Lang Syne"}, M{"Sir Tommy"}, M{"Tam o 'Shanter"}});
  SetGames("Spider", {M{"Beetle"}, M{"Double Scorpion"}, M{"Scorpion"}, M{"Simple Simon"},
                      M{"Spider"}, M{"Spiderette"}, M{"Spider One Suit"}, M{"Spider Two Suit"}});
  SetGames("Yukon", {M{"Aunt Mary"}, M{"Double Yukon", true}, M{"Russian Solitaire"}, M{"Yukon"}});
}

}  // namespace marquell
