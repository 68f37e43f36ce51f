// The draw of a winnable deal under Winnable deals only. While it runs the
// game on the table is frozen: no moves (the table takes no input and the
// commands that move are disabled) and its clock stopped. The status bar
// shows the deals tried and the seconds, with Cancel, which gives the game
// back as it was. The draw is bounded: a variant with numbers known to be won
// falls back on one of them after a second, any other is dealt with the best
// deal found after five, said to be not proved winnable.
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "engine/commands.h"
#include "engine/engine.h"
#include "ui/deal_search.h"
#include "ui/main_window.h"
#include "ui/table_view.h"
#include "variants/known_wins.h"

namespace marquell::ui {
namespace {

// How long a draw may run, with and without known wins to fall back on.
constexpr double kDrawSecondsKnown = 1.0;
constexpr double kDrawSeconds = 5.0;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

bool MainWindow::DealSearchBusy() const { return deal_search_ && deal_search_->Busy(); }

void MainWindow::DrawWinnableDeal(const std::string& name, std::uint64_t seed) {
  if (!deal_search_) {
    deal_search_ = new DealSearch(this);
    cmd_cancel_search_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmd_cancel_search_->setObjectName("cmdCancelSearch");
    cmd_cancel_search_->setToolTip(QStringLiteral("Stop looking and go back to the game"));
    cmd_cancel_search_->hide();
    statusBar()->addPermanentWidget(cmd_cancel_search_);
    connect(cmd_cancel_search_, &QPushButton::clicked, this, [this] { CancelDealSearch(); });
    tmr_search_.setInterval(250);
    connect(&tmr_search_, &QTimer::timeout, this, [this] { ShowSearchProgress(); });
  }
  const bool was_busy = DealSearchBusy();
  deal_search_->Cancel();
  AppSettings& d = engine_->Data();
  if (!was_busy) frozen_elapsed_ = ElapsedSeconds(*engine_);
  search_name_ = name;
  search_clock_.start();
  // The caption names the game asked for; its number is not drawn yet.
  setWindowTitle(Q(d.ProdName() + " [" + name + "] [" + d.CurPlayer() + "]"));
  table_->setEnabled(false);
  table_->setCursor(Qt::BusyCursor);
  cmd_cancel_search_->show();
  ShowSearchProgress();
  tmr_search_.start();
  const std::span<const std::int64_t> known = KnownWins(name);
  deal_search_->Start(name, d.RangeIndex(), seed, known.empty() ? kDrawSeconds : kDrawSecondsKnown,
                      known, [this, name](const DealDraw& draw) {
                        EndDealSearch();
                        StartGame(name, GameNo::Number(draw.number));
                        if (draw.proved) {
                          lbl_winnable_->setText(QStringLiteral("Winnable"));
                        } else {
                          table_->Say(QStringLiteral("No %1 deal could be proved winnable in %2 "
                                                     "s: game %3 is not proved winnable.")
                                          .arg(Q(name))
                                          .arg(kDrawSeconds)
                                          .arg(draw.number));
                        }
                      });
  UpdateCommands();
  UpdateToolbar();
}

void MainWindow::ShowSearchProgress() {
  const int tries = deal_search_->Tries();
  const qint64 seconds = search_clock_.elapsed() / 1000;
  table_->Say(
      QStringLiteral("Looking for a winnable %1 deal: %2 tried, %3 s.")
          .arg(Q(search_name_))
          .arg(tries == 1 ? QStringLiteral("1 deal") : QStringLiteral("%1 deals").arg(tries))
          .arg(seconds));
}

void MainWindow::EndDealSearch() {
  tmr_search_.stop();
  cmd_cancel_search_->hide();
  table_->setEnabled(true);
  table_->unsetCursor();
  table_->Say(QString());
  table_->setFocus();
  UpdateCommands();
  UpdateToolbar();
}

// The game goes on where it stood: its clock leaves out the time frozen.
void MainWindow::CancelDealSearch() {
  if (!DealSearchBusy()) return;
  deal_search_->Cancel();
  EndDealSearch();
  if (engine_->Data().game_running) {
    PushGameStart(*engine_, ElapsedSeconds(*engine_) - frozen_elapsed_);
    setWindowTitle(Q(engine_->Caption()));
  } else {
    setWindowTitle(Q(engine_->Data().ProdName()));
  }
  ClockStep();
}

}  // namespace marquell::ui
