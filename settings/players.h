// The player list: adding, renaming and deleting players together with their
// score files, and the checks of the name dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/data.h"
#include "settings/files.h"

namespace marquell {

inline constexpr int kMaxPlayers = 20;
inline constexpr int kMaxNameLength = 25;  // characters

enum class NameCheck { kOk, kEmpty, kExists, kNotAFileName };

// The message the name dialog shows for a refused name (empty for kOk).
std::string NameCheckMessage(NameCheck check);

class Players {
 public:
  Players(AppSettings& data, IFileSystem& files, IMessageBox& messages)
      : data_(data), files_(files), messages_(messages) {}

  // Start-up: "Player1" in slot 1, made current, when the list is empty.
  void EnsureDefaultPlayer();

  // Start-up: settles the score files of names that are not in the list, so
  // that no player takes over games that are not theirs. A second name of a
  // listed player's file (left by a rename cut short) is removed; any other
  // such file is renamed to <name>.sre.unlisted (then .unlisted-2, -3, ...)
  // and stays in the data folder. Adding and renaming a player do the same
  // first.
  void TidyScoreFiles();

  // The "New" button: false, after "Maximum 20 Players Only!", when the list is full.
  bool CanAdd();

  // The checks of the name dialog's OK, without messages.
  NameCheck Check(const std::string& name) const;

  // The name dialog's OK: old_name empty adds name, otherwise renames old_name
  // to name with its score file. Shows the refusal, the file failure or a
  // settings store that could not be written (the file step is then undone)
  // and returns false when the dialog stays open.
  bool SubmitName(const std::string& old_name, const std::string& name);

  // Deletes a player (never the current one) with the score file, closing the
  // gap in the list. A score file that cannot be deleted, or a settings store
  // that cannot be written, keeps the player, with a message.
  bool Delete(const std::string& name);

  // Slot holding exactly name, 0 when none.
  int SlotOf(const std::string& name) const;

 private:
  // Under the data folder's lock (HoldDataFolder).
  void Tidy();
  // Writes the list; when the store cannot be written, writes the old one back
  // and tells the player.
  bool Save(const std::vector<std::string>& names, const std::optional<std::string>& current,
            const std::vector<std::string>& before,
            const std::optional<std::string>& current_before);

  AppSettings& data_;
  IFileSystem& files_;
  IMessageBox& messages_;
};

}  // namespace marquell
