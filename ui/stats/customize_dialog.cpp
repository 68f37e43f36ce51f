/*
 * Builds the four-tab Customize dialog over the engine's AppSettings. The General-tab controls and
 * the four-colour box write their setting as soon as the user changes them. Background, fade,
 * custom colour and deck live in working fields that the tree and button handlers change. Store()
 * writes those, the four speed sliders and the sound check states only when OK is pressed. Tree
 * items carry the index they choose in a data role, found by ItemWithTag and read by TagOf, and
 * RedrawPreviews repaints both previews from the working fields.
 */
#include "ui/stats/customize_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "scores/score.h"
#include "ui/art/art.h"
#include "ui/stats/export_dialog.h"

namespace marquell::ui {
namespace {

using stats::Q;

// Tag role holds the background or deck index an item chooses; roots and folders have none, so
// choosing them changes nothing. Key role holds a name key on roots, folders and the custom item.
constexpr int kTagRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kSliderMax = 50;
constexpr QSize kIconSize(20, 16);

// A tree folder of count entries tagged base + 1 to base + count; {"Water", 5, 60} gives "Water
// 01" to "Water 05" tagged 61 to 65.
struct Group {
  const char* name;
  int count;
  int base;
};
constexpr Group kTileGroups[] = {{"Bricks", 5, 0}, {"Marbles", 3, 10}, {"Paper", 5, 20},
                                 {"Rocks", 4, 30}, {"Stars", 3, 40},   {"Surfaces", 5, 50},
                                 {"Water", 5, 60}, {"Wood", 3, 70}};
// Deck tags run the same way, e.g. Misc 531 to 533, so the default working deck 531 is "Misc 01".
constexpr Group kDeckGroups[] = {{"Flowers", 3, 500},
                                 {"Garden", 2, 510},
                                 {"Geometry", 3, 520},
                                 {"Misc", 3, 530},
                                 {"Nature", 4, 540}};
// The named colours listed under "Colors", each tagged with its own index.
constexpr int kFirstOfferedColour = 1001, kLastOfferedColour = 1020;

// The sound items in list order with their options.
struct SoundItem {
  const char* text;
  bool (AppSettings::*get)() const;
  void (AppSettings::*set)(bool);
};
// Store() reads the sound list row by row with this table's index, so the rows must stay in this
// order and unsorted.
const SoundItem kSounds[] = {
    {"Initial Shuffle", &AppSettings::SoundStart, &AppSettings::SetSoundStart},
    {"Card Up", &AppSettings::SoundCardUp, &AppSettings::SetSoundCardUp},
    {"Card Down", &AppSettings::SoundCardDown, &AppSettings::SetSoundCardDown},
    {"Autoplay Move", &AppSettings::SoundAutoPlay, &AppSettings::SetSoundAutoPlay},
    {"Undo", &AppSettings::SoundUndo, &AppSettings::SetSoundUndo},
    {"Redo", &AppSettings::SoundRedo, &AppSettings::SetSoundRedo},
    {"Game Won", &AppSettings::SoundWin, &AppSettings::SetSoundWin},
};

struct SpeedItem {
  const char* frame;
  const char* name;
  i16 (AppSettings::*get)() const;
  void (AppSettings::*set)(i16);
};
// BuildSounds and Store loop over exactly four entries and fill sliders_[4], so this table keeps
// four rows.
const SpeedItem kSpeeds[] = {
    {"Card Moving Speed", "Slider1", &AppSettings::CardSpeed, &AppSettings::SetCardSpeed},
    {"Undo/Redo Speed", "Slider2", &AppSettings::UndoSpeed, &AppSettings::SetUndoSpeed},
    {"Undoall/Redoall Speed", "Slider3", &AppSettings::UndoallSpeed, &AppSettings::SetUndoallSpeed},
    {"Replay Speed", "Slider4", &AppSettings::ReplaySpeed, &AppSettings::SetReplaySpeed},
};

// Makes a 20 by 16 icon with the background painted in a 16 by 14 inset, clipped so patterned
// backgrounds stay inside, then framed in translucent black; the half-pixel inset puts the
// antialiased frame on pixel centres so it stays crisp.
QIcon SwatchIcon(int index, std::int32_t custom) {
  QPixmap pix(kIconSize);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect r(2, 1, 16, 14);
  p.setClipRect(r);
  art::PaintBackground(p, r, index, false, custom);
  p.setClipping(false);
  p.setPen(QColor(0, 0, 0, 90));
  p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
  return QIcon(pix);
}

// The card back is drawn 11.8 by 16, the full icon height, five pixels from the left.
QIcon BackIcon(int back) {
  QPixmap pix(kIconSize);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  art::PaintBack(p, QRectF(5, 0, 11.8, 16), back);
  return QIcon(pix);
}

// Header hidden and icon size matching the swatch icons, so items show only their name and
// picture.
QTreeWidget* MakeTree(QWidget* parent, const QString& name) {
  auto* tree = new QTreeWidget(parent);
  tree->setObjectName(name);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIconSize(kIconSize);
  tree->setMinimumWidth(190);
  return tree;
}

// Items without a tag are folders; the key is set only when one is given.
QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon,
                         std::optional<int> tag, const QString& key = {}) {
  auto* item = new QTreeWidgetItem(parent, QStringList(text));
  item->setIcon(0, icon);
  if (tag) item->setData(0, kTagRole, *tag);
  if (!key.isEmpty()) item->setData(0, kKeyRole, key);
  return item;
}

// Yields nothing for a null item or one whose tag role was never set, such as a folder.
std::optional<int> TagOf(const QTreeWidgetItem* item) {
  if (!item) return std::nullopt;
  const QVariant v = item->data(0, kTagRole);
  if (!v.isValid()) return std::nullopt;
  return v.toInt();
}

// Before the dialog shows: a tree view tells assistive technology that it has
// the focus whenever its current item changes, shown or not, so the choice is
// made with the view's signals held.
void Select(QTreeWidget* tree, QTreeWidgetItem* item) {
  // A stored index that matches no item leaves the tree with no current item.
  if (!item) return;
  // Expands every ancestor so the item is visible when scrolled to.
  for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
  const QSignalBlocker quiet(tree->selectionModel());
  tree->setCurrentItem(item);
  tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

// 10^i - 1 with the user's digit grouping: 9, 99, 999, 9,999 ...
QString RangeText(int digits) {
  // Computed in 64 bits because 10^15 overflows int: digits 15 gives 999,999,999,999,999 in an
  // English locale, digits 1 gives 9.
  qlonglong v = 1;
  for (int i = 0; i < digits; ++i) v *= 10;
  QLocale locale;
  // Resets number options that may come from the default locale, so group separators are shown.
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale.toString(v - 1);
}

}  // namespace

// ---- Preview -----------------------------------------------------------------------------

AppearancePreview::AppearancePreview(QWidget* parent) : QWidget(parent) {
  // Fixed to the size hint, 193 by 161.
  setFixedSize(sizeHint());
  // paintEvent covers every pixel, starting with black, so Qt can skip erasing behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void AppearancePreview::SetBackground(int index, bool fade, std::int32_t custom_colour) {
  index_ = index;
  fade_ = fade;
  custom_ = custom_colour;
  update();
}

void AppearancePreview::SetBack(int back) {
  back_ = back;
  update();
}

void AppearancePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  art::PaintBackground(p, rect(), index_, fade_, custom_);
  // Only the deck preview is given a back; the background preview keeps 0 and shows no card.
  if (back_ != 0) {
    const QSize card = art::kPictureSize;
    // The card is centred at the art module's picture size and drawn at the screen's pixel ratio
    // so it stays sharp on high-density displays.
    const QPoint at((width() - card.width()) / 2, (height() - card.height()) / 2);
    p.drawPixmap(at, art::BackPixmap(back_, card, devicePixelRatioF()));
  }
  p.setPen(palette().color(QPalette::Mid));
  // Shrunk by one so the right and bottom frame lines fall inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Dialog ------------------------------------------------------------------------------

CustomizeDialog::CustomizeDialog(StatsContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmCustomize");
  setWindowTitle("Customize");
  setWindowIcon(art::ProgramIcon());
  // In the default chooser, an invalid colour from QColorDialog means the user cancelled, reported
  // as nothing.
  choose_colour_ = [](QWidget* owner, const QColor& initial) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(initial, owner, "Custom Color");
    if (!c.isValid()) return std::nullopt;
    return c;
  };

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // Order matters: BuildBackground sets the working background that BuildDecks hands to the deck
  // preview through RedrawPreviews, and while BuildBackground runs the deck preview does not exist
  // yet.
  tabs_->addTab(BuildGeneral(), "General");
  tabs_->addTab(BuildBackground(), "Background");
  tabs_->addTab(BuildDecks(), "Decks");
  // "&&" shows a literal ampersand and "&A" gives the tab an Alt+A shortcut.
  tabs_->addTab(BuildSounds(), "&Animation && Sounds");
  tabs_->setCurrentIndex(0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
  // Store runs before accept, so the settings are written by the time exec() returns; Cancel only
  // rejects, dropping the working copies but keeping what the General tab, the four-colour box and
  // the recent-list and statistics buttons already wrote.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Store();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* v = new QVBoxLayout(this);
  v->addWidget(tabs_);
  v->addWidget(buttons);
  stats::FixSize(this);
}

QWidget* CustomizeDialog::BuildGeneral() {
  AppSettings& d = context_.engine.Data();
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  auto* recent = new QGroupBox("Recent List", page);
  auto* rh = new QHBoxLayout(recent);
  rh->addWidget(new QLabel("Clear  Recent Games List", recent), 1);
  cmd_clear_recent_ = new QPushButton("Clear", recent);
  cmd_clear_recent_->setObjectName("cmdClearRecent");
  cmd_clear_recent_->setAutoDefault(false);
  // Enabled only while the recent list has entries.
  cmd_clear_recent_->setEnabled(d.RecentCount() > 0);
  connect(cmd_clear_recent_, &QPushButton::clicked, this, [this] { ClearRecent(); });
  rh->addWidget(cmd_clear_recent_);
  v->addWidget(recent);

  auto* range = new QGroupBox("Random Range", page);
  auto* gh = new QHBoxLayout(range);
  auto* range_label = new QLabel("Random Range Selection between 0 and ", range);
  gh->addWidget(range_label);
  imc_range_ = stats::MakePicker(range, "imcRange");
  range_label->setBuddy(imc_range_);
  for (int i = 1; i <= 15; ++i) imc_range_->addItem(RangeText(i));
  // A stored range of 1 to 15 maps to rows 0 to 14; the clamp puts a stored 0 on the first row and
  // 20 on the last.
  imc_range_->setCurrentIndex(std::clamp<int>(d.RangeIndex(), 1, 15) - 1);
  // activated fires only on a user choice and stores row + 1 at once: picking "9,999" (row 3)
  // stores 4.
  connect(imc_range_, &QComboBox::activated, this,
          [this](int i) { context_.engine.Data().SetRangeIndex(i16(i + 1)); });
  gh->addWidget(imc_range_, 1);
  v->addWidget(range);

  auto* status = new QHBoxLayout;
  chk_time_ = new QCheckBox("Show Time", page);
  chk_time_->setObjectName("chkTime");
  chk_score_ = new QCheckBox("Show Score", page);
  chk_score_->setObjectName("chkScore");
  chk_moves_ = new QCheckBox("Show Moves", page);
  chk_moves_->setObjectName("chkMoves");
  // Stored as 1 or 0; any other stored value shows unchecked.
  chk_time_->setChecked(d.ShowTime() == 1);
  chk_score_->setChecked(d.ShowScore() == 1);
  chk_moves_->setChecked(d.ShowMoves() == 1);
  // clicked fires only on user action, so the setChecked calls above write nothing back.
  connect(chk_time_, &QCheckBox::clicked, this,
          [this](bool on) { context_.engine.Data().SetShowTime(on ? 1 : 0); });
  connect(chk_score_, &QCheckBox::clicked, this,
          [this](bool on) { context_.engine.Data().SetShowScore(on ? 1 : 0); });
  connect(chk_moves_, &QCheckBox::clicked, this,
          [this](bool on) { context_.engine.Data().SetShowMoves(on ? 1 : 0); });
  status->addWidget(chk_time_);
  status->addWidget(chk_score_);
  status->addWidget(chk_moves_);
  status->addStretch(1);
  v->addLayout(status);

  // Random game numbers only for deals the solver proves winnable; typed
  // numbers are played as typed.
  auto* winnable = new QCheckBox("Winnable deals only", page);
  winnable->setObjectName("chkWinnable");
  winnable->setChecked(d.WinnableOnly() == 1);
  connect(winnable, &QCheckBox::clicked, this,
          [this](bool on) { context_.engine.Data().SetWinnableOnly(on ? 1 : 0); });
  v->addWidget(winnable);

  // Closing the window keeps the running game for the next start instead of
  // recording it as given up.
  auto* remember = new QCheckBox("Remember the game on exit", page);
  remember->setObjectName("chkRememberGame");
  remember->setChecked(d.RememberGame() == 1);
  connect(remember, &QCheckBox::clicked, this,
          [this](bool on) { context_.engine.Data().SetRememberGame(on ? 1 : 0); });
  v->addWidget(remember);

  auto* stat = new QGroupBox("Game Statistics", page);
  auto* sh = new QHBoxLayout(stat);
  auto* exp = new QPushButton("Export Statistics", stat);
  exp->setObjectName("cmdExport");
  exp->setAutoDefault(false);
  auto* clear = new QPushButton("Clear Statistics", stat);
  clear->setObjectName("cmdClearStat");
  clear->setAutoDefault(false);
  connect(exp, &QPushButton::clicked, this, [this] { ExportStatistics(this, context_); });
  // Cleared at once; Cancel does not bring the statistics back.
  connect(clear, &QPushButton::clicked, this, [this] { context_.engine.Score().ClearStat(); });
  sh->addWidget(exp);
  sh->addWidget(clear);
  sh->addStretch(1);
  v->addWidget(stat);
  v->addStretch(1);
  return page;
}

QWidget* CustomizeDialog::BuildBackground() {
  const AppSettings& d = context_.engine.Data();
  // Working copies start from the stored settings and are written only by Store().
  bg_index_ = d.BGIndex();
  fade_ = d.Fade();
  custom_colour_ = d.CustomColor();

  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  tv_bground_ = MakeTree(page, "tvBGround");
  h->addWidget(tv_bground_, 1);
  auto* right = new QVBoxLayout;
  pic_bg_ = new AppearancePreview(page);
  pic_bg_->setObjectName("picBG");
  right->addWidget(pic_bg_);
  cmd_colors_ = new QPushButton("Colors..", page);
  cmd_colors_->setObjectName("cmdColors");
  cmd_colors_->setAutoDefault(false);
  chk_fade_ = new QCheckBox("Fade Background", page);
  chk_fade_->setObjectName("chkFade");
  auto* row = new QHBoxLayout;
  row->addWidget(chk_fade_);
  row->addStretch(1);
  row->addWidget(cmd_colors_);
  right->addLayout(row);
  right->addStretch(1);
  h->addLayout(right);

  // Colors applies only to the custom colour, and fade only to indices from the custom colour
  // index up; BackgroundChosen keeps the same rules.
  cmd_colors_->setEnabled(bg_index_ == art::kCustomColourIndex);
  chk_fade_->setEnabled(bg_index_ >= art::kCustomColourIndex);
  chk_fade_->setChecked(fade_ == 1);

  const QIcon group_icon = style()->standardIcon(QStyle::SP_DirIcon);
  auto* root = new QTreeWidgetItem(tv_bground_, QStringList("Backgrounds"));
  root->setIcon(0, art::ProgramIcon());
  root->setData(0, kKeyRole, "main");
  auto* colours = AddItem(root, "Colors", group_icon, std::nullopt, "c");
  custom_item_ =
      AddItem(colours, "Custom Color", SwatchIcon(art::kCustomColourIndex, custom_colour_),
              art::kCustomColourIndex, "custom");
  // Offered colours are swatched with custom value 0, which only the custom index uses.
  for (int i = kFirstOfferedColour; i <= kLastOfferedColour; ++i)
    AddItem(colours, art::NamedColourAt(i)->name, SwatchIcon(i, 0), i);
  for (const Group& g : kTileGroups) {
    auto* group = AddItem(root, g.name, group_icon, std::nullopt, g.name);
    for (int k = 1; k <= g.count; ++k)
      AddItem(group, QStringLiteral("%1 0%2").arg(g.name).arg(k), SwatchIcon(g.base + k, 0),
              g.base + k);
  }
  root->setExpanded(true);
  // When bg_index_ matches no item, nothing is selected and bg_index_ keeps the stored value.
  Select(tv_bground_, ItemWithTag(tv_bground_, bg_index_));
  RedrawPreviews();

  // Connected after the initial selection, so building the page does not run BackgroundChosen.
  connect(tv_bground_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { BackgroundChosen(item); });
  // Only the working copy changes; Store() writes it.
  connect(chk_fade_, &QCheckBox::clicked, this, [this](bool on) {
    fade_ = on ? 1 : 0;
    RedrawPreviews();
  });
  connect(cmd_colors_, &QPushButton::clicked, this, [this] { ChooseColour(); });
  return page;
}

QWidget* CustomizeDialog::BuildDecks() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  tv_deck_ = MakeTree(page, "tvDeck");
  h->addWidget(tv_deck_, 1);
  pic_deck_ = new AppearancePreview(page);
  pic_deck_->setObjectName("picDeck");
  auto* right = new QVBoxLayout;
  right->addWidget(pic_deck_);
  // The four-colour deck (spades black, hearts red, diamonds blue, clubs
  // green), stored at once like the other check boxes.
  chk_four_colour_ = new QCheckBox("Four-Colour Deck", page);
  chk_four_colour_->setObjectName("chkFourColour");
  chk_four_colour_->setToolTip("Spades black, hearts red, diamonds blue, clubs green");
  // Read as a raw store key, "0" when missing; unlike the deck choice it is written and applied to
  // the card art at once, and Cancel keeps it.
  chk_four_colour_->setChecked(
      context_.engine.Data().Store().Get("Data", "FourColourDeck").value_or("0") == "1");
  connect(chk_four_colour_, &QCheckBox::clicked, this, [this](bool on) {
    context_.engine.Data().Store().Set("Data", "FourColourDeck", on ? "1" : "0");
    art::SetFourColourDeck(on);
  });
  right->addWidget(chk_four_colour_);
  right->addStretch(1);
  h->addLayout(right);

