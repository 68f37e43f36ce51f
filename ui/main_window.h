// The table window: menus, toolbar, the status items in the menu bar, the
// table and the four timers. It owns the engine and answers the engine's
// dialog requests.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/types.h"
#include "model/legal_moves.h"
#include "platform/qt/qt_locale.h"
#include "settings/files.h"
#include "settings/locale.h"
#include "ui/qt_platform.h"

class QAction;
class QLabel;
class QPushButton;
class QMenu;
class QToolBar;

namespace marquell {
class Engine;
struct SolveResult;
struct SavedGame;
}  // namespace marquell

namespace marquell::ui {

class TableView;
// The windows of each area, created on first use as children of the table
// window (main_window_flow.cpp, main_window_stats.cpp, main_window_help.cpp).
class FlowWindows;
class StatsWindows;
class HelpWindows;
class HintSearch;
class DealSearch;

class MainWindow : public QMainWindow, public IDialogs {
 public:
  // Creates the engine and readies it (the window stays hidden). data_root is
  // the per-user application-data folder; empty means no files are written.
  MainWindow(ISettingsStore& store, const QString& data_root, QWidget* parent = nullptr);
  ~MainWindow() override;

  Engine& engine() { return *engine_; }
  TableView* table() const { return table_; }

  // Shows the window maximised, centred when restored.
  void ShowAtStart();

  // Commands.
  void StartGame(const std::string& name, const GameNo& number);
  void NewGame();
  // A random number of the variant (under Winnable deals only, drawn on a
  // worker thread until the deal is proved winnable).
  void StartRandomGame(const std::string& name);
  // The draw under Winnable deals only (main_window_deal.cpp): the table
  // stays as it is, frozen, its clock stopped, while the status bar shows
  // the deals tried and offers Cancel, which goes back to it; after the time
  // allowed the best deal found is dealt.
  void DrawWinnableDeal(const std::string& name, std::uint64_t seed);
  void CancelDealSearch();
  bool DealSearchBusy() const;
  void SelectGame();
  void RestartGame();
  void CloseGame();
  void SelectNumber();
  void PlayRecent(int k);
  void Exit();
  void Undo();
  void Redo();
  void UndoAll();
  void RedoAll();
  void ToggleAutoplay();
  void ToggleToolbar();
  void ToggleZoom();
  void ReplayForward();
  void ReplayBack();
  void ReplayAll();
  void ReplayStop();
  void ShowAbout();
  // Hint (main_window_hint.cpp): looks for a winning line from the table on
  // a worker thread and shows its next move; any other action cancels it.
  void Hint();
  // Show Solution: the rest of a winning line played through the table's
  // handlers, a move a step; the game counts as given up once it starts.
  void ShowSolution();
  // Ends a search, a hint on the table and a solution being played.
  void CancelHint();
  bool HintBusy() const;
  bool SolutionPlaying() const { return tmr_solution_.isActive(); }

  // Game flow windows: selection, game number, players, history, favourites.
  void OpenPlayers();
  void OpenHistory();
  void AddFavorite();
  void OrganizeFavorites();
  void PlayFavorite();

  // Saved games (main_window_saved.cpp): File > Save Game... and Open Game...
  void SaveGame();
  void OpenGame();
  // Opens the saved game at path, asking first when another player saved it;
  // false when it was refused or declined, and then nothing has changed.
  bool OpenSavedGame(const QString& path);
  // At start-up: resumes the game kept when the window was last closed with
  // "Remember the game on exit" on; false when there is none to resume.
  bool ResumeKeptGame();
  // Chooses the file for Save Game (save true) and Open Game; empty when
  // cancelled. Unset, the system's file dialog asks.
  std::function<QString(bool save)> choose_game_file;

  // Statistics windows and the customize dialog.
  void ShowGameStats();
  void ShowSessionStats();
  void ShowHighScores();
  void ShowLogStats();
  void ShowCustomize();

  // Help: the rules of the current (or last) variant, the contents, a topic.
  void ShowRules();
  void ShowContents();
  void ShowHelpTopic(int topic);
  // Closes the help viewer (at shutdown).
  void CloseHelp();

  // Repaints the table's background and every card back from the options.
  void ApplyAppearance();

