// Sound events: the option of each event, the undo sound under the redo
// option, only the deal's sound without a game, and one sound at a time.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "fixture.h"
#include "settings/data.h"
#include "settings/memory_store.h"
#include "settings/sounds.h"
#include "ui/sound/sound_gate.h"

namespace marquell::test {
namespace {

using ui::GatedSoundOutput;
using ui::IWavePlayer;
using ui::WaveDurationMs;

// Ties an event name to the resource the player must play for it and to the AppSettings setter of
// the option that gates it, called through a member-function pointer.
struct Event {
  const char* name;
  const char* resource;
  void (AppSettings::*set)(bool);
};
// Seven events with seven distinct setters; Redo expects the same UNDO resource as Undo but is
// gated by its own option.
const Event kEvents[] = {
    {"Start", "START", &AppSettings::SetSoundStart},
    {"CardDown", "CARDDOWN", &AppSettings::SetSoundCardDown},
    {"CardUp", "CARDUP", &AppSettings::SetSoundCardUp},
    {"Undo", "UNDO", &AppSettings::SetSoundUndo},
    {"Redo", "UNDO", &AppSettings::SetSoundRedo},
    {"AutoPlay", "AUTOPLAY", &AppSettings::SetSoundAutoPlay},
    {"Win", "WIN", &AppSettings::SetSoundWin},
};

class SoundRules : public ::testing::Test {
 protected:
  // Calls every event's setter with v; tests that want one option alone call this with false
  // first, then turn that one on.
  void AllOptions(bool v) {
    for (const Event& e : kEvents) (data.*e.set)(v);
  }
  MemoryStore store;
  AppSettings data{store};
  RecordingSound out;
  // Declared after data and out, so both exist when the player is built from them; out.played
  // collects each resource asked for, in order.
  SoundPlayer player{data, out};
};

TEST_F(SoundRules, EachEventPlaysItsResourceOnlyWhenItsOptionIsOn) {
  data.game_running = true;
  for (const Event& e : kEvents) {
    SCOPED_TRACE(e.name);
    AllOptions(false);
    (data.*e.set)(true);
    for (const Event& other : kEvents) {
      out.played.clear();
      player.PlaySound(other.name);
      // Setters are all distinct, so this holds only when other is e itself; every other event
      // must stay silent.
      const bool same_option = other.set == e.set;
      EXPECT_EQ(out.played,
                same_option ? std::vector<std::string>{other.resource} : std::vector<std::string>{})
          << "asked for " << other.name;
    }
  }
}

TEST_F(SoundRules, RedoUsesTheUndoSoundUnderItsOwnOption) {
  data.game_running = true;
  AllOptions(true);
  // Redo off with Undo on: redo is silent and undo alone plays UNDO.
  data.SetSoundRedo(false);
  player.PlaySound("Redo");
  EXPECT_TRUE(out.played.empty()) << "SoundRedo off silences redo";
  player.PlaySound("Undo");
  EXPECT_EQ(out.played, std::vector<std::string>{"UNDO"});
  // Redo on with Undo off: only the redo request sounds, and it still plays UNDO.
  data.SetSoundRedo(true);
  data.SetSoundUndo(false);
  out.played.clear();
  player.PlaySound("Undo");
  player.PlaySound("Redo");
  EXPECT_EQ(out.played, std::vector<std::string>{"UNDO"}) << "redo still sounds with undo off";
}

TEST_F(SoundRules, WithoutAGameOnlyTheDealSoundPlays) {
  AllOptions(true);
  data.game_running = false;
  for (const Event& e : kEvents) player.PlaySound(e.name);
  EXPECT_EQ(out.played, std::vector<std::string>{"START"});
}

TEST_F(SoundRules, DefaultsKeepCardSoundsOff) {
  data.game_running = true;
  for (const Event& e : kEvents) player.PlaySound(e.name);
  // A fresh AppSettings has CardDown and CardUp off and the rest on; Undo and Redo each play UNDO,
  // hence two of them.
  EXPECT_EQ(out.played, (std::vector<std::string>{"START", "UNDO", "UNDO", "AUTOPLAY", "WIN"}));
}

TEST_F(SoundRules, UnknownEventsAreSilent) {
  data.game_running = true;
  AllOptions(true);
  // Names match exactly: a lowercase event, a resource name, an unknown word and the empty string
  // all stay silent with every option on.
  for (const char* name : {"start", "WIN", "Shuffle", ""}) player.PlaySound(name);
  EXPECT_TRUE(out.played.empty());
}

// A PCM wave of the given length at 1000 bytes per second.
std::string Wave(int ms) {
  std::string w = "RIFF____WAVEfmt ";
  auto u32 = [&w](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&w](std::uint16_t v) {
    w.push_back(static_cast<char>(v & 0xff));
    w.push_back(static_cast<char>(v >> 8));
  };
  // Format chunk: size 16, PCM, one channel, 500 samples per second, 1000 bytes per second, 2-byte
  // blocks, 16 bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(500);
  u32(1000);
  u16(2);
  u16(16);
  w += "data";
  // The data size equals its byte count, so at 1000 bytes per second Wave(600) holds 600 bytes and
  // lasts 600 ms.
  u32(static_cast<std::uint32_t>(ms));
  w += std::string(static_cast<size_t>(ms), '\0');
  return w;
}

class FakePlayer : public IWavePlayer {
 public:
  std::vector<std::string> started;
  bool works = true;
  // Records the resource and reports success only while works is true, so a test can make Start
  // fail.
  bool Start(const std::string& resource) override {
    if (works) started.push_back(resource);
    return works;
  }
};

class SoundGate : public ::testing::Test {
 protected:
  GatedSoundOutput Output() {
    // Wires the gate to three callbacks: the wave bytes of a resource, or an empty string for one
    // not in waves; a player lookup that counts its calls; and a clock reading now in
    // milliseconds.
    return GatedSoundOutput(
        [this](const std::string& r) { return waves.count(r) ? waves[r] : std::string(); },
        [this]() -> IWavePlayer* {
          ++player_asked;
          return have_player ? &player : nullptr;
        },
        [this] { return now; });
  }
  std::map<std::string, std::string> waves{
      {"START", Wave(600)}, {"CARDDOWN", Wave(70)}, {"WIN", Wave(1800)}};
  FakePlayer player;
  bool have_player = true;
  int player_asked = 0;
  std::int64_t now = 5000;
};

TEST_F(SoundGate, ASoundAskedForWhileAnotherPlaysIsDropped) {
  GatedSoundOutput out = Output();
  // START begins at 5000 and lasts 600 ms, so the asks at 5300 and 5599 are dropped, not queued.
  out.Play("START");
  now += 300;
  out.Play("CARDDOWN");  // the deal sound still plays
  now += 299;
  out.Play("CARDDOWN");
  EXPECT_EQ(player.started, std::vector<std::string>{"START"});
  EXPECT_TRUE(out.Busy());
  now += 1;  // 600 ms after the start: over
  out.Play("CARDDOWN");
  // CARDDOWN from 5600 lasts 70 ms, so WIN at 5670 finds the gate free: a sound ends exactly at
  // its start plus its length.
  now += 70;
  out.Play("WIN");
  EXPECT_EQ(player.started, (std::vector<std::string>{"START", "CARDDOWN", "WIN"}));
  EXPECT_EQ(player_asked, 1) << "the player is found once, on the first sound";
}

// Without a player the lookup runs once and every sound vanishes; a failed Start leaves the gate
// free, so the next sound plays once Start works again.
TEST_F(SoundGate, NoPlayerOrAFailedStartStaysSilentAndBlocksNothing) {
  have_player = false;
  GatedSoundOutput silent = Output();
  silent.Play("START");
  silent.Play("WIN");
  EXPECT_FALSE(silent.Busy());
  EXPECT_EQ(player_asked, 1) << "a missing player is not looked for again";

  have_player = true;
  player.works = false;  // e.g. no audio device
  GatedSoundOutput failing = Output();
  failing.Play("START");
  EXPECT_FALSE(failing.Busy());
  player.works = true;
  failing.Play("CARDDOWN");
  EXPECT_EQ(player.started, std::vector<std::string>{"CARDDOWN"});
}

TEST_F(SoundGate, MissingOrMalformedWavesAreNotPlayed) {
  waves["UNDO"] = "RIFF....WAVEjunk";
  GatedSoundOutput out = Output();
  out.Play("UNDO");
  out.Play("NOPE");
  EXPECT_TRUE(player.started.empty());
  // A malformed header and a name without a wave are both rejected before any player is looked up.
  EXPECT_EQ(player_asked, 0);
}

TEST(SoundResources, TheSixWavesAreShortExceptTheWin) {
  // Reads each shipped wave from beside the test data directory and measures it with
  // WaveDurationMs against the bounds below.
  for (const char* file : {"autoplay", "carddown", "cardup", "start", "undo", "win"}) {
    std::ifstream in(std::string(MARQUELL_TEST_DATA) + "/../resources/sounds/" + file + ".wav",
                     std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const int ms = WaveDurationMs(bytes.str());
    EXPECT_GT(ms, 30) << file;
    if (std::string(file) == "win") {
      EXPECT_LT(ms, 3000) << file;
    } else {
      EXPECT_LT(ms, 1000) << file;
    }
  }
}

}  // namespace
}  // namespace marquell::test
