/*
 * Fills the four lists of the High Score window from the engine's score book, which the
 * constructor loads in full and the destructor releases. Each Fill method first reorders the
 * shared table with Sort or RankWins, then reads up to kTopEntries lines through GetTopScore. A
 * list is therefore read right after its own ranking and before any other Fill reorders the table.
 * Changing a picker reruns only the matching Fill.
 */
#include "ui/stats/high_score_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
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

// Without a picker the page holds only the list. With one, the label, the picker and a trailing
// stretch keep the picker at its natural width on the left.
QWidget* Page(QTreeWidget* list, const QString& label, QComboBox* picker) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  if (picker) {
    auto* row = new QHBoxLayout;
    auto* text = new QLabel(label, page);
    text->setBuddy(picker);
    row->addWidget(text);
    row->addWidget(picker);
    row->addStretch(1);
    v->addLayout(row);
    picker->setParent(page);
  }
  v->addWidget(list);
  list->setParent(page);
  return page;
}

}  // namespace

HighScoreDialog::HighScoreDialog(StatsContext& context, QWidget* parent)
    : QDialog(parent), context_(context), dates_(context.locale) {
  setObjectName("frmHighScore");
  setWindowTitle("High Score");
  setWindowIcon(art::ProgramIcon());
  ScoreBook& score = context_.engine.Score();
  const AppSettings& d = context_.engine.Data();
  score.OpenAllScore();

  const QList<int> top_numbers = {2, 3, 4};
  lv_top_ = stats::MakeList(
      nullptr, "lvTop", {"Game", "Player", "Score", "Time", "Moves", "Status", "Date", "Game No."},
      top_numbers);
  lv_games_ = stats::MakeList(
      nullptr, "lvGames",
      {"S No.", "Player", "Score", "Time", "Moves", "Status", "Date", "Game No."}, {0, 2, 3, 4});
  lv_player_ = stats::MakeList(
      nullptr, "lvPlayer",
      {"S No.", "Game", "Score", "Time", "Moves", "Status", "Date", "Game No."}, {0, 2, 3, 4});
  lv_fin_ = stats::MakeList(
      nullptr, "lvFin", {"S No.", "Game", "Player", "Score", "Time", "Moves", "Date", "Game No."},
      {0, 3, 4, 5});

  imc_games_ = stats::MakePicker(nullptr, "imcGames");
  const Catalogue& cat = GameCatalogue();
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) imc_games_->addItem(Q(cat.GetGame(sid)));
  imc_games_->setCurrentIndex(0);
  // The current variant is selected when it is found; otherwise index 0, set just above, stays.
  if (const int cur = imc_games_->findText(Q(d.CurGName())); cur >= 0)
    imc_games_->setCurrentIndex(cur);
  imc_player_ = stats::MakePicker(nullptr, "imcPlayer");
  const int players = d.TotalPlayers();
  for (int i = 1; i <= players; ++i) imc_player_->addItem(Q(d.GetPlayer(i)));
  if (const int cur = imc_player_->findText(Q(d.CurPlayer())); cur >= 0)
    imc_player_->setCurrentIndex(cur);
  imc_fin_ = stats::MakePicker(nullptr, "imcFin");
  // The item order gives the keys FillFinished expects: 0 for score, 1 for moves and 2 for time.
  imc_fin_->addItems({"Score", "Moves", "Time"});

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(Page(lv_top_, {}, nullptr), "Top Score");
  tabs_->addTab(Page(lv_games_, "&Game:", imc_games_), "Game-wise");
  tabs_->addTab(Page(lv_player_, "&Player:", imc_player_), "Player-wise");
  tabs_->addTab(Page(lv_fin_, "&Sorted by:", imc_fin_), "Finished Games");
  tabs_->setCurrentIndex(0);

  for (QTreeWidget* list : {lv_top_, lv_games_, lv_player_, lv_fin_})
    list->setMinimumSize(640, 380);
  // Each list is filled right after its own ranking.
  FillTop();
  // The lists are filled before the signals are connected, so the picker indexes set earlier
  // trigger no extra Fill.
  FillGames(imc_games_->currentText());
  FillPlayer(imc_player_->currentText());
  FillFinished(0);
  connect(imc_games_, &QComboBox::currentTextChanged, this,
          [this](const QString& s) { FillGames(s); });
  connect(imc_player_, &QComboBox::currentTextChanged, this,
          [this](const QString& s) { FillPlayer(s); });
  connect(imc_fin_, &QComboBox::currentIndexChanged, this, [this](int i) { FillFinished(i); });

  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(stats::MakeSkippedNote(this, score));
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* v = new QVBoxLayout(this);
  v->addWidget(tabs_);
  v->addLayout(buttons);
  stats::FixSize(this);
}

