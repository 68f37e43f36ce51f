// The list of families and variant names with their identifiers: SiD (place in
// the whole catalogue), GiD (family) and Mid (place within the family).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/types.h"

namespace marquell {

class Catalogue {
 public:
  struct Member {
    std::string name;
    bool original = false;
  };

  // Adds one family with its variants in order.
  void SetGames(const std::string& group, const std::vector<Member>& members);

  i16 TotalGroups() const { return total_groups_; }
  i16 TotalGames() const { return static_cast<i16>(games_.size()); }

  const std::string& FamilyName(i16 gid) const;
  const std::string& FamilyOf(i16 sid) const;
  const std::string& GetGame(i16 sid) const;
  i16 FamilyIdOf(i16 sid) const;
  i16 PlaceInFamilyOf(i16 sid) const;
  bool IsOriginal(i16 sid) const;
  i16 FamilyIdOfName(const std::string& name) const;
  i16 PlaceInFamilyOfName(const std::string& name) const;
  // Help topic number: GiD * 100 + Mid, 0 for an unknown name.
  i16 GetGameID(const std::string& name) const;
  // SiD of a name, 0 when unknown.
  i16 CatalogueIndexOf(const std::string& name) const;

  // Registers the eleven families in their fixed order.
  void AddAllFamilies();

 private:
  struct Record {
    std::string group;
    std::string name;
    i16 gid = 0;
    i16 mid = 0;
    bool original = false;
  };
  static constexpr int kGroupSlots = 25;
  std::array<std::string, kGroupSlots + 1> groups_{};
  i16 total_groups_ = 0;
  std::vector<Record> games_;  // index SiD - 1
  static const std::string kEmpty;
};

// The catalogue of every variant, in its fixed order; built on first use.
const Catalogue& GameCatalogue();

}  // namespace marquell
