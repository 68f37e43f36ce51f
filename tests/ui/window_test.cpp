// Table window tests on the offscreen platform: the views the window draws and
// hit-tests, mouse play with real mouse events, the stock, the command states,
// the status items, the toolbar layout and what closing the window records.
#include <QAction>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "engine/commands.h"
#include "engine/engine.h"
#include "scores/score_line.h"
#include "settings/memory_store.h"
#include "ui/art/art.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

using namespace marquell;
using marquell::ui::MainWindow;
using marquell::ui::TableView;

namespace {

// A shown table window on an in-memory settings store and a scratch data folder.
struct Window {
  explicit Window(bool autoplay = true) {
    if (!autoplay) store.Set("Data", "Autoplay", "0");
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(1300, 900);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    t()->SetPacing(false);
  }
  Engine& e() { return w->engine(); }
  TableView* t() { return w->table(); }
  QAction* act(const char* name) { return w->findChild<QAction*>(name); }
  QString ScoreFileText() {
    QFile f(QString::fromStdString(e().Data().AppDir()) + "Player1.sre");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }

  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<MainWindow> w;
};

// A point on the visible strip at the top of a card.
QPoint TopStrip(TableView* t, int pic) {
  const QRectF r = t->CardRect(pic);
  return QPoint(int(r.x() + r.width() / 2), int(r.y() + 2));
}

QPoint Centre(TableView* t, int pic) { return t->CardRect(pic).center().toPoint(); }

// Drags card pic with real mouse events so that it lands on the twips point (x, y).
void DragTo(TableView* t, Engine& e, int pic, int x, int y) {
  const QPoint from = TopStrip(t, pic);
  const double k = t->Scale() / ui::kTwipsPerPixel;
  const OrvCard& c = e.Views().cards[pic];
  const QPoint delta(int(std::lround((x - c.Left) * k)), int(std::lround((y - c.Top) * k)));
  QTest::mousePress(t, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(t, from + delta * i / 4);
  QTest::mouseRelease(t, Qt::LeftButton, {}, from + delta);
}

int Cards(Engine& e, int cell, int pile) { return e.Array().GetTop(cell, pile) + 1; }

// What the window last put on the screen (its backing store), without
// painting it again as grab() would.
QImage OnScreen(QWidget* window) {
  return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Mean difference per channel between two images of the same size.
double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
             std::abs(p.blue() - q.blue());
    }
  return sum / (3.0 * a.width() * a.height());
}

// Whether the card view pic shows on screen as its face rather than a back
// (the inner part of the card, clear of the rounded corners).
bool ShowsFace(TableView* t, Engine& e, const QImage& screen, int pic) {
  const OrvCard& c = e.Views().cards[pic];
  const QRect card = t->CardRect(pic).toRect();
  const QRect inner(8, 8, card.width() - 16, card.height() - 16);
  const QPoint at = t->mapTo(t->window(), card.topLeft());
  const QImage shown = screen.copy(inner.translated(at));
  auto art = [&](const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32).copy(inner);
  };
  const QImage face = art(art::FacePixmap(c.Suit, c.Num, card.size()));
  const QImage back = art(art::BackPixmap(e.Data().DeckIndex(), card.size()));
  return Difference(shown, face) < Difference(shown, back);
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void KlondikeViewsLieWhereTheCoreComputes() {
    Window w(false);  // the deal as dealt, without the first automatic moves
    w.w->StartGame("Klondike", GameNo::Number(12345));
    Engine& e = w.e();
    TableView* t = w.t();
    const QRectF surface = t->SurfaceRect();
    int visible = 0;
    for (int pic = 0; pic < kMaxCards; ++pic) {
      const OrvCard& c = e.Views().cards[pic];
      if (!c.Visible) continue;
      ++visible;
      if (c.Pos == e.Array().GetTop(c.Cell, c.Pile)) {  // lower cards keep their dealt fan
        QCOMPARE(c.Left, e.Array().SlotX(c.Cell, c.Pile, c.Pos));
        QCOMPARE(c.Top, e.Array().SlotY(c.Cell, c.Pile, c.Pos));
      }
      const QRectF r = t->CardRect(pic);
      QCOMPARE(r.topLeft(), surface.topLeft() + QPointF(c.Left / 15.0, c.Top / 15.0));
      QCOMPARE(r.size(), QSizeF(71, 96));
    }
    QCOMPARE(visible, 52);
    for (int p = 0; p < 4; ++p) {
      const OrvEmpty& m = e.Views().goal_markers[p];
      QVERIFY(m.Visible);
      QCOMPARE(m.Left, int(e.Games().GetCordX(kFoundation, p, 0, 0)));
      QCOMPARE(m.Top, int(e.Games().GetCordY(kFoundation, p, 0, 0)));
    }
    for (int p = 0; p < 7; ++p) QVERIFY(e.Views().tableau_markers[p].Visible);
    // The top card of every tableau pile is the one hit at its centre.
    for (int p = 0; p < 7; ++p) {
      const int top = e.Array().GetTopPicID(kTableau, p);
      QCOMPARE(t->CardAt(Centre(t, top)), top);
    }
    // The stock's back is drawn over the table background.
    const QImage shot = t->grab().toImage();
    const QPoint stock = Centre(t, e.Array().GetTopPicID(kStock, 0));
    QVERIFY(shot.pixelColor(stock) != shot.pixelColor(QPoint(5, t->height() / 2)));
  }

