// The per-user settings store over QSettings, and the user's data folder.
#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "base/platform.h"

namespace marquell {

class QtSettingsStore : public ISettingsStore {
 public:
  // application: the product name and version ("Marquell 5.0").
  explicit QtSettingsStore(const std::string& application);
  std::optional<std::string> Get(const std::string& section, const std::string& key) const override;
  // Written through to the store at once.
  void Set(const std::string& section, const std::string& key, const std::string& value) override;
  // One sync for all: the settings file is replaced as a whole. False when it
  // could not be written.
  bool SetMany(const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& values) override;
  // Reads the settings file again when another process has changed it.
  void Refresh() override;
  // Where the store lives, for messages.
  std::string FileName() const;

 private:
  // A QSettings keeps the first error it met for good: one that has met an
  // error is made anew before the next write, so that each write is judged on
  // its own.
  void ReopenAfterError();

  std::string application_;
  std::unique_ptr<QSettings> settings_;
};

// The user's application-data folder (~/.local/share on Linux), without a
// trailing separator; empty when the platform names none.
std::string UserDataRoot();

}  // namespace marquell
