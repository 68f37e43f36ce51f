/*
 * Writes the help pages as HTML on request and shows them in one popup window. HelpPageHtml turns
 * a page name ("contents", "keyboard" or a topic number) into a full page. HelpBrowser hands every
 * "help:" URL that its text browser asks for to HelpPageHtml, so links between pages are followed
 * with no files. HelpWindows builds the popup and its browser on the first Open, wires the
 * Contents, Back and Forward buttons and the window title to the browser, and re-parents the popup
 * to a modal dialog while that dialog is open.
 */
#include "ui/help/help_windows.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "rulepages/rules_text.h"
#include "variants/catalogue.h"

namespace marquell::ui {
namespace {

// Catalogue text is escaped before it goes into markup, so a name holding "&" or "<" shows as
// text.
QString Esc(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

// The help's own window: Escape closes it, as it closes every dialog.
class HelpPopup : public QWidget {
 public:
  // The Qt::Window flag makes the popup a top-level window of its own while it is still a child of
  // owner, so it is destroyed with owner.
  explicit HelpPopup(QWidget* owner) : QWidget(owner, Qt::Window) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only a bare Escape closes the popup. Escape with a modifier, and every other key, go on to
    // the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }
};

// Every page's head carries this style sheet through Page. The "intro" and "nav" classes are the
// paragraph classes that the page builders below use.
const char* const kStyle =
    "<style>"
    "body { font-size: 10pt; }"
    "h1 { font-size: 15pt; color: #1b4d2b; margin-bottom: 2px; }"
    "h2 { font-size: 12pt; color: #1b4d2b; margin-top: 14px; margin-bottom: 2px; }"
    "h3 { font-size: 10.5pt; margin-top: 10px; margin-bottom: 2px; }"
    "p { margin-top: 2px; margin-bottom: 4px; }"
    "p.intro { color: #444444; font-style: italic; }"
    "p.nav { font-size: 9pt; }"
    "</style>";

// The three-argument arg fills %1, %2 and %3 in one pass, so a "%2" inside a title is not replaced
// by the style. The title is escaped here; the body must already be escaped. The browser reports
// the title as documentTitle.
QString Page(const QString& title, const QString& body) {
  return QStringLiteral("<html><head><title>%1</title>%2</head><body>%3</body></html>")
      .arg(title.toHtmlEscaped(), QString::fromLatin1(kStyle), body);
}

// Topic 305 with text "A&B" gives <a href="help:305">A&amp;B</a>. The browser resolves that link
// through loadResource.
QString Link(int topic, const std::string& text) {
  return QStringLiteral("<a href=\"help:%1\">%2</a>").arg(topic).arg(Esc(text));
}

// The opening of the contents page (%1 games, %2 families).
const char* const kContentsIntro =
    "<h1>Marquell Help</h1><p>Marquell holds %1 patience games in %2 families. Move cards by "
    "dragging them with the mouse: press a card, drag it (a run comes along where the game "
    "allows) and let go over the pile it should join; a card that may not go there slides "
    "back. A click on the stock deals from it; when it is empty, a click on its place "
    "redeals, as often as the game allows.</p><p><b>File &#9656; New Game</b> (F2) deals a "
    "new game of the same kind, <b>File &#9656; Select Game</b> (F3) chooses another. Every "
    "deal has a game number: <b>File &#9656; Restart Game</b> (Ctrl+F2) deals the same cards "
    "again and <b>File &#9656; Select a Number</b> (Ctrl+F12) deals a number of your choice. "
    "<b>Game &#9656; Undo</b> (Ctrl+Z) and <b>Redo</b> (Ctrl+X) take moves back and forth; "
    "<b>Game &#9656; Autoplay</b> (F7) sends cards to the foundations by themselves. <b>Help "
    "&#9656; Rules</b> (F1) shows the rules of the game you are playing.</p><p>A game is won "
    "when every card lies on the foundations. Your score is ten points for each card on the "
    "foundations, less a third of a point for each second and half a point for each move.</p>"
    "<p>Every game can also be played from the keyboard: see <a href=\"help:keyboard\">Keyboard"
    "</a>.</p>";

// The keys of the table and of the windows.
const char* const kKeyboardBody =
    "<p class=\"nav\"><a href=\"help:contents\">Contents</a></p><h1>Keyboard</h1>"
    "<p class=\"intro\">Every game can be played without a mouse, and a screen reader reads the "
    "table: each pile by name with its cards, the card in focus, and every move.</p>"
    "<h3>On the table</h3><table cellspacing=\"4\">"
    "<tr><td><b>Left</b>, <b>Right</b></td><td>Move the focus frame to the next pile of the "
    "row.</td></tr>"
    "<tr><td><b>Up</b>, <b>Down</b></td><td>Move between the cards of a pile that can be "
    "lifted, then on to the row above or below.</td></tr>"
    "<tr><td><b>Space</b> or <b>Enter</b></td><td>Lift the focused card with the cards lying "
    "on it (a second frame shows what travels); with a run lifted, drop it on the focused "
    "pile. A pile that does not take the run leaves it lifted, and the status bar says "
    "why.</td></tr>"
    "<tr><td><b>Escape</b></td><td>Put the lifted run back.</td></tr>"
    "<tr><td><b>Enter</b> on the stock</td><td>Deal from the stock; on its empty place, "
    "redeal.</td></tr>"
    "<tr><td><b>S</b></td><td>Read the score, the time and the moves.</td></tr>"
    "<tr><td><b>Tab</b></td><td>Move between the table and the toolbar buttons.</td></tr>"
    "</table>"
    "<h3>Menus and windows</h3><table cellspacing=\"4\">"
    "<tr><td><b>Alt</b> + underlined letter</td><td>Open a menu; the arrows choose, Enter "
    "runs.</td></tr>"
    "<tr><td><b>F2</b>, <b>F3</b></td><td>New game, select a game.</td></tr>"
    "<tr><td><b>Ctrl+Z</b>, <b>Ctrl+X</b></td><td>Undo, redo.</td></tr>"
    "<tr><td><b>F7</b></td><td>Autoplay on or off.</td></tr>"
    "<tr><td><b>F4</b>, <b>F9</b></td><td>Game statistics, high scores.</td></tr>"
    "<tr><td><b>F1</b></td><td>The rules of the game.</td></tr>"
    "<tr><td><b>Tab</b>, <b>Space</b>, <b>Enter</b>, <b>Escape</b></td><td>In a window: move "
    "between its controls, press a button, confirm, close.</td></tr>"
    "</table>";

QString ContentsHtml(const Catalogue& cat) {
  // The first arg fills %1 with the number of games. The second fills the lowest marker still
  // left, %2, with the number of families.
  QString body = QString::fromUtf8(kContentsIntro).arg(cat.TotalGames()).arg(cat.TotalGroups());
  // Families are numbered from 1 to TotalGroups. Each one gets a heading with the anchor
  // "family<gid>" and its intro, and opens a paragraph for its links.
  for (i16 gid = 1; gid <= cat.TotalGroups(); ++gid) {
    const std::string& family = cat.FamilyName(gid);
    body += QStringLiteral("<h2><a name=\"family%1\"></a>%2</h2>").arg(gid).arg(Esc(family));
    body += QStringLiteral("<p class=\"intro\">%1</p><p>").arg(Esc(FamilyIntro(family)));
    QStringList links;
    // Every game is scanned once for each family, so games keep their catalogue order within a
    // family. A family with no games still gets its heading and an empty paragraph.
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      if (cat.FamilyIdOf(sid) != gid) continue;
      // The link's target is the game's topic number, looked up by its name; its text is the name
      // itself.
      links << Link(cat.GetGameID(cat.GetGame(sid)), cat.GetGame(sid));
    }
    // This closes the paragraph that was opened after the family intro.
    body += links.join(QStringLiteral(" &middot; ")) + QStringLiteral("</p>");
  }
  return Page(QStringLiteral("Contents"), body);
}

// Builds a rules page: a navigation line back to the contents and the family, the game's name and
// intro, each section's heading and paragraphs, then links to the family's other games.
QString RulesHtml(const Catalogue& cat, const RulesPage& page) {
  QString body =
      QStringLiteral("<p class=\"nav\"><a href=\"help:contents\">Contents</a> &#9656; %1</p>")
          .arg(Esc(page.family));
  body += QStringLiteral("<h1>%1</h1>").arg(Esc(page.name));
  body += QStringLiteral("<p class=\"intro\">%1</p>").arg(Esc(page.intro));
  for (const RulesSection& section : page.sections) {
    body += QStringLiteral("<h3>%1</h3>").arg(Esc(section.heading));
    for (const std::string& p : section.paragraphs) body += QStringLiteral("<p>%1</p>").arg(Esc(p));
  }
  // The other games of the family.
  QStringList others;
  for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
    // Games are matched to the page by family name and by game name, so the page's own game is
    // left out. When the family has only this game, no "Other" heading is written.
    if (cat.FamilyOf(sid) != page.family || cat.GetGame(sid) == page.name) continue;
    others << Link(cat.GetGameID(cat.GetGame(sid)), cat.GetGame(sid));
  }
  if (!others.isEmpty()) {
    body += QStringLiteral("<h3>Other %1 games</h3><p>%2</p>")
                .arg(Esc(page.family), others.join(QStringLiteral(" &middot; ")));
  }
  // The game name becomes the page title, and so the window title "<name> - Marquell Help".
  return Page(QString::fromStdString(page.name), body);
}

}  // namespace

