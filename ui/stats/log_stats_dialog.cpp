/*
 * Shows every recorded game in a table view backed by LogModel. The model holds only table indexes
 * from LogRows and fetches each record when it is drawn, caching the last one fetched. The dialog
 * loads all scores on opening and refills the model whenever any of the three pickers changes. On
 * closing it detaches the model before releasing the score table. Each picker's item data carries
 * the player, variant or period filter string, while the "All" items carry none.
 */
#include "ui/stats/log_stats_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "scores/format.h"
#include "scores/score.h"
#include "ui/art/art.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

using stats::Num;
using stats::Q;

const QStringList kColumns = {"Date", "Player", "Game",   "Score",
                              "Time", "Moves",  "Status", "Game Number"};
// The enum follows the order of kColumns, because data and headerData use the same section number
// for both.
enum Column { kDate, kPlayer, kGame, kScore, kTime, kMoves, kStatus, kGameNo };

struct Period {
  const char* text;
  const char* key;
};
// "Show All" has an empty key, and the dialog opens on this last entry.
constexpr Period kPeriods[] = {
    {"Show Today", "t"},     {"Last 3 Days", "3d"},   {"Last 7 Days", "7d"},
    {"Last 30 Days", "30d"}, {"Last 3 Months", "3m"}, {"Last 5 Months", "5m"},
    {"Show All", ""},
};

}  // namespace

LogModel::LogModel(const ScoreBook& score, const ILocale& locale, QObject* parent)
    : QAbstractTableModel(parent), score_(score), dates_(locale) {}

// The cached record is invalidated because its line number now points into a different list of
// rows.
void LogModel::SetRows(std::vector<i32> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  cached_line_ = -1;
  endResetModel();
}

// The model is a flat table, so any valid parent has no children.
int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int LogModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(kColumns.size());
}

// The view asks for every column of a row in turn. Keeping the last fetched line saves up to seven
// of the eight GetScore calls per row. The line must lie within rows_.
const ScoreRec& LogModel::Record(int line) const {
  if (line != cached_line_) {
    cached_ = score_.GetScore(rows_[std::size_t(line)]);
    cached_line_ = line;
  }
  return cached_;
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
  // Rows beyond rows_ are answered here, before Record indexes rows_.
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const int c = index.column();
  // Alignment is answered without reading the record. Score, time and moves are right-aligned; the
  // other columns are left-aligned.
  if (role == Qt::TextAlignmentRole)
    return c == kScore || c == kTime || c == kMoves ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const ScoreRec& r = Record(index.row());
  switch (c) {
    case kDate:
      return dates_(r.GDate);
    case kPlayer:
      return Q(r.Player);
    case kGame:
      return Q(r.GName);
    case kScore:
      return Num(r.Score);
    case kTime:
      return Q(FormatElapsed(r.Time));
    case kMoves:
      return Num(r.Moves);
    case kStatus:
      return QString(StatusText(r.Won));
    case kGameNo:
      return Q(r.GNo.Text());
  }
  return {};
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumns.size()) return {};
  if (role == Qt::DisplayRole) return kColumns[section];
  if (role == Qt::TextAlignmentRole && (section == kScore || section == kTime || section == kMoves))
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

const QStringList& LogStatsDialog::PeriodKeys() {
  static const QStringList keys = [] {
    QStringList k;
    for (const Period& p : kPeriods) k << p.key;
    return k;
  }();
  return keys;
}

LogStatsDialog::LogStatsDialog(StatsContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmLogStat");
  setWindowTitle("Log Statistics");
  setWindowIcon(art::ProgramIcon());
  ScoreBook& score = context_.engine.Score();
  const AppSettings& d = context_.engine.Data();
  score.OpenAllScore();

  imc_player_ = stats::MakePicker(this, "imcPlayer");
  // "All Players" has no item data, so currentData gives an empty player string for it. Each
  // player item carries its name as data.
  imc_player_->addItem("All Players");
  const int players = d.TotalPlayers();
  for (int i = 1; i <= players; ++i) imc_player_->addItem(Q(d.GetPlayer(i)), Q(d.GetPlayer(i)));
  imc_games_ = stats::MakePicker(this, "imcGames");
  imc_games_->addItem("All Games");
  const Catalogue& cat = GameCatalogue();
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid)
    imc_games_->addItem(Q(cat.GetGame(sid)), Q(cat.GetGame(sid)));
  imc_date_ = stats::MakePicker(this, "imcDate");
  for (const Period& p : kPeriods) imc_date_->addItem(p.text, QString(p.key));
  // The log opens on "Show All", the last period in the list.
  imc_date_->setCurrentIndex(imc_date_->count() - 1);

  model_ = new LogModel(score, context_.locale, this);
  lv_log_ = new QTreeView(this);
  lv_log_->setObjectName("lvLog");
  lv_log_->setRootIsDecorated(false);
  lv_log_->setItemsExpandable(false);
  lv_log_->setUniformRowHeights(true);
  lv_log_->setAlternatingRowColors(true);
  lv_log_->setAllColumnsShowFocus(true);
  lv_log_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv_log_->setModel(model_);
  lv_log_->setMinimumSize(780, 420);
  // The widths are given in the column order of kColumns.
  const int widths[] = {90, 110, 170, 60, 70, 60, 60, 110};
  for (int c = 0; c < int(std::size(widths)); ++c) lv_log_->setColumnWidth(c, widths[c]);

  count_ = new QLabel(this);
  count_->setObjectName("lblCount");
  // A disabled label is drawn greyed out.
  count_->setEnabled(false);

  auto* pickers = new QHBoxLayout;
  const std::pair<const char*, QComboBox*> labelled[] = {
      {"P&layer:", imc_player_}, {"&Game:", imc_games_}, {"&Period:", imc_date_}};
  for (const auto& [text, box] : labelled) {
    auto* label = new QLabel(text, this);
    label->setBuddy(box);
    pickers->addWidget(label);
    pickers->addWidget(box, 1);
    pickers->addSpacing(8);
  }

  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* notes = new QVBoxLayout;
  notes->addWidget(count_);
  notes->addWidget(stats::MakeSkippedNote(this, score));
  auto* buttons = new QHBoxLayout;
  buttons->addLayout(notes);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* v = new QVBoxLayout(this);
  v->addLayout(pickers);
  v->addWidget(lv_log_);
  v->addLayout(buttons);
  stats::FixSize(this);

  // The log is filled once before the pickers are connected. After that, any picker change refills
  // it.
  Fill();
  for (QComboBox* box : {imc_player_, imc_games_, imc_date_})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
}

LogStatsDialog::~LogStatsDialog() {
  // The view is detached from the model first, so no model query reaches the score book after
  // CloseScore.
  lv_log_->setModel(nullptr);
  context_.engine.Score().CloseScore();
}

void LogStatsDialog::Fill() {
  const ScoreBook& score = context_.engine.Score();
  // An empty string comes from an "All" item. For the period, an empty key is "Show All".
  const std::string player = imc_player_->currentData().toString().toStdString();
  const std::string game = imc_games_->currentData().toString().toStdString();
  const std::string period = imc_date_->currentData().toString().toStdString();
  // Relative periods such as "3d" are counted back from the engine clock's current time.
  model_->SetRows(score.LogRows(player, game, period, context_.engine.Clock().Now()));
  const int n = model_->rowCount();
  // Only a count of exactly one takes the singular; 0 shows "0 games".
  count_->setText(n == 1 ? QStringLiteral("1 game") : QStringLiteral("%1 games").arg(n));
}

}  // namespace marquell::ui
