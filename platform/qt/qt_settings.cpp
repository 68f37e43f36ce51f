/*
 * Stores per-user settings as section/key pairs in a native-format, user-scope QSettings named by
 * a fixed organisation and the application string. Set syncs after each value. SetMany writes a
 * batch and then syncs once. Before a batch or a refresh, a QSettings that has recorded an error
 * is replaced, so the status read afterwards belongs to that call.
 */
#include "platform/qt/qt_settings.h"

#include <QStandardPaths>

namespace marquell {
namespace {

QString Key(const std::string& section, const std::string& key) {
  // QSettings reads '/' as a group separator, so each section becomes a group of its keys.
  return QString::fromStdString(section + "/" + key);
}

std::unique_ptr<QSettings> Open(const std::string& application) {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Orvane",
                                     QString::fromStdString(application));
}

}  // namespace

QtSettingsStore::QtSettingsStore(const std::string& application)
    : application_(application), settings_(Open(application)) {}

std::optional<std::string> QtSettingsStore::Get(const std::string& section,
                                                const std::string& key) const {
  const QString k = Key(section, key);
  // The contains check lets a missing key give nullopt, apart from a stored empty string.
  if (!settings_->contains(k)) return std::nullopt;
  const QVariant v = settings_->value(k);
  // A hand-edited value holding commas reads back as a list: join it again.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ").toStdString();
  return v.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& section, const std::string& key,
                          const std::string& value) {
  settings_->setValue(Key(section, key), QString::fromStdString(value));
  settings_->sync();
}

void QtSettingsStore::ReopenAfterError() {
  // The replacement is built from the same application string, so it opens the same store.
  if (settings_->status() != QSettings::NoError) settings_ = Open(application_);
}

bool QtSettingsStore::SetMany(const std::string& section,
                              const std::vector<std::pair<std::string, std::string>>& values) {
  ReopenAfterError();
  for (const auto& [key, value] : values)
    settings_->setValue(Key(section, key), QString::fromStdString(value));
  settings_->sync();
  // This status describes this batch alone, since ReopenAfterError has just dropped any earlier
  // error.
  return settings_->status() == QSettings::NoError;
}

void QtSettingsStore::Refresh() {
  ReopenAfterError();
  settings_->sync();
}

std::string QtSettingsStore::FileName() const { return settings_->fileName().toStdString(); }

std::string UserDataRoot() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

}  // namespace marquell
