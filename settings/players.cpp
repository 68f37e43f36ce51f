#include "settings/players.h"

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
  // The file goes first: when it cannot follow, the player keeps the old name.
  const std::string from = ScoreFile(data_, old_name);
  const std::string to = ScoreFile(data_, name);
  if (!from.empty() && files_.Exists(from) && !files_.Rename(from, to)) {
    messages_.Show("The score file \"" + from + "\" could not be renamed to \"" + to +
                       "\". The player keeps the name " + old_name + ".",
                   MsgIcon::kCritical);
    return false;
  }
  data_.SetPlayer(slot, name, kFalse);
  if (data_.CurPlayer() == old_name) data_.SetCurPlayer(name);
  return true;
}

bool Players::Delete(const std::string& name) {
  const int slot = SlotOf(name);
  if (slot == 0 || name.empty() || name == data_.CurPlayer()) return false;
  const std::string file = ScoreFile(data_, name);
  if (!file.empty() && files_.Exists(file) && !files_.Remove(file)) {
    messages_.Show("The score file \"" + file + "\" could not be deleted. The player " + name +
                       " has not been deleted.",
                   MsgIcon::kCritical);
    return false;
  }
  data_.SetPlayer(slot, "", kFalse);
  CloseGap();
  return true;
}

void Players::CloseGap() {
  for (int k = 1; k <= kMaxPlayers; ++k) {
    const std::string next = k < kMaxPlayers ? data_.GetPlayer(k + 1) : std::string();
    if (data_.GetPlayer(k).empty() && !next.empty()) {
      data_.SetPlayer(k, next, kFalse);
      data_.SetPlayer(k + 1, "", kFalse);
    }
  }
}

}  // namespace marquell
