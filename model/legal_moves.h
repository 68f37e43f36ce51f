// What the player can do in a position, and what happens when they do it:
// the rules of pick-up, drop, stock and redeal, and every automatic move that
// follows, on a Position value without a window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/position.h"

namespace marquell {

enum class PlayKind : std::uint8_t {
  kDrop,        // lift count cards from the top of a pile, drop them on another
  kStockPress,  // a press on the stock
  kRedeal,      // a click on the stock marker
};

// Left uninitialised by default so that a move list costs nothing to make.
struct PlayMove {
  PlayKind kind;
  std::uint8_t from;   // pile index (see PileIndex)
  std::uint8_t count;  // cards lifted
  std::uint8_t to;     // pile index
  bool operator==(const PlayMove&) const = default;
};

// One thing the table does while it carries out a move, in the order it does
// them: the player's cards first, then every automatic move, with the move
// log's grouping and the sounds between them.
struct TableStep {
  enum class What : std::uint8_t {
    kCards,          // count cards from the top of pile from onto pile to
    kGroupStart,     // the card steps logged from here on undo as one ...
    kGroupEnd,       // ... up to here
    kAutoplaySound,  // a card went home by autoplay (after the moves it set off)
    kRedealCounted,  // a redeal begins: one more is used
    kRedealDone,     // a redeal's cards lie: the stock marker shows what is left
  };
  // How fast the table shows a card step.
  enum class Pace : std::uint8_t { kCard, kRowDeal, kWasteRedeal };
  What what = What::kCards;
  std::uint8_t from = 0;   // pile index (see PileIndex)
  std::uint8_t count = 0;  // cards moved as one
  std::uint8_t to = 0;     // pile index
  i16 card = -1;           // the bottom card moved
  // As the log records it (an uncovering plain move becomes kMoveUncovered
  // there); the cards of a kMoveTurnDown land face down.
  MoveKind kind = kMovePlain;
  Pace pace = Pace::kCard;
  bool operator==(const TableStep&) const = default;
};

// A fixed-capacity list of moves; generation allocates nothing.
class MoveList {
 public:
  static constexpr int kCapacity = 2048;
  void Add(PlayMove m) {
    if (size_ < kCapacity) moves_[size_++] = m;
  }
  int size() const { return size_; }
  const PlayMove* begin() const { return moves_.data(); }
  const PlayMove* end() const { return moves_.data() + size_; }
  const PlayMove& operator[](int i) const { return moves_[i]; }

 private:
  std::array<PlayMove, kCapacity> moves_;
  int size_ = 0;
};

// How many cards may be lifted from the top of a pile as one unit in this
// position: the sizes of every liftable run, largest first, written to out;
// returns how many.
int LiftableRuns(const Rulebook& rules, const Position& pos, int pile,
                 std::array<int, kMaxCards>& out);
// True when the top count cards of pile may be lifted as one unit.
bool CanLift(const Rulebook& rules, const Position& pos, int pile, int count);
// Extra cards a group may hold where group moves are limited: (free cells + 1)
// per empty tableau pile, plus the free cells.
int FreeMoveLimit(const Rulebook& rules, const Position& pos);
// True when the pile accepts the top count cards of pile from.
bool AcceptsDrop(const Rulebook& rules, const Position& pos, int from, int count, int to);
// Every move a player can make by hand.
void LegalMoves(const Rulebook& rules, const Position& pos, MoveList& out);
// The drops LegalMoves would list for each card of cards were it alone on top
// of pile from, with the rest of pos as it is (a cycling stock brings each of
// its cards to the top of the waste in turn): one card's drops after
// another's into out, per[i] of them for cards[i].
void DropsOfCards(const Rulebook& rules, const Position& pos, int from,
                  std::span<const std::uint8_t> cards, MoveList& out, std::uint8_t* per);
// The position after the move and every automatic move that follows it.
Position Apply(const Rulebook& rules, const Position& pos, PlayMove move);
// Apply, adding to steps (when given) the position after every card or run
// moved on the way, in the order the table moves them; the last one is the
// result, unless the move changed nothing.
Position ApplySteps(const Rulebook& rules, const Position& pos, PlayMove move,
                    std::vector<Position>* steps);
// The automatic moves alone, as the Autoplay command and the start of a game
// run them, with their steps as ApplySteps gives them.
Position SettleSteps(const Rulebook& rules, const Position& pos, std::vector<Position>* steps);
// Apply and SettleSteps with what the table does on the way, appended to out.
Position ApplyTableSteps(const Rulebook& rules, const Position& pos, PlayMove move,
                         std::vector<TableStep>& out);
Position SettleTableSteps(const Rulebook& rules, const Position& pos, std::vector<TableStep>& out);
// The top card of pile to the first foundation that takes it, as autoplay
// sends it, with the automatic moves that follow; out gets nothing when no
// foundation takes it.
Position SendHomeTableSteps(const Rulebook& rules, const Position& pos, int pile,
                            std::vector<TableStep>& out);
// True when the automatic moves would change nothing in pos. Apply's result
// is settled unless the move was a redeal of the waste, which the table
// follows with no automatic moves.
bool IsSettled(const Rulebook& rules, const Position& pos);
// Apply for a settled position, the same result found faster: after a drop
// that neither takes from nor adds to a foundation, only the two piles whose
// top changed can hold a card that a foundation takes.
Position ApplySettled(const Rulebook& rules, const Position& pos, PlayMove move);
// True when a drop from a settled position sets off no automatic move, so
// that the position after it differs from pos only in the two piles (and the
// face of the card it uncovers).
bool DropIsQuiet(const Rulebook& rules, const Position& pos, PlayMove move);

}  // namespace marquell
