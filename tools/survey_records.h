// marquell-cli survey's records: one JSON line per deal solved, read back to
// resume a run or to merge the files of runs on many machines, and the
// winnability table made from them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marquell {

struct DealRecord {
  std::string variant;
  std::int64_t number = 0;
  std::string verdict;  // "won", "lost" or "unknown"
  std::int64_t nodes = 0;
  double seconds = 0;  // to the microsecond, as written
  // The moves of the winning line; -1 for a deal not won.
  std::int64_t solution_length = -1;
  // A winning line that did not win when replayed on the table.
  bool replay_failed = false;
};

// Seconds as a record keeps them, to the microsecond, so that a table made
// from records read back equals one made from the records in memory.
double RecordSeconds(double seconds);

// The record as one line of JSON, without the line break.
std::string RecordLine(const DealRecord& r);

// Reads a record; false for a line that is not one (a line cut short by an
// interrupted run, say).
bool ParseRecord(std::string_view line, DealRecord& out);

// The records of a file, by variant and game number (the first record of a
// deal counts); false (with the reason) when the file cannot be read.
using RecordMap = std::map<std::pair<std::string, std::int64_t>, DealRecord>;
bool ReadRecords(const std::string& path, RecordMap& records, std::string& error);

// The Markdown table: its head, and a variant's row from its records.
std::string TableHead();
std::string TableRow(const std::string& variant, const std::vector<DealRecord>& records);

}  // namespace marquell
