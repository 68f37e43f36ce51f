#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {

bool Rules::FitsOrder(int lower, int upper, i32 order, bool wrap) const {
  const OrvCard& lo = e_.Views().cards[lower];
  const OrvCard& up = e_.Views().cards[upper];
  return FitsBuildCode(CardFace{lo.Num, lo.Suit}, CardFace{up.Num, up.Suit}, order, wrap);
}

}  // namespace marquell
