/*
 * Recording fakes and the Table fixture. Table builds an engine over its own store, surface,
 * dialogs, sound and clock, and points the surface and dialogs back at it before InitEngine. The
 * pile helpers read the engine's card store, where a pile's top is -1 when empty. Layout first
 * gathers every card face down in stock pile 0, then Put deals them out one at a time with a
 * chosen rank and suit.
 */
#include "fixture.h"

namespace marquell::test {

// When a card is tracked, each repaint records its left and top, giving the path it took during an
// animation.
void RecordingSurface::Repaint() {
  ++repaints;
  if (engine != nullptr && track >= 0) {
    const CardView& c = engine->Views().cards[track];
    track_path.push_back(Point{c.Left, c.Top});
  }
  if (on_repaint) on_repaint();
}

int RecordingSound::Count(const std::string& resource) const {
  int n = 0;
  for (const auto& p : played) n += p == resource ? 1 : 0;
  return n;
}

// When end_game_on_win is set, this acts like the game-over dialog: it plays the Win sound and
// ends the game with 1.
void RecordingDialogs::ShowGameOver() {
  ++game_overs;
  if (end_game_on_win && engine != nullptr) {
    engine->PlaySound("Win");
    engine->EndGame(1);
  }
}

// The back pointers are set before InitEngine so that callbacks made during it reach this engine.
Table::Table() {
  engine = std::make_unique<Engine>(Platform{store, surface, dialogs, sound, clock});
  surface.engine = engine.get();
  dialogs.engine = engine.get();
  engine->InitEngine();
}

void Table::Start(const std::string& variant, std::int64_t number) {
  engine->StartGame(variant, GameNo::Number(number));
}

// Marks the game not running first, then configures the variant, resets the store for game 1 and
// the views, and assigns the cards without dealing.
void Table::Empty(const std::string& variant) {
  engine->Data().game_running = false;
  engine->ConfigureVariant(variant);
  engine->Data().SetCurGName(variant);
  engine->Array().Init(GameNo::Number(1));
  engine->Views().Reset();
  engine->AssignCards();
  engine->NewLog();
}

// With an empty pile GetTop gives -1, so the loop returns an empty vector.
std::vector<int> Table::Pile(int cell, int pile) {
  std::vector<int> out;
  CardStore& a = engine->Array();
  for (int pos = 0; pos <= a.GetTop(cell, pile); ++pos) out.push_back(a.CardAt(cell, pile, pos));
  return out;
}

int Table::Count(int cell) {
  int n = 0;
  // Sums over every store pile, not only the variant's; an empty pile adds -1 + 1 = 0.
  for (int p = 0; p < kStorePiles; ++p) n += engine->Array().GetTop(cell, p) + 1;
  return n;
}

// Store consistency is checked first, and its reason is returned as it stands. After that, a
// face-down top card on any tableau pile in use is reported.
std::string Table::Check() {
  std::string why;
  if (!engine->Array().CheckConsistency(&why)) return why;
  CardStore& a = engine->Array();
  for (int p = 0; p < engine->Games().Piles(kTableau); ++p) {
    const int top = a.GetTop(kTableau, p);
    if (top >= 0 && engine->Views().cards[a.CardAt(kTableau, p, top)].face_down) {
      return "tableau top of pile " + std::to_string(p) + " is face down";
    }
  }
  return "";
}

Snapshot Snap(Engine& e) {
  Snapshot s;
  for (int pic = 0; pic < e.Array().Size(); ++pic) {
    const CardView& c = e.Views().cards[pic];
    s.cards.push_back({c.Cell, c.Pile, c.Pos, c.face_down});
  }
  return s;
}

// Each card goes onto the current top of stock pile 0, so the cards stack in card order with the
// last one on top.
Layout::Layout(Table& t) : t_(t) {
  Engine& e = t_.e();
  for (int pic = 0; pic < e.Array().Size(); ++pic) {
    e.Array().MoveCard({.card = pic,
                        .cell = kStock,
                        .pile = 0,
                        .pos = e.Array().GetTop(kStock, 0) + 1,
                        .kind = kMoveDeal,
                        .speed = 0,
                        .face_down = true});
  }
}

// Takes the stock's current top card, so the first Put after gathering uses the card stacked last.
// It rewrites that card's suit and rank before moving it onto the target pile.
int Layout::Put(int cell, int pile, int num, int suit, bool face_down) {
  Engine& e = t_.e();
  const int pic = e.Array().TopCard(kStock, 0);
  e.Views().cards[pic].SetValue(static_cast<i16>(suit), static_cast<i16>(num), 0);
  const int pos = e.Array().GetTop(cell, pile) + 1;
  e.Array().MoveCard({.card = pic,
                      .cell = cell,
                      .pile = pile,
                      .pos = pos,
                      .kind = kMoveDeal,
                      .speed = 0,
                      .face_down = face_down});
  return pic;
}

bool PlayOnTable(Engine& e, const PlayMove& m) {
  // A redeal with nothing to turn back logs nothing, and is still made.
  return e.Play().Perform(m) || m.kind == PlayKind::kRedeal;
}

}  // namespace marquell::test
