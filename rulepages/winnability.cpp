/*
 * Looks up a variant's row in a compiled-in table by a linear scan on name, and renders a row as
 * the winnability sentence of its rules page.
 */
#include "rulepages/winnability.h"

#include <cstdio>
#include <iterator>

namespace marquell {
namespace {

// Written by rulepages/winnability.cmake from docs/winnability.tsv.
constexpr Winnability kTable[] = {
#include "winnability_table.inc"
};

}  // namespace

const Winnability* WinnabilityOf(const std::string& name) {
  for (const Winnability& w : kTable)
    if (name == w.name) return &w;
  return nullptr;
}

std::string WinnabilityParagraph(const Winnability& w) {
  char rate[16];
  // For 743 won of 1000 deals this prints 74.3%; a row with no deals gives 0.0% rather than
  // dividing by zero.
  std::snprintf(rate, sizeof rate, "%.1f%%", w.deals > 0 ? 100.0 * w.won / w.deals : 0.0);
  return "The solver won " + std::string(rate) + " of " + std::to_string(w.deals) +
         " deals (game numbers 1 to " + std::to_string(w.deals) +
         ", at most 1 s a deal): " + std::to_string(w.won) + " won, " + std::to_string(w.lost) +
         " proved lost, " + std::to_string(w.unknown) + " undecided.";
}

}  // namespace marquell
