/*
 * Builds the Session Statistics dialog with two tabs. The Summary tab holds two label frames and a
 * list of the session's games; the Session Details tab holds a per-game list, a won/lost pie and a
 * line chart. The constructor fills everything once from the engine's settings data and score
 * book. A 500 ms timer then calls Tick, which rewrites only the elapsed times and the running
 * game's time and score, in place, through the stored running-line pointers. FillSession and
 * FillDetails clear their lists and reset those pointers before adding lines again, and
 * RefreshChart overwrites the chart row that FillDetails places last.
 */
#include "ui/stats/session_stats_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "scores/format.h"
#include "scores/score.h"
#include "settings/dates.h"
#include "ui/art/art.h"

namespace marquell::ui {
namespace {

using stats::Num;
using stats::Q;

// Indexes into session_labels_ and game_labels_; Frame adds the labels top to bottom in array
// order, so these values also fix where each line appears in its frame.
enum SessionLabel { kStarted, kPlayed, kWon, kLost, kTotalScore, kTotalMoves, kSesElapsed };
enum GameLabel { kGameStarted, kGame, kGameNumber, kScore, kMoves, kGameElapsed, kPlayerName };

// A frame with a bold dark green caption holding seven labels.
QGroupBox* Frame(const QString& caption, const QString& name, QLabel* (&labels)[7]) {
  auto* box = new QGroupBox(caption);
  box->setObjectName(name);
  QFont bold = box->font();
  bold.setBold(true);
  box->setFont(bold);
  QPalette pal = box->palette();
  pal.setColor(QPalette::WindowText, stats::kCaptionGreen);
  box->setPalette(pal);
  auto* v = new QVBoxLayout(box);
  // The box's bold font and green text colour pass down to its child widgets, so each label turns
  // bold off again and takes the application's text colour, leaving only the caption styled.
  for (QLabel*& label : labels) {
    label = new QLabel(box);
    QFont plain = label->font();
    plain.setBold(false);
    label->setFont(plain);
    QPalette normal = label->palette();
    normal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(normal);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(label);
  }
  // The stretch keeps the labels packed at the top when the frame beside it makes this one taller.
  v->addStretch(1);
  return box;
}

QDateTime ToQt(const DateTime& t) {
  // The QDateTime is built in local time so that secsTo can count the seconds between two stored
  // times.
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// A stored date and time in the user's form; the text itself when unreadable.
QString Shown(const std::string& text, const ILocale& locale) {
  // An empty stored text shows as nothing rather than being passed to ReadDate.
  if (text.empty()) return {};
  const auto t = ReadDate(text, locale);
  return t ? Q(GeneralDate(*t, locale)) : Q(text);
}

}  // namespace

SessionStatsDialog::SessionStatsDialog(StatsContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmSesStat");
  setWindowTitle("Session Statistics");
  setWindowIcon(art::ProgramIcon());

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");

  // "Summary".
  auto* summary = new QWidget;
  auto* sv = new QVBoxLayout(summary);
  auto* frames = new QHBoxLayout;
  frames->addWidget(Frame("This Game", "fraGame", game_labels_), 1);
  frames->addWidget(Frame("This Session", "fraSession", session_labels_), 1);
  sv->addLayout(frames);
  // Time, Moves and Score are right-aligned; because Score, the last column, is numeric, MakeList
  // does not stretch it.
  lv_session_ =
      stats::MakeList(summary, "lvSession",
                      {"Game", "Game No", "Player", "Time", "Moves", "Status", "Score"}, {3, 4, 6});
  lv_session_->setMinimumSize(640, 200);
  sv->addWidget(lv_session_, 1);
  tabs_->addTab(summary, "Summary");

  // "Session Details".
  auto* details = new QWidget;
  auto* dh = new QHBoxLayout(details);
  auto* left = new QVBoxLayout;
  lv_ses_chart_ =
      stats::MakeList(details, "lvSesChart", {"No.", "Time", "Moves", "Score"}, {0, 1, 2, 3});
  lv_ses_chart_->setMinimumWidth(260);
  left->addWidget(lv_ses_chart_, 1);
  auto* refresh = new QPushButton("Refresh Chart", details);
  refresh->setObjectName("cmdRefresh");
  // Without this, Enter on the details tab could press Refresh; Close below is the dialog's
  // default button instead.
  refresh->setAutoDefault(false);
  connect(refresh, &QPushButton::clicked, this, [this] { RefreshChart(); });
  left->addWidget(refresh, 0, Qt::AlignLeft);
  dh->addLayout(left);
  auto* charts = new QVBoxLayout;
  ch_summary_ = new ChartView(details);
  ch_summary_->setObjectName("chSummary");
  ch_summary_->setMinimumSize(360, 200);
  ch_chart_ = new ChartView(details);
  ch_chart_->setObjectName("chChart");
  ch_chart_->setMinimumSize(360, 200);
  charts->addWidget(ch_summary_, 1);
  charts->addWidget(ch_chart_, 1);
  dh->addLayout(charts, 1);
  tabs_->addTab(details, "Session Details");

  auto* close = new QPushButton("Close", this);
  close->setObjectName("cmdClose");
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* v = new QVBoxLayout(this);
  v->addWidget(tabs_);
  v->addLayout(buttons);
  // FixSize works on the dialog's layout, so it must come after the top-level layout is created on
  // the dialog.
  stats::FixSize(this);

  tabs_->setCurrentIndex(0);
  // The lists are filled before FitColumns so that the widths are measured from their contents.
  FillSession();
  FillDetails();
  FillGame();
  stats::FitColumns(lv_session_);
  stats::FitColumns(lv_ses_chart_);

  // The timer is started last, so Tick only ever runs once every label and line it touches exists.
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start();
}

QString SessionStatsDialog::SessionElapsed() const {
  const AppSettings& d = context_.engine.Data();
  DateTime start;
  // A missing or unreadable session start shows as zero elapsed time.
  if (const auto t = ReadDate(d.SesStartTime, context_.locale))
    start = *t;
  else
    return Q(FormatElapsed(0));
  // For example, a start of 10:00:00 and a clock reading of 10:01:05 give 65 seconds; a clock
  // earlier than the start is shown as 0.
  const qint64 s = ToQt(start).secsTo(ToQt(context_.engine.Clock().Now()));
  return Q(FormatElapsed(s < 0 ? 0 : s));
}

void SessionStatsDialog::FillSession() {
  const AppSettings& d = context_.engine.Data();
  const ScoreBook& score = context_.engine.Score();
  lv_session_->clear();
  // clear() deletes the items, so the old pointer is dropped before Tick could write to a deleted
  // line.
  running_line_ = nullptr;
  const StatRec s = score.GetSesStat();
  session_labels_[kStarted]->setText("Started : " + Shown(d.SesStartTime, context_.locale));
  session_labels_[kPlayed]->setText("Games Played : " + Num(score.SesTop()));
  session_labels_[kWon]->setText("Games Won : " + Num(s.Won));
  session_labels_[kLost]->setText("Games Lost : " + Num(s.Lost));
  session_labels_[kTotalScore]->setText("Total Score : " + Num(s.Score));
  session_labels_[kTotalMoves]->setText("Total Moves : " + Num(s.Moves));
  session_labels_[kSesElapsed]->setText("Time Elapsed : " + SessionElapsed());
  // Ended games are numbered from 1 to SesTop inclusive, and their count is the Games Played
  // figure above.
  for (i32 i = 1; i <= score.SesTop(); ++i) {
    const ScoreRec r = score.GetSesGame(i);
    stats::AddLine(lv_session_, {Q(r.GName), Q(r.GNo.Text()), Q(r.Player), Q(FormatElapsed(r.Time)),
                                 Num(r.Moves), StatusText(r.Won), Num(r.Score)});
  }
  ch_summary_->SetTable(stats::WonLostChart(s.Won, s.Lost));
  // The running game goes last, in dark red and scrolled into view, and its item is kept so Tick
  // can update its Time (column 3) and Score (column 6).
  if (d.game_running) {
    running_line_ = stats::AddLine(
        lv_session_, {Q(d.CurGName()), Q(d.CurGNo.Text()), Q(d.CurPlayer()),
                      Q(FormatElapsed(d.CurTime)), Num(d.CurMoves), "Running", Num(d.CurScore)});
    stats::Colour(running_line_, stats::kRunningRed);
    lv_session_->scrollToItem(running_line_);
  }
}

void SessionStatsDialog::FillDetails() {
  const AppSettings& d = context_.engine.Data();
  const ScoreBook& score = context_.engine.Score();
  lv_ses_chart_->clear();
  // Reset for the same reason as running_line_ in FillSession, since clear() deletes the old item.
  running_chart_line_ = nullptr;
  chart_ = ChartTable{};
  chart_.style = ChartTable::Style::kLines;
  chart_.title = "Games of this session";
  chart_.columns = {"Score", "Moves", "Time"};
  // Score, moves and seconds differ greatly in size, so each series gets its own scale.
  chart_.scale_per_column = true;
  for (i32 i = 1; i <= score.SesTop(); ++i) {
    const ScoreRec r = score.GetSesGame(i);
    stats::AddLine(lv_ses_chart_, {Num(i), Q(FormatElapsed(r.Time)), Num(r.Moves), Num(r.Score)});
    chart_.rows.append({double(r.Score), double(r.Moves), double(r.Time)});
  }
  // The last row is the running game's place; it stays empty when none runs.
  if (d.game_running) {
    chart_.rows.append({double(d.CurScore), double(d.CurMoves), double(d.CurTime)});
    // The running game takes the number after the last ended game, for example 4 after three ended
    // games.
    running_chart_line_ = stats::AddLine(
        lv_ses_chart_,
        {Num(score.SesTop() + 1), Q(FormatElapsed(d.CurTime)), Num(d.CurMoves), Num(d.CurScore)});
    stats::Colour(running_chart_line_, stats::kRunningRed);
    lv_ses_chart_->scrollToItem(running_chart_line_);
  } else {
    chart_.rows.append(QList<double>());
  }
  ch_chart_->SetTable(chart_);
}

void SessionStatsDialog::FillGame() {
  const AppSettings& d = context_.engine.Data();
  game_labels_[kGameStarted]->setText("Game Started : " + Shown(d.GameStartTime, context_.locale));
  game_labels_[kGame]->setText("Game : " + Q(d.CurGName()));
  // No number to show before the first game of the session.
  const QString number = d.CurGName().empty() ? QString() : Q(d.CurGNo.Text());
  game_labels_[kGameNumber]->setText("Game Number : " + number);
  game_labels_[kScore]->setText("Score : " + Num(d.CurScore));
  game_labels_[kMoves]->setText("Moves : " + Num(d.CurMoves));
  game_labels_[kGameElapsed]->setText("Time Elapsed : " + Q(FormatElapsed(d.CurTime)));
  game_labels_[kPlayerName]->setText("Player Name : " + Q(d.CurPlayer()));
}

void SessionStatsDialog::Tick() {
  const AppSettings& d = context_.engine.Data();
  // The session clock is refreshed even when no game runs; the rest only while one does.
  session_labels_[kSesElapsed]->setText("Time Elapsed : " + SessionElapsed());
  if (!d.game_running) return;
  const QString time = Q(FormatElapsed(d.CurTime));
  const QString score = Num(d.CurScore);
  // The lines are null when no game was running at the last fill, so a game started since then
  // updates only the labels.
  if (running_line_) {
    running_line_->setText(3, time);
    running_line_->setText(6, score);
  }
  if (running_chart_line_) {
    running_chart_line_->setText(1, time);
    running_chart_line_->setText(3, score);
  }
  game_labels_[kScore]->setText("Score : " + score);
  game_labels_[kGameElapsed]->setText("Time Elapsed : " + time);
}

void SessionStatsDialog::RefreshChart() {
  const AppSettings& d = context_.engine.Data();
  // The isEmpty test keeps last() from being called on an empty list.
  if (!d.game_running || chart_.rows.isEmpty()) return;
  // When no game ran at the last fill, this fills the empty row FillDetails reserved with the game
  // now running.
  chart_.rows.last() = {double(d.CurScore), double(d.CurMoves), double(d.CurTime)};
  ch_chart_->SetTable(chart_);
}

}  // namespace marquell::ui