  void DragMovesARunAndLogsIt_data() {
    QTest::addColumn<bool>("zoom");
    QTest::newRow("15 twips a pixel") << false;
    QTest::newRow("zoomed to fit") << true;
  }
  void DragMovesARunAndLogsIt() {
    QFETCH(bool, zoom);
    Window w(false);
    if (zoom) w.act("actZoom")->trigger();
    QCOMPARE(w.t()->ZoomToFit(), zoom);
    Engine& e = w.e();
    // Yukon lifts any face-up card with the cards on it: find a deal where a
    // buried face-up card fits on another pile's top card.
    int pic = -1, dest = -1;
    for (int n = 1; n < 400 && pic < 0; ++n) {
      w.w->StartGame("Yukon", GameNo::Number(n));
      for (int i = 0; i < 7 && pic < 0; ++i) {
        for (int k = 0; k < e.Array().GetTop(kTableau, i) && pic < 0; ++k) {
          const OrvCard& x = e.Views().cards[e.Array().GetPicID(kTableau, i, k)];
          if (x.FaceMode != 0) continue;
          for (int j = 0; j < 7; ++j) {
            if (j == i || e.Array().GetTop(kTableau, j) < 0) continue;
            const OrvCard& top = e.Views().cards[e.Array().GetTopPicID(kTableau, j)];
            if (x.Num == top.Num - 1 && x.Color != top.Color) {
              pic = e.Array().GetPicID(kTableau, i, k);
              dest = j;
              break;
            }
          }
        }
      }
    }
    QVERIFY2(pic >= 0, "no Yukon deal with a run to move");
    const OrvCard& x = e.Views().cards[pic];
    const int from = x.Pile;
    const int run = e.Array().GetTop(kTableau, from) - x.Pos + 1;
    QVERIFY(run > 1);
    QCOMPARE(w.t()->CardAt(TopStrip(w.t(), pic)), pic);
    const int before = Cards(e, kTableau, dest);
    const i16 moves = e.Trans().GetTransID();
    const int paints = w.t()->PaintCount();
    DragTo(w.t(), e, pic, e.Array().SlotX(kTableau, dest, before),
           e.Array().SlotY(kTableau, dest, before));
    QCOMPARE(int(x.Pile), dest);
    QCOMPARE(Cards(e, kTableau, dest), before + run);
    QCOMPARE(e.Trans().GetTransID(), i16(moves + 1));
    QCOMPARE(e.Trans().Entry(moves + 1).PicID, i16(pic));
    QCOMPARE(w.t()->CapturedCard(), -1);
    QCOMPARE(e.Play().Dragging, i16(0));
    QVERIFY(w.t()->PaintCount() > paints);  // the drag and the drop were drawn at once
  }

