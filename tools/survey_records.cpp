/*
 * Writes and reads the survey records file and builds the summary table. RecordLine writes one
 * flat JSON object per deal, ParseRecord reads it back through the small FlatJson reader, and
 * ReadRecords loads a whole file into a RecordMap keyed by variant and number. TableRow sums a
 * variant's records into counts, the win rate with its Wilson interval, the mean time and the 95th
 * percentile of the times.
 */
#include "survey_records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli_state.h"

namespace marquell {
namespace {

// A reader of one flat JSON object: string, number, true, false and null
// values, nothing nested.
class FlatJson {
 public:
  // Keeps a view only, so the text must outlive the reader.
  explicit FlatJson(std::string_view text) : s_(text) {}

  // Calls field(key, value, is_string) for each member; false when the text
  // is not one flat object.
  template <class Field>
  bool Read(Field&& field) {
    // The text must hold nothing but the object; whitespace before and after it is allowed.
    Space();
    if (!Eat('{')) return false;
    Space();
    if (Eat('}')) return End();
    for (;;) {
      std::string key, value;
      Space();
      if (!String(key)) return false;
      Space();
      if (!Eat(':')) return false;
      Space();
      // A value is a string when it starts with a quote; anything else is taken as a bare word.
      const bool is_string = Peek() == '"';
      if (is_string ? !String(value) : !Word(value)) return false;
      field(key, value, is_string);
      Space();
      if (Eat('}')) return End();
      if (!Eat(',')) return false;
    }
  }

 private:
  // Returns '\0' at the end of the text, so no Eat or comparison ever matches past it.
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  void Space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  bool End() {
    Space();
    return i_ == s_.size();
  }
  // Reads from the opening quote to the closing one, decoding escapes; text with no closing quote
  // returns false.
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size()) {
      const char c = s_[i_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) return false;
      const char e = s_[i_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (i_ + 4 > s_.size()) return false;
          const std::string hex(s_.substr(i_, 4));
          char* end = nullptr;
          const long code = std::strtol(hex.c_str(), &end, 16);
          if (*end != '\0') return false;
          i_ += 4;
          if (code < 0x80) {
            out += static_cast<char>(code);
          } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
          }
          break;
        }
        default:
          out += e;  // \" \\ \/
      }
    }
    return false;
  }
  // A bare word runs until a comma, a closing brace or a space; an empty word is refused.
  bool Word(std::string& out) {
    while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ' ') out += s_[i_++];
    return !out.empty();
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

// At most 19 characters, and the whole text must be digits as strtoll reads them.
bool Integer(const std::string& text, std::int64_t& out) {
  if (text.empty() || text.size() > 19) return false;
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0';
}

std::string Fixed(double x, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, x);
  return buf;
}

std::string Percent(double x) { return Fixed(100 * x, 1) + "%"; }

// Wilson score interval of k successes in n at 95%.
void Wilson(int k, int n, double& low, double& high) {
  // With no trials, the interval is the whole range from 0 to 1.
  if (n == 0) {
    low = 0;
    high = 1;
    return;
  }
  // Worked case: 0 wins out of 10 gives p = 0, a centre of about 0.139, and an interval from 0 to
  // about 27.8%.
  const double z = 1.959964, p = static_cast<double>(k) / n, z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4.0 * n)) / (1 + z2n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

}  // namespace

// Rounds to the microsecond, the precision RecordLine writes: 1.2345678 becomes 1.234568.
double RecordSeconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

std::string RecordLine(const DealRecord& r) {
  std::ostringstream o;
  o << "{\"variant\": " << JsonString(r.variant) << ", \"number\": " << r.number
    << ", \"verdict\": " << JsonString(r.verdict) << ", \"nodes\": " << r.nodes
    << ", \"seconds\": " << Fixed(r.seconds, 6) << ", \"solution_length\": ";
  // A negative length is written as null, which ParseRecord accepts back.
  if (r.solution_length < 0) {
    o << "null";
  } else {
    o << r.solution_length;
  }
  // The key is written only when the replay failed, so it is optional when read.
  if (r.replay_failed) o << ", \"replay_failed\": true";
  o << "}";
  return o.str();
}