QString HelpPageHtml(const Catalogue& catalogue, const QString& page) {
  // The two named pages are matched before any number is parsed; every other name is treated as a
  // topic number.
  if (page == QLatin1String("contents")) return ContentsHtml(catalogue);
  if (page == QLatin1String("keyboard"))
    return Page(QStringLiteral("Keyboard"), QString::fromUtf8(kKeyboardBody));
  bool ok = false;
  // toInt fails for text that is not a plain number, such as "12x" or an empty path. ok then stays
  // false and RulesForTopic is never called.
  const int topic = page.toInt(&ok);
  const std::optional<RulesPage> rules = ok ? RulesForTopic(catalogue, topic) : std::nullopt;
  if (rules) return RulesHtml(catalogue, *rules);
  // The unknown name is escaped before it is shown: "help:12x" shows "The help has no topic 12x."
  return Page(QStringLiteral("Topic not found"),
              QStringLiteral("<h1>Topic not found</h1><p>The help has no topic %1.</p>"
                             "<p><a href=\"help:contents\">Contents</a></p>")
                  .arg(page.toHtmlEscaped()));
}

HelpBrowser::HelpBrowser(const Catalogue& catalogue, QWidget* parent)
    : QTextBrowser(parent), catalogue_(catalogue) {
  setObjectName(QStringLiteral("txtHelp"));
  // With external links off and internal links on, a click on a "help:" link makes the browser set
  // its source itself. That loads the page through loadResource and records it in the history that
  // Back and Forward use.
  setOpenExternalLinks(false);
  setOpenLinks(true);
}

