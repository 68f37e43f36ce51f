#include "settings/players.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/folders.h"

namespace marquell {
namespace {

std::size_t Characters(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string NameCheckMessage(NameCheck check) {
  switch (check) {
    case NameCheck::kEmpty:
      return "Please Enter a Valid Name";
    case NameCheck::kExists:
      return "Player Exists !";
    case NameCheck::kNotAFileName:
      return "This name cannot be used: a player's scores are kept in a file of the same name. "
             "Please do not use \\ / : * ? \" < > |, control characters, a name that ends in a "
             "dot or a blank, \".\" or \"..\", or a device name such as CON, NUL, COM1 or LPT1.";
    case NameCheck::kOk:
      break;
  }
  return {};
}

void Players::EnsureDefaultPlayer() {
  if (data_.TotalPlayers() == 0) data_.SetPlayer(1, "Player1", true);
}

bool Players::CanAdd() {
  if (data_.TotalPlayers() < kMaxPlayers) return true;
  messages_.Show("Maximum 20 Players Only!", MsgIcon::kInformation);
  return false;
}

NameCheck Players::Check(const std::string& name) const {
  if (name.empty() || Characters(name) > kMaxNameLength) return NameCheck::kEmpty;
  if (SlotOf(name) != 0) return NameCheck::kExists;
  if (!IsSafeFileName(name)) return NameCheck::kNotAFileName;
  return NameCheck::kOk;
}

int Players::SlotOf(const std::string& name) const {
  for (int i = 1; i <= kMaxPlayers; ++i) {
    if (data_.GetPlayer(i) == name) return i;
  }
  return 0;
}

void Players::TidyScoreFiles() {
  const HeldLock held = HoldDataFolder(data_, files_);
  Tidy();
}

void Players::Tidy() {
  const std::string dir = data_.AppDir();
  if (dir.empty()) return;
  std::vector<std::string> listed;
  for (const std::string& player : data_.PlayerList()) {
    const std::string file = ScoreFile(data_, player);
    if (!file.empty()) listed.push_back(file);
  }
  constexpr std::string_view kExt = ".sre";
  for (const std::string& entry : files_.List(dir)) {
    if (entry.size() <= kExt.size() || !entry.ends_with(kExt)) continue;
    const std::string path = dir + entry;
    if (std::find(listed.begin(), listed.end(), path) != listed.end() || files_.IsFolder(path))
      continue;
    if (std::any_of(listed.begin(), listed.end(),
                    [&](const std::string& f) { return files_.SameFile(path, f); })) {
      // A second name of a listed player's file, left by a rename cut short,
      // goes; the listed file itself, spelt otherwise where case is ignored,
      // has one name only and stays.
      if (files_.LinkCount(path) > 1) files_.Remove(path);
      continue;
    }
    std::string aside = path + ".unlisted";
    for (int n = 2; files_.Exists(aside) && n < 1000; ++n)
      aside = path + ".unlisted-" + std::to_string(n);
    files_.Rename(path, aside);
  }
}

bool Players::Save(const std::vector<std::string>& names, const std::optional<std::string>& current,
                   const std::vector<std::string>& before,
                   const std::optional<std::string>& current_before) {
  if (data_.SetPlayerList(names, current)) return true;
  // The store may still hold the new values in memory: put the old ones back
  // so that this window goes on showing what is stored.
  data_.SetPlayerList(before, current ? current_before : std::nullopt);
  messages_.Show(
      "The players could not be saved: the settings cannot be written (the disk may be full "
      "or the settings folder read-only). Nothing has been changed.",
      MsgIcon::kCritical);
  return false;
}

bool Players::SubmitName(const std::string& old_name, const std::string& name) {
  // The list as stored now: another window may have changed it since the
  // dialog opened.
  const HeldLock held = HoldDataFolder(data_, files_);
  if (const NameCheck c = Check(name); c != NameCheck::kOk) {
    messages_.Show(NameCheckMessage(c), MsgIcon::kCritical);
    return false;
  }
  Tidy();
  const std::vector<std::string> before = data_.PlayerList();
  std::vector<std::string> names = before;
  if (old_name.empty()) {
    if (names.size() >= static_cast<std::size_t>(kMaxPlayers)) return CanAdd();
    names.push_back(name);
    return Save(names, std::nullopt, before, std::nullopt);
  }
  const int slot = SlotOf(old_name);
  if (slot == 0) return true;  // the player is gone already
  names[static_cast<std::size_t>(slot - 1)] = name;
  const bool was_current = data_.CurPlayer() == old_name;
  const std::optional<std::string> current =
      was_current ? std::optional<std::string>(name) : std::nullopt;
  const std::optional<std::string> current_before =
      was_current ? std::optional<std::string>(old_name) : std::nullopt;
  // The score file gets its new name as a second name first, then the list is
  // written, then the old name goes: at every moment the name in the list
  // names the file, and a second name left by a crash is removed by Tidy.
  const std::string from = ScoreFile(data_, old_name);
  const std::string to = ScoreFile(data_, name);
  const bool has_file = !from.empty() && files_.Exists(from);
  if (!has_file) return Save(names, current, before, current_before);
  if (files_.Link(from, to)) {
    if (!Save(names, current, before, current_before)) {
      files_.Remove(to);
      return false;
    }
    files_.Remove(from);
    return true;
  }
  // Without links (or when they fail), the file moves first: when it cannot
  // follow, the player keeps the old name.
  if (!files_.Rename(from, to)) {
    messages_.Show("The score file \"" + from + "\" could not be renamed to \"" + to +
                       "\". The player keeps the name " + old_name + ".",
                   MsgIcon::kCritical);
    return false;
  }
  if (!Save(names, current, before, current_before)) {
    files_.Rename(to, from);
    return false;
  }
  return true;
}

bool Players::Delete(const std::string& name) {
  if (name.empty()) return false;
  const HeldLock held = HoldDataFolder(data_, files_);
  const int slot = SlotOf(name);
  if (slot == 0 || name == data_.CurPlayer()) return false;
  const std::vector<std::string> before = data_.PlayerList();
  std::vector<std::string> after = before;
  after.erase(after.begin() + (slot - 1));
  // The list first, in one write, then the file: a score file is never
  // deleted while its name is listed, and a file left by a crash in between
  // is set aside by Tidy. The list holds each name once.
  if (!Save(after, std::nullopt, before, std::nullopt)) return false;
  const std::string file = ScoreFile(data_, name);
  if (!file.empty() && files_.Exists(file) && !files_.Remove(file)) {
    data_.SetPlayerList(before);
    messages_.Show("The score file \"" + file + "\" could not be deleted. The player " + name +
                       " has not been deleted.",
                   MsgIcon::kCritical);
    return false;
  }
  return true;
}

}  // namespace marquell
