/*
 * Builds the four tabs of the Game Statistics window from the engine's score book. The constructor
 * loads the whole book with OpenAllScore and the destructor releases it with CloseScore, and every
 * Build and Show method reads that loaded table. Each tab pairs a list with two charts. On the
 * variant and player tabs, the picker and the list follow each other: the picker redraws the
 * charts through ShowGame or ShowPlayer, and Follow moves the list's current line with its signals
 * blocked so the two do not loop. The date tab rebuilds its list and charts whenever the period
 * picker changes.
 */
#include "ui/stats/game_stats_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/engine.h"
#include "scores/format.h"
#include "scores/score.h"
#include "ui/art/art.h"
#include "ui/stats/export_dialog.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

using stats::Num;
using stats::Q;

// Caps the records drawn in a variant's line chart. A variant with 120 games played charts records
// 1 to 50, and its title says so.
constexpr int kChartedRecords = 50;

struct DateEntry {
  const char* text;
  const char* key;
};
// The array order is the picker order and the order DateKeys reports. ShowDates indexes this array
// directly by picker index, so the two must stay aligned.
constexpr DateEntry kDateEntries[] = {
    {"Last 5 Days", "5d"},   {"Last 10 Days", "10d"},   {"Last 30 Days", "30d"},
    {"Last 5 Months", "5m"}, {"Last 10 Months", "10m"}, {"Last 5 Years", "5y"},
};

ChartView* MakeChart(QWidget* parent, const QString& name) {
  auto* chart = new ChartView(parent);
  chart->setObjectName(name);
  chart->setMinimumSize(340, 220);
  return chart;
}

// A tab: the list on the left; on the right an optional picker above two charts.
QWidget* Tab(QWidget* list, QWidget* picker_row, ChartView* top, ChartView* bottom) {
  // The list and charts arrive without a parent. Once they are laid out here the page owns them
  // and deletes them with the tab.
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  h->addWidget(list, 1);
  auto* right = new QVBoxLayout;
  if (picker_row) right->addWidget(picker_row);
  right->addWidget(top, 1);
  right->addWidget(bottom, 1);
  h->addLayout(right);
  list->setParent(page);
  top->setParent(page);
  bottom->setParent(page);
  return page;
}

// The label is the picker's buddy, so the mnemonic in its text moves focus to the picker. Zero
// margins keep the row flush with the charts below.
QWidget* PickerRow(const QString& label, QComboBox* picker) {
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  auto* text = new QLabel(label, row);
  text->setBuddy(picker);
  h->addWidget(text);
  h->addWidget(picker, 1);
  picker->setParent(row);
  return row;
}

// Makes the line of `name` the list's current line, in view.
void Follow(QTreeWidget* list, const QString& name) {
  // Only column 0 is matched, and only exactly. Nothing happens when the name has no line or its
  // line is already current.
  const auto found = list->findItems(name, Qt::MatchExactly, 0);
  if (found.isEmpty() || list->currentItem() == found.first()) return;
  // Blocking the list's signals keeps currentItemChanged from setting the picker text back, which
  // would otherwise redraw the charts a second time.
  const QSignalBlocker quiet(list);
  list->setCurrentItem(found.first());
  list->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
}

// Played, Won, Lost, Time, Moves, Score.
QStringList Totals(const StatRec& s) {
  // Lost is derived as Played minus Won, so 12 played and 7 won shows 5.
  return {Num(s.Played), Num(s.Won),  Num(s.Played - s.Won), Q(FormatElapsed(s.Time)),
          Num(s.Moves),  Num(s.Score)};
}

}  // namespace

const QStringList& GameStatsDialog::DateKeys() {
  // Built once, on the first call, from kDateEntries, and kept for the rest of the program's life.
  static const QStringList keys = [] {
    QStringList k;
    for (const DateEntry& e : kDateEntries) k << e.key;
    return k;
  }();
  return keys;
}

