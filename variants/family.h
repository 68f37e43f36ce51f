// A family table: one record of setter arguments per variant name. Configuring
// a variant is a lookup in these tables; nothing else knows a variant by name.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "variants/variant_row.h"

namespace marquell {

class VariantRules;

struct Family {
  const char* name;
  std::span<const VariantRecord> variants;
  // Sets the definition when name is one of this family's variants.
  bool Configure(const std::string& name, VariantRules& games) const;
  const VariantRecord* Find(const std::string& name) const;
};

// Applies one record through the setters, in the order Home, Goal, Res, Stock,
// Waste, Ext, then the lets.
void ApplyRecord(const VariantRecord& r, VariantRules& games);

// The family tables. Each is defined in its own source file.
const Family& BakersDozenFamily();
const Family& BeleagueredCastleFamily();
const Family& CanfieldFamily();
const Family& FanFamily();
const Family& FortyThievesFamily();
const Family& FourSeasonsFamily();
const Family& FreecellFamily();
const Family& KlondikeFamily();
const Family& SirTommyFamily();
const Family& SpiderFamily();
const Family& YukonFamily();

// The families in the order in which a name is offered to them.
std::span<const Family* const> ConfigureOrder();

}  // namespace marquell
