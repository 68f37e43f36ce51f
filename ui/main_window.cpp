/*
 * Builds the table window around an engine it creates and owns, carries the player's commands to
 * that engine, and mirrors the engine's state back into menu actions, toolbar buttons and the
 * status items. The constructor's order matters: the platform pieces and the table exist before
 * the engine is made from them, and the menus and status bar are built before the first command
 * refresh touches their actions. Four timers drive the rest. tmr_main_ refreshes commands, toolbar
 * and clock every 100 ms and rests when nothing happens. tmr_time_ steps the clock on whole
 * seconds, and tmr_forward_ and tmr_backward_ step a replay every 500 ms. Commands that could
 * change the game during a deal return early while dealing_ is set, and every change that can
 * start or stop a replay ends in SyncReplayTimers.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "engine/commands.h"
#include "engine/engine.h"
#include "scores/format.h"
#include "settings/folders.h"
#include "settings/players.h"
#include "ui/about_box.h"
#include "ui/art/art.h"
#include "ui/input_watch.h"
#include "ui/sound/sound_output.h"
#include "ui/status_items.h"
#include "ui/table_view.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

constexpr char kZoomKey[] = "ZoomToFit";  // Fit to Window: "1" on, "0" off, missing on
// Read from the "Data" section: only "1" turns the four-colour deck on; a missing key reads as
// "0".
constexpr char kFourColourKey[] = "FourColourDeck";

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

MainWindow::MainWindow(ISettingsStore& store, const QString& data_root, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      sound_(MakeSoundOutput()),
      messages_(this, QStringLiteral("Marquell 5.0")),
      table_(new TableView(this)) {
  setObjectName("frmMain");
  // The engine is given references to members set up in the initialiser list, so table_ and sound_
  // must already exist here.
  engine_ = std::make_unique<Engine>(Platform{store_, *table_, *this, *sound_, clock_});
  // Cleared again in the destructor, because the table is a child widget that outlives engine_.
  table_->SetEngine(engine_.get());
  setCentralWidget(table_);
  setWindowIcon(art::ProgramIcon());

  AppSettings& d = engine_->Data();
  d.SetDataRoot(data_root.toStdString());
  engine_->Score().SetPlatform(files_, locale_, messages_);
  BuildMenus();
  BuildToolbar();
  BuildStatusBar();
  engine_->InitEngine();
  RefreshRecentMenu();
  // A missing key defaults to "1", so any stored value other than "0" turns zoom on.
  table_->SetZoomToFit(store_.Get("Data", kZoomKey).value_or("1") != "0");
  LayoutTable();
  ApplyAppearance();
  // With no data folder nothing is created on disk and no score files are tidied.
  if (!data_root.isEmpty()) {
    EnsureDataFolders(d, files_);
    Players(d, files_, messages_).TidyScoreFiles();
  }
  setWindowTitle(Q(d.ProdName()));

  tmr_main_.setInterval(100);
  tmr_forward_.setInterval(500);
  tmr_backward_.setInterval(500);
  tmr_main_.setObjectName("tmrMain");
  tmr_time_.setObjectName("tmrTime");
  connect(&tmr_main_, &QTimer::timeout, this, [this] {
    UpdateCommands();
    UpdateToolbar();
    ClockStep();  // a move's score and count show at once; the clock's second waits its tick
    // While nobody acts and nothing plays by itself the commands cannot
    // change: the timer rests after two seconds, until the next input.
    const bool playing = tmr_forward_.isActive() || tmr_backward_.isActive() || SolutionPlaying() ||
                         HintBusy() || DealSearchBusy();
    // While something plays, the short-circuit leaves the count untouched. Otherwise the ticks
    // seen with counts 0 to 19 return, and the 21st quiet tick (about 2.1 s) stops the timer.
    if (playing || tmr_main_quiet_++ < 20) return;
    tmr_main_.stop();
  });
  // The watcher is parented to the window. Any input resets the quiet count and wakes tmr_main_ if
  // it had rested.
  new InputWatch(
      [this] {
        tmr_main_quiet_ = 0;
        if (!tmr_main_.isActive()) tmr_main_.start();
      },
      this);
  connect(&tmr_time_, &QTimer::timeout, this, [this] {
    ClockStep();
    // The timer is re-armed through StartAtNextSecond on each timeout instead of running on a
    // fixed interval.
    StartAtNextSecond(tmr_time_);
  });
  // A step's move is animated; the cards it turns over after the move show
  // with the next paint, asked for here as the menu's Undo and Redo do.
  connect(&tmr_forward_, &QTimer::timeout, this, [this] {
    engine_->Replayer().TickForward();
    table_->SayNewMoves();
    table_->update();
    // Stops this timer once the replayer reports the forward run over.
    SyncReplayTimers();
  });
  connect(&tmr_backward_, &QTimer::timeout, this, [this] {
    engine_->Replayer().TickBackward();
    table_->SayNewMoves();
    table_->update();
    SyncReplayTimers();
  });
  tmr_main_.start();
  StartAtNextSecond(tmr_time_);
  UpdateCommands();
  UpdateToolbar();
}

// Stops the hint search and every timer so that no callback reaches the engine while members are
// torn down. engine_ is destroyed before the QMainWindow base deletes table_, so the table must
// drop its engine pointer first.
MainWindow::~MainWindow() {
  CancelHint();
  tmr_main_.stop();
  tmr_time_.stop();
  tmr_forward_.stop();
  tmr_backward_.stop();
  table_->SetEngine(nullptr);
}

void MainWindow::ShowAtStart() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    // This sets the restored size. For example, an available area of 1920×1040 gives a centred
    // 1536×832 rectangle, which showMaximized then overrides until the player restores the window.
    const QSize size(avail.width() * 4 / 5, avail.height() * 4 / 5);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, avail));
  }
  showMaximized();
}

void MainWindow::ApplyAppearance() {
  const AppSettings& d = engine_->Data();
  art::SetFourColourDeck(store_.Get("Data", kFourColourKey).value_or("0") == "1");
  table_->SetBackground(d.BGIndex(), d.Fade() == 1, d.CustomColor());
  table_->update();
}

// ---- Game commands -----------------------------------------------------------------------

void MainWindow::StartGame(const std::string& name, const GameNo& number) {
  // dealing_ is set only around engine_->StartGame, so a request arriving from inside the deal is
  // ignored rather than starting a second one.
  if (dealing_) return;
  // A running winnable-deal draw is cancelled first, which unfreezes the table.
  if (DealSearchBusy()) CancelDealSearch();
  // Nothing of the game being replaced stays: its hint, the solution being
  // played, the offer to undo to a winnable position, what was said and the
  // Winnable label.
  CancelHint();
  table_->Say(QString());
  lbl_winnable_->clear();
  engine_->Replayer().StopReplay();
  SyncReplayTimers();
  dealing_ = true;
  engine_->StartGame(name, number);
  dealing_ = false;
  // Remembers how many moves the deal's own autoplay applied, so these can be told apart from the
  // player's moves.
  dealt_moves_ = engine_->Trans().AppliedMoves();
  table_->SayDealt();
  table_->update();
  UpdateCommands();
  UpdateToolbar();
  ClockStep();
}

void MainWindow::NewGame() {
  const AppSettings& d = engine_->Data();
  std::string name = d.LastGName();
  // When the catalogue gives index 0 for the last game's name, Klondike is dealt instead.
  if (GameCatalogue().CatalogueIndexOf(name) == 0) name = "Klondike";
  StartRandomGame(name);
}

void MainWindow::RestartGame() {
  if (!engine_->Data().game_running) return;
  const AppSettings& d = engine_->Data();
  // The current name and number bring back the same deal from its start.
  StartGame(d.CurGName(), d.CurGNo);
}

void MainWindow::CloseGame() {
  if (dealing_ || !engine_->Data().game_running) return;
  engine_->Replayer().StopReplay();
  SyncReplayTimers();
  // Ends with 0, the value used for a game not won; ShowGameOver passes 1 for a win.
  engine_->EndGame(0);
  table_->update();
  ClockStep();
}

void MainWindow::PlayRecent(int k) {
  const std::string name = engine_->Data().GetRecent(k);
  // An empty name means that recent slot is unused, and nothing happens.
  if (name.empty()) return;
  StartRandomGame(name);
}

void MainWindow::Exit() {
  if (dealing_) return;
  // With exiting_ set, closeEvent neither ends nor keeps the running game.
  exiting_ = true;
  close();
}

void MainWindow::Undo() {
  // The single-step commands use UndoSpeed and the all-moves ones UndoallSpeed. The table is told
  // of new moves and repainted even when no game runs.
  i16 speed = engine_->Data().UndoSpeed();
  if (engine_->Data().game_running) engine_->Trans().Undo(speed);
  table_->SayNewMoves();
  table_->update();
}

void MainWindow::Redo() {
  i16 speed = engine_->Data().UndoSpeed();
  if (engine_->Data().game_running) engine_->Trans().Redo(speed);
  table_->SayNewMoves();
  table_->update();
}

void MainWindow::UndoAll() {
  i16 speed = engine_->Data().UndoallSpeed();
  if (engine_->Data().game_running) engine_->Trans().UndoAll(speed);
  table_->SayNewMoves();
  table_->update();
}

void MainWindow::RedoAll() {
  i16 speed = engine_->Data().UndoallSpeed();
  if (engine_->Data().game_running) engine_->Trans().RedoAll(speed);
  table_->SayNewMoves();
  table_->update();
}

void MainWindow::ToggleAutoplay() {
  engine_->Play().ToggleAutoplay();
  table_->SayNewMoves();
  table_->update();
  UpdateCommands();
  UpdateToolbar();
}

void MainWindow::ToggleToolbar() {
  AppSettings& d = engine_->Data();
  // Flips between 1 and 0; any stored value other than 1 becomes 1.
  d.SetShowToolbar(d.ShowToolbar() == 1 ? 0 : 1);
  LayoutTable();
  UpdateCommands();
}

void MainWindow::ToggleZoom() {
  const bool on = !table_->ZoomToFit();
  store_.Set("Data", kZoomKey, on ? "1" : "0");
  table_->SetZoomToFit(on);
  UpdateCommands();
}

void MainWindow::LayoutTable() {
  // Skipped while minimised; changeEvent calls this again on each window-state change, so a toggle
  // made then is applied on restore.
  if (isMinimized()) return;
  toolbar_->setVisible(engine_->Data().ShowToolbar() == 1);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) LayoutTable();
}

// ---- Replay ------------------------------------------------------------------------------

void MainWindow::SyncReplayTimers() {
  const Replay& r = engine_->Replayer();
  // A timer is started or stopped only when it disagrees with the replayer. Calling start() on an
  // active QTimer would restart its 500 ms wait.
  if (r.ForwardOn() != tmr_forward_.isActive())
    r.ForwardOn() ? tmr_forward_.start() : tmr_forward_.stop();
  if (r.BackwardOn() != tmr_backward_.isActive())
    r.BackwardOn() ? tmr_backward_.start() : tmr_backward_.stop();
  UpdateCommands();
  UpdateToolbar();
}

void MainWindow::ReplayForward() {
  if (!engine_->Data().game_running) return;
  engine_->Replayer().Forward();
  SyncReplayTimers();
}

void MainWindow::ReplayBack() {
  if (!engine_->Data().game_running) return;
  engine_->Replayer().Back();
  SyncReplayTimers();
}

void MainWindow::ReplayAll() {
  if (!engine_->Data().game_running) return;
  engine_->Replayer().All();
  // All plays at once, so its moves are said and painted here; Forward and Back leave that to the
  // timer ticks.
  table_->SayNewMoves();
  table_->update();
  SyncReplayTimers();
}

void MainWindow::ReplayStop() {
  // No game-running check, so Stop always clears a replay and resyncs the timers.
  engine_->Replayer().StopReplay();
  SyncReplayTimers();
}

// ---- Help --------------------------------------------------------------------------------

void MainWindow::ShowAbout() {
  AboutBox box(Q(engine_->Data().ProdName()), this);
  box.exec();
}

// ---- Status bar ------------------------------------------------------------------------

// What the table says shows in the status bar; S on the table reads the
// status items of the menu bar.
void MainWindow::BuildStatusBar() {
  auto* said = new QLabel(this);
  said->setObjectName("lblSaid");
  said->setTextFormat(Qt::PlainText);
  statusBar()->setObjectName("sbStatus");
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(said, 1);
  lbl_winnable_ = new QLabel(this);
  lbl_winnable_->setObjectName("lblWinnable");
  statusBar()->addPermanentWidget(lbl_winnable_);
  cmd_undo_winnable_ = new QPushButton(QStringLiteral("Undo to a winnable position"), this);
  cmd_undo_winnable_->setObjectName("cmdUndoWinnable");
  cmd_undo_winnable_->hide();
  connect(cmd_undo_winnable_, &QPushButton::clicked, this, [this] { UndoToWinnable(); });
  statusBar()->addPermanentWidget(cmd_undo_winnable_);
  // Each Say on the table replaces the label's text.
  table_->on_say = [said](const QString& text) { said->setText(text); };
  table_->status_text = [this] {
    QStringList items;
    for (const QAction* a : {m_score_, m_time_, m_moves_}) {
      // An item turned off has empty text and is skipped. "Score :120" becomes "Score: 120",
      // giving, for example, "Score: 120, Moves: 14."
      QString t = a->text().simplified();
      if (!t.isEmpty()) items << t.replace(QStringLiteral(" :"), QStringLiteral(": "));
    }
    return items.isEmpty() ? QStringLiteral("No game running.")
                           : items.join(QStringLiteral(", ")) + '.';
  };
  table_->setFocus();
}

// ---- Timers ------------------------------------------------------------------------------

void MainWindow::UpdateCommands() {
  const CommandState s = ComputeCommands(*engine_);
  a_toolbar_->setChecked(s.toolbar_checked);
  a_zoom_->setChecked(table_->ZoomToFit());
  a_restart_->setEnabled(s.game_running);
  a_close_->setEnabled(s.game_running);
  a_save_game_->setEnabled(s.game_running);
  a_add_fav_->setEnabled(s.game_running);
  a_history_->setEnabled(s.game_running);
  a_autoplay_->setChecked(s.autoplay_checked);
  a_autoplay_->setEnabled(s.autoplay_enabled);
  a_undo_->setEnabled(s.undo);
  a_undo_all_->setEnabled(s.undo_all);
  a_redo_->setEnabled(s.redo);
  a_redo_all_->setEnabled(s.redo_all);
  a_forward_->setEnabled(s.replay_forward);
  a_back_->setEnabled(s.replay_back);
  a_replay_all_->setEnabled(s.replay_all);
  a_stop_->setEnabled(s.replay_stop);
  // A draw of a winnable deal freezes the game on the table.
  const bool frozen = DealSearchBusy();
  // This only disables actions. When nothing is frozen, the states set above from the engine
  // stand.
  for (QAction* a : {a_restart_, a_close_, a_undo_, a_undo_all_, a_redo_, a_redo_all_, a_forward_,
                     a_back_, a_replay_all_, a_add_fav_, a_hint_, a_solution_})
    if (frozen) a->setEnabled(false);
  // Hint and Show Solution depend on the freeze alone.
  a_hint_->setEnabled(!frozen);
  a_solution_->setEnabled(!frozen);
  RefreshRecentMenu();
}

void MainWindow::UpdateToolbar() {
  // Toolbar positions 3, 5, 7, 8, 10, 11 and 12 copy their menu actions' states, so UpdateCommands
  // must run before this.
  buttons_[3]->setEnabled(a_restart_->isEnabled());
  buttons_[7]->setEnabled(a_undo_->isEnabled());
  buttons_[8]->setEnabled(a_redo_->isEnabled());
  buttons_[5]->setChecked(engine_->Data().Autoplay() != 0);
  buttons_[5]->setEnabled(a_autoplay_->isEnabled());
  buttons_[10]->setEnabled(a_back_->isEnabled());
  buttons_[11]->setEnabled(a_stop_->isEnabled());
  buttons_[12]->setEnabled(a_forward_->isEnabled());
}

void MainWindow::ClockStep() {
  // Returning early leaves the shown figures and the stored Cur values exactly as they were when
  // the table froze.
  if (DealSearchBusy()) return;  // the clock stands still while the game is frozen
  AppSettings& d = engine_->Data();
  const bool running = d.game_running;
  QString score, time, moves;
  // The "Name :value" form is what the table's status_text rewrites as "Name: value".
  if (running && d.ShowScore() == 1) score = "Score :" + QString::number(engine_->CurrentScore());
  if (running && d.ShowTime() == 1) time = "Time :" + Q(FormatElapsed(ElapsedSeconds(*engine_)));
  if (running && d.ShowMoves() == 1)
    moves = "Moves :" + QString::number(engine_->Trans().AppliedMoves());
  SetStatusText(m_score_, score);
  SetStatusText(m_time_, time);
  SetStatusText(m_moves_, moves);
  if (!running) return;
  // The current figures are copied into the settings only while a game runs.
  d.CurScore = engine_->CurrentScore();
  d.CurTime = ElapsedSeconds(*engine_);
  d.CurMoves = engine_->Trans().AppliedMoves();
  const i16 before = engine_->Views().stock_marker.Picture;
  engine_->Play().RefreshStockMarker();
  // Repaints only when the stock marker's picture actually changed, not on every clock step.
  if (engine_->Views().stock_marker.Picture != before) table_->update();
}

void MainWindow::RefreshRecentMenu() {
  for (int k = 1; k <= 5; ++k) {
    QAction* a = a_recent_[k - 1];
    const std::string r = engine_->Data().GetRecent(k);
    if (!r.empty()) {
      // Entry k shows as "&k name", so for example "&2 Spider" takes 2 as its mnemonic.
      a->setText(QString("&%1 ").arg(k) + Q(r));
      a->setVisible(true);
    } else {
      a->setText(QString());
      // The first slot stays visible even when empty, so the recent list always keeps one item.
      a->setVisible(k == 1);
    }
  }
}

// ---- Engine requests and closing ---------------------------------------------------------

void MainWindow::GameNamed() { setWindowTitle(Q(engine_->Caption())); }

void MainWindow::GameStarted() {
  table_->ForgetMoves();
  RefreshRecentMenu();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing is refused while a deal is being made.
  if (dealing_) {
    event->ignore();
    return;
  }
  // With "Remember the game on exit" the running game waits for the next
  // start instead of being recorded as given up.
  if (!exiting_ && engine_->Data().game_running) {
    // The game is kept only when RememberGame is 1 and KeepGame succeeds. If keeping fails, the
    // game is ended as not won.
    if (engine_->Data().RememberGame() != 1 || !KeepGame()) engine_->EndGame(0);
  }
  CloseHelp();
  tmr_main_.stop();
  tmr_time_.stop();
  tmr_forward_.stop();
  tmr_backward_.stop();
  event->accept();
}

}  // namespace marquell::ui
