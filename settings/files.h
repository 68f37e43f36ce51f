// Text files and folders of the user's data, and the message boxes that report
// on them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marquell {

// A held lock: the lock is released when the last copy goes.
using HeldLock = std::shared_ptr<void>;

class IFileSystem {
 public:
  using LineFn = std::function<void(std::string_view line)>;

  virtual ~IFileSystem() = default;
  virtual bool Exists(const std::string& path) const = 0;
  virtual bool IsFolder(const std::string& path) const = 0;
  // Creates the last level of path only.
  virtual bool MakeFolder(const std::string& path) = 0;
  // ReadAll, ReadLines and AppendLine (the score and favourites files) open
  // only a regular file and never follow a symbolic link: a link, a FIFO or a
  // device in the file's place is refused, so nothing is read or written
  // through it.
  // The whole content; nullopt when the file cannot be read.
  virtual std::optional<std::string> ReadAll(const std::string& path) const = 0;
  // Reads the file a piece at a time and calls line() for every line that is
  // not blank, without its line end (CR LF, LF or a lone CR; a UTF-8 byte-order
  // mark before the first line is not part of it). A line longer than max_line
  // bytes is never held: too_long() is called for it instead. False when the
  // file cannot be read.
  virtual bool ReadLines(const std::string& path, std::size_t max_line, const LineFn& line,
                         const std::function<void()>& too_long) const = 0;
  // Appends one line (the text with its line end), starting it on a line of its
  // own when the file does not end with one, and syncs it to disk. The file is
  // created when missing. Other processes appending at the same time each add
  // their whole line. On failure the file is left as it was.
  virtual bool AppendLine(const std::string& path, std::string_view line) = 0;
  // Writes the file from scratch and syncs it, replacing an existing one only
  // once the new text is whole on disk: on failure the old file is untouched.
  virtual bool Replace(const std::string& path, std::string_view text) = 0;
  virtual bool Remove(const std::string& path) = 0;
  // Fails when another file already has the new name.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Gives a file a second name (both then name the same file); fails when the
  // new name is taken or the file system has no such links.
  virtual bool Link(const std::string& from, const std::string& to) = 0;
  // True when both names lead to one file (a second name made by Link, or
  // the same name spelt otherwise on a file system that ignores case).
  virtual bool SameFile(const std::string& a, const std::string& b) const = 0;
  // How many names the file has (2 after a Link); 0 when there is none.
  virtual int LinkCount(const std::string& path) const = 0;
  // The names of the entries of a folder; empty when it cannot be read.
  virtual std::vector<std::string> List(const std::string& folder) const = 0;
  // Waits for an exclusive lock on an existing folder, shared with other
  // processes, and holds it until the result goes; nullptr when it cannot be
  // taken. Locks do not nest.
  virtual HeldLock LockFolder(const std::string& folder) = 0;
};

// The real file system.
class DiskFileSystem : public IFileSystem {
 public:
  bool Exists(const std::string& path) const override;
  bool IsFolder(const std::string& path) const override;
  bool MakeFolder(const std::string& path) override;
  std::optional<std::string> ReadAll(const std::string& path) const override;
  bool ReadLines(const std::string& path, std::size_t max_line, const LineFn& line,
                 const std::function<void()>& too_long) const override;
  bool AppendLine(const std::string& path, std::string_view line) override;
  bool Replace(const std::string& path, std::string_view text) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Link(const std::string& from, const std::string& to) override;
  bool SameFile(const std::string& a, const std::string& b) const override;
  int LinkCount(const std::string& path) const override;
  std::vector<std::string> List(const std::string& folder) const override;
  HeldLock LockFolder(const std::string& folder) override;
};

enum class MsgIcon { kInformation, kQuestion, kCritical };

// Message boxes captioned with the product name.
class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual void Show(const std::string& text, MsgIcon icon) = 0;
  // A Yes/No question before something is deleted; true for Yes. No is the
  // default answer, so Enter alone never deletes.
  virtual bool Ask(const std::string& text, MsgIcon icon) = 0;
};

// Shows nothing and answers No: for runs without a window.
class SilentMessages : public IMessageBox {
 public:
  void Show(const std::string&, MsgIcon) override {}
  bool Ask(const std::string&, MsgIcon) override { return false; }
};

}  // namespace marquell
