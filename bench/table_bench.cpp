// The table window's drawing: a full redraw of the table while a card is
// dragged (1920 x 1080 fixed and fitted, 3840 x 2160 fitted), a drag with real
// mouse events at 3840 x 2160 fitted to the window (the table redraws what the
// dragged cards leave and cover), and
// the resident memory once "Spider" is dealt. Run on the offscreen platform
// (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace {

using marquell::GameNo;
using marquell::ui::MainWindow;

struct Table {
  marquell::MemoryStore store;
  std::unique_ptr<MainWindow> window;
  explicit Table(bool zoom, QSize size = QSize(1920, 1080)) {
    store.Set("Data", "ZoomToFit", zoom ? "1" : "0");
    window = std::make_unique<MainWindow>(store, QString());
    window->setGeometry(QRect(QPoint(0, 0), size));
    window->show();
    window->table()->SetPacing(false);
    QApplication::processEvents();
    window->StartGame("Spider", GameNo::Number(2026));
    QApplication::processEvents();
  }
};

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// zoom 0: the fixed table, 1: fitted to 1920 x 1080, 2: fitted to 3840 x 2160.
void BM_RedrawDuringDrag(benchmark::State& state) {
  Table t(state.range(0) != 0, state.range(0) == 2 ? QSize(3840, 2160) : QSize(1920, 1080));
  marquell::Engine& e = t.window->engine();
  const int pic = e.Array().TopCard(marquell::kTableau, 0);
  marquell::CardView& card = e.Views().cards[pic];
  const int left = card.Left;
  int step = 0;
  for (auto _ : state) {
    card.Left = left + (++step % 200) * 15;  // the dragged card moves each frame
    t.window->table()->repaint();
  }
  card.Left = left;
}
BENCHMARK(BM_RedrawDuringDrag)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"zoom"})
    ->Unit(benchmark::kMillisecond);

// A drag in a 3840 x 2160 window fitted to it: each iteration one mouse move
// of the pressed card (through the play rules, as on the table) and the full
// redraw the rules ask for at once.
void BM_RedrawDuringDrag4K(benchmark::State& state) {
  Table t(true, QSize(3840, 2160));
  marquell::Engine& e = t.window->engine();
  marquell::ui::TableView* view = t.window->table();
  const int pic = e.Array().TopCard(marquell::kTableau, 0);
  const QPointF from = view->CardRect(pic).center();
  auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent ev(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &ev);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    // The move repaints the table at once (the play rules ask for it).
    ++step;
    send(QEvent::MouseMove, from + QPointF((step % 300) * 3, (step % 100) * 2), Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, from, Qt::NoButton);
  state.counters["card_px"] = view->CardRect(pic).width();
  state.counters["paints"] = view->PaintCount();
}
BENCHMARK(BM_RedrawDuringDrag4K)->Unit(benchmark::kMillisecond);

void BM_ResidentAfterSpider(benchmark::State& state) {
  std::unique_ptr<Table> t;
  for (auto _ : state) t = std::make_unique<Table>(true);
  state.counters["rss_MB"] = ResidentKb() / 1024.0;
}
BENCHMARK(BM_ResidentAfterSpider)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
