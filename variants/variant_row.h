// One row of a family table: a variant's setter values by name. A family
// writes its shared values once as a row of defaults; each variant's row names
// only what differs from them. BuildRecord merges the two into the setter
// records; a value that neither row gives stops the build at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>

#include "base/rule_codes.h"
#include "base/setter_args.h"

namespace marquell {

// A value a row may leave to the family's defaults.
template <class T>
class Opt {
 public:
  constexpr Opt() = default;
  constexpr Opt(T v) : value_(v), set_(true) {}  // rows assign plain values

  constexpr bool IsSet() const { return set_; }
  // This value when set, otherwise the fallback.
  constexpr Opt Or(Opt fallback) const { return set_ ? *this : fallback; }
  constexpr T Get() const {
    if (!set_) throw std::logic_error("a family table leaves a setter value unset");
    return value_;
  }

 private:
  T value_{};
  bool set_ = false;
};

// Home: the tableau.
struct HomeRow {
  Opt<i16> piles{};
  Opt<BuildCode> order{};
  Opt<i16> cards{};
  Opt<i16> ak{};  // non-zero: ranks wrap; the tables store both 1 and -1
  Opt<EmptyFill> empty_fill{};
  Opt<bool> multi_move{};  // groups may be lifted
  Opt<i16> start_x{}, start_y{}, pile_width{}, pos_width{}, div{}, div_width{}, pile_order{};
  Opt<DealPattern> home_type{};
  Opt<BuildCode> multi_order{};
  Opt<DeckSuits> suit_type{};
  Opt<i16> cards_open{};
};

// Goal: the foundations.
struct GoalRow {
  Opt<i16> piles{};
  Opt<BuildCode> order{};
  Opt<i16> cards{};
  Opt<GoalFill> goal_type{};
  Opt<bool> ak{};  // ranks wrap
  Opt<i16> start_x{}, start_y{}, pile_width{}, pos_width{}, div{}, div_width{}, pile_order{};
  Opt<bool> up_down{};  // the upper half builds down in suit; false when not given
};

// Res: the reserve or free cells.
struct ResRow {
  Opt<i16> piles{}, cards{}, start_x{}, start_y{}, pile_width{}, pos_width{}, div{}, div_width{},
      pile_order{};
  Opt<bool> free_cells{};  // an empty pile takes one card
};

struct StockRow {
  Opt<StockPress> stock_move{};
  Opt<i16> start_x{}, start_y{}, pos_width{};
  Opt<StockMarker> stock_num{};
  Opt<StockFace> stock_type{};
};

struct WasteRow {
  Opt<i16> start_x{}, start_y{}, pile_width{}, cards{}, pos_width{};
};

// Ext: the whole table and the rules that are no cell's.
struct ExtRow {
  Opt<i16> base_x{}, base_y{};
  Opt<i16> cards{};    // cards in play
  Opt<i16> redeals{};  // kUnlimitedRedeals for no limit
  Opt<bool> dis_autoplay{};
  Opt<i16> goal_div{};
  Opt<GameRule> game_type{};
  Opt<AutoFillKind> auto_fill{};
  Opt<RedealKind> redeal_type{};
  Opt<bool> move_kings{};
};

// A variant has a reserve or a waste when its own row has that group; the
// family's group of defaults fills in the fields the row leaves out.
struct VariantRow {
  const char* name = nullptr;
  HomeRow home{};
  GoalRow goal{};
  std::optional<ResRow> res{};
  StockRow stock{};
  std::optional<WasteRow> waste{};
  ExtRow ext{};
  Opt<i16> home_max_cards{};  // 0 (no limit) when not given
  Opt<bool> no_h2h_move{};    // false when not given
};

// The setter records of one variant, in the order they are applied.
struct VariantRecord {
  const char* name;
  HomeArgs home;
  GoalArgs goal;
  std::optional<ResArgs> res;  // only variants with a reserve call Res
  StockArgs stock;
  std::optional<WasteArgs> waste;  // only variants with a waste call Waste
  ExtArgs ext;
  i16 home_max_cards = 0;    // let HomeMaxCards
  bool no_h2h_move = false;  // let NoH2HMove
};

namespace row_detail {

// The stored forms of the flags: the definition keeps true as -1 or 1.
constexpr i16 Stored(bool on, i16 true_value) { return on ? true_value : i16{0}; }

template <class T>
constexpr i16 Code(Opt<T> v) {
  return static_cast<i16>(v.Get());
}

constexpr HomeArgs Home(const HomeRow& r, const HomeRow& d) {
  return HomeArgs{.Piles = r.piles.Or(d.piles).Get(),
                  .Order = Code(r.order.Or(d.order)),
                  .Cards = r.cards.Or(d.cards).Get(),
                  .AK = r.ak.Or(d.ak).Get(),
                  .EmptyFillType = Code(r.empty_fill.Or(d.empty_fill)),
                  .MultiMove = Stored(r.multi_move.Or(d.multi_move).Get(), 1),
                  .StartX = r.start_x.Or(d.start_x).Get(),
                  .StartY = r.start_y.Or(d.start_y).Get(),
                  .PileWidth = r.pile_width.Or(d.pile_width).Get(),
                  .PosWidth = r.pos_width.Or(d.pos_width).Get(),
                  .Div = r.div.Or(d.div).Get(),
                  .DivWidth = r.div_width.Or(d.div_width).Get(),
                  .PileOrder = r.pile_order.Or(d.pile_order).Get(),
                  .cHomeType = Code(r.home_type.Or(d.home_type)),
                  .cMultiOrder = Code(r.multi_order.Or(d.multi_order)),
                  .SuitType = Code(r.suit_type.Or(d.suit_type)),
                  .cCardsOpen = r.cards_open.Or(d.cards_open).Get()};
}

constexpr GoalArgs Goal(const GoalRow& r, const GoalRow& d) {
  return GoalArgs{.Piles = r.piles.Or(d.piles).Get(),
                  .Order = Code(r.order.Or(d.order)),
                  .Cards = r.cards.Or(d.cards).Get(),
                  .GoalType = Code(r.goal_type.Or(d.goal_type)),
                  .AK = Stored(r.ak.Or(d.ak).Get(), 1),
                  .StartX = r.start_x.Or(d.start_x).Get(),
                  .StartY = r.start_y.Or(d.start_y).Get(),
                  .PileWidth = r.pile_width.Or(d.pile_width).Get(),
                  .PosWidth = r.pos_width.Or(d.pos_width).Get(),
                  .Div = r.div.Or(d.div).Get(),
                  .DivWidth = r.div_width.Or(d.div_width).Get(),
                  .PileOrder = r.pile_order.Or(d.pile_order).Get(),
                  .GoalUpDown = Stored(r.up_down.Or(d.up_down).Or(false).Get(), -1)};
}

constexpr ResArgs Res(const ResRow& r, const ResRow& d) {
  return ResArgs{.Piles = r.piles.Or(d.piles).Get(),
                 .Cards = r.cards.Or(d.cards).Get(),
                 .StartX = r.start_x.Or(d.start_x).Get(),
                 .StartY = r.start_y.Or(d.start_y).Get(),
                 .PileWidth = r.pile_width.Or(d.pile_width).Get(),
                 .PosWidth = r.pos_width.Or(d.pos_width).Get(),
                 .Div = r.div.Or(d.div).Get(),
                 .DivWidth = r.div_width.Or(d.div_width).Get(),
                 .PileOrder = r.pile_order.Or(d.pile_order).Get(),
                 .free_cells = r.free_cells.Or(d.free_cells).Get()};
}

constexpr StockArgs Stock(const StockRow& r, const StockRow& d) {
  return StockArgs{.Piles = 1,
                   .StockMove = Code(r.stock_move.Or(d.stock_move)),
                   .StartX = r.start_x.Or(d.start_x).Get(),
                   .StartY = r.start_y.Or(d.start_y).Get(),
                   .PosWidth = r.pos_width.Or(d.pos_width).Get(),
                   .StockNum = Code(r.stock_num.Or(d.stock_num)),
                   .StockType = Code(r.stock_type.Or(d.stock_type))};
}

constexpr WasteArgs Waste(const WasteRow& r, const WasteRow& d) {
  return WasteArgs{.Piles = 1,
                   .StartX = r.start_x.Or(d.start_x).Get(),
                   .StartY = r.start_y.Or(d.start_y).Get(),
                   .PileWidth = r.pile_width.Or(d.pile_width).Get(),
                   .Cards = r.cards.Or(d.cards).Get(),
                   .PosWidth = r.pos_width.Or(d.pos_width).Get()};
}

constexpr ExtArgs Ext(const ExtRow& r, const ExtRow& d) {
  return ExtArgs{.BaseX = r.base_x.Or(d.base_x).Get(),
                 .BaseY = r.base_y.Or(d.base_y).Get(),
                 .Cards = r.cards.Or(d.cards).Get(),
                 .cRedeals = r.redeals.Or(d.redeals).Get(),
                 .Tag = "",
                 .cDisAutoPlay = Stored(r.dis_autoplay.Or(d.dis_autoplay).Get(), -1),
                 .GoalDiv = r.goal_div.Or(d.goal_div).Get(),
                 .GameType = Code(r.game_type.Or(d.game_type)),
                 .cAutoFill = Code(r.auto_fill.Or(d.auto_fill)),
                 .cRedealType = Code(r.redeal_type.Or(d.redeal_type)),
                 .cMoveKings = Stored(r.move_kings.Or(d.move_kings).Get(), -1)};
}

}  // namespace row_detail

// The setter records of row, with the family's defaults where row gives nothing.
constexpr VariantRecord BuildRecord(const VariantRow& defaults, const VariantRow& row) {
  namespace d = row_detail;
  VariantRecord v{};
  v.name = row.name;
  v.home = d::Home(row.home, defaults.home);
  v.goal = d::Goal(row.goal, defaults.goal);
  if (row.res) v.res = d::Res(*row.res, defaults.res.value_or(ResRow{}));
  v.stock = d::Stock(row.stock, defaults.stock);
  if (row.waste) v.waste = d::Waste(*row.waste, defaults.waste.value_or(WasteRow{}));
  v.ext = d::Ext(row.ext, defaults.ext);
  v.home_max_cards = row.home_max_cards.Or(defaults.home_max_cards).Or(0).Get();
  v.no_h2h_move = row.no_h2h_move.Or(defaults.no_h2h_move).Or(false).Get();
  return v;
}

// The records of a whole family table.
template <std::size_t N>
constexpr std::array<VariantRecord, N> BuildRecords(const VariantRow& defaults,
                                                    const std::array<VariantRow, N>& rows) {
  std::array<VariantRecord, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = BuildRecord(defaults, rows[i]);
  return out;
}

}  // namespace marquell
