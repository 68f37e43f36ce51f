// The game-number argument of deal, play, solve and survey.
#pragma once

#include <iostream>
#include <optional>
#include <string>

#include "base/types.h"
#include "engine/commands.h"
#include "settings/data.h"

namespace marquell {

// Exactly the numbers the game-number dialog accepts in the default range
// (GameNumberAccepted), kept as typed. Any other text is refused with a
// message that names the range.
inline std::optional<GameNo> GameNumberArgument(const std::string& text) {
  if (GameNumberAccepted(text, kDefaultRangeIndex)) return GameNo::Typed(text);
  std::cerr << "marquell-cli: game number \"" << text
            << "\" is refused: give a number between 0 and " << MaxGameNo(kDefaultRangeIndex)
            << ", both excluded\n";
  return std::nullopt;
}

}  // namespace marquell