GameStatsDialog::GameStatsDialog(StatsContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmGameStat");
  setWindowTitle("Game Statistics");
  setWindowIcon(art::ProgramIcon());
  ScoreBook& score = context_.engine.Score();
  // Every Build method below reads the loaded table, so this call must come before any tab is
  // built. The destructor's CloseScore pairs with it.
  score.OpenAllScore();

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(BuildGeneral(), "General Summary");
  tabs_->addTab(BuildGames(), "Game-wise");
  tabs_->addTab(BuildDates(), "Date-wise");
  tabs_->addTab(BuildPlayers(), "Player-wise");
  tabs_->setCurrentIndex(0);
  // A list shown for the first time brings the chosen variant's or player's line into view.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    // Index 1 is the Game-wise tab and index 3 the Player-wise tab, as added above. The "shown"
    // property limits the scroll to each list's first visit, so later visits keep the user's
    // scroll position.
    QTreeWidget* list = tab == 1 ? lv_games_ : tab == 3 ? lv_player_ : nullptr;
    if (!list || list->property("shown").toBool()) return;
    list->setProperty("shown", true);
    if (QTreeWidgetItem* item = list->currentItem())
      list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
  });

  auto* clear = new QPushButton("Clear Statistics", this);
  clear->setObjectName("cmdClear");
  clear->setAutoDefault(false);
  auto* exp = new QPushButton("Export Statistics", this);
  exp->setObjectName("cmdExport");
  exp->setAutoDefault(false);
  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  // Close is the only default button, and the other two have auto-default turned off, so Enter
  // closes the window rather than clearing or exporting.
  close->setDefault(true);
  // Clearing deletes the files only; the window keeps showing what it loaded.
  connect(clear, &QPushButton::clicked, this, [this] { context_.engine.Score().ClearStat(); });
  // The export builds its own score book, so this window's loaded figures stay as they are.
  connect(exp, &QPushButton::clicked, this, [this] { ExportStatistics(this, context_); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(stats::MakeSkippedNote(this, score));
  buttons->addStretch(1);
  buttons->addWidget(clear);
  buttons->addWidget(exp);
  buttons->addWidget(close);
  auto* v = new QVBoxLayout(this);
  v->addWidget(tabs_);
  v->addLayout(buttons);
  stats::FixSize(this);
}

GameStatsDialog::~GameStatsDialog() { context_.engine.Score().CloseScore(); }

QWidget* GameStatsDialog::BuildGeneral() {
  const ScoreBook& score = context_.engine.Score();
  const StatRec s = score.GetGenStat();
  auto* list = stats::MakeList(nullptr, "lvGeneral", {"General Summary"});
  list->setHeaderHidden(true);
  list->setAlternatingRowColors(false);
  for (const std::string& line : GeneralSummary(s, context_.locale))
    stats::AddLine(list, {Q(line)});
  stats::FitColumns(list);
  // The width is fixed at the fitted columns plus 40, so the remaining width of the tab goes to
  // the charts.
  list->setFixedWidth(list->minimumWidth() + 40);
  auto* ch_gen = MakeChart(nullptr, "chGen");
  ch_gen->SetTable(stats::WonLostChart(s.Won, s.Lost));
  auto* ch_gen1 = MakeChart(nullptr, "chGen1");
  ch_gen1->SetTable(stats::ScoreMovesTimeChart(s.Score, s.Moves, s.Time, "All games"));
  return Tab(list, nullptr, ch_gen, ch_gen1);
}

QWidget* GameStatsDialog::BuildGames() {
  const ScoreBook& score = context_.engine.Score();
  const AppSettings& d = context_.engine.Data();
  const Catalogue& cat = GameCatalogue();
  auto* list = lv_games_ = stats::MakeList(
      nullptr, "lvGames", {"Game", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"},
      {1, 2, 3, 4, 5, 6, 7});
  QStringList names;
  // Catalogue ids run from 1 to TotalGames inclusive. The list keeps catalogue order, while names
  // is sorted afterwards for the picker only.
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    const std::string& name = cat.GetGame(sid);
    const StatRec s = score.GetGameStat(name);
    stats::AddLine(list, QStringList{Q(name)} << Totals(s) << Q(WinPercent(s, context_.locale)));
    names << Q(name);
  }
  stats::FitColumns(list);

  cm_games_ = stats::MakePicker(nullptr, "cmGames");
  std::sort(names.begin(), names.end());
  cm_games_->addItems(names);
  // Preselects the last played variant. When that name is not in the picker, the first name in
  // sorted order is used instead.
  const int last = cm_games_->findText(Q(d.LastGName()));
  cm_games_->setCurrentIndex(last < 0 ? 0 : last);
  ch_games_ = MakeChart(nullptr, "chGames");
  ch_games1_ = MakeChart(nullptr, "chGames1");
  // The charts are drawn once before the signal is connected, so the first display does not depend
  // on currentTextChanged firing.
  ShowGame(cm_games_->currentText());
  connect(cm_games_, &QComboBox::currentTextChanged, this, [this, list](const QString& name) {
    ShowGame(name);
    Follow(list, name);
  });
  Follow(list, cm_games_->currentText());
  // A line of the list picks its variant for the charts.
  connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A null item is ignored. Setting the same text again emits nothing, and a new text redraws
    // the charts and calls Follow, which returns early because that line is already current.
    if (item) cm_games_->setCurrentText(item->text(0));
  });
  return Tab(list, PickerRow("&Game:", cm_games_), ch_games_, ch_games1_);
}

void GameStatsDialog::ShowGame(const QString& name) {
  const ScoreBook& score = context_.engine.Score();
  const std::string gname = name.toStdString();
  const StatRec s = score.GetGameStat(gname);
  ch_games_->SetTable(stats::WonLostChart(s.Won, s.Played - s.Won));
  ChartTable t;
  t.style = ChartTable::Style::kLines;
  // The cap is mentioned in the title only when more games were played than are charted.
  t.title = name + (s.Played > kChartedRecords
                        ? QStringLiteral(", the first %1 games").arg(kChartedRecords)
                        : QString());
  t.columns = {"Score", "Moves", "Time"};
  // Score, moves and time each get their own scale, so the three series can share one chart.
  t.scale_per_column = true;
  const i64 n = std::min<i64>(s.Played, kChartedRecords);
  // Records 1 to n, the earliest in table order, are fetched one by one. n is at most
  // kChartedRecords, so the i32 counter cannot overflow.
  for (i32 r = 1; r <= n; ++r) {
    const ScoreRec rec = score.GetGameScore(gname, r);
    t.rows.append({double(rec.Score), double(rec.Moves), double(rec.Time)});
  }
  ch_games1_->SetTable(t);
}

