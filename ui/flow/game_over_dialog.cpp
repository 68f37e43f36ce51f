/*
 * Builds the game-over dialog from GameOverFigures. A frame with a bold caption holds a bar chart
 * and a fixed-height list of the figures, beside a column of flat tool buttons. Each button's
 * action either records a Choice and closes the dialog through Choose, or calls one of the
 * optional callbacks and leaves the dialog open. The layout has a fixed size constraint, so the
 * dialog takes the size of its contents.
 */
#include "ui/flow/game_over_dialog.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "scores/format.h"
#include "ui/art/art.h"
#include "ui/charts/chart.h"

namespace marquell::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

GameOverDialog::GameOverDialog(const GameOverFigures& f, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), chart_(new ChartView(this)) {
  setObjectName("frmFinish");
  setWindowTitle("Congrats");
  // What a screen reader says as the dialog opens, after its caption.
  setAccessibleDescription(QStringLiteral("Game won: %1, game %2. Time %3, %4 moves, score %5.")
                               .arg(Q(f.game), Q(f.number), Q(FormatElapsed(f.time)))
                               .arg(f.moves)
                               .arg(f.score));
  setWindowIcon(art::ProgramIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // The frame's caption is the variant's name in bold; its contents keep the
  // dialog's font.
  auto* frame = new QGroupBox(Q(f.game), this);
  frame->setObjectName("Frame1");
  QFont normal = font();
  normal.setBold(false);  // set explicitly, so the frame's bold is not inherited
  QFont bold = normal;
  bold.setBold(true);
  frame->setFont(bold);
  list_->setFont(normal);
  chart_->setFont(normal);

  list_->setObjectName("ListView1");
  list_->addItems({" Game : " + Q(f.number), " Player : " + Q(f.player),
                   " Time : " + Q(FormatElapsed(f.time)), " Moves : " + QString::number(f.moves),
                   " Score : " + QString::number(f.score)});
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Exactly tall enough for every row with no scroll bar; with five 18-pixel rows and a 1-pixel
  // frame: 90 + 2 + 4 = 96.
  const int rows = list_->count() * list_->sizeHintForRow(0) + 2 * list_->frameWidth() + 4;
  list_->setFixedHeight(rows);

  chart_->setObjectName("chFin");
  ChartTable table;
  table.style = ChartTable::Style::kBars;
  table.columns = {"Score", "Moves", "Time"};
  // Each bar is scaled on its own, since score, moves and seconds differ widely in size.
  table.scale_per_column = true;
  table.row_labels = {"Game " + Q(f.number)};
  // A negative score is drawn as an empty bar, while the list still shows the real score.
  table.rows = {{double(f.score < 0 ? 0 : f.score), double(f.moves), double(f.time)}};
  chart_->SetTable(table);
  chart_->setMinimumSize(340, 230);

  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(chart_, 1);
  inner->addWidget(list_);

  // The toolbar: flat buttons in a column, pictures and captions lined up.
  auto* bar = new QWidget(this);
  bar->setObjectName("Toolbar1");
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  struct Button {
    const char* key;
    const char* caption;
    std::optional<art::ToolIcon> icon;
  };
  const Button buttons[] = {
      {"New", "New Game", art::ToolIcon::kNew},
      {"Select", "Select Game", art::ToolIcon::kSelect},
      {"Restart", "Restart Game", art::ToolIcon::kRestart},
      {"Statistics", "Statistics", art::ToolIcon::kStatistics},
      {"Highscore", "High Score", std::nullopt},
      {"Close", "Close", std::nullopt},
  };
  // Buttons without a picture keep the place of one so the captions line up.
  QPixmap blank(24, 24);
  blank.fill(Qt::transparent);
  for (const Button& b : buttons) {
    // Actions and buttons are children of bar, which owns them.
    auto* a = new QAction(b.icon ? art::ToolbarIcon(*b.icon) : QIcon(blank), b.caption, bar);
    a->setObjectName(b.key);
    bar->addAction(a);
    auto* tb = new QToolButton(bar);
    tb->setObjectName(QString("tb") + b.key);
    tb->setDefaultAction(a);
    tb->setAutoRaise(true);
    tb->setIconSize(QSize(24, 24));
    tb->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tb->setFocusPolicy(Qt::TabFocus);
    column->addWidget(tb, 0, Qt::AlignLeft);
    // The key is copied into a QString so the lambda keeps it and compares it against each name.
    const QString key = b.key;
    connect(a, &QAction::triggered, this, [this, key] {
      if (key == "New") Choose(Choice::kNew);
      if (key == "Select") Choose(Choice::kSelect);
      if (key == "Restart") Choose(Choice::kRestart);
      // Both callbacks may be empty; an unset one makes its button do nothing.
      if (key == "Statistics" && on_statistics) on_statistics();
      if (key == "Highscore" && on_high_scores) on_high_scores();
      if (key == "Close") Choose(Choice::kClose);
    });
  }
  column->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addWidget(bar);
  // The dialog cannot be resized and follows its layout's size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Close rejects and the others accept; Escape also rejects, and choice_ then keeps its kClose
// default, so Chosen() agrees either way.
void GameOverDialog::Choose(Choice c) {
  choice_ = c;
  if (c == Choice::kClose) {
    reject();
  } else {
    accept();
  }
}

}  // namespace marquell::ui