QUrl HelpBrowser::TopicUrl(int topic) { return QUrl(QStringLiteral("help:%1").arg(topic)); }
QUrl HelpBrowser::ContentsUrl() { return QUrl(QStringLiteral("help:contents")); }

// "help:contents" gives 0 and "help:810" gives 810. A source with another scheme, "help:keyboard"
// or any path that is not a number gives -1.
int HelpBrowser::Topic() const {
  const QUrl url = source();
  if (url.scheme() != QLatin1String("help")) return -1;
  if (url.path() == QLatin1String("contents")) return 0;
  bool ok = false;
  const int topic = url.path().toInt(&ok);
  return ok ? topic : -1;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Only HTML resources under the help scheme are generated; the path of "help:810" is "810".
  // Images and other schemes fall through to the base loader.
  if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("help")) {
    return HelpPageHtml(catalogue_, name.path());
  }
  return QTextBrowser::loadResource(type, name);
}

HelpWindows::HelpWindows(const Catalogue& catalogue, QWidget* owner)
    : QObject(owner), catalogue_(catalogue), owner_(owner) {
  setObjectName(QStringLiteral("helpWindows"));
}

// The popup is a child of owner or of a dialog, not of this object, so it is deleted here. If its
// parent has already destroyed it, the QPointer reads null and the delete does nothing.
HelpWindows::~HelpWindows() { delete window_; }

