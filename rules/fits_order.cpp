/*
 * Tests two table cards against a build-order code by passing their rank and suit to
 * FitsBuildCode.
 */
#include "rules/rules.h"

namespace marquell {

bool Rules::FitsOrder(int lower, int upper, i32 order, bool wrap) const {
  const OrvCard& lo = t_.views.cards[lower];
  const OrvCard& up = t_.views.cards[upper];
  return FitsBuildCode(CardFace{lo.Num, lo.Suit}, CardFace{up.Num, up.Suit}, order, wrap);
}

}  // namespace marquell
