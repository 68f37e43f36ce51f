// A move of the rule model made on the running table: the one entry that
// keys, hints, solutions and scripts play through (Rules::Perform).
#pragma once

#include "model/legal_moves.h"

namespace marquell {

// The stock's moves as LegalMoves lists them.
inline constexpr PlayMove kStockPressMove{PlayKind::kStockPress, kStockPile, 0, kStockPile};
inline constexpr PlayMove kRedealMove{PlayKind::kRedeal, kStockPile, 0, kStockPile};

// True when LegalMoves lists the move in pos; a stock press and a redeal
// match by their kind alone.
bool IsListed(const Rulebook& rules, const Position& pos, PlayMove move);

}  // namespace marquell
