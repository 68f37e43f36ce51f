// Writes the game's six sound effects as 16-bit mono PCM wave files:
//   make_sounds <folder>
// Every sound is synthesised from sine partials and filtered noise with a
// fixed noise seed, so the files come out the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  std::uint64_t state_ = 0x5eed5eedULL;
};

// Adds a bell-like note: a few decaying partials with a soft attack.
void AddNote(Samples& s, double start, double freq, double length, double gain, double decay) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  if (s.size() < first + n) s.resize(first + n, 0.0);
  const double partials[][2] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.05}};
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.006);
    const double release = std::min(1.0, (length - t) / 0.03);  // no click at the end
    double v = 0.0;
    for (const auto& p : partials) {
      v += p[1] * std::sin(2 * kPi * freq * p[0] * t) * std::exp(-t * decay * p[0]);
    }
    s[first + i] += gain * attack * release * v;
  }
}

// Adds a burst of low-passed noise: the rustle of a card.
void AddRustle(Samples& s, Noise& noise, double start, double length, double gain, double cutoff,
               double decay) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  if (s.size() < first + n) s.resize(first + n, 0.0);
  const double a = 1.0 - std::exp(-2 * kPi * cutoff / kRate);  // one-pole low pass
  double low = 0.0, lower = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    low += a * (noise.Next() - low);
    lower += a * (low - lower);
    const double env =
        std::min(1.0, t / 0.002) * std::exp(-t * decay) * std::min(1.0, (length - t) / 0.01);
    s[first + i] += gain * env * lower;
  }
}

// Adds a short low thump: the card meeting the table.
void AddThump(Samples& s, double start, double freq, double length, double gain) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(length * kRate);
  if (s.size() < first + n) s.resize(first + n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = freq * (1.0 + 0.6 * std::exp(-t * 60));  // a slight drop in pitch
    s[first + i] += gain * std::min(1.0, t / 0.002) * std::exp(-t * 45) * std::sin(2 * kPi * f * t);
  }
}

// Scales the sound so that its loudest sample reaches peak.
void Normalise(Samples& s, double peak) {
  double most = 0.0;
  for (double v : s) most = std::max(most, std::abs(v));
  if (most > 0.0) {
    for (double& v : s) v *= peak / most;
  }
}

bool WriteWave(const std::string& path, const Samples& s) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&out](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size() * 2);
  out.write("RIFF", 4);
  u32(36 + data_bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);  // bytes per second
  u16(2);          // bytes per frame
  u16(16);         // bits per sample
  out.write("data", 4);
  u32(data_bytes);
  for (double v : s) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }
  return static_cast<bool>(out);
}

Samples CardDown(Noise& noise) {
  Samples s = Silence(0.07);
  AddRustle(s, noise, 0.0, 0.07, 1.0, 3500, 70);
  Normalise(s, 0.22);
  return s;
}

Samples CardUp(Noise& noise) {
  Samples s = Silence(0.09);
  AddRustle(s, noise, 0.0, 0.05, 0.6, 2500, 90);
  AddThump(s, 0.004, 180, 0.085, 1.0);
  Normalise(s, 0.25);
  return s;
}

Samples Start(Noise& noise) {
  // A riffle: quick card flicks that speed up, then settle.
  Samples s = Silence(0.62);
  double t = 0.0;
  for (int i = 0; i < 14; ++i) {
    const double gap = 0.055 - 0.0022 * i;
    AddRustle(s, noise, t, 0.04, 0.7 + 0.02 * (i % 3), 3000 + 150 * (i % 4), 90);
    t += gap;
  }
  AddThump(s, t + 0.01, 150, 0.09, 0.8);
  Normalise(s, 0.25);
  return s;
}

Samples Undo() {
  // Two soft notes stepping down: taking back.
  Samples s = Silence(0.3);
  AddNote(s, 0.0, 659.26, 0.14, 1.0, 18);
  AddNote(s, 0.1, 493.88, 0.2, 1.0, 14);
  Normalise(s, 0.22);
  return s;
}

Samples AutoPlay() {
  // A light rising pair: a card flies home.
  Samples s = Silence(0.22);
  AddNote(s, 0.0, 1046.5, 0.1, 0.8, 30);
  AddNote(s, 0.06, 1568.0, 0.16, 0.7, 24);
  Normalise(s, 0.18);
  return s;
}

Samples Win() {
  // A rising major arpeggio that ends on a held chord.
  Samples s = Silence(2.0);
  const double notes[] = {523.25, 659.26, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) AddNote(s, 0.12 * i, notes[i], 0.5, 1.0, 6);
  for (double f : {523.25, 659.26, 783.99, 1046.5}) AddNote(s, 0.55, f, 1.45, 0.55, 2.2);
  Normalise(s, 0.3);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  Noise noise;
  struct Out {
    const char* file;
    Samples samples;
  };
  const Out outs[] = {
      {"autoplay.wav", AutoPlay()},  {"carddown.wav", CardDown(noise)},
      {"cardup.wav", CardUp(noise)}, {"start.wav", Start(noise)},
      {"undo.wav", Undo()},          {"win.wav", Win()},
  };
  for (const Out& o : outs) {
    if (!WriteWave(dir + "/" + o.file, o.samples)) {
      std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), o.file);
      return 1;
    }
  }
  return 0;
}
