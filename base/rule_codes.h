// The rule vocabulary of the variant definition: every code a family table
// passes to the setters, by name. The values are the stored codes and never
// change; unscoped enums so that a code still reads as its number where it is
// printed or stored.
#pragma once

#include "base/types.h"

namespace marquell {

// Building codes (tableau, foundation and group order): which card U may lie on
// a lower card L. Codes without a name (10, 11, 13, 14, above 18) let nothing on.
enum BuildCode : i32 {
  kBuildNothing = 0,
  kBuildDownSameSuit = 1,
  kBuildUpSameSuit = 2,
  kBuildEitherSameSuit = 3,
  kBuildDownAltColour = 4,
  kBuildUpAltColour = 5,
  kBuildEitherAltColour = 6,
  kBuildDownAnySuit = 7,
  kBuildUpAnySuit = 8,
  kBuildAnyCard = 9,
  kBuildEitherAnySuit = 12,
  kBuildDownOtherSuit = 15,
  kBuildDownSameColour = 16,
  kBuildUpSameColour = 17,
  kBuildEitherSameColour = 18,
};

// A group order of 0 means: groups follow the tableau's building code.
inline constexpr BuildCode kGroupsFollowTableau = kBuildNothing;

// The rank and suit parts of a building code.
enum class BuildDirection { kNone, kDown, kUp, kEither, kAnyRank };
enum class BuildSuit { kAny, kSame, kOtherColour, kOtherSuit, kSameColour };
struct BuildRule {
  BuildDirection direction = BuildDirection::kNone;
  BuildSuit suit = BuildSuit::kAny;
};

// The one table of the building codes; kNone for a code that lets nothing on.
constexpr BuildRule RuleOfBuildCode(i32 code) {
  using D = BuildDirection;
  using S = BuildSuit;
  switch (code) {
    case kBuildDownSameSuit:
      return {D::kDown, S::kSame};
    case kBuildUpSameSuit:
      return {D::kUp, S::kSame};
    case kBuildEitherSameSuit:
      return {D::kEither, S::kSame};
    case kBuildDownAltColour:
      return {D::kDown, S::kOtherColour};
    case kBuildUpAltColour:
      return {D::kUp, S::kOtherColour};
    case kBuildEitherAltColour:
      return {D::kEither, S::kOtherColour};
    case kBuildDownAnySuit:
      return {D::kDown, S::kAny};
    case kBuildUpAnySuit:
      return {D::kUp, S::kAny};
    case kBuildAnyCard:
      return {D::kAnyRank, S::kAny};
    case kBuildEitherAnySuit:
      return {D::kEither, S::kAny};
    case kBuildDownOtherSuit:
      return {D::kDown, S::kOtherSuit};
    case kBuildDownSameColour:
      return {D::kDown, S::kSameColour};
    case kBuildUpSameColour:
      return {D::kUp, S::kSameColour};
    case kBuildEitherSameColour:
      return {D::kEither, S::kSameColour};
    default:
      return {};
  }
}

// Rank numbers the rules name.
inline constexpr i16 kAce = 0;
inline constexpr i16 kKing = 12;
inline constexpr int kRanks = 13;

// What the building codes read of a card: rank 0 (ace) to 12 (king) and suit
// 0 hearts, 1 spades, 2 diamonds, 3 clubs.
struct CardFace {
  i16 rank = 0;
  i16 suit = 0;
  constexpr bool Red() const { return suit == 0 || suit == 2; }
  constexpr bool operator==(const CardFace&) const = default;
};

// The two halves of a building rule: the ranks (with wrap, ace and king are
// neighbours) and the suits that may lie on a card.
constexpr bool FitsRank(BuildRule rule, i16 lo, i16 up, bool wrap) {
  const bool down = lo == up + 1 || (wrap && lo == kAce && up == kKing);
  const bool upward = lo == up - 1 || (wrap && lo == kKing && up == kAce);
  switch (rule.direction) {
    case BuildDirection::kNone:
      return false;
    case BuildDirection::kDown:
      return down;
    case BuildDirection::kUp:
      return upward;
    case BuildDirection::kEither:
      return down || upward;
    case BuildDirection::kAnyRank:
      return true;
  }
  return false;
}

constexpr bool FitsSuit(BuildRule rule, CardFace lo, CardFace up) {
  switch (rule.suit) {
    case BuildSuit::kSame:
      return up.suit == lo.suit;
    case BuildSuit::kOtherColour:
      return up.Red() != lo.Red();
    case BuildSuit::kOtherSuit:
      return up.suit != lo.suit;
    case BuildSuit::kSameColour:
      return up.Red() == lo.Red();
    case BuildSuit::kAny:
      return true;
  }
  return false;
}

// True when card up may lie on card lo by the building code.
constexpr bool FitsBuildCode(CardFace lo, CardFace up, i32 code, bool wrap) {
  const BuildRule rule = RuleOfBuildCode(code);
  return FitsRank(rule, lo.rank, up.rank, wrap) && FitsSuit(rule, lo, up);
}

// Which card may fill an empty tableau pile.
enum EmptyFill : i32 {
  kFillAnyCard = 0,
  kFillKingOnly = 1,
  kFillFromStockOrWaste = 2,
  kFillNothing = 3,
  kFillAceOnly = 4,
};

// EmptyNum values that are not ranks.
inline constexpr i16 kEmptyTakesAny = -1;
inline constexpr i16 kEmptyTakesNothing = -10;

// The suits of the deck.
enum DeckSuits : i32 {
  kDeckOneSuit = 0,
  kDeckTwoSuits = 1,
  kDeckFourSuits = 2,
};

// Tableau deal patterns.
enum DealPattern : i32 {
  kDealRows = 0,
  kDealTriangle = 1,
  kDealBySuit = 2,
  kDealRowsClosedCorner = 6,
  kDealReverseTriangle = 7,
  kDealStaircase = 16,
  kDealOpenSteps = 17,
  kDealDoubleStaircase = 18,
};

// Foundation pre-fill patterns of the deal.
enum GoalFill : i32 {
  kGoalAces = 0,
  kGoalTwos = 1,
  kGoalKings = 12,
  kGoalRuns = 13,
  kGoalFirstCardRank = 16,
  kGoalOnePerSuit = 17,
};

// The rule family switch.
enum GameRule : i32 {
  kGamePlain = 0,
  kGameGroupLimit = 1,
  kGameCompletedRuns = 2,
  kGameGroupLimitEmptyBelowBase = 3,
  kGameFannedFoundations = 4,
  kGameMarkerAlwaysRedeals = 5,
};

// What a press on a face-down stock does.
enum StockPress : i32 {
  kStockNeverPressed = 0,  // the deal empties the stock; a press would turn one
  kStockTurnOne = 1,
  kStockDealRow = 2,
  kStockFaceUpTurnOne = 3,  // with a face-up stock; a press turns one
  kStockTurnThree = 4,
};

// How the stock's cards lie.
enum StockFace : i32 {
  kStockFaceDown = 0,
  kStockFaceUpPlayable = 1,
};

// The stock marker's state.
enum StockMarker : i16 {
  kMarkerNone = 0,
  kMarkerNoRedeal = 1,
  kMarkerRedeal = 2,
};

// What a redeal does.
enum RedealKind : i32 {
  kRedealWaste = 0,
  kRedealTableau = 1,
};

// Automatic filling of empty tableau piles after each move.
enum AutoFillKind : i32 {
  kAutoFillNone = 0,
  kAutoFillFromWasteOrStock = 1,
  kAutoFillFromReserve = 3,
};

// Redeals allowed without end.
inline constexpr i16 kUnlimitedRedeals = -1;

}  // namespace marquell
