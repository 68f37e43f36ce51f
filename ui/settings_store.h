// The per-user settings store on QSettings: one group per section, text values.
#pragma once

#include <QSettings>
#include <QString>

#include "engine/platform.h"

namespace marquell::ui {

class QtSettingsStore : public ISettingsStore {
 public:
  // application is the product name and version ("Marquell 5.0").
  explicit QtSettingsStore(const QString& application);
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override;
  void Set(const std::string& section, const std::string& key, const std::string& value) override;

 private:
  mutable QSettings settings_;
};

}  // namespace marquell::ui