  // Timer steps (public so tests can drive them without waiting).
  void UpdateCommands();
  void UpdateToolbar();
  void ClockStep();
  void LayoutTable();
  void RefreshRecentMenu();

  // IDialogs.
  void ShowGameOver() override;
  void GameNamed() override;
  void GameStarted() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildStatusBar();
  QAction* Act(QMenu* menu, const char* name, const QString& text, QKeySequence key = {});
  void SyncReplayTimers();
  void HintFound(const SolveResult& result, std::uint64_t table_hash);
  // Shows a move on the table and says it: a move of a winning line, or the
  // one that looks best.
  void ShowHintMove(const PlayMove& move, bool wins);
  const std::vector<PlayMove>* FoundLine(const SolveResult& result, std::uint64_t table_hash);
  // Undoes a move at a time, searching after each, back to a position that
  // can still be won (offered when a hint finds the table lost).
  void UndoToWinnable();
  void UndoFound(const SolveResult& result, std::uint64_t table_hash);
  void SolutionFound(const SolveResult& result, std::uint64_t table_hash);
  void SolutionStep();
  // The file where the game kept on exit waits for the next start; empty
  // without a data folder.
  std::string KeptGamePath() const;
  // Writes the running game there; false when it could not be kept.
  bool KeepGame();
  void Resume(const SavedGame& game);
  // Starts a search from the table for seconds (keep: what it finds is
  // kept, see HintSearch::Start); false when no game runs.
  HintSearch& Worker();
  bool StartSearch(void (MainWindow::*found)(const SolveResult&, std::uint64_t), double seconds,
                   bool keep);

  ISettingsStore& store_;
  QtClock clock_;
  std::unique_ptr<ISoundOutput> sound_;
  DiskFileSystem files_;
  QtLocale locale_;
  QtMessages messages_;
  TableView* table_ = nullptr;
  std::unique_ptr<Engine> engine_;

  QToolBar* toolbar_ = nullptr;
  QTimer tmr_main_, tmr_time_, tmr_forward_, tmr_backward_;
  int tmr_main_quiet_ = 0;  // ticks of tmr_main_ since the last input
  QAction *a_restart_ = nullptr, *a_close_ = nullptr, *a_undo_ = nullptr, *a_redo_ = nullptr;
  QAction *a_autoplay_ = nullptr, *a_undo_all_ = nullptr, *a_redo_all_ = nullptr;
  QAction *a_toolbar_ = nullptr, *a_zoom_ = nullptr;
  QAction *a_forward_ = nullptr, *a_back_ = nullptr, *a_replay_all_ = nullptr, *a_stop_ = nullptr;
  QAction *a_add_fav_ = nullptr, *a_history_ = nullptr, *a_hint_ = nullptr;
  QAction* a_save_game_ = nullptr;
  std::array<QAction*, 5> a_recent_{};
  QAction *m_score_ = nullptr, *m_time_ = nullptr, *m_moves_ = nullptr;
  // Toolbar buttons by position 1..16 (separators included; index 0 unused).
  std::array<QAction*, 17> buttons_{};
  FlowWindows* flow_ = nullptr;
  StatsWindows* stats_ = nullptr;
  HelpWindows* help_ = nullptr;
  HintSearch* hint_search_ = nullptr;
  QAction* a_solution_ = nullptr;
  QLabel* lbl_winnable_ = nullptr;
  QPushButton* cmd_undo_winnable_ = nullptr;
  int dealt_moves_ = 0;  // log entries of the deal's own autoplay
  QTimer tmr_solution_;
  std::vector<PlayMove> solution_;
  std::size_t solution_step_ = 0;
  bool dealing_ = false;
  // The draw of a winnable deal: its worker, Cancel, the progress shown
  // every 250 ms, and the clock's elapsed seconds when it froze the table.
  DealSearch* deal_search_ = nullptr;
  QPushButton* cmd_cancel_search_ = nullptr;
  QTimer tmr_search_;
  QElapsedTimer search_clock_;
  i32 frozen_elapsed_ = 0;
  std::string search_name_;
  void EndDealSearch();
  void ShowSearchProgress();
  bool exiting_ = false;
};

}  // namespace marquell::ui
