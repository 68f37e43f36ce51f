// The help viewer of the table window: the popup window, the page a topic
// opens, Help > Rules and Contents, and closing at shutdown.
#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/help/help_windows.h"
#include "ui/main_window.h"
#include "variants/catalogue.h"

using namespace marquell;
using marquell::ui::HelpBrowser;
using marquell::ui::MainWindow;

// Drives the table window's help through its public calls and menu actions, then checks the popup
// window and browser it creates. Each test gets a fresh window from init, built over an in-memory
// settings store and a temporary directory, and cleanup destroys it, so no popup carries from one
// test into the next. The popup and browser are looked up by object name on every use rather than
// cached, which lets tests see that one popup is reused and that none exists before the first
// topic. A variant's topic is its family id times 100 plus its place in the family, and topic 0 is
// the contents.
class HelpTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<MemoryStore> store_;
  std::unique_ptr<MainWindow> w_;

  QWidget* Popup() { return w_->findChild<QWidget*>("frmHelp"); }
  HelpBrowser* Browser() { return w_->findChild<HelpBrowser*>("txtHelp"); }
  QString Text() { return Browser()->document()->toPlainText(); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<MemoryStore>();
    // The window takes the store by reference and the directory by path, so both must outlive it;
    // cleanup resets only w_, and init replaces them before building the next window.
    w_ = std::make_unique<MainWindow>(*store_, dir_->path());
    w_->resize(1200, 850);
    w_->show();
    // Waiting for exposure makes the later size and visibility checks compare against a window
    // that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
  }
  void cleanup() { w_.reset(); }

  void topicOpensTheVariantsRulesInASmallWindowOfItsOwn() {
    QVERIFY(Popup() == nullptr);
    w_->ShowHelpTopic(810);
    QWidget* popup = Popup();
    QVERIFY(popup != nullptr);
    QVERIFY(popup->isWindow());
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->parentWidget(), static_cast<QWidget*>(w_.get()));
    // The popup must be smaller than the 1200 by 850 table window set in init.
    QVERIFY(popup->width() < w_->width() && popup->height() < w_->height());
    QCOMPARE(Browser()->Topic(), 810);
    QCOMPARE(popup->windowTitle(), QStringLiteral("Klondike - Marquell Help"));
    QVERIFY(
        Text().contains("On the tableau, cards build down by one rank in alternating colours."));
    QVERIFY(Text().contains("Redeals: unlimited."));

    // A second topic reuses the one popup window.
    w_->ShowHelpTopic(1104);
    QCOMPARE(Popup(), popup);
    QCOMPARE(w_->findChildren<ui::HelpBrowser*>().size(), 1);
    QCOMPARE(Browser()->Topic(), 1104);
    QVERIFY(Text().startsWith("Contents") && Text().contains("Yukon"));
  }

  void everyTopicNumberReachesItsVariant() {
    const Catalogue& cat = GameCatalogue();
    // Variant ids run from 1 through TotalGames inclusive; for example, the variant at place 5 of
    // family 10 maps to topic 1005, the number the Rules test expects for Spider.
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      const std::string& name = cat.GetGame(sid);
      w_->ShowHelpTopic(cat.FamilyIdOf(sid) * 100 + cat.PlaceInFamilyOf(sid));
      QCOMPARE(Browser()->documentTitle(), QString::fromStdString(name));
    }
    // No variant has topic 4242, so the browser shows a message naming that number.
    w_->ShowHelpTopic(4242);
    QVERIFY(Text().contains("The help has no topic 4242."));
  }

  void rulesFollowTheRunningGameElseContents() {
    // No game yet: the contents.
    w_->findChild<QAction*>("actRules")->trigger();
    QCOMPARE(Browser()->Topic(), 0);
    w_->StartGame("Spider", GameNo::Number(7));
    w_->findChild<QAction*>("actRules")->trigger();
    QCOMPARE(Browser()->Topic(), 1005);
    QCOMPARE(w_->findChild<QAction*>("actRules")->shortcut(), QKeySequence(Qt::Key_F1));
    // A closed game no longer names the rules.
    w_->CloseGame();
    w_->ShowRules();
    QCOMPARE(Browser()->Topic(), 0);
  }

  void contentsListEveryFamilyAndLinksEveryVariant() {
    w_->findChild<QAction*>("actContents")->trigger();
    QCOMPARE(Browser()->Topic(), 0);
    QCOMPARE(Popup()->windowTitle(), QStringLiteral("Marquell Help"));
    const Catalogue& cat = GameCatalogue();
    const QString html = Browser()->toHtml();
    for (i16 gid = 1; gid <= cat.TotalGroups(); ++gid) {
      QVERIFY(Text().contains(QString::fromStdString(cat.FamilyName(gid))));
    }
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      const int topic = cat.FamilyIdOf(sid) * 100 + cat.PlaceInFamilyOf(sid);
      // The closing quote anchors the match, so topic 707 is not counted as found inside a link to
      // 7071; on failure, the message names the missing topic.
      QVERIFY2(html.contains(QStringLiteral("help:%1\"").arg(topic)),
               qPrintable(QString::number(topic)));
    }
    // Following a link, then back to the contents.
    Browser()->setSource(HelpBrowser::TopicUrl(707));
    QCOMPARE(Browser()->Topic(), 707);
    auto* back = Popup()->findChild<QToolButton*>("cmdBack");
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(Browser()->Topic(), 0);
  }

  void helpAskedForFromAModalDialogIsNotBlockedByIt() {
    QDialog dialog(w_.get());
    // A zero-delay timer runs the lambda only once exec's modal loop is running, and accept then
    // ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
      w_->ShowHelpTopic(707);
      // The dialog blocks every window outside it: the help must be its own.
      QCOMPARE(Popup()->parentWidget(), static_cast<QWidget*>(&dialog));
      QVERIFY(Popup()->isVisible());
      dialog.accept();
    });
    dialog.exec();
    // When the dialog ends the help stays open, back with the table window.
    QCOMPARE(Popup()->parentWidget(), static_cast<QWidget*>(w_.get()));
    QVERIFY(Popup()->isVisible());
    QCOMPARE(Browser()->Topic(), 707);
    w_->ShowContents();
    QCOMPARE(Popup()->parentWidget(), static_cast<QWidget*>(w_.get()));
    QCOMPARE(Browser()->Topic(), 0);
  }

  void closingTheTableWindowClosesTheHelp() {
    w_->ShowContents();
    QVERIFY(Popup()->isVisible());
    w_->close();
    // Popup() still finds the window after the close, so closing the table window hides the help
    // without deleting it.
    QVERIFY(!Popup()->isVisible());
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
