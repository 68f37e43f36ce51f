/*
 * Finds a variant record by name within a family and pushes its parts into a VariantRules through
 * ApplyRecord. ConfigureOrder lists the eleven families in one fixed order.
 */
#include "variants/family.h"

#include <array>

#include "variants/games.h"

namespace marquell {

const VariantRecord* Family::Find(const std::string& name) const {
  for (const VariantRecord& r : variants) {
    if (name == r.name) return &r;
  }
  return nullptr;
}

bool Family::Configure(const std::string& name, VariantRules& games) const {
  const VariantRecord* r = Find(name);
  if (r == nullptr) return false;
  ApplyRecord(*r, games);
  return true;
}

void ApplyRecord(const VariantRecord& r, VariantRules& games) {
  games.Home(r.home);
  games.Goal(r.goal);
  // Reserve and waste rows are applied only when the record holds them.
  if (r.res) games.Res(*r.res);
  games.Stock(r.stock);
  if (r.waste) games.Waste(*r.waste);
  games.Ext(r.ext);
  games.SetHomeMaxCards(r.home_max_cards);
  games.SetNoH2HMove(r.no_h2h_move);
}

std::span<const Family* const> ConfigureOrder() {
  static const std::array<const Family*, 11> kOrder = {
      &FreecellFamily(),     &KlondikeFamily(),          &SpiderFamily(),
      &FortyThievesFamily(), &BeleagueredCastleFamily(), &FanFamily(),
      &BakersDozenFamily(),  &CanfieldFamily(),          &YukonFamily(),
      &FourSeasonsFamily(),  &SirTommyFamily()};
  return kOrder;
}

}  // namespace marquell
