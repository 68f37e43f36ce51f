// The part of the sound output that decides what plays, kept free of Qt so it
// can be tested with a fake clock and a fake player: one sound at a time, a
// sound asked for while another still plays is dropped, and a machine that
// cannot play stays silent.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/platform.h"

namespace marquell::ui {

// Length in milliseconds of a PCM wave file (RIFF WAVE), rounded up; 0 when
// the data is not one.
inline int WaveDurationMs(std::string_view wave) {
  auto u32 = [&wave](size_t at) -> std::uint32_t {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(wave[at + i]);
    return v;
  };
  if (wave.size() < 12 || wave.substr(0, 4) != "RIFF" || wave.substr(8, 4) != "WAVE") return 0;
  std::uint32_t byte_rate = 0;
  for (size_t at = 12; at + 8 <= wave.size();) {
    const std::string_view id = wave.substr(at, 4);
    const std::uint32_t size = u32(at + 4);
    if (id == "fmt " && at + 16 <= wave.size() && size >= 16) byte_rate = u32(at + 8 + 8);
    if (id == "data") {
      if (byte_rate == 0) return 0;
      const std::uint64_t bytes = std::min<std::uint64_t>(size, wave.size() - at - 8);
      return static_cast<int>((bytes * 1000 + byte_rate - 1) / byte_rate);
    }
    at += 8 + size + (size & 1);
  }
  return 0;
}

// The device side: starts a wave resource and reports whether it did.
class IWavePlayer {
 public:
  virtual ~IWavePlayer() = default;
  virtual bool Start(const std::string& resource) = 0;
};

class GatedSoundOutput : public ISoundOutput {
 public:
  // The wave data of a resource name (empty when there is none).
  using Loader = std::function<std::string(const std::string& resource)>;
  // The player, asked for on the first sound that plays; nullptr: stay silent.
  using PlayerSource = std::function<IWavePlayer*()>;
  // Milliseconds from any fixed start, never going back.
  using Clock = std::function<std::int64_t()>;

  GatedSoundOutput(Loader loader, PlayerSource player, Clock clock)
      : loader_(std::move(loader)), player_source_(std::move(player)), clock_(std::move(clock)) {}

  void Play(const std::string& resource) override {
    if (clock_() < busy_until_) return;  // the sound before still plays
    const std::string wave = loader_(resource);
    const int length = WaveDurationMs(wave);
    if (length <= 0) return;
    if (!player_asked_) {
      player_ = player_source_();
      player_asked_ = true;
    }
    if (player_ == nullptr || !player_->Start(resource)) return;
    busy_until_ = clock_() + length;
  }

  // True while the last sound started has not yet ended.
  bool Busy() const { return clock_() < busy_until_; }

 private:
  Loader loader_;
  PlayerSource player_source_;
  Clock clock_;
  IWavePlayer* player_ = nullptr;
  bool player_asked_ = false;
  std::int64_t busy_until_ = 0;
};

}  // namespace marquell::ui
