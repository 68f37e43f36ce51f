// The recorded winning lines of Klondike game 1 (tests/cli/klondike_win_1.txt),
// for the window tests that replay them.
#pragma once

#include <QFile>
#include <QStringList>

namespace marquell::test {

// The lines of the script, without blank lines and comments; empty when the
// file cannot be read.
inline QStringList KlondikeWin1() {
  QFile file(MARQUELL_TEST_DATA "/cli/klondike_win_1.txt");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (!line.isEmpty() && !line.startsWith('#')) lines << line;
  }
  return lines;
}

}  // namespace marquell::test
