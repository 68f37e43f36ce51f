#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "settings/files.h"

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
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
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

bool DiskFileSystem::AppendLine(const std::string& path, std::string_view line) {
  Fd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (fd.get() < 0) return false;
  const off_t size = ::lseek(fd.get(), 0, SEEK_END);
  if (size < 0) return false;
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
  return fd.Close();
}

bool DiskFileSystem::Replace(const std::string& path, std::string_view text) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) return false;
  return WriteAll(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.Close();
}

bool DiskFileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  // The same file under another spelling may be renamed; any other file is kept.
  if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace marquell
