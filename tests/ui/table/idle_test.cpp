// The window with a game dealt and nobody acting: the clock's item of the
// menu bar repaints once a second and nothing else does, and the clock wakes
// only when it has a new second to show.
#include <QAction>
#include <QMenuBar>
#include <QPaintEvent>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/commands.h"
#include "scores/format.h"
#include "table_tests.h"
#include "table_window.h"

using namespace marquell;
using marquell::test::TableWindow;

namespace {

// Every widget painted and the rectangle painted, in order, while it is
// installed on the application.
class PaintLog : public QObject {
 public:
  PaintLog() { qApp->installEventFilter(this); }
  ~PaintLog() override { qApp->removeEventFilter(this); }

  struct Paint {
    QObject* widget;
    QRect rect;
  };
  std::vector<Paint> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.push_back({watched, static_cast<QPaintEvent*>(event)->rect()});
    return false;
  }
};

// What `read` gives just after each tick of the timer named `timer`: read in
// a call queued when the tick arrives, so after the tick's own work.
class TickLog : public QObject {
 public:
  TickLog(const char* timer, std::function<QString()> read) : timer_(timer), read_(read) {
    qApp->installEventFilter(this);
  }
  ~TickLog() override { qApp->removeEventFilter(this); }

  QStringList after;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer && watched->objectName() == timer_)
      QMetaObject::invokeMethod(
          this, [this] { after << read_(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  QString timer_;
  std::function<QString()> read_;
};

// What the clock's label should show now.
QString ClockNow(Engine& e) {
  return "Time :" + QString::fromStdString(FormatElapsed(ElapsedSeconds(e)));
}

// A Klondike game on the table, with the clock showing. The score, which
// falls with the time, is not shown: its caption grows a sign as it falls
// below zero, and a wider caption lays the menu bar out again.
void DealKlondike(TableWindow& w) {
  w.e().Data().SetShowTime(1);
  w.e().Data().SetShowScore(0);
  w.w->StartGame("Klondike", GameNo::Number(12345));
}

}  // namespace

class IdleTest : public QObject {
  Q_OBJECT

 private slots:
  // Two idle seconds, from a repaint of the clock to the next but one: the
  // clock's item is all that is painted; the rest of the menu bar holding it
  // (the menus, the score and the moves), the table, the toolbar and the
  // status bar stay as they are.
  void AnIdleSecondRepaintsTheClockAlone() {
    TableWindow w;
    DealKlondike(w);
    QMenuBar* bar = w.w->menuBar();
    QAction* time = w.w->findChild<QAction*>("mTime");
    // Where a paint lies in the window: the bar's own paint, or the window's
    // behind it, of what the bar does not cover.
    auto in_window = [&](const PaintLog::Paint& p) {
      auto* widget = qobject_cast<QWidget*>(p.widget);
      return widget ? p.rect.translated(widget->mapTo(w.w.get(), QPoint())) : QRect();
    };
    const QRect clock = bar->actionGeometry(time).translated(bar->mapTo(w.w.get(), QPoint()));
    PaintLog log;
    auto is_clock = [&](const PaintLog::Paint& p) {
      return p.widget == bar && in_window(p).intersects(clock);
    };
    auto clock_paints = [&] { return std::ranges::count_if(log.painted, is_clock); };
    // The first may be the deal's, which lays the bar out.
    QTRY_VERIFY_WITH_TIMEOUT(clock_paints() >= 4, 8000);
    auto next = [&](auto from) { return std::find_if(from + 1, log.painted.end(), is_clock); };
    const auto first = next(std::ranges::find_if(log.painted, is_clock));
    const auto third = next(next(first));
    for (auto it = first; it != third + 1; ++it) {
      const QObject* o = it->widget;
      const QRect r = in_window(*it);
      QVERIFY2(clock.contains(r),
               qPrintable(QString("%1 %2 painted at (%3,%4) %5x%6 in an idle second")
                              .arg(o->metaObject()->className(), o->objectName())
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())));
    }
    QCOMPARE(time->text(), ClockNow(w.e()));
  }

  // Each tick of the clock's timer leaves a new second shown, one later than
  // the tick before: the timer does not wake between seconds.
  void EachTickOfTheClockShowsTheNextSecond() {
    TableWindow w;
    DealKlondike(w);
    QAction* clock = w.w->findChild<QAction*>("mTime");
    TickLog ticks("tmrTime", [&] { return clock->text(); });
    const QStringList& shown = ticks.after;
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 3, 8000);
    for (int i = 1; i < shown.size(); ++i)
      QVERIFY2(shown[i - 1] < shown[i], qPrintable(shown.join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(clock->text(), ClockNow(w.e()), 2000);
  }
};

QObject* NewIdleTest() { return new IdleTest; }

#include "idle_test.moc"
