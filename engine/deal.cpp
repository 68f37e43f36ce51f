// The initial deal: foundation pre-fill, markers, stock, waste, reserve and
// the tableau patterns, then the sinking of the kings.
#include <cstdlib>

#include "engine/engine.h"

namespace marquell {
namespace {
// These are the values of MoveCard's face_down flag, so "up" is false.
constexpr bool kUp = false, kDown = true;  // face of a dealt card
}  // namespace

// A marker sits at slot 0 of its pile, under any cards dealt there.
void Engine::PlaceMarker(MarkerView& marker, int cell, int pile, i16 picture) {
  marker.Left = array_.SlotX(cell, pile, 0);
  marker.Top = array_.SlotY(cell, pile, 0);
  marker.Picture = picture;
  marker.Visible = true;
}

void Engine::DealFromStock(int cell, int pile, int pos, bool face) {
  if (StockEmpty()) return;  // the tables always leave enough cards
  // A definition whose foundation pre-fill took cards from below the stock's
  // top can leave the top slot vacated; deal nothing rather than a card that
  // is not there.
  const int pic = array_.TopCard(kStock, 0);
  if (pic < 0) return;
  array_.MoveCard(
      {.card = pic, .cell = cell, .pile = pile, .pos = pos, .kind = kMoveDeal, .face_down = face});
}

void Engine::DealGame() {
  DealFoundations();
  DealMarkers();

  const int n = array_.Size();
  if (games_.StockNum() > 0) {
    // The marker is shown only for a variant that has a stock.
    PlaceMarker(views_.stock_marker, kStock, 0, static_cast<i16>(games_.StockNum() + 14));
  }
  const bool stock_face = games_.PlaysStockTop() ? kUp : kDown;
  // Every card not already pre-filled to a foundation is stacked onto the stock in card-view
  // order, so the stock's top is the highest remaining index. Speed 0 means the move is not
  // animated.
  for (int pic = 0; pic < n; ++pic) {
    if (views_.cards[pic].Cell == kFoundation) continue;
    array_.MoveCard({.card = pic,
                     .cell = kStock,
                     .pile = 0,
                     .pos = array_.GetTop(kStock, 0) + 1,
                     .kind = kMoveDeal,
                     .speed = 0,
                     .face_down = stock_face});
  }

  // Each of the first Cards(kWaste) waste piles gets one face-up card at position 0.
  for (int d = 0; d < games_.Cards(kWaste); ++d) DealFromStock(kWaste, d, 0, kUp);
  const int res_piles = games_.Piles(kReserve);
  // Reserve cards go round the piles row by row. With 3 piles, card 6 goes to pile 0, row 2. The
  // res_piles > 0 test keeps the modulo off zero.
  for (int i = 0; i < games_.Cards(kReserve) && res_piles > 0; ++i) {
    DealFromStock(kReserve, i % res_piles, i / res_piles, kUp);
  }

  PlaySound("Start");
  const bool complete = DealTableau();
  // Kings sink only after a tableau deal that ran to the end. A reverse triangle that ran out of
  // stock leaves them where they are.
  if (complete && games_.MoveKings()) SinkKings();
}

void Engine::DealFoundations() {
  const GoalFill type = games_.GoalType();
  // For these three types, the type's own value is compared with the card ranks and is used as the
  // marker picture.
  const bool by_rank = type == kGoalAces || type == kGoalTwos || type == kGoalKings;
  if (type == kGoalTwos) games_.SetGoalBase(1);
  if (type == kGoalKings) games_.SetGoalBase(kKing);
  const int goal_cards = games_.Cards(kFoundation);
  const int goal_piles = games_.Piles(kFoundation);
  const int n = array_.Size();
  if (goal_cards > 0) {
    // A card dealt face up to the bottom of a foundation pile.
    const auto to_foundation = [this](int card, int pile) {
      array_.MoveCard({.card = card,
                       .cell = kFoundation,
                       .pile = pile,
                       .pos = 0,
                       .kind = kMoveDeal,
                       .speed = 0,
                       .face_down = kUp});
    };
    if (by_rank) {
      for (int t = 0; t < n; ++t) {
        const CardView& c = views_.cards[t];
        // Only cards whose Suitpile is below the foundation card count are placed, one pile per
        // Suitpile.
        if (c.Num == type && c.Suitpile < goal_cards) {
          to_foundation(t, c.Suitpile);
        }
      }
    } else if (type == kGoalFirstCardRank) {
      // The first card's rank becomes the base. Card 0 goes to pile 0, and later cards of the same
      // rank fill piles 1, 2 and so on until goal_cards piles hold one.
      games_.SetGoalBase(views_.cards[0].Num);
      to_foundation(0, 0);
      int placed = 1;
      for (int t = 1; t < n && placed < goal_cards; ++t) {
        if (views_.cards[t].Num == games_.GoalBase()) {
          to_foundation(t, placed);
          ++placed;
        }
      }
    } else if (type == kGoalOnePerSuit) {
      for (int t = 0; t < n; ++t) {
        const CardView& c = views_.cards[t];
        for (int u = 0; u < goal_piles; ++u) {
          // A card goes to the first still-empty pile whose index modulo 4 equals its suit, so
          // each pile takes at most one card. Once every matching pile is filled, later cards of
          // that suit are skipped.
          if (u % 4 == c.Suit && array_.GetTop(kFoundation, u) < 0) {
            PlaceMarker(views_.goal_markers[u], kFoundation, u, c.Num);
            to_foundation(t, u);
            break;
          }
        }
      }
    }
  }
  // Markers are drawn for at most kMaxFoundation piles, even if the definition asks for more.
  for (int e = 0; e < goal_piles && e < kMaxFoundation; ++e) {
    if (type == kGoalRuns) PlaceMarker(views_.goal_markers[e], kFoundation, e, kPicRun);
    if (by_rank) {
      PlaceMarker(views_.goal_markers[e], kFoundation, e, static_cast<i16>(type));
    }
    if (type == kGoalFirstCardRank)
      PlaceMarker(views_.goal_markers[e], kFoundation, e, games_.GoalBase());
  }
}

void Engine::DealMarkers() {
  for (int r = 0; r < games_.Piles(kReserve) && r < kMaxReserve; ++r) {
    PlaceMarker(views_.reserve_markers[r], kReserve, r, kPicEmpty);
  }
  if (games_.GameType() == kGameGroupLimitEmptyBelowBase) {
    // The empty-pile rank is one below the base, wrapping from an ace base to king.
    games_.SetEmptyNum(games_.GoalBase() == kAce ? kKing : static_cast<i16>(games_.GoalBase() - 1));
  }
  const i16 empty = games_.EmptyNum();
  // Ranks 0..13 show their own picture. Any other value shows the plain empty marker.
  const i16 pic = (empty >= 0 && empty <= 13) ? empty : static_cast<i16>(kPicEmpty);
  for (int t = 0; t < games_.Piles(kTableau) && t < kMaxTableau; ++t) {
    PlaceMarker(views_.tableau_markers[t], kTableau, t, pic);
  }
  if (games_.Piles(kWaste) > 0) PlaceMarker(views_.waste_marker, kWaste, 0, kPicEmpty);
}

bool Engine::DealTableau() {
  const int piles = games_.Piles(kTableau);
  const int cards = games_.Cards(kTableau);
  const int open = games_.CardsOpen();
  switch (games_.HomeType()) {
    case kDealRows:
      for (int i = 0; i < cards; ++i) {
        // The last open cards are face up and the rest face down. With cards = 10 and open = 4,
        // cards 0..5 go face down and 6..9 face up. An open of 0 deals every card face up.
        const bool face = (open > 0 && i < cards - open) ? kDown : kUp;
        DealFromStock(kTableau, i % piles, i / piles, face);
      }
      break;
    case kDealTriangle:
      // Row m covers piles m through piles - 1, and its first card is face up. With 3 piles: row 0
      // is up, down, down; row 1 is up, down on piles 1 and 2; row 2 is up on pile 2.
      for (int m = 0; m < piles && !StockEmpty(); ++m) {
        for (int p = m; p < piles && !StockEmpty(); ++p) {
          const bool face = (p == m || open == 0) ? kUp : kDown;
          DealFromStock(kTableau, p, m, face);
        }
      }
      // The face flag is changed on the view directly, with no move, so the top card of every pile
      // shows even when the stock ran out mid-row.
      for (int p = 0; p < piles; ++p) {
        const i16 top = array_.TopCard(kTableau, p);
        if (top >= 0) views_.cards[top].face_down = false;
      }
      break;
    case kDealBySuit:
      for (int i = 0; i < 52 && !StockEmpty(); ++i) {
        // The stock's top card goes onto the pile numbered by its suit. At most 52 cards are dealt
        // this way.
        const int suit = views_.cards[array_.TopCard(kStock, 0)].Suit;
        DealFromStock(kTableau, suit, array_.GetTop(kTableau, suit) + 1, kUp);
      }
      break;
    case kDealRowsClosedCorner:
      for (int i = 0; i < cards; ++i) {
        const int p = i % piles, row = i / piles;
        // The first three rows of the first four piles are dealt face down, and everything else
        // face up.
        DealFromStock(kTableau, p, row, (row < 3 && p < 4) ? kDown : kUp);
      }
      break;
    case kDealReverseTriangle:
      // Row m covers piles 0 through piles - m - 1, and only pile 0's card is face up unless open
      // is 0.
      for (int m = 0; m < piles; ++m) {
        for (int p = 0; p < piles - m; ++p) {
          if (StockEmpty()) return false;  // the whole deal step ends, kings stay
          DealFromStock(kTableau, p, m, (p == 0 || open == 0) ? kUp : kDown);
        }
      }
      break;
    case kDealStaircase:
    case kDealDoubleStaircase: {
      const bool stair = games_.HomeType() == kDealStaircase;
      // The variant's tag, when present, sets how many cards each stair shows. Without a tag, 5
      // are shown.
      const int n_open = games_.Tag().empty() ? 5 : std::atoi(games_.Tag().c_str());
      const int slots = cards + (stair ? 25 : 50);
      // Slots run round the piles. Slots a pile may not take are skipped, not dealt, which is why
      // the count runs past cards.
      for (int i = 0; i <= slots && !StockEmpty(); ++i) {
        const int p = i % piles, pos = i / piles;
        bool face = kDown;
        if (stair) {
          if (p == 0 && pos > 0) continue;
          // Pile 0 takes one card. Pile p, from 1 to 6, takes positions 0 through n_open + p - 1,
          // face up from position p. With n_open = 5 and p = 2, positions 0 and 1 are face down
          // and 2..6 face up. Piles above 6 are face down throughout.
          if (p >= 1 && p <= 6 && pos > n_open + p - 1) continue;
          face = (p <= 6 && pos >= p) ? kUp : kDown;
        } else {
          if (p == 0 && pos > 3) continue;
          if (p >= 1 && p <= 8 && pos > p + 7) continue;
          // In the double staircase, pile 0 takes four face-up cards. Piles 1..8 take positions up
          // to p + 7, face up from position p.
          face = (p == 0 || (p <= 8 && pos >= p)) ? kUp : kDown;
        }
        DealFromStock(kTableau, p, pos, face);
      }
      break;
    }
    case kDealOpenSteps:
      for (int i = 0; i < cards; ++i) {
        const int p = i % piles, pos = i / piles;
        // Pile p shows its cards from row p up. Piles above 6 stay face down.
        DealFromStock(kTableau, p, pos, (p <= 6 && pos >= p) ? kUp : kDown);
      }
      break;
    default:
      break;
  }
  return true;
}

void Engine::SinkKings() {
  bool swapped_any = false;
  for (int pass = 0; pass < 2; ++pass) {
    for (int p = 0; p < games_.Piles(kTableau); ++p) {
      // The walk goes from the top down, and a king swaps with the card below it. At the next step
      // it is found again and keeps sinking. For example, [a, b, K] becomes [a, K, b] and then [K,
      // a, b]. Both swapped cards end face up.
      for (int e = array_.GetTop(kTableau, p); e >= 1; --e) {
        const int king = array_.CardAt(kTableau, p, e);
        if (views_.cards[king].Num != kKing) continue;
        const int other = array_.CardAt(kTableau, p, e - 1);
        array_.MoveCard({.card = king,
                         .cell = kTableau,
                         .pile = p,
                         .pos = e - 1,
                         .kind = kMoveRearrange,
                         .speed = 0,
                         .face_down = kUp});
        array_.MoveCard({.card = other,
                         .cell = kTableau,
                         .pile = p,
                         .pos = e,
                         .kind = kMoveRearrange,
                         .speed = 0,
                         .face_down = kUp});
        swapped_any = true;
      }
      if (swapped_any) {
        // The pile's card views are raised from bottom to top, so the drawing order matches the
        // new positions.
        for (int pos = 0; pos <= array_.GetTop(kTableau, p); ++pos) {
          views_.BringToFront(array_.CardAt(kTableau, p, pos));
        }
      }
    }
  }
}

}  // namespace marquell
