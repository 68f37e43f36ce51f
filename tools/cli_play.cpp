// marquell-cli play: applies a script of player actions through the same
// handlers that the table window's mouse and menus use.
#include "cli_play.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>

#include "cli_state.h"
#include "engine/engine.h"
#include "rules/play_move.h"

namespace marquell {
namespace {

// The position of each name is its cell number. ParseCell casts that number to Cell, and PileWords
// indexes this table by p.cell, so the order must match the Cell values.
constexpr const char* kCellNames[kCells] = {"tableau", "stock", "waste", "foundation", "reserve"};

// Takes a cell by name in any letter case or by its number as decimal text, so "Waste" and "2"
// both give cell 2. cell is left unchanged when the word matches no cell.
bool ParseCell(const std::string& word, int& cell) {
  std::string w = word;
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
  for (int c = 0; c < kCells; ++c) {
    if (w == kCellNames[c] || w == std::to_string(c)) {
      cell = c;
      return true;
    }
  }
  return false;
}

// Only one to four plain decimal digits pass, so stoi gets nothing it would reject and the result
// lies in 0..9999. Signs, spaces and an empty word are refused.
bool ParseIndex(const std::string& word, int& out) {
  if (word.empty() || word.size() > 4) return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stoi(word);
  return true;
}

// The pile a cell and a pile number name, as a rule model pile; false when
// the cell has no such pile in any variant.
bool ParsePile(const std::string& cell_word, const std::string& pile_word, int& pile) {
  // The most piles each cell can have in any variant. Stock and waste have one pile each, so their
  // pile number must be 0.
  static constexpr int kPiles[kCells] = {kMaxTableau, 1, 1, kMaxFoundation, kMaxReserve};
  int cell, number;
  if (!ParseCell(cell_word, cell) || !ParseIndex(pile_word, number) || number >= kPiles[cell]) {
    return false;
  }
  pile = PileIndex(PileRef{static_cast<Cell>(cell), static_cast<i16>(number)});
  return true;
}

// Reverses ParsePile's encoding, for example giving "foundation 3" for foundation pile 3, so a
// line written by MoveLine parses back with ParseMoveLine.
std::string PileWords(int pile) {
  const PileRef p = PileOfIndex(pile);
  return std::string(kCellNames[p.cell]) + " " + std::to_string(p.pile);
}

}  // namespace

// Stock presses and redeals name no piles. Only drops write the source, the count and the
// destination, with "card" for a count of 1 and "cards" otherwise.
std::string MoveLine(const PlayMove& move) {
  switch (move.kind) {
    case PlayKind::kStockPress:
      return "move stock";
    case PlayKind::kRedeal:
      return "move redeal";
    case PlayKind::kDrop:
      break;
  }
  return "move " + PileWords(move.from) + " " + std::to_string(move.count) +
         (move.count == 1 ? " card to " : " cards to ") + PileWords(move.to);
}

// A drop needs exactly eight words. For example, "move tableau 2 3 cards to foundation 0" gives
// from tableau pile 2, count 3, to foundation pile 0. A count outside 1..kMaxCards fails, and
// "card" and "cards" are each accepted with any count.
bool ParseMoveLine(const std::vector<std::string>& w, PlayMove& move) {
  if (w.empty() || w[0] != "move") return false;
  if (w.size() == 2 && (w[1] == "stock" || w[1] == "redeal")) {
    move = w[1] == "stock" ? kStockPressMove : kRedealMove;
    return true;
  }
  int from, count, to;
  if (w.size() != 8 || !ParsePile(w[1], w[2], from) || !ParseIndex(w[3], count) || count < 1 ||
      count > kMaxCards || (w[4] != "card" && w[4] != "cards") || w[5] != "to" ||
      !ParsePile(w[6], w[7], to)) {
    return false;
  }
  move = PlayMove{PlayKind::kDrop, static_cast<std::uint8_t>(from),
                  static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(to)};
  return true;
}

ScriptPlayer::ScriptPlayer(Engine& e) : e_(e) {}

// Finds the card at a script position, checked against the pile counts of the current variant; the
// stock has only pile 0. A position above the top is refused, and a negative value from the array
// also counts as no card.
bool ScriptPlayer::CardAt(int cell, int pile, int pos, int& pic) const {
  if (cell != kStock && pile >= e_.Games().Piles(cell)) return false;
  if (cell == kStock && pile != 0) return false;
  if (pos > e_.Array().GetTop(cell, pile)) return false;
  pic = e_.Array().CardAt(cell, pile, pos);
  return pic >= 0;
}

// Replays a mouse drag through the same rules the window uses. It presses at the card's centre,
// moves the card only if that press started a drag, and then releases. The move offsets the
// pointer by the distance from the card's current corner to the slot one above the destination's
// top card.
void ScriptPlayer::Drag(int pic, int cell, int pile) {
  Rules& r = e_.Play();
  const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
  r.PressCard(pic, cx, cy);
  if (r.dragging) {
    const CardView& v = e_.Views().cards[pic];
    const int next = e_.Array().GetTop(cell, pile) + 1;
    const int x = e_.Array().SlotX(cell, pile, next);
    const int y = e_.Array().SlotY(cell, pile, next);
    r.MoveOverCard(pic, x - v.Left + r.DownX, y - v.Top + r.DownY);
  }
  r.ReleaseCard(pic);
}

// A press and release at the card's centre with no movement, as a plain click.
void ScriptPlayer::Press(int pic) {
  Rules& r = e_.Play();
  r.PressCard(pic, kCardWidth / 2.0, kCardHeight / 2.0);
  r.ReleaseCard(pic);
}

// The line is split on whitespace, and an empty line or one whose first word starts with '#' is
// skipped. Only malformed or refused lines return false. A well-formed drag or press that finds no
// card does nothing and still succeeds.
bool ScriptPlayer::Apply(const std::string& line, std::string& error) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  if (w.empty() || w[0][0] == '#') return true;
  const std::string& cmd = w[0];
  const bool running = e_.Data().game_running;
  // Sets the error when extra words follow; the zero-argument actions below use this check.
  auto no_args = [&] {
    if (w.size() != 1) error = "\"" + cmd + "\" takes no arguments";
    return w.size() == 1;
  };
  if (cmd == "drag") {
    int scell, spile, spos, dcell, dpile;
    if (w.size() != 7 || w[4] != "to" || !ParseCell(w[1], scell) || !ParseIndex(w[2], spile) ||
        !ParseIndex(w[3], spos) || !ParseCell(w[5], dcell) || !ParseIndex(w[6], dpile)) {
      error = "expected: drag CELL PILE POS to CELL PILE";
      return false;
    }
    int pic;
    // A missing source card, or a destination pile the variant lacks, makes the drag do nothing
    // rather than report an error.
    if (CardAt(scell, spile, spos, pic) &&
        (dcell == kStock ? dpile == 0 : dpile < e_.Games().Piles(dcell))) {
      Drag(pic, dcell, dpile);
    }
    return true;
  }
  if (cmd == "move") {
    PlayMove move;
    if (!ParseMoveLine(w, move)) {
      error = "expected: move stock, move redeal or move CELL PILE COUNT cards to CELL PILE";
      return false;
    }
    // After the game ends a move changes nothing, as every other line.
    if (running && !e_.Play().Perform(move)) {
      error = "the table does not take \"" + MoveLine(move) + "\" here";
      return false;
    }
    return true;
  }
  if (cmd == "press") {
    int cell, pile, pos;
    if (w.size() != 4 || !ParseCell(w[1], cell) || !ParseIndex(w[2], pile) ||
        !ParseIndex(w[3], pos)) {
      error = "expected: press CELL PILE POS";
      return false;
    }
    int pic;
    if (CardAt(cell, pile, pos, pic)) Press(pic);
    return true;
  }
  // Arguments are checked before the action name, so even an unknown word that has arguments is
  // reported as taking no arguments.
  if (!no_args()) return false;
  Replay& replay = e_.Replayer();
  // Undo and redo act only while a game runs and no replay is playing; the speed is read in either
  // case.
  const bool commands = running && !replay.Running();
  if (cmd == "marker") {
    // The marker click goes to the rules even after the game has ended.
    e_.Play().ClickStockMarker();
  } else if (cmd == "undo") {
    i16 speed = e_.Data().UndoSpeed();
    if (commands) e_.Trans().Undo(speed);
  } else if (cmd == "redo") {
    i16 speed = e_.Data().UndoSpeed();
    if (commands) e_.Trans().Redo(speed);
  } else if (cmd == "undoall") {
    i16 speed = e_.Data().UndoallSpeed();
    if (commands) e_.Trans().UndoAll(speed);
  } else if (cmd == "redoall") {
    i16 speed = e_.Data().UndoallSpeed();
    if (commands) e_.Trans().RedoAll(speed);
  } else if (cmd == "autoplay") {
    // Autoplay toggles only when the variant allows it.
    if (running && !e_.Games().AutoplayDisabled()) e_.Play().ToggleAutoplay();
  } else if (cmd == "back") {
    if (running) replay.TickBackward();
  } else if (cmd == "forward") {
    if (running) replay.TickForward();
  } else {
    error = "unknown action \"" + cmd + "\"";
    return false;
  }
  return true;
}

// Each history row becomes one object, for example {"number": 1, "source": "...", "destination":
// "...", "cards": 2, "last": false, "undone": false}. An empty history gives "[]". Both flags come
// from the row's single mark, so at most one of them is true.
std::string LogJson(Engine& e) {
  std::ostringstream o;
  o << "[";
  bool first = true;
  for (const HistoryRow& r : e.Trans().HistoryRows()) {
    o << (first ? "" : ", ") << "{\"number\": " << r.number
      << ", \"source\": " << JsonString(r.source)
      << ", \"destination\": " << JsonString(r.destination) << ", \"cards\": " << r.cards
      << ", \"last\": " << (r.mark == HistoryRow::Mark::kLastMove ? "true" : "false")
      << ", \"undone\": " << (r.mark == HistoryRow::Mark::kUndone ? "true" : "false") << "}";
    first = false;
  }
  o << "]";
  return o.str();
}

}  // namespace marquell
