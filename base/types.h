// Basic types shared by the whole core: card addresses, cell codes, move kinds,
// the game number and the view limits of the table.
#pragma once

#include <cstdint>
#include <string>

namespace marquell {

using i16 = std::int16_t;
using i32 = std::int32_t;

// Cell kinds, the first part of every card address.
enum Cell : i16 { kTableau = 0, kStock = 1, kWaste = 2, kFoundation = 3, kReserve = 4 };
inline constexpr int kCells = 5;

// Limits fixed by the table window's view arrays.
inline constexpr int kMaxCards = 104;
inline constexpr int kMaxTableau = 18;
inline constexpr int kMaxFoundation = 8;
inline constexpr int kMaxReserve = 10;
// Piles per cell addressable in the store.
inline constexpr int kStorePiles = 21;

// Card size in twips.
inline constexpr int kCardWidth = 1065;
inline constexpr int kCardHeight = 1440;
// Table surface size in twips.
inline constexpr int kSurfaceWidth = 15480;
inline constexpr int kSurfaceHeight = 11205;

// Move kinds handed to MoveCard.
enum MoveKind : i32 {
  kMovePlain = 0,
  kMoveFromFaceDown = 1,
  kMoveTurnDown = 2,
  kMoveUncovered = 3,
  kMoveRepeat = 4,
  kMoveDeal = 5,
  kMoveRearrange = 6,
};

// A game number: a whole number drawn at random, or the numeric text typed by
// the player, kept exactly as typed. The shuffle uses the numeric value.
class GameNo {
 public:
  GameNo() = default;
  static GameNo Number(std::int64_t n);
  static GameNo Typed(std::string text);

  bool IsText() const { return is_text_; }
  std::int64_t Number() const { return number_; }
  // The form shown in captions and lists: plain decimal digits or the text.
  std::string Text() const;
  // The numeric value used for the shuffle; text that is not numeric reads as 0.
  double Value() const;

  // True when text is a plain decimal number (optional sign, digits, optional
  // fraction), the form the game-number dialog hands over.
  static bool IsNumericText(const std::string& text);

  bool operator==(const GameNo&) const = default;

 private:
  bool is_text_ = false;
  std::int64_t number_ = 0;
  std::string text_;
};

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v);
// Clamps to the signed 16-bit range.
i16 ClampI16(double v);

}  // namespace marquell
