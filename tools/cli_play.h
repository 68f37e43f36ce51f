#pragma once

#include <string>
#include <vector>

#include "model/legal_moves.h"

namespace marquell {

class Engine;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Engine& e);
  // Applies one script line; false with error set when the line is malformed.
  bool Apply(const std::string& line, std::string& error);

 private:
  bool CardAt(int cell, int pile, int pos, int& pic) const;
  void Drag(int pic, int cell, int pile);
  void Press(int pic);
  Engine& e_;
};

// A move of the rule model as a script line: "move stock" (a press on the
// stock), "move redeal" (the marker's redeal), or "move CELL PILE COUNT
// card(s) to CELL PILE".
std::string MoveLine(const PlayMove& move);
// The move a "move" line names, split into words; false when they name none.
bool ParseMoveLine(const std::vector<std::string>& words, PlayMove& move);

// The move history rows as a JSON list.
std::string LogJson(Engine& e);

}  // namespace marquell
