#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "settings/files.h"
#include "settings/lines.h"

namespace marquell {
namespace fs = std::filesystem;
namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Opens a regular file only: O_NONBLOCK keeps a FIFO or a device in its place
// from blocking the open, and the check after it refuses them; O_NOFOLLOW
// refuses a symbolic link in its place.
int OpenRegular(const std::string& path, int flags, mode_t mode = 0) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, mode);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace

bool DiskFileSystem::Exists(const std::string& path) const {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool DiskFileSystem::IsFolder(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool DiskFileSystem::MakeFolder(const std::string& path) {
  return ::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && IsFolder(path));
}

std::optional<std::string> DiskFileSystem::ReadAll(const std::string& path) const {
  Fd fd(OpenRegular(path, O_RDONLY));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return std::nullopt;
  // Read straight into the text; a file that grows meanwhile is read to its end.
  std::string out(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == out.size()) out.resize(out.size() + (1 << 16));
    const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return out;
}

bool DiskFileSystem::ReadLines(const std::string& path, std::size_t max_line, const LineFn& line,
                               const std::function<void()>& too_long) const {
  Fd fd(OpenRegular(path, O_RDONLY));
  if (fd.get() < 0) return false;
  LineSplitter split(max_line, std::cref(line), std::cref(too_long));
  std::string piece(std::size_t{1} << 16, '\0');
  for (;;) {
    const ssize_t n = ::read(fd.get(), piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    split.Feed(std::string_view(piece.data(), static_cast<std::size_t>(n)));
  }
  split.Finish();
  return true;
}

// Appends under an exclusive advisory lock with O_APPEND, so that two
// processes ending games at once each add their whole line; a failed write
// takes back only the bytes this call added.
bool DiskFileSystem::AppendLine(const std::string& path, std::string_view line) {
  Fd fd(OpenRegular(path, O_RDWR | O_APPEND | O_CREAT, 0666));
  if (fd.get() < 0) return false;
  while (::flock(fd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return false;
  const off_t size = st.st_size;
  bool ok = true;
  if (size > 0) {
    char last = '\n';
    ok = ::pread(fd.get(), &last, 1, size - 1) == 1;
    // A line cut short by an earlier failure must not swallow this one.
    if (ok && last != '\n') ok = WriteAll(fd.get(), "\r\n");
  }
  ok = ok && WriteAll(fd.get(), line) && ::fsync(fd.get()) == 0;
  if (!ok) {
    // Leave the file as it was: no half line stays behind.
    if (::ftruncate(fd.get(), size) == 0) ::fsync(fd.get());
    return false;
  }
  return fd.Close();  // closing drops the lock
}

// Writes a file beside the old one, syncs it and renames it over the old one:
// a crash or a full disk leaves either the old file whole or the new one.
bool DiskFileSystem::Replace(const std::string& path, std::string_view text) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  const fs::path target(path);
  // A new name beside the target, created with the usual permissions.
  static std::atomic<unsigned> serial{0};
  std::string tmp;
  Fd fd(-1);
  for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
    tmp = (target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
            std::to_string(serial++) + ".tmp"))
              .string();
    fd.Reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno != EEXIST) return false;
  }
  if (fd.get() < 0) return false;
  bool ok = WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The folder's entry for the new file reaches the disk too.
  std::string folder = target.parent_path().string();
  if (folder.empty()) folder = ".";
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

bool DiskFileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  // The same file under another spelling may be renamed; any other file is kept.
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFileSystem::Link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool DiskFileSystem::SameFile(const std::string& a, const std::string& b) const {
  struct stat sa {
  }, sb{};
  return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

int DiskFileSystem::LinkCount(const std::string& path) const {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_nlink) : 0;
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  return names;
}

// flock on the folder itself: no lock file is left behind, and a lock dies
// with the process that held it.
HeldLock DiskFileSystem::LockFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return nullptr;
    }
  }
  return HeldLock(new int(fd), [](void* p) {
    const int* held = static_cast<int*>(p);
    ::close(*held);
    delete held;
  });
}

}  // namespace marquell
