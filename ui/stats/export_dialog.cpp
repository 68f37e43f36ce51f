/*
 * Asks for a target path and writes the statistics report through a score book built just for this
 * call, so a table already loaded by an open window is left untouched. ExportStatistics uses the
 * context's chooser when one is set and otherwise falls back to the save dialog. An empty path
 * ends the call with false before any score book is built.
 */
#include "ui/stats/export_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "engine/engine.h"
#include "scores/score.h"
#include "variants/catalogue.h"

namespace marquell::ui {

QString ChooseExportFile(QWidget* parent) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QFileDialog dialog(parent, QStringLiteral("Export Statistics"), folder,
                     QStringLiteral("Text File (*.txt)"));
  dialog.setObjectName("dlgExport");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectFile(QStringLiteral("Scoreboard"));
  // A cancelled dialog, or one with no selected file, yields an empty string, which
  // ExportStatistics treats as no export.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool ExportStatistics(QWidget* parent, StatsContext& context) {
  const QString path =
      context.choose_export_file ? context.choose_export_file(parent) : ChooseExportFile(parent);
  if (path.isEmpty()) return false;
  Engine& e = context.engine;
  // A table of its own: the one of an open statistics window stays as it is.
  ScoreBook own(e.Data(), GameCatalogue(), e.Clock());
  own.SetPlatform(context.files, context.locale, context.messages);
  // The path is converted to the platform's native separators before it is handed to the score
  // book as a std::string.
  return own.ExportStat(QDir::toNativeSeparators(path).toStdString());
}

}  // namespace marquell::ui
