// marquell-cli solve and survey: the solver on one deal, and on ranges of
// deals of one variant or of all of them.
#pragma once

#include <string>
#include <vector>

namespace marquell {

// The usage lines of solve and survey, for every usage message.
extern const char kSolveUsage[];

int SolveCommand(const std::vector<std::string>& args);
int SurveyCommand(const std::vector<std::string>& args);

}  // namespace marquell
