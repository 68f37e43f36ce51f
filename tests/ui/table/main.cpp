// Runs the table tests' classes in turn on one application object.
#include <QApplication>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "table_tests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  int failed = 0;
  for (auto make :
       {NewDealFramesTest, NewNewGameTest, NewFitLayoutTest, NewWinnableSearchTest, NewIdleTest}) {
    std::unique_ptr<QObject> test(make());
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