  void IllegalDropReturnsTheCards() {
    Window w(false);
    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    // Two tableau tops that do not build on each other.
    int pic = -1, dest = -1;
    for (int i = 0; i < 7 && pic < 0; ++i) {
      const OrvCard& a = e.Views().cards[e.Array().GetTopPicID(kTableau, i)];
      for (int j = 0; j < 7; ++j) {
        const OrvCard& b = e.Views().cards[e.Array().GetTopPicID(kTableau, j)];
        if (j != i && !(a.Num == b.Num - 1 && a.Color != b.Color)) {
          pic = e.Array().GetTopPicID(kTableau, i);
          dest = j;
          break;
        }
      }
    }
    QVERIFY(pic >= 0);
    const OrvCard before = e.Views().cards[pic];
    const int n = Cards(e, kTableau, dest);
    DragTo(w.t(), e, pic, e.Array().SlotX(kTableau, dest, n), e.Array().SlotY(kTableau, dest, n));
    const OrvCard& after = e.Views().cards[pic];
    QCOMPARE(after.Pile, before.Pile);
    QCOMPARE(after.Pos, before.Pos);
    QCOMPARE(after.Left, before.Left);
    QCOMPARE(after.Top, before.Top);
    QCOMPARE(Cards(e, kTableau, dest), n);
    QCOMPARE(e.Trans().GetTransID(), i16(0));
  }

