// marquell-cli export and stats: the statistics from the user's real data.
#pragma once

#include <string>
#include <vector>

namespace marquell {

// "export FILE" writes the statistics report to FILE; "stats" prints the
// general summary. Returns the exit code.
int ScoresCommand(const std::string& command, const std::vector<std::string>& args);

}  // namespace marquell