  const QIcon group_icon = style()->standardIcon(QStyle::SP_DirIcon);
  auto* root = new QTreeWidgetItem(tv_deck_, QStringList("Decks"));
  root->setIcon(0, art::ProgramIcon());
  root->setData(0, kKeyRole, "main");
  for (const Group& g : kDeckGroups) {
    auto* group = AddItem(root, g.name, group_icon, std::nullopt, g.name);
    for (int k = 1; k <= g.count; ++k)
      AddItem(group, QStringLiteral("%1 0%2").arg(g.name).arg(k), BackIcon(g.base + k), g.base + k);
  }
  root->setExpanded(true);
  QTreeWidgetItem* chosen = ItemWithTag(tv_deck_, context_.engine.Data().DeckIndex());
  Select(tv_deck_, chosen);
  // ItemWithTag returns only tagged items, so TagOf has a value here; with no match the stored
  // deck index is kept and Store() writes it back unchanged.
  deck_index_ = chosen ? *TagOf(chosen) : context_.engine.Data().DeckIndex();
  pic_deck_->SetBack(deck_index_);
  // Gives the deck preview the working background set in BuildBackground.
  RedrawPreviews();
  connect(tv_deck_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { DeckChosen(item); });
  return page;
}

QWidget* CustomizeDialog::BuildSounds() {
  const AppSettings& d = context_.engine.Data();
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  lv_sound_ = new QTreeWidget(page);
  lv_sound_->setObjectName("lvSound");
  lv_sound_->setRootIsDecorated(false);
  lv_sound_->setHeaderLabels({"Select Sound"});
  lv_sound_->setMinimumWidth(170);
  for (const SoundItem& s : kSounds) {
    auto* item = new QTreeWidgetItem(lv_sound_, QStringList(s.text));
    // Checkable rows whose state Store() reads back; nothing is written while the dialog is open.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, (d.*s.get)() ? Qt::Checked : Qt::Unchecked);
  }
  h->addWidget(lv_sound_);
  auto* speeds = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* frame = new QGroupBox(kSpeeds[i].frame, page);
    auto* fh = new QHBoxLayout(frame);
    auto* slow = new QLabel("Slow", frame);
    slow->setEnabled(false);
    auto* fast = new QLabel("Fast", frame);
    fast->setEnabled(false);
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(kSpeeds[i].name);
    slider->setRange(0, kSliderMax);
    slider->setPageStep(5);
    slider->setTickInterval(5);
    slider->setTickPosition(QSlider::TicksBelow);
    // Sliders run inverted: a stored speed of 10 sits at 40, near Fast, and Store() maps 40 back
    // to 10.
    slider->setValue(kSliderMax - (d.*kSpeeds[i].get)());
    fh->addWidget(slow);
    fh->addWidget(slider, 1);
    fh->addWidget(fast);
    sliders_[i] = slider;
    speeds->addWidget(frame);
  }
  speeds->addStretch(1);
  h->addLayout(speeds, 1);
  return page;
}