HighScoreDialog::~HighScoreDialog() { context_.engine.Score().CloseScore(); }

void HighScoreDialog::FillTop() {
  ScoreBook& score = context_.engine.Score();
  // Both names are empty here, and the single-variant and single-player lists pass a name in one
  // of the two places.
  score.Sort("", "", false);
  lv_top_->clear();
  stats::EmphasiseHeading(lv_top_, 2);
  for (int i = 1; i <= kTopEntries; ++i) {
    const ScoreRec r = score.GetTopScore(i);
    // Lines with a score of zero or less are skipped, so this list can hold fewer than kTopEntries
    // lines.
    if (r.Score <= 0) continue;
    auto* item = stats::AddLine(
        lv_top_, {Q(r.GName), Q(r.Player), Num(r.Score), Q(FormatElapsed(r.Time)), Num(r.Moves),
                  StatusText(r.Won), dates_(r.GDate), Q(r.GNo.Text())});
    stats::Emphasise(item, 2);
  }
  stats::FitColumns(lv_top_);
}

void HighScoreDialog::FillGames(const QString& name) {
  ScoreBook& score = context_.engine.Score();
  score.Sort(name.toStdString(), "", false);
  lv_games_->clear();
  stats::EmphasiseHeading(lv_games_, 2);
  for (int i = 1; i <= kTopEntries; ++i) {
    const ScoreRec r = score.GetTopScore(i);
    if (r.Score <= 0) continue;
    // The serial number is the ranking position i, so a skipped line leaves a gap, for example 1,
    // 2, 4.
    auto* item = stats::AddLine(
        lv_games_, {Num(i), Q(r.Player), Num(r.Score), Q(FormatElapsed(r.Time)), Num(r.Moves),
                    StatusText(r.Won), dates_(r.GDate), Q(r.GNo.Text())});
    stats::Emphasise(item, 2);
  }
  stats::FitColumns(lv_games_);
}

void HighScoreDialog::FillPlayer(const QString& name) {
  ScoreBook& score = context_.engine.Score();
  score.Sort("", name.toStdString(), false);
  lv_player_->clear();
  stats::EmphasiseHeading(lv_player_, 2);
  for (int i = 1; i <= kTopEntries; ++i) {
    const ScoreRec r = score.GetTopScore(i);
    if (r.Score <= 0) continue;
    auto* item = stats::AddLine(
        lv_player_, {Num(i), Q(r.GName), Num(r.Score), Q(FormatElapsed(r.Time)), Num(r.Moves),
                     StatusText(r.Won), dates_(r.GDate), Q(r.GNo.Text())});
    stats::Emphasise(item, 2);
  }
  stats::FitColumns(lv_player_);
}

void HighScoreDialog::FillFinished(int key) {
  // The picker reports -1 when it empties, and the list is then left as it is.
  if (key < 0) return;
  ScoreBook& score = context_.engine.Score();
  // Key 0 ranks by score through Sort with the flag set to true. Key 2 ranks by shortest time and
  // key 1 by fewest moves through RankWins.
  if (key == 0)
    score.Sort("", "", true);
  else
    score.RankWins(key == 2 ? ScoreBook::WinOrder::kShortestTime
                            : ScoreBook::WinOrder::kFewestMoves);
  lv_fin_->clear();
  // Columns of "Score", "Moves" and "Time".
  constexpr int kKeyColumn[] = {3, 5, 4};
  // Maps the key to its list column: key 0 gives column 3, key 1 (Moves) gives column 5, and key 2
  // (Time) gives column 4.
  stats::EmphasiseHeading(lv_fin_, kKeyColumn[key]);
  for (int i = 1; i <= kTopEntries; ++i) {
    const ScoreRec r = score.GetTopScore(i);
    // Unlike the other lists, lines here are dropped for an empty date rather than for their
    // score.
    if (r.GDate.empty()) continue;
    auto* item = stats::AddLine(
        lv_fin_, {Num(i), Q(r.GName), Q(r.Player), Num(r.Score), Q(FormatElapsed(r.Time)),
                  Num(r.Moves), dates_(r.GDate), Q(r.GNo.Text())});
    stats::Emphasise(item, kKeyColumn[key]);
  }
  stats::FitColumns(lv_fin_);
}

}  // namespace marquell::ui
