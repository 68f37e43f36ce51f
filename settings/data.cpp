/*
 * Gives typed access to the settings store: options, the player list, recent games and data
 * folders. Every getter reads the store afresh, and every setter writes straight through. No
 * values are cached, apart from the product name, the current game name, the default game name and
 * the data root. Values that are not whole numbers fall back to each option's default. The player
 * list is read with gaps and duplicates removed, and is always written back as all twenty slots.
 */
#include "settings/data.h"

#include <algorithm>
#include <charconv>

namespace marquell {
namespace {

constexpr const char* kData = "Data";
constexpr const char* kUsers = "Users";
constexpr int kPlayerSlots = 20;
constexpr const char* kRecent = "Recent";
constexpr int kRecentSize = 5;

// A stored value that is not a whole number in range reads as absent.
template <typename T>
bool ParseInt(const std::string& text, T& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && *b == ' ') ++b;
  // Leading spaces are allowed, but p == e requires the rest of the text to be the whole number.
  // So "12x" or an out-of-range value is rejected.
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e;
}

}  // namespace

void AppSettings::Init(const std::string& prod_name, const std::string& version) {
  // The product name stored includes the version, as in "P v". AppDir uses it as a folder name.
  prod_name_ = prod_name + " " + version;
  version_ = version;
}

void AppSettings::SetCurGName(const std::string& name) {
  cur_gname_ = name;
  SetLastGName(name);
}

std::string AppSettings::CurPlayer() const { return store_.Get(kUsers, "100").value_or(""); }
void AppSettings::SetCurPlayer(const std::string& name) { store_.Set(kUsers, "100", name); }

i16 AppSettings::ReadOption(const char* key, i16 def) const {
  const auto v = store_.Get(kData, key);
  i16 out = def;
  // The default is returned explicitly because a partial parse may already have changed out.
  if (v && ParseInt(*v, out)) return out;
  return def;
}

void AppSettings::WriteOption(const char* key, i16 value) {
  store_.Set(kData, key, std::to_string(value));
}

i32 AppSettings::CustomColor() const {
  const auto v = store_.Get(kData, "CustomColor");
  i32 out = 128;
  if (v && ParseInt(*v, out)) return out;
  return 128;
}

void AppSettings::SetCustomColor(i32 v) { store_.Set(kData, "CustomColor", std::to_string(v)); }

std::string AppSettings::LastGName() const {
  const auto v = store_.Get(kData, "LastGName");
  // Only a missing key falls back to the default name. A stored empty value is returned as empty.
  return v ? *v : default_gname_;
}

void AppSettings::SetLastGName(const std::string& name) { store_.Set(kData, "LastGName", name); }

void AppSettings::SetDataRoot(const std::string& root) {
  data_root_ = root;
  while (data_root_.size() > 1 && data_root_.back() == '/') data_root_.pop_back();
}

std::string AppSettings::AppCompDir() const {
  return data_root_.empty() ? std::string() : data_root_ + "/Orvane";
}

std::string AppSettings::AppDir() const {
  return data_root_.empty() ? std::string() : AppCompDir() + "/" + prod_name_ + "/";
}

std::vector<std::string> AppSettings::PlayerList() const {
  std::vector<std::string> names;
  for (int i = 1; i <= kPlayerSlots; ++i) {
    std::string name = store_.Get(kUsers, std::to_string(i)).value_or("");
    // Empty slots and repeats are skipped, so GetPlayer's indices count only distinct names in
    // slot order.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

std::string AppSettings::GetPlayer(int i) const {
  const std::vector<std::string> names = PlayerList();
  return i >= 1 && i <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i - 1)]
                                                       : std::string();
}

int AppSettings::TotalPlayers() const { return static_cast<int>(PlayerList().size()); }

bool AppSettings::SetPlayerList(const std::vector<std::string>& names,
                                const std::optional<std::string>& current) {
  std::vector<std::pair<std::string, std::string>> values;
  for (int i = 1; i <= kPlayerSlots; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // All twenty slots are written, and slots past the list are cleared. Names past the twentieth
    // are not stored.
    values.emplace_back(std::to_string(i), k < names.size() ? names[k] : std::string());
  }
  // Key "100" holds the current player. It goes in the same batch, so the list and the current
  // player are written together.
  if (current) values.emplace_back("100", *current);
  return store_.SetMany(kUsers, values);
}

bool AppSettings::SetPlayer(int i, const std::string& name, bool make_current) {
  std::vector<std::string> names = PlayerList();
  const auto k = static_cast<std::size_t>(i - 1);
  // Removing past the end, or an index below 1, writes nothing and counts as success.
  if (i < 1 || (name.empty() && k >= names.size())) return true;
  if (name.empty()) {
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(k));
  } else if (k >= names.size()) {
    // Any index past the end appends. For example, i = 9 with 3 players stores the name as the
    // fourth.
    names.push_back(name);
  } else {
    names[k] = name;
  }
  return SetPlayerList(names, make_current ? std::optional<std::string>(name) : std::nullopt);
}

std::string AppSettings::GetRecent(int i) const {
  return store_.Get(kRecent, std::to_string(i)).value_or("");
}

void AppSettings::SetRecent(const std::string& name) {
  // Only a repeat of the newest entry is skipped. A name found further down is not removed, so it
  // can appear twice.
  if (GetRecent(1) == name) return;
  // Slots move down from the oldest: 4 to 5, then 3 to 4, and so on, so nothing is overwritten
  // before it is copied. Slot 5's old value is dropped.
  for (int i = kRecentSize; i > 1; --i) store_.Set(kRecent, std::to_string(i), GetRecent(i - 1));
  store_.Set(kRecent, "1", name);
}

int AppSettings::RecentCount() const {
  int n = 0;
  // Empty slots are skipped wherever they lie, so the count need not match the last filled key.
  for (int i = 1; i <= kRecentSize; ++i) n += GetRecent(i).empty() ? 0 : 1;
  return n;
}

void AppSettings::ClearRecent() {
  for (int i = 1; i <= kRecentSize; ++i) store_.Set(kRecent, std::to_string(i), "");
}

}  // namespace marquell