QTreeWidgetItem* CustomizeDialog::ItemWithTag(QTreeWidget* tree, int tag) {
  QTreeWidgetItemIterator it(tree);
  // Walks every item in tree order and returns the first with the tag; untagged items compare as
  // nothing and never match.
  for (; *it; ++it)
    if (TagOf(*it) == tag) return *it;
  return nullptr;
}

void CustomizeDialog::BackgroundChosen(QTreeWidgetItem* item) {
  // Disabled first, so choosing a folder such as "Rocks" leaves both disabled while bg_index_ and
  // the preview keep the previous choice.
  cmd_colors_->setEnabled(false);
  chk_fade_->setEnabled(false);
  const auto tag = TagOf(item);
  if (!tag) return;
  bg_index_ = *tag;
  RedrawPreviews();
  cmd_colors_->setEnabled(bg_index_ == art::kCustomColourIndex);
  chk_fade_->setEnabled(bg_index_ >= art::kCustomColourIndex);
}

void CustomizeDialog::DeckChosen(QTreeWidgetItem* item) {
  const auto tag = TagOf(item);
  // Folders carry no tag and leave the deck unchanged.
  if (!tag) return;
  deck_index_ = *tag;
  pic_deck_->SetBack(deck_index_);
}

void CustomizeDialog::ChooseColour() {
  const int c = custom_colour_;
  // Red sits in the low byte, green next and blue in bits 16 to 23: the default 128 gives red 128,
  // green 0, blue 0.
  const QColor initial(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  const auto chosen = choose_colour_(this, initial);
  if (!chosen) return;  // a cancelled choice keeps the colour
  // Packed back through art::PackColour, then shown on the custom item's swatch and in the
  // previews.
  custom_colour_ = art::PackColour(*chosen);
  custom_item_->setIcon(0, SwatchIcon(art::kCustomColourIndex, custom_colour_));
  RedrawPreviews();
}

void CustomizeDialog::ClearRecent() {
  // Asks first; a declined question changes nothing.
  if (!context_.messages.Ask("Are you sure you want to clear the Recent Games List ?",
                             MsgIcon::kQuestion))
    return;
  context_.engine.Data().ClearRecent();
  // The list is now empty, so the button stays off; Cancel does not undo the clearing.
  cmd_clear_recent_->setEnabled(false);
  context_.messages.Show("Recent Games List has been Cleared.", MsgIcon::kInformation);
}

void CustomizeDialog::RedrawPreviews() {
  // Skips a preview not yet built, as during BuildBackground; both previews show the same working
  // background.
  for (AppearancePreview* p : {pic_bg_, pic_deck_})
    if (p) p->SetBackground(bg_index_, fade_ == 1, custom_colour_);
}

void CustomizeDialog::Store() {
  AppSettings& d = context_.engine.Data();
  // Inverse of the slider mapping: a slider at 40 stores 10.
  for (int i = 0; i < 4; ++i) (d.*kSpeeds[i].set)(i16(kSliderMax - sliders_[i]->value()));
  // Row i of the sound list is kSounds[i], as BuildSounds added them.
  for (int i = 0; i < int(std::size(kSounds)); ++i)
    (d.*kSounds[i].set)(lv_sound_->topLevelItem(i)->checkState(0) == Qt::Checked);
  // The working background, fade, colour and deck reach the settings only here.
  d.SetBGIndex(i16(bg_index_));
  d.SetFade(i16(fade_));
  d.SetCustomColor(custom_colour_);
  d.SetDeckIndex(i16(deck_index_));
}

}  // namespace marquell::ui
