/*
 * Builds the game-number dialog. It has a combo box of every catalogue variant, sorted without
 * regard to case, a combo box of the players, and a field holding a proposed number. Select checks
 * the trimmed text against the current range. It accepts only a valid number; otherwise it shows
 * the allowed range and resets the field to 0. The caller reads the choices from the widgets
 * through ChosenGame, ChosenPlayer and ChosenNumber.
 */
#include "ui/flow/number_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/commands.h"
#include "settings/data.h"
#include "ui/art/art.h"
#include "ui/flow/flow_icons.h"
#include "ui/qt_platform.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Clearing OmitGroupSeparator forces the thousands separator, so in an English locale a maximum of
// 1000000 reads "0 and 1,000,000".
QString NumberDialog::RangeText(int range_index) {
  QLocale locale;
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return "0 and " + locale.toString(qlonglong(MaxGameNo(range_index)));
}

NumberDialog::NumberDialog(const AppSettings& data, std::int64_t proposed, QWidget* parent)
    : QDialog(parent),
      data_(data),
      games_(new QComboBox(this)),
      players_(new QComboBox(this)),
      number_(new QLineEdit(this)) {
  setObjectName("frmChoose");
  setWindowTitle("Select a Game Number");
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // The proposed number, wholly selected so that typing replaces it.
  number_->setObjectName("Text1");
  QFont bold = number_->font();
  bold.setBold(true);
  number_->setFont(bold);
  number_->setText(QString::number(proposed));
  number_->selectAll();

  auto* prompt = new QLabel("Enter a Game Number between", this);
  prompt->setObjectName("lblName");
  auto* range = new QLabel(RangeText(data.RangeIndex()), this);
  range->setObjectName("lblRange");
  // The field's spoken name joins the prompt and the range, the two labels above it.
  number_->setAccessibleName(prompt->text() + ' ' + range->text());

  const Catalogue& cat = GameCatalogue();
  QStringList names;
  // Game ids run from 1 to TotalGames inclusive.
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) names << Q(cat.GetGame(sid));
  // Case-insensitive sorting keeps names that differ only in case next to each other.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  games_->setObjectName("cmGames");
  games_->setIconSize(QSize(16, 16));
  games_->setMaxVisibleItems(20);
  const QIcon game = flow_icons::Game();
  for (const QString& n : names) games_->addItem(game, n);
  // findText gives -1 when the last game is not listed, and max turns that into the first entry.
  games_->setCurrentIndex(std::max(0, games_->findText(Q(data.LastGName()), Qt::MatchExactly)));

  players_->setObjectName("cmPlayer");
  players_->setIconSize(QSize(16, 16));
  const QIcon person = flow_icons::Player();
  for (int i = 1; i <= data.TotalPlayers(); ++i) players_->addItem(person, Q(data.GetPlayer(i)));
  // An unknown current player likewise falls back to the first player listed.
  players_->setCurrentIndex(std::max(0, players_->findText(Q(data.CurPlayer()), Qt::MatchExactly)));

  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* inner = new QVBoxLayout(frame);
  // A combo box is named by its label on Linux (its own name is its value).
  auto* game_label = new QLabel("Game:", frame);
  game_label->setObjectName("lblGame");
  game_label->setBuddy(games_);
  auto* player_label = new QLabel("Player:", frame);
  player_label->setObjectName("lblPlayer");
  player_label->setBuddy(players_);
  games_->setAccessibleName("Game");
  players_->setAccessibleName("Player");
  inner->addWidget(game_label);
  inner->addWidget(games_);
  inner->addWidget(player_label);
  inner->addWidget(players_);
  inner->addSpacing(6);
  inner->addWidget(prompt);
  inner->addWidget(range);
  inner->addWidget(number_);

  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  // Enter goes to Select, not to Cancel.
  cancel->setAutoDefault(false);
  auto* select = new QPushButton("Select", this);
  select->setObjectName("cmdSelect");
  select->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(select);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  frame->setMinimumWidth(300);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(select, &QPushButton::clicked, this, [this] { Select(); });
  number_->setFocus();
}

std::string NumberDialog::ChosenGame() const { return games_->currentText().toStdString(); }
std::string NumberDialog::ChosenPlayer() const { return players_->currentText().toStdString(); }
// Surrounding spaces are dropped before the number is checked or returned.
std::string NumberDialog::ChosenNumber() const { return number_->text().trimmed().toStdString(); }

void NumberDialog::Select() {
  // Uses the range read from the settings now, the same one the labels show.
  if (GameNumberAccepted(ChosenNumber(), data_.RangeIndex())) {
    accept();
    return;
  }
  QtMessages(this, Q(data_.ProdName()))
      .Show("Please enter a number between " + RangeText(data_.RangeIndex()).toStdString(),
            MsgIcon::kInformation);
  // After a refusal the field is reset to 0 and selected, so the next typing replaces it.
  number_->setText("0");
  number_->selectAll();
  number_->setFocus();
}

}  // namespace marquell::ui
