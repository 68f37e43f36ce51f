#include "settings/players.h"

#include <optional>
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
  if (data_.TotalPlayers() == 0) data_.SetPlayer(1, "Player1", kTrue);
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

bool Players::SubmitName(const std::string& old_name, const std::string& name) {
  if (const NameCheck c = Check(name); c != NameCheck::kOk) {
    messages_.Show(NameCheckMessage(c), MsgIcon::kCritical);
    return false;
  }
  if (old_name.empty()) {
    const int free = SlotOf("");
    if (free == 0) return CanAdd();
    data_.SetPlayer(free, name, kFalse);
    return true;
  }
  const int slot = SlotOf(old_name);
  if (slot == 0) return true;  // the player is gone already
  std::vector<std::string> names = data_.PlayerList();
  names[static_cast<std::size_t>(slot - 1)] = name;
  const std::optional<std::string> current =
      data_.CurPlayer() == old_name ? std::optional<std::string>(name) : std::nullopt;
  // The score file gets its new name as a second name first, then the list is
  // written, then the old name goes: at every moment the name in the list
  // names the file.
  const std::string from = ScoreFile(data_, old_name);
  const std::string to = ScoreFile(data_, name);
  const bool has_file = !from.empty() && files_.Exists(from);
  if (has_file && !files_.Link(from, to)) {
    // Without links (or when they fail), the file moves first: when it cannot
    // follow, the player keeps the old name.
    if (!files_.Rename(from, to)) {
      messages_.Show("The score file \"" + from + "\" could not be renamed to \"" + to +
                         "\". The player keeps the name " + old_name + ".",
                     MsgIcon::kCritical);
      return false;
    }
    data_.SetPlayerList(names, current);
    return true;
  }
  data_.SetPlayerList(names, current);
  if (has_file) files_.Remove(from);
  return true;
}

bool Players::Delete(const std::string& name) {
  const int slot = SlotOf(name);
  if (slot == 0 || name.empty() || name == data_.CurPlayer()) return false;
  const std::vector<std::string> before = data_.PlayerList();
  std::vector<std::string> after = before;
  after.erase(after.begin() + (slot - 1));
  // The list first, in one write, then the file: a score file is never
  // deleted while its name is listed. The list holds each name once.
  data_.SetPlayerList(after);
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
