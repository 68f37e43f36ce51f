// A shown table window on an in-memory settings store and a scratch data
// folder, shared by the table tests.
#pragma once

#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/engine.h"
#include "settings/memory_store.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace marquell::test {

struct TableWindow {
  explicit TableWindow(QSize size = QSize(1000, 720), bool autoplay = false) {
    store.Set("Data", "Autoplay", autoplay ? "1" : "0");
    w = std::make_unique<ui::MainWindow>(store, dir.path());
    w->resize(size);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->table()->SetPacing(false);
  }
  Engine& e() { return w->engine(); }
  ui::TableView* t() { return w->table(); }
  QString Said() { return w->findChild<QLabel*>("lblSaid")->text(); }

  QTemporaryDir dir;
  MemoryStore store;
  std::unique_ptr<ui::MainWindow> w;
};

}  // namespace marquell::test
