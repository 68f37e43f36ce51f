// The table window's drawing: a full redraw of a 1920 x 1080 table while a card
// is dragged, and the resident memory once "Spider" is dealt. Run on the
// offscreen platform (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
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
  explicit Table(bool zoom) {
    store.Set("Data", "ZoomToFit", zoom ? "1" : "0");
    window = std::make_unique<MainWindow>(store, QString());
    window->setGeometry(0, 0, 1920, 1080);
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

void BM_RedrawDuringDrag(benchmark::State& state) {
  Table t(state.range(0) != 0);
  marquell::Engine& e = t.window->engine();
  const int pic = e.Array().GetTopPicID(marquell::kTableau, 0);
  marquell::OrvCard& card = e.Views().cards[pic];
  const int left = card.Left;
  int step = 0;
  for (auto _ : state) {
    card.Left = left + (++step % 200) * 15;  // the dragged card moves each frame
    t.window->table()->repaint();
  }
  card.Left = left;
}
BENCHMARK(BM_RedrawDuringDrag)->Arg(0)->Arg(1)->ArgNames({"zoom"})->Unit(benchmark::kMillisecond);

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
