/*
 * Writes a game as line-based text and reads it back with every field checked. The text is a
 * magic-and-format line, then "key value" lines in a fixed order, one line of ten numbers per log
 * entry, and one "LEFT TOP" line per card place. A last check line holds the FNV-1a hash of
 * everything before it as 16 hex digits. ParseSavedGame checks the header, the bytes and the check
 * line before it reads any field. It then reads the fields in the order SavedGameText writes them
 * and fails at the first mismatch, with a message that names the line.
 */
#include "saves/saved_game.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "variants/catalogue.h"

namespace marquell {
namespace {

constexpr std::string_view kCheckKey = "check ";
// The largest value an i16 holds, so a move count within it fits the i16 field it is stored in.
constexpr int kMaxLogEntries = 32767;
// A card's place lies on the table surface or near it.
constexpr std::int64_t kMinPlace = -2 * kSurfaceWidth, kMaxPlace = 3 * kSurfaceWidth;

// FNV-1a over the bytes: enough to tell a file changed by hand or by a
// damaged copy from the one written.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string Hex(std::uint64_t v) {
  // Sixteen lowercase hex digits with leading zeros, plus the terminator.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// A whole decimal number in [lo, hi], with a minus sign only when lo < 0.
bool ParseInt(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  // The length and sign checks come before from_chars, which must then use up the whole string, so
  // "12a" or " 12" fails. A value out of range fails through ec or the bounds. Leading zeros pass:
  // "007" reads as 7. out is untouched on failure.
  if (s.empty() || s.size() > 19 || s[0] == '+') return false;
  if (s[0] == '-' && lo >= 0) return false;
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// True when text holds a byte that no saved game holds inside a line. A
// carriage return is text: a copy whose line ends were converted fails its
// check instead, which says what happened to it.
bool HasControlBytes(std::string_view text) {
  for (const char c : text) {
    // A tab counts as a control byte. Bytes of 0x80 and above pass the unsigned test, so non-ASCII
    // text is allowed.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r') return true;
    if (c == 0x7f) return true;
  }
  return false;
}

// Reads the lines of a parsed text one after another, naming the first
// one out of place.
class Lines {
 public:
  explicit Lines(std::string_view body) : rest_(body) {}
  // Relies on every line ending in '\n', as the body ParseSavedGame passes does, since it is cut
  // right after one. The newline is dropped from the line, but a '\r' before it is kept.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    // After a read, number_ is the 1-based number of the line just handed out.
    ++number_;
    return true;
  }
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

std::string LineError(int number, const std::string& expected) {
  return "Line " + std::to_string(number) + " of the file is not what a saved game holds there (" +
         expected + ").";
}

}  // namespace

bool SavedGame::operator==(const SavedGame& o) const {
  // Log entries are compared field by field and in order, so equal games hold the same log in the
  // same order.
  if (log.size() != o.log.size()) return false;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const LoggedMove& a = log[i];
    const LoggedMove& b = o.log[i];
    if (a.card != b.card || a.from_cell != b.from_cell || a.from_pile != b.from_pile ||
        a.from_pos != b.from_pos || a.to_cell != b.to_cell || a.to_pile != b.to_pile ||
        a.to_pos != b.to_pos || a.run_size != b.run_size || a.kind != b.kind ||
        a.continues != b.continues) {
      return false;
    }
  }
  return variant == o.variant && number == o.number && player == o.player &&
         autoplay == o.autoplay && redeals_used == o.redeals_used && time == o.time &&
         score == o.score && moves == o.moves && places == o.places;
}

std::string SavedGameText(const SavedGame& g) {
  std::string t;
  t += std::string(kSavedGameMagic) + " " + std::to_string(kSavedGameFormat) + "\n";
  t += "variant " + g.variant + "\n";
  // A typed game number is written in quotes so the parser can tell it from a plain number.
  t += "number " + (g.number.IsText() ? "\"" + g.number.Text() + "\"" : g.number.Text()) + "\n";
  t += "player " + g.player + "\n";
  t += "autoplay " + std::string(g.autoplay ? "1" : "0") + "\n";
  t += "redeals " + std::to_string(g.redeals_used) + "\n";
  t += "time " + std::to_string(g.time) + "\n";
  t += "score " + std::to_string(g.score) + "\n";
  t += "moves " + std::to_string(g.moves) + "\n";
  t += "log " + std::to_string(g.log.size()) + "\n";
  for (const LoggedMove& e : g.log) {
    for (const int v :
         {int{e.card}, int{e.from_cell}, int{e.from_pile}, int{e.from_pos}, int{e.to_cell},
          int{e.to_pile}, int{e.to_pos}, int{e.run_size}, int{e.kind}}) {
      t += std::to_string(v);
      t += ' ';
    }
    t += e.continues ? "1" : "0";
    t += '\n';
  }
  t += "places " + std::to_string(g.places.size()) + "\n";
  for (const auto& [left, top] : g.places)
    t += std::to_string(left) + " " + std::to_string(top) + "\n";
  // The hash covers every byte written so far, newlines included, which is exactly the body the
  // parser hashes.
  t += std::string(kCheckKey) + Hex(Fnv1a(t)) + "\n";
  return t;
}

SavedGameParse ParseSavedGame(std::string_view text) {
  SavedGameParse result;
  // Each failure returns the result with only its error set.
  auto fail = [&result](std::string why) {
    result.error = std::move(why);
    return result;
  };
  // The first line says what the file is and which format it has.
  const std::string magic = std::string(kSavedGameMagic) + " ";
  const std::size_t first_end = text.find('\n');
  std::string_view first = text.substr(0, first_end);
  // The '\r' is dropped from the first line only. A copy with converted line ends is therefore
  // still recognised, and then fails the check-line comparison instead.
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  if (first.substr(0, magic.size()) != magic || HasControlBytes(first))
    return fail("This file is not a Marquell saved game.");
  std::int64_t format = 0;
  if (!ParseInt(first.substr(magic.size()), 1, std::numeric_limits<int>::max(), format))
    return fail("This file is not a Marquell saved game.");
  // A format above the one this build writes is refused with both numbers named; a lower one is
  // read the same way as the current format.
  if (format > kSavedGameFormat) {
    return fail("This game was saved by a newer version of Marquell (saved-game format " +
                std::to_string(format) + "; this version reads format " +
                std::to_string(kSavedGameFormat) + ").");
  }
  // Control bytes are looked for only after the header, so a file that does not start like a saved
  // game is named as such first.
  if (HasControlBytes(text)) return fail("This file holds binary data: it is not a saved game.");
  // It ends with the check line over everything before it.
  if (text.empty() || text.back() != '\n') return fail("This saved game is cut short.");
  // With only one newline in the text, find_last_of gives npos and the sum wraps to 0. Example:
  // for "X\ncheck abc\n" (12 bytes), the search from offset 10 finds the newline at 1, so last is
  // "check abc" and body is "X\n".
  const std::size_t last_start = text.find_last_of('\n', text.size() - 2) + 1;
  const std::string_view last = text.substr(last_start, text.size() - 1 - last_start);
  if (last.substr(0, kCheckKey.size()) != kCheckKey) return fail("This saved game is cut short.");
  const std::string_view body = text.substr(0, last_start);
  if (last.substr(kCheckKey.size()) != Hex(Fnv1a(body))) {
    return fail(
        "This saved game was changed after it was saved: its check line does not match its "
        "content.");
  }

  // Every field after this is read in the order SavedGameText writes it, so a missing or misplaced
  // line fails with its number.
  Lines lines(body);
  std::string_view line;
  lines.Next(line);  // the first line, read above
  // The next line as "key value"; value is what follows the blank.
  auto field = [&](std::string_view key, std::string_view& value) {
    if (!lines.Next(line)) return false;
    // The key must be followed by a blank. The value after it may be empty, which ParseInt then
    // rejects for the numeric fields.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') {
      return false;
    }
    value = line.substr(key.size() + 1);
    return true;
  };
  auto number_field = [&](std::string_view key, std::int64_t lo, std::int64_t hi,
                          std::int64_t& out) {
    std::string_view value;
    return field(key, value) && ParseInt(value, lo, hi, out);
  };

