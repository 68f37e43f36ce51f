#include <array>

#include "engine/engine.h"
#include "rules/rules.h"

namespace marquell {
namespace {

enum class Dir { kNone, kDown, kUp, kEither, kAny };
enum class SuitRule { kSame, kOtherColour, kAny, kOtherSuit, kSameColour };
struct Code {
  Dir dir;
  SuitRule suit;
};

// The building codes, indexed by code; kNone lets nothing on.
constexpr std::array<Code, 19> kCodes = {{
    {Dir::kNone, SuitRule::kAny},          // 0
    {Dir::kDown, SuitRule::kSame},         // 1
    {Dir::kUp, SuitRule::kSame},           // 2
    {Dir::kEither, SuitRule::kSame},       // 3
    {Dir::kDown, SuitRule::kOtherColour},  // 4
    {Dir::kUp, SuitRule::kOtherColour},    // 5
    {Dir::kEither, SuitRule::kOtherColour},// 6
    {Dir::kDown, SuitRule::kAny},          // 7
    {Dir::kUp, SuitRule::kAny},            // 8
    {Dir::kAny, SuitRule::kAny},           // 9
    {Dir::kNone, SuitRule::kAny},          // 10
    {Dir::kNone, SuitRule::kAny},          // 11
    {Dir::kEither, SuitRule::kAny},        // 12
    {Dir::kNone, SuitRule::kAny},          // 13
    {Dir::kNone, SuitRule::kAny},          // 14
    {Dir::kDown, SuitRule::kOtherSuit},    // 15
    {Dir::kDown, SuitRule::kSameColour},   // 16
    {Dir::kUp, SuitRule::kSameColour},     // 17
    {Dir::kEither, SuitRule::kSameColour}, // 18
}};

}  // namespace

bool Rules::FitsOrder(int lower, int upper, i32 order, bool wrap) const {
  if (order < 0 || order >= static_cast<i32>(kCodes.size())) return false;
  const Code code = kCodes[order];
  if (code.dir == Dir::kNone) return false;
  const OrvCard& lo = e_.Views().cards[lower];
  const OrvCard& up = e_.Views().cards[upper];
  const bool down = lo.Num == up.Num + 1 || (wrap && lo.Num == 0 && up.Num == 12);
  const bool upward = lo.Num == up.Num - 1 || (wrap && lo.Num == 12 && up.Num == 0);
  bool rank = true;
  switch (code.dir) {
    case Dir::kDown: rank = down; break;
    case Dir::kUp: rank = upward; break;
    case Dir::kEither: rank = down || upward; break;
    default: break;
  }
  if (!rank) return false;
  switch (code.suit) {
    case SuitRule::kSame: return up.Suit == lo.Suit;
    case SuitRule::kOtherColour: return up.Color != lo.Color;
    case SuitRule::kOtherSuit: return up.Suit != lo.Suit;
    case SuitRule::kSameColour: return up.Color == lo.Color;
    case SuitRule::kAny: return true;
  }
  return false;
}

}  // namespace marquell
