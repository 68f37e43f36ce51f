/*
 * Keeps the settings as text in a per-user INI file through QSettings, with each value keyed as
 * "section/key".
 */
#include "ui/settings_store.h"

namespace marquell::ui {
namespace {

QString KeyOf(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

// The organization and application names decide where the INI file is stored.
QtSettingsStore::QtSettingsStore(const QString& application)
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), application) {
}

std::optional<std::string> QtSettingsStore::Get(const std::string& section,
                                                const std::string& key) const {
  const QVariant v = settings_.value(KeyOf(section, key));
  // A key that was never written gives nullopt, while a stored empty value gives an empty string.
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& section, const std::string& key,
                          const std::string& value) {
  settings_.setValue(KeyOf(section, key), QString::fromStdString(value));
}

}  // namespace marquell::ui
