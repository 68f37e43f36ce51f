// Helpers shared by the tests of the variant families: card lookups, pile
// shapes after the deal, the layout overlap check and test-name spelling.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "rules/legal_moves.h"

namespace marquell::test {

const OrvCard& Card(Table& t, int pic);
bool FaceUp(Table& t, int pic);

// Starts a game of variant with the number and autoplay off, so the table
// shows the deal as dealt.
void StartDeal(Table& t, const std::string& variant, std::int64_t number);

// Cards per pile of a cell, pile 0 first.
std::vector<int> Sizes(Table& t, int cell);

// Face-down cards at the bottom of each tableau pile; -1 for a pile where a
// face-down card lies above a face-up one.
std::vector<int> ClosedAtBottom(Table& t);

// Cards in the tableau, stock, waste, foundations and reserve, in that order.
using CellCounts = std::array<int, 5>;
CellCounts CountCells(Table& t);

// Describes the first empty place or dealt card that lies off the table
// surface or overlaps a card-sized box of another pile; empty when there is
// none.
std::string LayoutFault(Table& t);

// The rule model of the game on the table, and the table as a position.
Rulebook ModelRules(Table& t);
Position ModelPosition(Table& t);

// The drops the rule model allows on the table as it lies.
std::vector<PlayMove> ModelDrops(Table& t);

// A variant name with everything but letters and digits left out, for the
// names of parameterised tests.
std::string TestName(const char* variant);

}  // namespace marquell::test
