/*
 * Loads a saved game in three stages, each stopping at the first failure with a sentence for the
 * player in SavedGameLoad.error. First comes a bounded read that refuses symbolic links, anything
 * but a regular file, and anything over kSavedGameMaxBytes. Then ParseSavedGame checks the text,
 * and VerifySavedGame replays its log. Writing hands the whole text to IFileSystem::Replace.
 */
#include "saves/saved_game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "saves/saved_game_replay.h"
#include "settings/files.h"

namespace marquell {
namespace {

// The file's text, or why it cannot be read (error set).
std::optional<std::string> ReadBounded(const std::string& path, std::string& error) {
  struct stat st {};
  // lstat describes a link itself rather than what it points to, so the link check below can see
  // it.
  if (::lstat(path.c_str(), &st) != 0) {
    error = "The file cannot be read: " + std::string(std::strerror(errno)) + ".";
    return std::nullopt;
  }
  if (S_ISLNK(st.st_mode)) {
    error = "The file is a symbolic link; open the saved game it points to instead.";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "This is not a file that holds a saved game (it is a folder, a pipe or a device).";
    return std::nullopt;
  }
  const std::string too_large = "The file is too large to be a saved game.";
  if (static_cast<std::uint64_t>(st.st_size) > kSavedGameMaxBytes) {
    error = too_large;
    return std::nullopt;
  }
  // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO put in its place meanwhile is
  // refused, not followed or waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "The file cannot be read: " + std::string(std::strerror(errno)) + ".";
    return std::nullopt;
  }
  struct stat opened {};
  std::string text;
  // The file type is checked again on the descriptor actually opened, since the path may name
  // something else by now than it did at lstat.
  bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  if (ok) {
    // One byte past the limit tells a file that grew too large meanwhile.
    text.resize(kSavedGameMaxBytes + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      // Zero is end of file and a success; a negative result other than EINTR fails the whole
      // read.
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  if (!ok) {
    error = "The file cannot be read.";
    return std::nullopt;
  }
  // Catches a file that grew past the limit between lstat and the read.
  if (text.size() > kSavedGameMaxBytes) {
    error = too_large;
    return std::nullopt;
  }
  return text;
}

}  // namespace

SavedGameLoad LoadSavedGame(const std::string& path) {
  SavedGameLoad load;
  const std::optional<std::string> text = ReadBounded(path, load.error);
  if (!text) return load;
  SavedGameParse parse = ParseSavedGame(*text);
  if (!parse.game) {
    load.error = parse.error;
    return load;
  }
  load.error = VerifySavedGame(*parse.game);
  // VerifySavedGame returns an empty string only when the whole log holds, so the game is handed
  // over only then.
  if (load.error.empty()) load.game = std::move(parse.game);
  return load;
}

bool WriteSavedGame(IFileSystem& files, const std::string& path, const SavedGame& game) {
  return files.Replace(path, SavedGameText(game));
}

}  // namespace marquell