// Six fields are required (variant, verdict, number, nodes, seconds, solution_length) and counted
// in found; replay_failed is optional, and unknown keys are ignored.
bool ParseRecord(std::string_view line, DealRecord& out) {
  DealRecord r;
  bool ok = true;
  int found = 0;
  const bool read =
      FlatJson(line).Read([&](const std::string& key, const std::string& value, bool is_string) {
        if (key == "variant" && is_string) {
          r.variant = value;
          ++found;
        } else if (key == "verdict" && is_string) {
          ok = ok && (value == "won" || value == "lost" || value == "unknown");
          r.verdict = value;
          ++found;
        } else if (key == "number" && !is_string) {
          ok = ok && Integer(value, r.number);
          ++found;
        } else if (key == "nodes" && !is_string) {
          ok = ok && Integer(value, r.nodes);
          ++found;
        } else if (key == "seconds" && !is_string) {
          char* end = nullptr;
          r.seconds = std::strtod(value.c_str(), &end);
          ok = ok && *end == '\0' && std::isfinite(r.seconds) && r.seconds >= 0;
          ++found;
        } else if (key == "solution_length" && !is_string) {
          ok = ok && (value == "null" || Integer(value, r.solution_length));
          ++found;
        } else if (key == "replay_failed" && !is_string) {
          r.replay_failed = value == "true";
        }
      });
  // out is left untouched unless the whole line is a valid record.
  if (!read || !ok || found != 6 || r.variant.empty()) return false;
  out = std::move(r);
  return true;
}

bool ReadRecords(const std::string& path, RecordMap& records, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read \"" + path + "\"";
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    DealRecord r;
    // A line that does not parse is skipped, such as one cut short by an interrupted run;
    // RecordFile::Open keeps such a line apart from the next record.
    if (!ParseRecord(line, r)) continue;
    records.emplace(std::make_pair(r.variant, r.number), std::move(r));
  }
  // Only a read error fails; reaching the end of the file is the normal way out of the loop.
  if (in.bad()) {
    error = "cannot read \"" + path + "\"";
    return false;
  }
  return true;
}

std::string TableHead() {
  return "| Variant | Deals | Won | Lost | Unknown | Won (95% interval) | Mean s | 95th pct s |\n"
         "|---|---:|---:|---:|---:|---|---:|---:|\n";
}

// Any verdict other than won or lost counts as unknown.
std::string TableRow(const std::string& variant, const std::vector<DealRecord>& records) {
  int won = 0, lost = 0, unknown = 0, replay_failed = 0;
  std::vector<double> seconds;
  for (const DealRecord& r : records) {
    (r.verdict == "won" ? won : r.verdict == "lost" ? lost : unknown)++;
    replay_failed += r.replay_failed;
    seconds.push_back(r.seconds);
  }
  const int n = static_cast<int>(records.size());
  double low, high;
  Wilson(won, n, low, high);
  std::sort(seconds.begin(), seconds.end());
  double mean = 0;
  for (double s : seconds) mean += s;
  mean = n ? mean / n : 0;
  // The 95th percentile is the ceil(0.95 n)-th smallest time: for 10 deals it is the 10th, the
  // largest, and for 1 deal it is that deal's time.
  const double p95 = n ? seconds[static_cast<std::size_t>(std::ceil(0.95 * n)) - 1] : 0;
  std::ostringstream o;
  o << "| " << variant << " | " << n << " | " << won << " | " << lost << " | " << unknown << " | "
    << Percent(n ? static_cast<double>(won) / n : 0) << " (" << Percent(low) << "–" << Percent(high)
    << ") | " << Fixed(mean, 3) << " | " << Fixed(p95, 3) << " |";
  if (replay_failed) o << " replay failed: " << replay_failed;
  return o.str();
}

}  // namespace marquell
