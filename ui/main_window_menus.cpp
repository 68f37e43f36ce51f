// The menus and the toolbar of the table window. Items keep the numbering of
// their menus (separators count) so the toolbar can run them by number.
#include <QAction>
#include <QMenuBar>
#include <QToolBar>

#include "ui/art/art.h"
#include "ui/keys/action_accessible.h"
#include "ui/main_window.h"
#include "ui/status_items.h"

namespace marquell::ui {

// The object name is what BuildToolbar later looks up with findChild, so renaming an item here
// cuts its toolbar button off from it. A shortcut is set only when one is passed; Exit passes
// none, so its empty key sequence is skipped.
QAction* MainWindow::Act(QMenu* menu, const char* name, const QString& text, QKeySequence key) {
  QAction* a = menu->addAction(text);
  a->setObjectName(name);
  if (!key.isEmpty()) a->setShortcut(key);
  return a;
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Every command is the player's next action: it ends a hint first.
  auto on = [this](QAction* a, void (MainWindow::*fn)()) {
    // Returns the same action so one expression can both wire an item and store it in a member
    // such as a_undo_. The member pointer is called on this, so fn must be a MainWindow method
    // taking no arguments.
    connect(a, &QAction::triggered, this, [this, fn] {
      CancelHint();
      (this->*fn)();
    });
    return a;
  };

  QMenu* file = bar->addMenu("&File");
  file->setObjectName("mnuFile");
  on(Act(file, "actNew", "&New Game", Qt::Key_F2), &MainWindow::NewGame);
  on(Act(file, "actSelect", "&Select Game", Qt::Key_F3), &MainWindow::SelectGame);
  file->addSeparator();
  a_restart_ =
      on(Act(file, "actRestart", "&Restart Game", Qt::CTRL | Qt::Key_F2), &MainWindow::RestartGame);
  a_close_ = on(Act(file, "actClose", "&Close Game", Qt::Key_F12), &MainWindow::CloseGame);
  file->addSeparator();
  on(Act(file, "actNumber", "Select a Number", Qt::CTRL | Qt::Key_F12), &MainWindow::SelectNumber);
  file->addSeparator();
  on(Act(file, "actOpenGame", "&Open Game...", Qt::CTRL | Qt::Key_O), &MainWindow::OpenGame);
  a_save_game_ =
      on(Act(file, "actSaveGame", "Sa&ve Game...", Qt::CTRL | Qt::Key_S), &MainWindow::SaveGame);
  file->addSeparator();
  QMenu* recent = file->addMenu("Recent Games");
  recent->setObjectName("mnuRecent");
  // Five fixed slots, numbered 1 to 5 in their object names and zero-based in a_recent_; for
  // example, k = 3 gives "actRecent3", stored in a_recent_[2]. Their text starts out empty and is
  // filled in elsewhere, so each slot is given a name to use while its caption is empty.
  for (int k = 1; k <= 5; ++k) {
    QAction* a = recent->addAction(QString());
    a->setObjectName(QString("actRecent%1").arg(k));
    SetEmptyCaptionName(a, k == 1 ? QStringLiteral("No recent games")
                                  : QStringLiteral("Recent game %1, none").arg(k));
    // k is captured by value, so each slot passes its own number to PlayRecent.
    connect(a, &QAction::triggered, this, [this, k] { PlayRecent(k); });
    a_recent_[k - 1] = a;
  }
  file->addSeparator();
  on(Act(file, "actExit", "E&xit"), &MainWindow::Exit);

  QMenu* game = bar->addMenu("&Game");
  game->setObjectName("mnuGame");
  a_undo_ = on(Act(game, "actUndo", "&Undo", Qt::CTRL | Qt::Key_Z), &MainWindow::Undo);
  a_redo_ = on(Act(game, "actRedo", "&Redo", Qt::CTRL | Qt::Key_X), &MainWindow::Redo);
  game->addSeparator();
  a_autoplay_ = on(Act(game, "actAutoplay", "Autoplay", Qt::Key_F7), &MainWindow::ToggleAutoplay);
  // Checkable so the menu can show whether autoplay is on; the toolbar's Autoplay button is made
  // checkable the same way in BuildToolbar.
  a_autoplay_->setCheckable(true);
  game->addSeparator();
  a_undo_all_ =
      on(Act(game, "actUndoAll", "U&ndo All", Qt::CTRL | Qt::Key_C), &MainWindow::UndoAll);
  a_redo_all_ =
      on(Act(game, "actRedoAll", "R&edo All", Qt::CTRL | Qt::Key_V), &MainWindow::RedoAll);
  game->addSeparator();
  a_toolbar_ = on(Act(game, "actToolbar", "View Toolbar"), &MainWindow::ToggleToolbar);
  a_toolbar_->setCheckable(true);
  a_zoom_ = on(Act(game, "actZoom", "Fit to Window"), &MainWindow::ToggleZoom);
  a_zoom_->setCheckable(true);
  game->addSeparator();
  a_hint_ = on(Act(game, "actHint", "&Hint", Qt::Key_H), &MainWindow::Hint);
  a_solution_ = on(Act(game, "actSolution", "Show &Solution"), &MainWindow::ShowSolution);

  QMenu* replay = bar->addMenu("&Replay");
  replay->setObjectName("mnuReplay");
  a_forward_ =
      on(Act(replay, "actForward", "&Forward", Qt::SHIFT | Qt::Key_F1), &MainWindow::ReplayForward);
  a_back_ = on(Act(replay, "actBack", "&Back", Qt::SHIFT | Qt::Key_F2), &MainWindow::ReplayBack);
  replay->addSeparator();
  a_replay_all_ = on(Act(replay, "actReplayAll", "Replay &All"), &MainWindow::ReplayAll);
  replay->addSeparator();
  a_stop_ = on(Act(replay, "actStop", "Sto&p"), &MainWindow::ReplayStop);
  // Stop starts out disabled, since no replay is running when the menus are built.
  a_stop_->setEnabled(false);

  QMenu* fav = bar->addMenu("Fa&vorites");
  fav->setObjectName("mnuFavorites");
  a_add_fav_ = on(Act(fav, "actAddFav", "&Add to Favorites", Qt::CTRL | Qt::Key_A),
                  &MainWindow::AddFavorite);
  on(Act(fav, "actOrganizeFav", "&Organize Favorites", Qt::CTRL | Qt::Key_F),
     &MainWindow::OrganizeFavorites);
  fav->addSeparator();
  on(Act(fav, "actPlayFav", "&Play from Favorites", Qt::CTRL | Qt::Key_P),
     &MainWindow::PlayFavorite);

  QMenu* stats = bar->addMenu("&Statistics");
  stats->setObjectName("mnuStatistics");
  on(Act(stats, "actGameStats", "&Game Statistics", Qt::Key_F4), &MainWindow::ShowGameStats);
  on(Act(stats, "actSessionStats", "&Session Statistics"), &MainWindow::ShowSessionStats);
  stats->addSeparator();
  on(Act(stats, "actHighScores", "&High Scores", Qt::Key_F9), &MainWindow::ShowHighScores);
  stats->addSeparator();
  on(Act(stats, "actLogStats", "&Log Statistics"), &MainWindow::ShowLogStats);

  QMenu* tools = bar->addMenu("&Tools");
  tools->setObjectName("mnuTools");
  on(Act(tools, "actCustomize", "Customize", Qt::CTRL | Qt::Key_U), &MainWindow::ShowCustomize);
  tools->addSeparator();
  on(Act(tools, "actPlayers", "&Players", Qt::CTRL | Qt::Key_L), &MainWindow::OpenPlayers);
  tools->addSeparator();
  a_history_ =
      on(Act(tools, "actHistory", "&History", Qt::CTRL | Qt::Key_H), &MainWindow::OpenHistory);

  QMenu* help = bar->addMenu("&Help");
  help->setObjectName("mnuHelp");
  on(Act(help, "actRules", "Rules", Qt::Key_F1), &MainWindow::ShowRules);
  on(Act(help, "actContents", "Contents"), &MainWindow::ShowContents);
  help->addSeparator();
  on(Act(help, "actAbout", "About..."), &MainWindow::ShowAbout);

  // Three blank spacing actions on the menu bar itself push the status items that follow away from
  // the menus.
  for (int i = 0; i < 3; ++i) {
    QAction* space = bar->addAction(QString());
    space->setObjectName(QString("mSpace%1").arg(i));
    MarkAsSpacing(space);
  }
  // Score, time and moves are shown as items on the menu bar rather than on a status bar. Each one
  // gets a name for the times its caption is empty.
  m_score_ = AddStatusItem(bar, "mScore");
  m_time_ = AddStatusItem(bar, "mTime");
  m_moves_ = AddStatusItem(bar, "mMoves");
  SetEmptyCaptionName(m_score_, QStringLiteral("Score, not shown"));
  SetEmptyCaptionName(m_time_, QStringLiteral("Time, not shown"));
  SetEmptyCaptionName(m_moves_, QStringLiteral("Moves, not shown"));
}

void MainWindow::BuildToolbar() {
  // The toolbar is fixed in place: it cannot be moved or floated, it shows no context menu, and
  // its own show/hide action is hidden.
  toolbar_ = addToolBar("Toolbar");
  toolbar_->setObjectName("Toolbar1");
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(22, 22));
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->toggleViewAction()->setVisible(false);
  struct Button {
    const char* key;
    const char* tip;
    const char* action;  // the menu item it runs
  };
  // A null key marks a separator. Entries are stored one place up in buttons_, so the numbering
  // starts at 1 and counts separators; for example, Undo is entry 6 and goes to buttons_[7], and
  // the first separator, entry 3, goes to buttons_[4].
  static constexpr Button kButtons[16] = {
      {"New", "New Game", "actNew"},
      {"Select", "Select Game", "actSelect"},
      {"Restart", "Restart Game", "actRestart"},
      {nullptr, nullptr, nullptr},
      {"Autoplay", "Autoplay", "actAutoplay"},
      {nullptr, nullptr, nullptr},
      {"Undo", "Undo", "actUndo"},
      {"Redo", "Redo", "actRedo"},
      {nullptr, nullptr, nullptr},
      {"Back", "Replay Back", "actBack"},
      {"ReplayStop", "Replay Stop", "actStop"},
      {"Forward", "Replay Forward", "actForward"},
      {nullptr, nullptr, nullptr},
      {"Statistics", "Statistics", "actGameStats"},
      {nullptr, nullptr, nullptr},
      {"Help", "Help", "actRules"},
  };
  for (int i = 0; i < 16; ++i) {
    const Button& b = kButtons[i];
    if (!b.key) {
      buttons_[i + 1] = toolbar_->addSeparator();
      continue;
    }
    // The menu item is found by the object name Act gave it, so BuildMenus must have run before
    // this.
    QAction* menu_item = findChild<QAction*>(b.action);
    QAction* a = toolbar_->addAction(art::ToolbarIcon(*art::ToolIconForKey(b.key)), b.tip);
    a->setObjectName(QString("tb") + b.key);
    a->setToolTip(b.tip);
    // Autoplay is the only two-state button, matching the checkable a_autoplay_ menu item.
    if (QString(b.key) == "Autoplay") a->setCheckable(true);
    // Qt toggles a checkable button before triggered fires; flipping it back here leaves the
    // checked state for the menu command to set. Because menu_item is the connection's context
    // object, the connection is dropped if that item is destroyed.
    connect(a, &QAction::triggered, menu_item, [menu_item, a] {
      // A two-state button flips itself; the menu command decides the state.
      if (a->isCheckable()) a->setChecked(!a->isChecked());
      menu_item->trigger();
    });
    // Every slot from buttons_[1] to buttons_[16] is filled, either with a button or with a
    // separator.
    buttons_[i + 1] = a;
    // Tab reaches the buttons from the table and back.
    if (QWidget* button = toolbar_->widgetForAction(a)) button->setFocusPolicy(Qt::TabFocus);
  }
  // Past the numbered buttons.
  toolbar_->addSeparator();
  // Hint comes after the numbered buttons and is not stored in buttons_, so it cannot be run by
  // number.
  QAction* hint = toolbar_->addAction(art::ToolbarIcon(art::ToolIcon::kHint), "Hint");
  hint->setObjectName("tbHint");
  // Triggers the Hint menu item rather than Hint directly, so the item's CancelHint step runs
  // first; a_hint_ is only set once BuildMenus has run.
  connect(hint, &QAction::triggered, a_hint_, &QAction::trigger);
  if (QWidget* button = toolbar_->widgetForAction(hint)) button->setFocusPolicy(Qt::TabFocus);
}

}  // namespace marquell::ui
