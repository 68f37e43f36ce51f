// Text and JSON forms of the table for the command-line front end.
#pragma once

#include <string>

namespace marquell {

class Engine;

// STATE object: goal_base, empty_num, stock_num and the cards of every cell.
std::string StateJson(Engine& e);
// A readable board.
std::string StateText(Engine& e);
std::string JsonString(const std::string& s);

}  // namespace marquell