void HelpWindows::Open(const QUrl& url) {
  // The popup is built once. Later calls only change its page and, perhaps, its parent.
  if (window_ == nullptr) {
    // A small window of its own, kept above the table window.
    window_ = new HelpPopup(owner_);
    window_->setObjectName(QStringLiteral("frmHelp"));
    // Closing only hides the popup, so window_ and browser_ stay valid and the browsing history
    // survives until the next Open.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* bar = new QHBoxLayout;
    // Each button is an auto-raise tool button with a standard icon. The buttons are added to the
    // bar in call order: Contents, Back, Forward.
    auto button = [this, bar](const char* name, const QString& text, QStyle::StandardPixmap icon) {
      auto* b = new QToolButton(window_);
      b->setObjectName(QString::fromLatin1(name));
      b->setText(text);
      b->setIcon(window_->style()->standardIcon(icon));
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      b->setAutoRaise(true);
      bar->addWidget(b);
      return b;
    };
    QToolButton* contents =
        button("cmdContents", QStringLiteral("Contents"), QStyle::SP_DirHomeIcon);
    QToolButton* back = button("cmdBack", QStringLiteral("Back"), QStyle::SP_ArrowBack);
    QToolButton* forward = button("cmdForward", QStringLiteral("Forward"), QStyle::SP_ArrowForward);
    bar->addStretch();
    layout->addLayout(bar);
    browser_ = new HelpBrowser(catalogue_, window_);
    layout->addWidget(browser_);
    // The arrows start disabled and are then kept in step with the browser's history by the two
    // connections below.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QToolButton::clicked, browser_,
            [this] { browser_->setSource(HelpBrowser::ContentsUrl()); });
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // The contents page, and any page without a title, show just "Marquell Help"; a rules page
    // shows "<name> - Marquell Help".
    connect(browser_, &QTextBrowser::sourceChanged, window_, [this] {
      const QString title = browser_->documentTitle();
      window_->setWindowTitle(title.isEmpty() || title == QLatin1String("Contents")
                                  ? QStringLiteral("Marquell Help")
                                  : QStringLiteral("%1 - Marquell Help").arg(title));
    });
    // When owner is visible, the popup goes 40 px in from the right edge of owner's frame and 80
    // px below its top. With the frame's right edge at 1239 and a width of 540, x = 1239 - 540 -
    // 40 = 659.
    window_->resize(540, 620);
    if (owner_ != nullptr && owner_->isVisible()) {
      const QRect r = owner_->frameGeometry();
      window_->move(r.right() - window_->width() - 40, r.top() + 80);
    }
  }
  // A modal dialog (such as the game selection) blocks every window but its
  // own, so help asked for from one belongs to that dialog while it is open
  // and comes back to the table window, still open, when the dialog ends.
  QWidget* parent = QApplication::activeModalWidget();
  // With no modal dialog open, or with the popup itself reported as modal, the popup belongs to
  // owner.
  if (parent == nullptr || parent == window_) parent = owner_;
  if (window_->parentWidget() != parent) {
    Adopt(parent);
    // Each adoption by a dialog connects its finished signal. A second connection to the same
    // dialog only calls Adopt(owner_) again, which returns at once.
    if (auto* dialog = qobject_cast<QDialog*>(parent)) {
      connect(dialog, &QDialog::finished, window_, [this] { Adopt(owner_); });
    }
  }
  // The popup is shown after any re-parenting because setParent hides it.
  browser_->setSource(url);
  window_->show();
  window_->raise();
  window_->activateWindow();
  browser_->setFocus();  // the arrows scroll the page at once
}

void HelpWindows::Adopt(QWidget* parent) {
  // Re-parenting to the current parent is skipped, so repeated calls neither hide nor move the
  // popup.
  if (window_->parentWidget() == parent) return;
  const bool shown = window_->isVisible();
  // The position is read before setParent and set again after it, so the popup stays where the
  // player left it.
  const QPoint at = window_->pos();
  window_->setParent(parent, Qt::Window);  // hides the window
  window_->move(at);
  // A popup that was hidden stays hidden after the move.
  if (shown) window_->show();
}

void HelpWindows::ShowTopic(int topic) { Open(HelpBrowser::TopicUrl(topic)); }

void HelpWindows::ShowContents() { Open(HelpBrowser::ContentsUrl()); }

void HelpWindows::CloseAll() {
  // Closing only hides the popup, because WA_DeleteOnClose is off; the next Show call brings it
  // back with its history. Before the first Open there is nothing to close.
  if (window_ != nullptr) window_->close();
}

}  // namespace marquell::ui
