// The few services the core asks of the platform. The application implements
// them with Qt; tests and the command-line front end use plain fakes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marquell {

// The table surface on which the card and marker views are drawn.
class ITableSurface {
 public:
  virtual ~ITableSurface() = default;
  // Draw the table as the views now stand; called after every animation step.
  virtual void Repaint() = 0;
  // Let the window handle pending events; called after every deal placement.
  virtual void ProcessEvents() = 0;
};

// Per-user store of text values addressed by section and key (the application
// name is fixed by whoever implements it).
class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  virtual std::optional<std::string> Get(const std::string& section,
                                         const std::string& key) const = 0;
  virtual void Set(const std::string& section, const std::string& key,
                   const std::string& value) = 0;
  // Several keys of one section in one write: a store that writes through to
  // disk replaces them all at once, so a crash leaves all old or all new.
  // False when the values could not be written (a full disk, a folder that
  // cannot be written): they may then still read back in this process, so the
  // caller writes the old values back.
  virtual bool SetMany(const std::string& section,
                       const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) Set(section, key, value);
    return true;
  }
  // Takes in what other processes have written since the last read or write.
  virtual void Refresh() {}
};

// Local date and time.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime Now() const = 0;
  // A value that differs from run to run, used to reseed random draws.
  virtual std::uint64_t Entropy() const = 0;
};

// Plays an embedded wave resource ("AUTOPLAY", "CARDDOWN", "CARDUP", "START",
// "UNDO", "WIN") asynchronously; a sound already playing is left alone and the
// new one dropped.
class ISoundOutput {
 public:
  virtual ~ISoundOutput() = default;
  virtual void Play(const std::string& resource) = 0;
};

// Windows the core opens.
class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // The game-over dialog, opened modally by the win check. It ends the game as won.
  virtual void ShowGameOver() = 0;
  // A new game's variant and number are set and its deal follows: the window
  // names the game in its caption from here on.
  virtual void GameNamed() {}
  // A new game has been dealt and marked running; its first autoplay follows.
  // The window updates its caption and recent list here.
  virtual void GameStarted() {}
};

}  // namespace marquell
