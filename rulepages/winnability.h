// How often the solver won the deals of each variant: the figures of
// docs/winnability.tsv (the table of docs/winnability.md), compiled in at
// build time.
#pragma once

#include <string>

namespace marquell {

struct Winnability {
  const char* name;
  int deals, won, lost, unknown;
};

// The variant's row; nullptr when the table has none.
const Winnability* WinnabilityOf(const std::string& name);
// The line of the rules page: the rate and the deals it rests on.
std::string WinnabilityParagraph(const Winnability& w);

}  // namespace marquell
