#pragma once

#include <string>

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

// The move history rows as a JSON list.
std::string LogJson(Engine& e);

}  // namespace marquell
