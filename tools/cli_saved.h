// marquell-cli play --from and --save: a game taken up from a saved-game file
// and written to one, in the format the table window's File menu uses.
#pragma once

#include <string>

#include "base/types.h"

namespace marquell {

class Engine;

// Starts the game of the file at path on e, in place of a new deal. The file
// must hold a game of variant and number (as typed); otherwise, or when the
// file is refused, prints why on standard error and returns false.
bool ResumeFromFile(Engine& e, const std::string& path, const std::string& variant,
                    const GameNo& number);

// Writes the running game of e to path; prints why on failure.
bool SaveToFile(Engine& e, const std::string& path);

}  // namespace marquell