  void StockAndMarkerDealAndRedeal() {
    Window w(false);
    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    const int stock = Cards(e, kStock, 0);
    QVERIFY(stock > 0);
    for (int i = 1; i <= stock; ++i) {
      QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), e.Array().GetTopPicID(kStock, 0)));
      QCOMPARE(Cards(e, kWaste, 0), i);
    }
    QCOMPARE(Cards(e, kStock, 0), 0);
    const OrvEmpty& marker = e.Views().stock_marker;
    QVERIFY(marker.Visible);
    w.w->ClockStep();
    QCOMPARE(marker.Picture, i16(kPicRedeal));
    const QRectF r = w.t()->ViewRect(marker.Left, marker.Top);
    QVERIFY(w.t()->StockMarkerAt(r.center()));
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, r.center().toPoint());
    QCOMPARE(Cards(e, kStock, 0), stock);
    QCOMPARE(Cards(e, kWaste, 0), 0);
    QCOMPARE(e.RedealCount, i16(1));
  }

  // A replay step that turns a card up shows it face up at once: the undone
  // stock card comes back to the waste with its face showing.
  void ReplayStepShowsATurnedCardFaceUp() {
    Window w(false);
    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    const int pic = e.Array().GetTopPicID(kStock, 0);
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), pic));
    QCOMPARE(Cards(e, kWaste, 0), 1);
    QTest::qWait(20);
    QVERIFY(ShowsFace(w.t(), e, OnScreen(w.w.get()), pic));
    w.w->Undo();
    QTest::qWait(20);
    QVERIFY(!ShowsFace(w.t(), e, OnScreen(w.w.get()), pic));
    w.w->UpdateCommands();
    QVERIFY(w.act("actForward")->isEnabled());
    w.act("actForward")->trigger();  // the replay timer takes the step
    QTRY_COMPARE(e.Trans().GetTransID(), i16(1));
    QCOMPARE(e.Views().cards[pic].FaceMode, i16(0));
    QTest::qWait(20);
    QVERIFY(ShowsFace(w.t(), e, OnScreen(w.w.get()), pic));
  }

  // Tiles cover the whole table area, however narrow the window and whether
  // the table is scaled or not: no strip of the plain fill shows.
  void TilesCoverTheWholeArea_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<int>("tile");
    for (int tile : {71, 1, 34}) {
      const QByteArray t = QByteArray::number(tile);
      QTest::newRow("600 x 400, tile " + t) << QSize(600, 400) << false << tile;
      QTest::newRow("600 x 400 zoomed, tile " + t) << QSize(600, 400) << true << tile;
      QTest::newRow("1500 x 700, tile " + t) << QSize(1500, 700) << false << tile;
    }
  }
  void TilesCoverTheWholeArea() {
    QFETCH(QSize, size);
    QFETCH(bool, zoom);
    QFETCH(int, tile);
    Window w;
    w.w->resize(size);
    w.t()->SetZoomToFit(zoom);
    w.t()->SetBackground(tile, false, 0);
    QCoreApplication::processEvents();
    const QImage shot = w.t()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = QColor(0, 64, 0).rgb();
    int bare_columns = 0;
    for (int x = 0; x < shot.width(); ++x) {
      int bare = 0;
      for (int y = 0; y < shot.height(); ++y) bare += shot.pixel(x, y) == fill ? 1 : 0;
      bare_columns += bare > shot.height() / 2 ? 1 : 0;
    }
    QCOMPARE(bare_columns, 0);
  }

  void CommandStatesFollowTheGame() {
    Window w(false);
    QTest::qWait(150);
    for (const char* name : {"actUndo", "actRedo", "actUndoAll", "actRedoAll", "actForward",
                             "actBack", "actReplayAll", "actStop", "actRestart", "actClose",
                             "actAddFav", "actHistory", "tbUndo", "tbRestart", "tbForward"})
      QVERIFY2(!w.act(name)->isEnabled(), name);
    QVERIFY(w.act("actNew")->isEnabled());

    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), e.Array().GetTopPicID(kStock, 0)));
    QTest::qWait(150);
    for (const char* name : {"actUndo", "actUndoAll", "actBack", "actReplayAll", "actRestart",
                             "actClose", "tbUndo", "tbBack", "tbRestart"})
      QVERIFY2(w.act(name)->isEnabled(), name);
    for (const char* name : {"actRedo", "actRedoAll", "actForward", "actStop", "tbRedo"})
      QVERIFY2(!w.act(name)->isEnabled(), name);

    // Replay running: undo and redo are off although the log could undo.
    w.act("actBack")->trigger();
    QTest::qWait(150);
    QVERIFY(e.Trans().UndoPossible());
    for (const char* name : {"actUndo", "actRedo", "actBack", "actForward", "tbUndo"})
      QVERIFY2(!w.act(name)->isEnabled(), name);
    QTRY_VERIFY_WITH_TIMEOUT(w.act("actStop")->isEnabled(), 2000);  // after the first step back
    w.act("actStop")->trigger();
    QVERIFY(!e.Replayer().Running());
    QTest::qWait(150);
    QVERIFY(w.act("actRedo")->isEnabled());
  }

  void StatusItemsShowScoreTimeAndMoves() {
    Window w(false);
    w.w->ClockStep();
    for (const char* name : {"mScore", "mTime", "mMoves"}) QVERIFY(w.act(name)->text().isEmpty());
    w.w->StartGame("Klondike", GameNo::Number(12345));
    QCOMPARE(w.act("mScore")->text(), QString("Score :0"));
    QVERIFY(w.act("mTime")->text().startsWith("Time :0:00:0"));
    QCOMPARE(w.act("mMoves")->text(), QString("Moves :0"));
    QTest::mouseClick(w.t(), Qt::LeftButton, {},
                      Centre(w.t(), w.e().Array().GetTopPicID(kStock, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(w.act("mMoves")->text(), QString("Moves :1"), 2000);
    QCOMPARE(w.e().Data().CurMoves, i16(1));
  }

  void ViewToolbarTwiceRestoresTheLayout() {
    Window w;
    auto* toolbar = w.w->findChild<QToolBar*>("Toolbar1");
    QVERIFY(toolbar->isVisible());
    const QRect table = w.t()->geometry();
    const QRectF surface = w.t()->SurfaceRect();
    w.act("actToolbar")->trigger();
    QTRY_VERIFY(w.t()->geometry() != table);
    QVERIFY(!toolbar->isVisible());
    QVERIFY(w.t()->geometry().top() < table.top());
    QTRY_VERIFY(!w.act("actToolbar")->isChecked());
    w.act("actToolbar")->trigger();
    QTRY_COMPARE(w.t()->geometry(), table);
    QCOMPARE(w.t()->SurfaceRect(), surface);
    QTRY_VERIFY(w.act("actToolbar")->isChecked());
    QCOMPARE(w.store.Get("Data", "ShowToolbar").value_or(""), std::string("1"));
  }

  void ZoomToFitFillsTheAreaAndIsRemembered() {
    Window w;
    QVERIFY(!w.act("actZoom")->isChecked());
    w.act("actZoom")->trigger();
    const QRectF s = w.t()->SurfaceRect();
    QVERIFY(qAbs(s.width() - w.t()->width()) < 1 || qAbs(s.height() - w.t()->height()) < 1);
    QCOMPARE(w.store.Get("Data", "ZoomToFit").value_or(""), std::string("1"));
    MainWindow again(w.store, w.dir.path());
    QVERIFY(again.table()->ZoomToFit());
  }

  void ClosingRecordsARunningGameAsLostExitDoesNot() {
    {
      Window w;
      w.w->StartGame("Klondike", GameNo::Number(777));
      QVERIFY(w.w->close());
      const QStringList lines = w.ScoreFileText().split("\r\n", Qt::SkipEmptyParts);
      QCOMPARE(lines.size(), 1);
      const auto rec = ParseScoreLine(lines[0].toStdString());
      QVERIFY(rec);
      QCOMPARE(rec->GName, std::string("Klondike"));
      QCOMPARE(rec->Won, i16(0));
      QCOMPARE(w.e().Data().GameRunning, kFalse);
    }
    {
      Window w;
      w.w->StartGame("Klondike", GameNo::Number(777));
      w.act("actExit")->trigger();
      QVERIFY(!w.w->isVisible());
      QVERIFY(w.ScoreFileText().isEmpty());
    }
    {
      Window w;  // no game running: nothing to record
      QVERIFY(w.w->close());
      QVERIFY(w.ScoreFileText().isEmpty());
    }
  }

  void MenusCarryTheirShortcuts() {
    Window w;
    const struct {
      const char* name;
      const char* text;
      QKeySequence key;
    } items[] = {
        {"actNew", "&New Game", QKeySequence(Qt::Key_F2)},
        {"actSelect", "&Select Game", QKeySequence(Qt::Key_F3)},
        {"actRestart", "&Restart Game", QKeySequence(Qt::CTRL | Qt::Key_F2)},
        {"actClose", "&Close Game", QKeySequence(Qt::Key_F12)},
        {"actNumber", "Select a Number", QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {"actUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"actRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"actAutoplay", "Autoplay", QKeySequence(Qt::Key_F7)},
        {"actUndoAll", "U&ndo All", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"actRedoAll", "R&edo All", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"actForward", "&Forward", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {"actBack", "&Back", QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {"actAddFav", "&Add to Favorites", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"actOrganizeFav", "&Organize Favorites", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"actPlayFav", "&Play from Favorites", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"actGameStats", "&Game Statistics", QKeySequence(Qt::Key_F4)},
        {"actHighScores", "&High Scores", QKeySequence(Qt::Key_F9)},
        {"actCustomize", "Customize", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"actPlayers", "&Players", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"actHistory", "&History", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"actRules", "Rules", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& item : items) {
      QAction* a = w.act(item.name);
      QVERIFY2(a, item.name);
      QCOMPARE(a->text(), QString(item.text));
      QCOMPARE(a->shortcut(), item.key);
    }
  }

  void RecentMenuShowsTheNamesPlayed() {
    Window w;
    w.w->StartGame("Freecell", GameNo::Number(1));
    w.w->StartGame("Spider", GameNo::Number(2));
    QCOMPARE(w.act("actRecent1")->text(), QString("&1 Spider"));
    QCOMPARE(w.act("actRecent2")->text(), QString("&2 Freecell"));
    QVERIFY(!w.act("actRecent3")->isVisible());
    QCOMPARE(w.w->windowTitle(), QString("Marquell 5.0 [Spider] [Player1] [2]"));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
