/*
 * Stores a line of moves as the position before each move, each normalized by AsSearched, so
 * NextFrom can find the player's current position by equality and answer with the move that
 * follows it.
 */
#include "ui/hint/kept_line.h"

namespace marquell::ui {
namespace {

Position AsSearched(const Rulebook& rules, Position pos) {
  // Under unlimited redeals the redeal count is zeroed, so positions that differ only in redeals
  // used compare equal.
  if (rules.redeals == kUnlimitedRedeals) pos.SetRedealsUsed(0);
  return pos;
}

}  // namespace

void KeptLine::Keep(const Rulebook& rules, const Position& pos, const std::vector<PlayMove>& line,
                    bool wins) {
  Clear();
  Position at = AsSearched(rules, pos);
  for (const PlayMove& m : line) {
    positions_.push_back(at);
    // The position after the last move is not stored, so at the line's end NextFrom finds no
    // match.
    at = AsSearched(rules, Apply(rules, at, m));
  }
  moves_ = line;
  wins_ = wins;
}

void KeptLine::Clear() {
  positions_.clear();
  moves_.clear();
  wins_ = false;
}

std::optional<PlayMove> KeptLine::NextFrom(const Rulebook& rules, const Position& pos,
                                           bool& wins) const {
  const Position at = AsSearched(rules, pos);
  // Lines that do not win start at k = 1, so their start never matches. The first matching
  // position gives the move.
  for (std::size_t k = wins_ ? 0 : 1; k < positions_.size(); ++k) {
    if (positions_[k] == at) {
      wins = wins_;
      return moves_[k];
    }
  }
  return std::nullopt;
}

}  // namespace marquell::ui
