/*
 * Renders the engine's table in two forms: a JSON object that lists every pile of every cell with
 * each card's id, rank, suit, face and position, and a text board grouped by cell, with face-down
 * cards in brackets. JsonString escapes text for every JSON output of the command-line tools.
 */
#include "cli_state.h"

#include <sstream>

#include "engine/engine.h"

namespace marquell {
namespace {

constexpr const char* kCellNames[kCells] = {"tableau", "stock", "waste", "foundation", "reserve"};
constexpr const char* kRanks = "A23456789TJQK";
constexpr const char* kSuits = "HSDC";

// The stock is always treated as one pile; other cells report their own pile count.
int PilesOf(Engine& e, int cell) { return cell == kStock ? 1 : e.Games().Piles(cell); }

// Num and Suit index into kRanks and kSuits; each card takes four characters, in brackets when
// face down and padded with spaces when face up.
std::string CardText(const CardView& c) {
  std::string s;
  s += kRanks[c.Num];
  s += kSuits[c.Suit];
  return c.face_down ? "[" + s + "]" : " " + s + " ";
}

}  // namespace

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string StateJson(Engine& e) {
  std::ostringstream o;
  CardStore& a = e.Array();
  o << "{\"goal_base\": " << e.Games().GoalBase() << ", \"empty_num\": " << e.Games().EmptyNum()
    << ", \"stock_num\": " << e.Games().StockNum() << ", \"cells\": {";
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell > 0) o << ", ";
    o << "\"" << kCellNames[cell] << "\": [";
    for (int p = 0; p < PilesOf(e, cell); ++p) {
      if (p > 0) o << ", ";
      o << "[";
      // Positions run from 0 to GetTop inclusive, so an empty pile, whose top is below 0, gives
      // [].
      for (int pos = 0; pos <= a.GetTop(cell, p); ++pos) {
        const int pic = a.CardAt(cell, p, pos);
        const CardView& c = e.Views().cards[pic];
        if (pos > 0) o << ", ";
        o << "{\"id\": " << pic << ", \"rank\": " << c.Num << ", \"suit\": " << c.Suit
          << ", \"suitpile\": " << c.Suitpile
          << ", \"face_up\": " << (!c.face_down ? "true" : "false") << ", \"x\": " << c.Left
          << ", \"y\": " << c.Top << "}";
      }
      o << "]";
    }
    o << "]";
  }
  o << "}}";
  return o.str();
}

std::string StateText(Engine& e) {
  std::ostringstream o;
  CardStore& a = e.Array();
  static constexpr const char* kTitles[kCells] = {"Tableau", "Stock", "Waste", "Foundation",
                                                  "Reserve"};
  // Cells are printed in a fixed order that differs from the index order of kTitles, and cells
  // with no piles are skipped.
  for (int cell : {kFoundation, kReserve, kStock, kWaste, kTableau}) {
    const int piles = PilesOf(e, cell);
    if (piles == 0) continue;
    o << kTitles[cell] << ":\n";
    for (int p = 0; p < piles; ++p) {
      // Pile numbers are right-aligned to two places; an empty pile shows "--".
      o << "  " << (p + 1 < 10 ? " " : "") << p + 1 << ":";
      const int top = a.GetTop(cell, p);
      if (top < 0) o << " --";
      for (int pos = 0; pos <= top; ++pos) o << CardText(e.Views().cards[a.CardAt(cell, p, pos)]);
      o << "\n";
    }
  }
  return o.str();
}

}  // namespace marquell
