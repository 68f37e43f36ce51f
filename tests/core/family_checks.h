// Helpers shared by the tests of the variant families: card lookups, pile
// shapes after the deal, the layout overlap check and test-name spelling.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/legal_moves.h"

namespace marquell::test {

const CardView& Card(Table& t, int pic);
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

// The building rules a variant should play by.
struct BuildExpectation {
  i32 tableau = kBuildNothing;  // which card may go on a tableau card
  bool tableau_wrap = false;
  bool tableau_to_tableau = true;  // a tableau card may go onto another pile
  int max_cards = 0;               // a tableau pile takes no card at this size
  i32 foundation = kBuildUpSameSuit;
  bool foundation_wrap = false;
  bool foundation_drops = true;  // cards may be dropped on the foundations
};

// What a seeded random game showed of the rules.
struct PlayedRules {
  std::string fault;         // the first drop the rule model judged otherwise
  int tableau_drops = 0;     // single cards it let onto tableau cards
  int foundation_drops = 0;  // single cards it let onto foundation cards
  bool group_moved = false;  // it let several cards move as one
};

// Plays games 1 to games of variant, each up to moves seeded random legal
// moves (a move to a foundation first, never back to a position seen before);
// at every position asks the rule model about every single face-up card that
// can be lifted from the tableau, waste, reserve or a playable stock onto every
// tableau and foundation pile whose top card is face up, and compares the
// verdict with the expectation.
PlayedRules PlayRules(const std::string& variant, const BuildExpectation& e, int games = 10,
                      int moves = 150);

// What the stock of a dealt game does when only it is played.
struct StockPlay {
  int first_press = 0;  // cards the first press takes from the stock; 0 when none
  int redeals = 0;      // redeals the stock's marker gives; kUnlimitedRedeals past five
};

// Deals variant with number and presses the stock, and its redeal marker when
// the stock is used up, until neither is offered.
StockPlay PlayStock(const std::string& variant, std::int64_t number);

// A variant name with everything but letters and digits left out, for the
// names of parameterised tests.
std::string TestName(const char* variant);

}  // namespace marquell::test
