/*
 * Prepares the folders that hold the player's records, locks them and names the files inside them.
 * EnsureDataFolders creates any missing levels up to AppDir, and HoldDataFolder locks that folder
 * and then refreshes the store. IsSafeFileName screens a player name before ScoreFile makes a path
 * from it.
 */
#include "settings/folders.h"

#include <cctype>

namespace marquell {
namespace {

// Takes the part before the first dot, drops trailing spaces and compares in upper case.
// "com1.txt" and "Nul " match, while "COM0" and "console" do not.
bool IsDeviceName(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

bool EnsureDataFolders(const AppSettings& data, IFileSystem& files) {
  const std::string comp = data.AppCompDir();
  if (comp.empty()) return false;
  std::string app = data.AppDir();
  // Drops the last character of AppDir, the one that ScoreFile and FavFile join names onto.
  app.pop_back();
  // The platform's data folder itself may be missing on a fresh account
  // (~/.local/share is made by the first program that needs it): make each
  // missing level of it, so the player's records always have a home.
  const std::size_t root_end = comp.find_last_of('/');
  // Starts after the first character, so a leading root slash makes no empty level. Stops at the
  // parent of comp. Failures are not checked here; only the final IsFolder decides the result.
  for (std::size_t at = comp.find('/', 1); at != std::string::npos && at <= root_end;
       at = comp.find('/', at + 1)) {
    const std::string level = comp.substr(0, at);
    if (!level.empty() && !files.IsFolder(level)) files.MakeFolder(level);
  }
  if (!files.IsFolder(comp)) files.MakeFolder(comp);
  if (!files.IsFolder(app)) files.MakeFolder(app);
  return files.IsFolder(app);
}

HeldLock HoldDataFolder(AppSettings& data, IFileSystem& files) {
  HeldLock held;
  // The lock is taken only when the folder exists. Refresh runs either way, so the caller may get
  // a null lock.
  if (EnsureDataFolders(data, files)) held = files.LockFolder(data.AppDir());
  data.Store().Refresh();
  return held;
}

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '/':
      case '\\':
      case ':':
      case '*':
      case '?':
      case '"':
      case '<':
      case '>':
      case '|':
        return false;
      default:
        break;
    }
  }
  // A trailing dot or space is refused.
  if (name.back() == '.' || name.back() == ' ') return false;
  return !IsDeviceName(name);
}

std::string ScoreFile(const AppSettings& data, const std::string& player) {
  const std::string dir = data.AppDir();
  // An unsafe name or a missing folder gives an empty path.
  if (dir.empty() || !IsSafeFileName(player)) return {};
  return dir + player + ".sre";
}

std::string FavFile(const AppSettings& data) {
  const std::string dir = data.AppDir();
  return dir.empty() ? std::string() : dir + "fav.dat";
}

}  // namespace marquell
