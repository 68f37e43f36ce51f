// A settings store held in memory, for tests and for runs that must not touch
// the user's settings.
#pragma once

#include <map>
#include <utility>

#include "base/platform.h"

namespace marquell {

class MemoryStore : public ISettingsStore {
 public:
  std::optional<std::string> Get(const std::string& section,
                                 const std::string& key) const override {
    auto it = values_.find({section, key});
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& section, const std::string& key, const std::string& value) override {
    values_[{section, key}] = value;
  }
  // A store whose writes fail from now on, as a full disk; the values read
  // back as written until written over, as in a real store.
  void FailWrites(bool fail) { fail_writes_ = fail; }
  bool SetMany(const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& values) override {
    for (const auto& [key, value] : values) Set(section, key, value);
    return !fail_writes_;
  }
  bool Has(const std::string& section, const std::string& key) const {
    return values_.count({section, key}) != 0;
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
  bool fail_writes_ = false;
};

}  // namespace marquell
