// The customize dialog: table background, card back, animation speeds and
// sounds (kept as working copies and stored on "OK"), the status items and the
// random range (stored at once), and the recent-list and statistics commands.
#pragma once

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/stats/stats_common.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace marquell::ui {

// A preview box: a background as the table draws it, optionally with one card
// back standing on it.
class AppearancePreview : public QWidget {
 public:
  explicit AppearancePreview(QWidget* parent = nullptr);
  void SetBackground(int index, bool fade, std::int32_t custom_colour);
  void SetBack(int back);  // 0: no card
  int Index() const { return index_; }
  bool Fade() const { return fade_; }
  std::int32_t CustomColour() const { return custom_; }
  int Back() const { return back_; }
  QSize sizeHint() const override { return {193, 161}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int index_ = 1007;
  bool fade_ = true;
  std::int32_t custom_ = 128;
  int back_ = 0;
};

// Chooses the custom colour; nothing when the choice is cancelled.
using ColourChooser = std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;

class CustomizeDialog : public QDialog {
 public:
  CustomizeDialog(StatsContext& context, QWidget* parent = nullptr);

  // The colour dialog by default.
  void SetColourChooser(ColourChooser chooser) { choose_colour_ = std::move(chooser); }

  // Working copies.
  int WorkingBackground() const { return bg_index_; }
  int WorkingFade() const { return fade_; }
  std::int32_t WorkingColour() const { return custom_colour_; }
  int WorkingDeck() const { return deck_index_; }

  // The item of a tree carrying a tag, nullptr when none does.
  static QTreeWidgetItem* ItemWithTag(QTreeWidget* tree, int tag);

 private:
  QWidget* BuildGeneral();
  QWidget* BuildBackground();
  QWidget* BuildDecks();
  QWidget* BuildSounds();
  void BackgroundChosen(QTreeWidgetItem* item);
  void DeckChosen(QTreeWidgetItem* item);
  void ChooseColour();
  void ClearRecent();
  void RedrawPreviews();
  void Store();

  StatsContext& context_;
  ColourChooser choose_colour_;
  int bg_index_ = 1007;
  int fade_ = 1;
  std::int32_t custom_colour_ = 128;
  int deck_index_ = 531;

  QTabWidget* tabs_ = nullptr;
  QComboBox* imc_range_ = nullptr;
  QCheckBox *chk_time_ = nullptr, *chk_score_ = nullptr, *chk_moves_ = nullptr;
  QPushButton* cmd_clear_recent_ = nullptr;
  QTreeWidget *tv_bground_ = nullptr, *tv_deck_ = nullptr;
  QTreeWidgetItem* custom_item_ = nullptr;
  AppearancePreview *pic_bg_ = nullptr, *pic_deck_ = nullptr;
  QPushButton* cmd_colors_ = nullptr;
  QCheckBox* chk_fade_ = nullptr;
  QTreeWidget* lv_sound_ = nullptr;
  QCheckBox* chk_four_colour_ = nullptr;
  QSlider* sliders_[4] = {};
};

}  // namespace marquell::ui
