// marquell-cli export and stats: the statistics from the user's real data.
#pragma once

#include <string>
#include <vector>

namespace marquell {

// "export FILE" writes the statistics report to FILE; "stats" prints the
// general summary. Returns the exit code. Both run in a module loaded on
// first use (see cli_scores_module.cpp).
int ScoresCommand(const std::string& command, const std::vector<std::string>& args);

}  // namespace marquell

// The module's entry point: command is "stats" or "export" (with file).
extern "C" int marquell_cli_scores(const char* command, const char* file, int force);
