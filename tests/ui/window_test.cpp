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
#include <functional>
#include <memory>
#include <vector>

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
  explicit Window(bool autoplay = true, QSize size = QSize(1300, 900)) {
    if (!autoplay) store.Set("Data", "Autoplay", "0");
    w = std::make_unique<MainWindow>(store, dir.path());
    w->resize(size);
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

// Where the next card of a pile would be drawn: one natural fan step below its
// top card as drawn, or on its empty slot.
QPointF NextSlotDrawn(TableView* t, Engine& e, int cell, int pile) {
  const int top = e.Array().GetTop(cell, pile);
  if (top < 0)
    return t->ViewRect(e.Array().SlotX(cell, pile, 0), e.Array().SlotY(cell, pile, 0)).topLeft();
  const double k = t->Scale() / ui::kTwipsPerPixel;
  const QPointF step((e.Array().SlotX(cell, pile, top + 1) - e.Array().SlotX(cell, pile, top)) * k,
                     (e.Array().SlotY(cell, pile, top + 1) - e.Array().SlotY(cell, pile, top)) * k);
  return t->CardRect(e.Array().TopCard(cell, pile)).topLeft() + step;
}

// Drags card pic with real mouse events, pressed at `from` (on the card as
// drawn), so that it is drawn where the next card of the pile would lie.
void DragOnto(TableView* t, Engine& e, int pic, QPoint from, int cell, int pile) {
  const QPointF to = NextSlotDrawn(t, e, cell, pile) + (from - t->CardRect(pic).topLeft());
  const QPoint delta = to.toPoint() - from;
  QTest::mousePress(t, Qt::LeftButton, {}, from);
  for (int i = 1; i <= 4; ++i) QTest::mouseMove(t, from + delta * i / 4);
  QTest::mouseRelease(t, Qt::LeftButton, {}, from + delta);
}

void DragOnto(TableView* t, Engine& e, int pic, int cell, int pile) {
  DragOnto(t, e, pic, TopStrip(t, pic), cell, pile);
}

// The part of card pic that no card in front of it covers, as drawn: its
// rectangle minus the cards above it in its tableau pile (as they are fanned,
// each covers the rest of the card below its top edge).
QRectF VisiblePart(TableView* t, Engine& e, int pic) {
  const CardView& c = e.Views().cards[pic];
  QRectF r = t->CardRect(pic);
  if (c.Cell == kTableau && c.Pos < e.Array().GetTop(kTableau, c.Pile))
    r.setBottom(t->CardRect(e.Array().CardAt(kTableau, c.Pile, c.Pos + 1)).top());
  return r;
}

// A Yukon deal with a buried face-up card that fits on another pile's top
// card (Yukon lifts it with the cards on it): its picture and target pile.
// `accept`, when given, may turn a candidate down.
bool FindYukonRun(Window& w, int& pic, int& dest,
                  const std::function<bool(int pic)>& accept = nullptr, int deals = 400) {
  Engine& e = w.e();
  pic = dest = -1;
  for (int n = 1; n < deals; ++n) {
    w.w->StartGame("Yukon", GameNo::Number(n));
    for (int i = 0; i < 7; ++i) {
      for (int k = 0; k < e.Array().GetTop(kTableau, i); ++k) {
        const CardView& x = e.Views().cards[e.Array().CardAt(kTableau, i, k)];
        if (x.face_down) continue;
        for (int j = 0; j < 7; ++j) {
          if (j == i || e.Array().GetTop(kTableau, j) < 0) continue;
          const CardView& top = e.Views().cards[e.Array().TopCard(kTableau, j)];
          if (x.Num == top.Num - 1 && x.Color != top.Color &&
              (!accept || accept(e.Array().CardAt(kTableau, i, k)))) {
            pic = e.Array().CardAt(kTableau, i, k);
            dest = j;
            return true;
          }
        }
      }
    }
  }
  return false;
}

int Cards(Engine& e, int cell, int pile) { return e.Array().GetTop(cell, pile) + 1; }

// What the window last put on the screen (its backing store), without
// painting it again as grab() would.
QImage OnScreen(QWidget* window) {
  return window->screen()
      ->grabWindow(window->winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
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
  const CardView& c = e.Views().cards[pic];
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
      const CardView& c = e.Views().cards[pic];
      if (!c.Visible) continue;
      ++visible;
      if (c.Pos == e.Array().GetTop(c.Cell, c.Pile)) {  // lower cards keep their dealt fan
        QCOMPARE(c.Left, e.Array().SlotX(c.Cell, c.Pile, c.Pos));
        QCOMPARE(c.Top, e.Array().SlotY(c.Cell, c.Pile, c.Pos));
      }
      // Fitted to the window (the default) at k pixels a twip; no fan of
      // this deal needs tightening.
      const double k = t->Scale() / 15.0;
      QCOMPARE(t->FanShift(pic), 0.0);
      const QRectF r = t->CardRect(pic);
      QCOMPARE(r.topLeft(), surface.topLeft() + QPointF(c.Left * k, c.Top * k));
      QCOMPARE(r.size(), QSizeF(kCardWidth * k, kCardHeight * k));
    }
    QCOMPARE(visible, 52);
    for (int p = 0; p < 4; ++p) {
      const MarkerView& m = e.Views().goal_markers[p];
      QVERIFY(m.Visible);
      QCOMPARE(m.Left, int(e.Games().GetCordX(kFoundation, p, 0, 0)));
      QCOMPARE(m.Top, int(e.Games().GetCordY(kFoundation, p, 0, 0)));
    }
    for (int p = 0; p < 7; ++p) QVERIFY(e.Views().tableau_markers[p].Visible);
    // The top card of every tableau pile is the one hit at its centre.
    for (int p = 0; p < 7; ++p) {
      const int top = e.Array().TopCard(kTableau, p);
      QCOMPARE(t->CardAt(Centre(t, top)), top);
    }
    // The stock's back is drawn over the table background.
    const QImage shot = t->grab().toImage();
    const QPoint stock = Centre(t, e.Array().TopCard(kStock, 0));
    QVERIFY(shot.pixelColor(stock) != shot.pixelColor(QPoint(5, t->height() / 2)));
  }

  void DragMovesARunAndLogsIt_data() {
    QTest::addColumn<bool>("zoom");
    QTest::newRow("15 twips a pixel") << false;
    QTest::newRow("fitted to the window") << true;
  }
  void DragMovesARunAndLogsIt() {
    QFETCH(bool, zoom);
    Window w(false);
    if (w.t()->ZoomToFit() != zoom) w.act("actZoom")->trigger();
    QCOMPARE(w.t()->ZoomToFit(), zoom);
    Engine& e = w.e();
    int pic = -1, dest = -1;
    QVERIFY2(FindYukonRun(w, pic, dest), "no Yukon deal with a run to move");
    const CardView& x = e.Views().cards[pic];
    const int from = x.Pile;
    const int run = e.Array().GetTop(kTableau, from) - x.Pos + 1;
    QVERIFY(run > 1);
    QCOMPARE(w.t()->CardAt(TopStrip(w.t(), pic)), pic);
    const int before = Cards(e, kTableau, dest);
    const i16 moves = e.Trans().AppliedMoves();
    const int paints = w.t()->PaintCount();
    DragOnto(w.t(), e, pic, kTableau, dest);
    QCOMPARE(int(x.Pile), dest);
    QCOMPARE(Cards(e, kTableau, dest), before + run);
    QCOMPARE(e.Trans().AppliedMoves(), i16(moves + 1));
    QCOMPARE(e.Trans().Entry(moves + 1).card, i16(pic));
    QCOMPARE(w.t()->CapturedCard(), -1);
    QVERIFY(!e.Play().dragging);
    QVERIFY(w.t()->PaintCount() > paints);  // the drag and the drop were drawn at once
  }

  void IllegalDropReturnsTheCards() {
    Window w(false);
    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    // Two tableau tops that do not build on each other.
    int pic = -1, dest = -1;
    for (int i = 0; i < 7 && pic < 0; ++i) {
      const CardView& a = e.Views().cards[e.Array().TopCard(kTableau, i)];
      for (int j = 0; j < 7; ++j) {
        const CardView& b = e.Views().cards[e.Array().TopCard(kTableau, j)];
        if (j != i && !(a.Num == b.Num - 1 && a.Color != b.Color)) {
          pic = e.Array().TopCard(kTableau, i);
          dest = j;
          break;
        }
      }
    }
    QVERIFY(pic >= 0);
    const CardView before = e.Views().cards[pic];
    const int n = Cards(e, kTableau, dest);
    DragOnto(w.t(), e, pic, kTableau, dest);
    const CardView& after = e.Views().cards[pic];
    QCOMPARE(after.Pile, before.Pile);
    QCOMPARE(after.Pos, before.Pos);
    QCOMPARE(after.Left, before.Left);
    QCOMPARE(after.Top, before.Top);
    QCOMPARE(Cards(e, kTableau, dest), n);
    QCOMPARE(e.Trans().AppliedMoves(), i16(0));
  }

  void StockAndMarkerDealAndRedeal() {
    Window w(false);
    Engine& e = w.e();
    w.w->StartGame("Klondike", GameNo::Number(12345));
    const int stock = Cards(e, kStock, 0);
    QVERIFY(stock > 0);
    for (int i = 1; i <= stock; ++i) {
      QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), e.Array().TopCard(kStock, 0)));
      QCOMPARE(Cards(e, kWaste, 0), i);
    }
    QCOMPARE(Cards(e, kStock, 0), 0);
    const MarkerView& marker = e.Views().stock_marker;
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
    const int pic = e.Array().TopCard(kStock, 0);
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
    QTRY_COMPARE(e.Trans().AppliedMoves(), i16(1));
    QVERIFY(!e.Views().cards[pic].face_down);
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
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), e.Array().TopCard(kStock, 0)));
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
    QTest::mouseClick(w.t(), Qt::LeftButton, {}, Centre(w.t(), w.e().Array().TopCard(kStock, 0)));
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

  // Fit to Window is on by default and scales the variant's layout area to
  // the window's width or height; a stored "0" or "1" keeps its meaning.
  void FitToWindowIsOnByDefaultFillsTheAreaAndIsRemembered() {
    Window w;
    QAction* fit = w.act("actZoom");
    QCOMPARE(fit->text(), QString("Fit to Window"));
    QVERIFY(fit->isCheckable());
    QVERIFY(w.t()->ZoomToFit());
    w.w->UpdateCommands();
    QVERIFY(fit->isChecked());
    QVERIFY(!w.store.Get("Data", "ZoomToFit"));
    w.w->StartGame("Klondike", GameNo::Number(12345));
    const QRect area = ui::LayoutArea(w.e());
    QVERIFY(!area.isEmpty());
    const double k = w.t()->Scale() / ui::kTwipsPerPixel;
    QVERIFY(qAbs(area.width() * k - w.t()->width()) < 1 ||
            qAbs(area.height() * k - w.t()->height()) < 1);
    QVERIFY(area.width() * k <= w.t()->width() + 0.5);
    QVERIFY(area.height() * k <= w.t()->height() + 0.5);
    // Cards are larger than the fixed table's in a window larger than it.
    QVERIFY(w.t()->CardRect(w.e().Array().TopCard(kTableau, 0)).width() > 71);
    fit->trigger();
    QVERIFY(!w.t()->ZoomToFit());
    QCOMPARE(w.store.Get("Data", "ZoomToFit").value_or(""), std::string("0"));
    {
      MainWindow again(w.store, w.dir.path());
      QVERIFY(!again.table()->ZoomToFit());
    }
    fit->trigger();
    QCOMPARE(w.store.Get("Data", "ZoomToFit").value_or(""), std::string("1"));
    MainWindow again(w.store, w.dir.path());
    QVERIFY(again.table()->ZoomToFit());
  }

  // Turning Fit to Window off gives the fixed table (71 x 96 cards, 15 twips
  // a pixel); on again gives the same fitted table as before.
  void FitToWindowOffAndOnRestoresTheTables() {
    Window w(false);
    w.w->StartGame("Spider", GameNo::Number(2));
    Engine& e = w.e();
    TableView* t = w.t();
    std::vector<QRectF> fitted;
    for (int pic = 0; pic < kMaxCards; ++pic) fitted.push_back(t->CardRect(pic));
    QVERIFY(fitted[e.Array().TopCard(kTableau, 0)].width() > 71);
    w.act("actZoom")->trigger();
    QCOMPARE(t->Scale(), 1.0);
    const QRectF surface = t->SurfaceRect();
    QCOMPARE(surface.size(), QSizeF(1032, 747));
    QCOMPARE(surface.left(), ((t->width() * 15 - 15480) / 2.0 - 20) / 15);
    for (int pic = 0; pic < kMaxCards; ++pic) {
      const CardView& c = e.Views().cards[pic];
      if (!c.Visible) continue;
      QCOMPARE(t->FanShift(pic), 0.0);
      QCOMPARE(t->CardRect(pic),
               QRectF(surface.topLeft() + QPointF(c.Left / 15.0, c.Top / 15.0), QSizeF(71, 96)));
    }
    w.act("actZoom")->trigger();
    QVERIFY(t->ZoomToFit());
    for (int pic = 0; pic < kMaxCards; ++pic) QCOMPARE(t->CardRect(pic), fitted[pic]);
  }

  // Canfield's reserve is squared up tighter than a corner index: fitted to
  // the window, the cards under its top show as a stack of backs (in the
  // fixed table, as the white strips of their faces); its top card is a face.
  void SquaredReserveShowsItsDepthAsBacks() {
    Window w(false);
    w.w->StartGame("Canfield", GameNo::Number(1));
    Engine& e = w.e();
    TableView* t = w.t();
    QVERIFY(e.Array().GetTop(kReserve, 0) >= 5);
    auto light = [&] {
      const QImage shot = t->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const int pic = e.Array().CardAt(kReserve, 0, 1);
      const QRectF strip = VisiblePart(t, e, pic);
      const QRectF next = t->CardRect(e.Array().CardAt(kReserve, 0, 2));
      const QRect inner =
          QRectF(strip.left() + 10, strip.top(), strip.width() - 20, next.top() - strip.top())
              .toRect();
      long n = 0, all = 0;
      for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x, ++all)
          n += qGray(shot.pixel(x, y)) > 215;
      return double(n) / std::max(1L, all);
    };
    QVERIFY2(light() < 0.3, qPrintable(QString::number(light())));
    QTest::qWait(20);
    QVERIFY(ShowsFace(t, e, OnScreen(w.w.get()), e.Array().TopCard(kReserve, 0)));
    t->SetZoomToFit(false);
    QVERIFY2(light() > 0.5, qPrintable(QString::number(light())));
  }

  // At several window sizes, fitted or not, a drag from any point of a card's
  // visible part to a target pile moves that card (with its run).
  void DragFromAnyVisiblePointMovesTheCard_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fit");
    for (QSize size : {QSize(1300, 900), QSize(1920, 1080), QSize(800, 560), QSize(2560, 1400)}) {
      const QByteArray name =
          QByteArray::number(size.width()) + " x " + QByteArray::number(size.height());
      QTest::newRow(name + " fitted") << size << true;
    }
    QTest::newRow("1300 x 900 fixed") << QSize(1300, 900) << false;
    QTest::newRow("800 x 560 fixed") << QSize(800, 560) << false;
  }
  void DragFromAnyVisiblePointMovesTheCard() {
    QFETCH(QSize, size);
    QFETCH(bool, fit);
    Window w(false, size);
    w.t()->SetZoomToFit(fit);
    QCoreApplication::processEvents();
    Engine& e = w.e();
    int pic = -1, dest = -1;
    QVERIFY(FindYukonRun(w, pic, dest));
    const CardView& x = e.Views().cards[pic];
    const int from = x.Pile, pos = x.Pos;
    const QRectF part = VisiblePart(w.t(), e, pic);
    QVERIFY(part.height() >= 3);
    const QPointF inset(1.5, 1.0);
    const QPointF points[] = {part.topLeft() + inset,
                              part.topRight() + QPointF(-inset.x(), inset.y()),
                              part.bottomLeft() + QPointF(inset.x(), -inset.y()),
                              part.bottomRight() - inset, part.center()};
    for (QPointF point : points) {
      const QPoint at = point.toPoint();
      QVERIFY2(w.t()->CardAt(at) == pic, qPrintable(QString("at %1, %2").arg(at.x()).arg(at.y())));
      const int before = Cards(e, kTableau, dest);
      const int run = e.Array().GetTop(kTableau, from) - pos + 1;
      DragOnto(w.t(), e, pic, at, kTableau, dest);
      QCOMPARE(int(x.Pile), dest);
      QCOMPARE(int(x.Pos), before);
      QCOMPARE(Cards(e, kTableau, dest), before + run);
      QCOMPARE(w.t()->CapturedCard(), -1);
      w.w->Undo();
      QCOMPARE(int(x.Pile), from);
      QCOMPARE(int(x.Pos), pos);
    }
  }

  // Some variants deal fans deeper than the room the fitted table keeps below
  // the first card: they are tightened to end inside the window (the core's
  // twips positions stay), every card is hit on its visible part, a press
  // takes the card under the pointer and a drag carries it under the pointer,
  // and the top card of a tightened fan goes to a free cell.
  void TightenedFanHitsTheCardUnderThePointer_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920 x 700") << QSize(1920, 700);
    QTest::newRow("1600 x 600") << QSize(1600, 600);
    QTest::newRow("2400 x 1000") << QSize(2400, 1000);
  }
  void TightenedFanHitsTheCardUnderThePointer() {
    QFETCH(QSize, size);
    Window w(false, size);
    Engine& e = w.e();
    TableView* t = w.t();
    QVERIFY(t->ZoomToFit());
    int tightened = -1;
    for (const char* variant :
         {"Double Yukon", "Double Baker's Game", "Four Colors", "King Albert"}) {
      w.w->StartGame(variant, GameNo::Number(1));
      for (int p = 0; p < e.Games().Piles(kTableau) && tightened < 0; ++p)
        if (e.Array().GetTop(kTableau, p) > 0 && t->FanShift(e.Array().TopCard(kTableau, p)) > 0)
          tightened = p;
      if (tightened >= 0) break;
    }
    QVERIFY2(tightened >= 0, "no variant with a tightened fan");
    for (int p = 0; p < e.Games().Piles(kTableau); ++p) {
      const int top = e.Array().GetTop(kTableau, p);
      if (top < 0) continue;
      const int top_pic = e.Array().TopCard(kTableau, p);
      if (t->FanShift(top_pic) > 0) {
        tightened = p;
        // The fan ends inside the window; the core's positions are untouched.
        QVERIFY(t->CardRect(top_pic).bottom() <= t->height());
        QCOMPARE(e.Views().cards[top_pic].Top, e.Array().SlotY(kTableau, p, top));
      }
      for (int k = 0; k <= top; ++k) {
        const int c = e.Array().CardAt(kTableau, p, k);
        const QRectF part = VisiblePart(t, e, c);
        QVERIFY2(part.height() >= 3.5, qPrintable(QString("pile %1 pos %2 of %3: %4 px, shift %5")
                                                      .arg(p)
                                                      .arg(k)
                                                      .arg(top)
                                                      .arg(part.height())
                                                      .arg(t->FanShift(c))));
        for (QPointF point : {part.topLeft() + QPointF(2, 0.6), part.center(),
                              part.bottomRight() - QPointF(2, 0.6)})
          QCOMPARE(t->CardAt(point), c);
      }
    }
    // A press on a buried card of the tightened fan holds that card; moved,
    // it stays under the pointer; let go where it was, it goes back.
    const int buried =
        e.Array().CardAt(kTableau, tightened, e.Array().GetTop(kTableau, tightened) - 1);
    const QPoint at = VisiblePart(t, e, buried).center().toPoint();
    const QPointF grip = at - t->CardRect(buried).topLeft();
    QTest::mousePress(t, Qt::LeftButton, {}, at);
    QCOMPARE(t->CapturedCard(), buried);
    QTest::mouseMove(t, at + QPoint(30, 40));
    QTest::mouseMove(t, at + QPoint(60, 80));
    if (e.Play().dragging)
      QVERIFY(
          (t->CardRect(buried).topLeft() + grip - QPointF(at + QPoint(60, 80))).manhattanLength() <
          1.5);
    QTest::mouseMove(t, at);
    QTest::mouseRelease(t, Qt::LeftButton, {}, at);
    QCOMPARE(t->CapturedCard(), -1);
    QCOMPARE(int(e.Views().cards[buried].Pile), tightened);
    QCOMPARE(e.Views().cards[buried].Top,
             e.Array().SlotY(kTableau, tightened, e.Views().cards[buried].Pos));
    if (e.Games().Piles(kReserve) == 0 || e.Array().GetTop(kReserve, 0) >= 0) return;
    const int pic = e.Array().TopCard(kTableau, tightened);
    DragOnto(t, e, pic, VisiblePart(t, e, pic).center().toPoint(), kReserve, 0);
    QCOMPARE(int(e.Views().cards[pic].Cell), int(kReserve));
    QCOMPARE(Cards(e, kTableau, tightened), e.Array().GetTop(kTableau, tightened) + 1);
    QCOMPARE(t->CapturedCard(), -1);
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
      QVERIFY(!w.e().Data().game_running);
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