  SavedGame g;
  std::string_view value;
  if (!field("variant", value)) return fail(LineError(lines.Number(), "variant NAME"));
  g.variant = std::string(value);
  // A catalogue index of 0 is taken as an unknown name.
  if (GameCatalogue().CatalogueIndexOf(g.variant) == 0)
    return fail("\"" + g.variant + "\" is not one of Marquell's games.");
  if (!field("number", value)) return fail(LineError(lines.Number(), "number GAME-NUMBER"));
  // A quoted value is a typed number checked as numeric text; an unquoted one must be a whole
  // number from 1 to 999,999,999,999,999.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    const std::string typed(value.substr(1, value.size() - 2));
    if (!GameNo::IsNumericText(typed)) return fail("\"" + typed + "\" is not a game number.");
    g.number = GameNo::Typed(typed);
  } else {
    std::int64_t n = 0;
    if (!ParseInt(value, 1, 999'999'999'999'999, n))
      return fail("\"" + std::string(value) + "\" is not a game number.");
    g.number = GameNo::Number(n);
  }
  if (!field("player", value) || value.find('"') != std::string_view::npos)
    return fail(LineError(lines.Number(), "player NAME"));
  g.player = std::string(value);

  std::int64_t v = 0;
  if (!number_field("autoplay", 0, 1, v)) return fail(LineError(lines.Number(), "autoplay 0 or 1"));
  g.autoplay = v == 1;
  if (!number_field("redeals", 0, std::numeric_limits<i16>::max(), v))
    return fail(LineError(lines.Number(), "redeals COUNT"));
  g.redeals_used = static_cast<i16>(v);
  if (!number_field("time", 0, std::numeric_limits<i32>::max(), v))
    return fail(LineError(lines.Number(), "time SECONDS"));
  g.time = static_cast<i32>(v);
  if (!number_field("score", std::numeric_limits<i16>::min(), std::numeric_limits<i16>::max(), v))
    return fail(LineError(lines.Number(), "score NUMBER"));
  g.score = static_cast<i16>(v);
  if (!number_field("moves", 0, kMaxLogEntries, v))
    return fail(LineError(lines.Number(), "moves COUNT"));
  g.moves = static_cast<i16>(v);
  if (!number_field("log", 0, kMaxLogEntries, v))
    return fail(LineError(lines.Number(), "log COUNT"));
  const auto entries = static_cast<std::size_t>(v);
  // The move count may be below the log size but never above it.
  if (g.moves > static_cast<std::int64_t>(entries))
    return fail("The saved game says more moves were made than its log holds.");

  // The log: ten numbers an entry.
  struct Bound {
    std::int64_t lo, hi;
  };
  // Bounds in the order the numbers are written: card; source cell, pile and position; target
  // cell, pile and position; run size; kind; and the continues flag.
  static constexpr Bound kBounds[10] = {{0, kMaxCards - 1},   {0, kCells - 1},
                                        {0, kStorePiles - 1}, {0, kMaxCards - 1},
                                        {0, kCells - 1},      {0, kStorePiles - 1},
                                        {0, kMaxCards - 1},   {0, kMaxCards - 1},
                                        {0, kMoveUncovered},  {0, 1}};
  g.log.reserve(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    if (!lines.Next(line)) return fail("This saved game is cut short.");
    std::int64_t f[10];
    std::size_t at = 0;
    for (int k = 0; k < 10; ++k) {
      // The first nine numbers each end at the next blank and the tenth at the line's end, so a
      // doubled or trailing blank leaves a part that ParseInt rejects.
      const std::size_t end = k < 9 ? line.find(' ', at) : line.size();
      if (end == std::string_view::npos ||
          !ParseInt(line.substr(at, end - at), kBounds[k].lo, kBounds[k].hi, f[k])) {
        return fail(LineError(lines.Number(), "a log entry of ten numbers"));
      }
      at = end + 1;
    }
    LoggedMove e;
    e.card = static_cast<i16>(f[0]);
    e.from_cell = static_cast<i16>(f[1]);
    e.from_pile = static_cast<i16>(f[2]);
    e.from_pos = static_cast<i16>(f[3]);
    e.to_cell = static_cast<i16>(f[4]);
    e.to_pile = static_cast<i16>(f[5]);
    e.to_pos = static_cast<i16>(f[6]);
    e.run_size = static_cast<i16>(f[7]);
    e.kind = static_cast<i32>(f[8]);
    e.continues = f[9] != 0;
    g.log.push_back(e);
  }
  if (!number_field("places", 0, kMaxCards, v))
    return fail(LineError(lines.Number(), "places COUNT"));
  const auto places = static_cast<std::size_t>(v);
  for (std::size_t i = 0; i < places; ++i) {
    // The line splits at its first blank, so a third number stays in the top part and fails.
    const std::size_t blank = lines.Next(line) ? line.find(' ') : std::string_view::npos;
    std::int64_t left = 0, top = 0;
    if (blank == std::string_view::npos ||
        !ParseInt(line.substr(0, blank), kMinPlace, kMaxPlace, left) ||
        !ParseInt(line.substr(blank + 1), kMinPlace, kMaxPlace, top)) {
      return fail(LineError(lines.Number(), "the place of a card: LEFT TOP"));
    }
    g.places.emplace_back(static_cast<int>(left), static_cast<int>(top));
  }
  // Any line between the places and the check line fails here.
  if (lines.Next(line)) return fail(LineError(lines.Number(), "the check line"));
  // A step of the log ends with an entry outside a group: the last entry, and
  // the last one made.
  if (!g.log.empty() && g.log.back().continues)
    return fail("The log of this saved game ends in the middle of a move.");
  // g.moves never exceeds the log size (checked above), so the index is in range.
  if (g.moves > 0 && g.log[static_cast<std::size_t>(g.moves) - 1].continues)
    return fail("The saved game stops in the middle of a move.");
  result.game = std::move(g);
  return result;
}

}  // namespace marquell