QWidget* GameStatsDialog::BuildDates() {
  lv_date_ = stats::MakeList(nullptr, "lvDate", {"Day", "Played", "Won"}, {1, 2});
  lv_date_->setFixedWidth(280);
  imc_date_ = stats::MakePicker(nullptr, "imcDate");
  // Each item also carries its key as data, but ShowDates takes the key from kDateEntries by
  // index.
  for (const DateEntry& e : kDateEntries) imc_date_->addItem(e.text, QString(e.key));
  ch_date_ = MakeChart(nullptr, "chDate");
  ch_date1_ = MakeChart(nullptr, "chDate1");
  imc_date_->setCurrentIndex(0);
  // The first period is shown before the signal is connected, so the initial fill does not rely on
  // a change signal.
  ShowDates(0);
  connect(imc_date_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowDates(i); });
  return Tab(lv_date_, PickerRow("&Period:", imc_date_), ch_date_, ch_date1_);
}

void GameStatsDialog::ShowDates(int entry) {
  // currentIndexChanged reports -1 when the picker empties. In that case the previous list and
  // charts stay as they are.
  if (entry < 0) return;
  const std::string key = kDateEntries[entry].key;
  // Periods are counted back from the engine clock's current time.
  const DateWise w = context_.engine.Score().GetDateWise(key, context_.engine.Clock().Now());
  lv_date_->clear();
  // The "Day" heading set in BuildDates is replaced by the heading that GetDateWise returns.
  lv_date_->headerItem()->setText(0, Q(w.heading));
  ChartTable played, sums;
  played.style = ChartTable::Style::kBars;
  played.columns = {"Played", "Won"};
  sums.style = ChartTable::Style::kLines;
  sums.columns = {"Score", "Moves", "Time"};
  sums.scale_per_column = true;
  for (const DateStatRec& r : w.rows) {
    stats::AddLine(lv_date_, {Q(r.Label), Num(r.Played), Num(r.Won)});
    played.rows.append({double(r.Played), double(r.Won)});
    sums.rows.append({double(r.Score), double(r.Moves), double(r.Time)});
  }
  stats::FitColumns(lv_date_);
  // The periods oldest first, named in the title (the rows carry no labels).
  if (!w.rows.empty()) {
    // With no rows, both chart titles stay empty.
    played.title = sums.title = Q(w.rows.front().Label) + " to " + Q(w.rows.back().Label);
  }
  ch_date_->SetTable(played);
  ch_date1_->SetTable(sums);
}

QWidget* GameStatsDialog::BuildPlayers() {
  const ScoreBook& score = context_.engine.Score();
  const AppSettings& d = context_.engine.Data();
  auto* list = lv_player_ = stats::MakeList(
      nullptr, "lvPlayer", {"Player", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"},
      {1, 2, 3, 4, 5, 6, 7});
  imc_player_ = stats::MakePicker(nullptr, "imcPlayer");
  // Player numbers run from 1 to TotalPlayers. Unlike the variant picker, this picker keeps that
  // order unsorted.
  const int players = d.TotalPlayers();
  for (int i = 1; i <= players; ++i) {
    const std::string name = d.GetPlayer(i);
    const StatRec s = score.GetPlayerStat(name);
    stats::AddLine(list,
                   QStringList{Q(name)} << Totals(s) << Q(PlayerWinPercent(s, context_.locale)));
    imc_player_->addItem(Q(name));
  }
  stats::FitColumns(list);
  // Preselects the current player, falling back to the first one when the current player is not
  // found.
  const int cur = imc_player_->findText(Q(d.CurPlayer()));
  imc_player_->setCurrentIndex(cur < 0 ? 0 : cur);
  ch_player_ = MakeChart(nullptr, "chPlayer");
  ch_player1_ = MakeChart(nullptr, "chPlayer1");
  ShowPlayer(imc_player_->currentText());
  connect(imc_player_, &QComboBox::currentTextChanged, this, [this, list](const QString& name) {
    ShowPlayer(name);
    Follow(list, name);
  });
  Follow(list, imc_player_->currentText());
  connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) imc_player_->setCurrentText(item->text(0));
  });
  return Tab(list, PickerRow("&Player:", imc_player_), ch_player_, ch_player1_);
}

void GameStatsDialog::ShowPlayer(const QString& name) {
  const StatRec s = context_.engine.Score().GetPlayerStat(name.toStdString());
  ch_player_->SetTable(stats::WonLostChart(s.Won, s.Played - s.Won));
  // The chart shows the player's totals, titled with the player's name.
  ch_player1_->SetTable(stats::ScoreMovesTimeChart(s.Score, s.Moves, s.Time, name));
}

}  // namespace marquell::ui
