/*
 * Works out the window's command states and the running game's clock from the engine's settings,
 * move log and replayer. Game times live only as text in the session state, so each calculation
 * parses that text into a DateTime, converts it to a plain count of seconds with SecondsOf, does
 * the arithmetic, and writes it back with DateTimeText. The game-number helpers depend only on the
 * range index.
 */
#include "engine/commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/engine.h"

namespace marquell {
namespace {

// Seconds since 1970 of a local date and time, ignoring daylight saving: both
// ends of an elapsed time are read the same way.
std::int64_t SecondsOf(const DateTime& t) {
  using namespace std::chrono;
  // Counts days from the civil date alone. For example, 1970-01-02 00:00:01 gives 1 * 86400 + 1 =
  // 86401.
  const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      std::chrono::day{static_cast<unsigned>(t.day)}};
  return day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

// The local date and time of a count of SecondsOf.
DateTime DateTimeOf(std::int64_t seconds) {
  using namespace std::chrono;
  // Rounds toward minus infinity so that rest stays in 0..86399. For example, -1 gives days = -1
  // and rest = 86399, which is 1969-12-31 23:59:59.
  const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  const std::int64_t rest = seconds - days * 86400;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  return DateTime{static_cast<int>(ymd.year()),
                  static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())),
                  static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60)};
}

bool ParseDateTime(const std::string& text, DateTime& out) {
  DateTime t;
  // All six fields must be read. On a failed or partial parse, out is left as it was.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second) != 6) {
    return false;
  }
  out = t;
  return true;
}

}  // namespace

CommandState ComputeCommands(Engine& e) {
  CommandState s;
  AppSettings& d = e.Data();
  s.toolbar_checked = d.ShowToolbar() != 0;
  s.game_running = d.game_running;
  s.autoplay_checked = d.Autoplay() != 0;
  s.autoplay_enabled = !e.Games().AutoplayDisabled();
  const Replay& r = e.Replayer();
  // Undo, redo and replay stay false while no game runs or while a replay is playing. Only the
  // replay's stop button is computed in every state.
  if (s.game_running && !r.Running()) {
    const MoveLog& t = e.Trans();
    s.undo = s.undo_all = s.replay_back = t.UndoPossible();
    s.redo = s.redo_all = s.replay_forward = t.RedoPossible();
    s.replay_all = s.undo || s.redo;
  }
  s.replay_stop = r.StopEnabled();
  return s;
}

i32 ElapsedSeconds(Engine& e) {
  if (!e.Data().game_running) return 0;
  DateTime start;
  // An empty or unreadable start time reads as 0 seconds, not as an error.
  if (!ParseDateTime(e.Data().GameStartTime, start)) return 0;
  const std::int64_t s = SecondsOf(e.Clock().Now()) - SecondsOf(start);
  // A start time later than now, such as after the clock was set back, reads 0. A very long gap
  // stops at INT32_MAX.
  return static_cast<i32>(std::clamp<std::int64_t>(s, 0, INT32_MAX));
}

void SetElapsedSeconds(Engine& e, i32 seconds) {
  // For example, if now is 12:00:00 and seconds is 90, the start becomes 11:58:30, so
  // ElapsedSeconds reads 90 at once.
  e.Data().GameStartTime = DateTimeText(DateTimeOf(SecondsOf(e.Clock().Now()) - seconds));
}

std::string DateTimeText(const DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

void PushGameStart(Engine& e, std::int64_t seconds) {
  DateTime start;
  // Zero or negative seconds leave the start unchanged, as does a start that does not parse.
  if (seconds <= 0 || !ParseDateTime(e.Data().GameStartTime, start)) return;
  e.Data().GameStartTime = DateTimeText(DateTimeOf(SecondsOf(start) + seconds));
}

std::int64_t RandomGameNumber(int range_index, std::uint64_t draw) {
  range_index = std::clamp(range_index, 1, 15);
  std::uint64_t limit = 1;
  for (int i = 0; i < range_index; ++i) limit *= 10;
  // For example, with range_index 3 the limit is 1000: a draw of 12345 gives 345, and a draw of
  // 5000 gives 0, which becomes 1.
  const auto n = static_cast<std::int64_t>(draw % limit);
  return n == 0 ? 1 : n;
}

std::int64_t MaxGameNo(int range_index) {
  range_index = std::clamp(range_index, 1, 15);
  std::int64_t limit = 1;
  for (int i = 0; i < range_index; ++i) limit *= 10;
  return limit - 1;
}

bool GameNumberAccepted(const std::string& text, int range_index) {
  if (!GameNo::IsNumericText(text)) return false;
  const double value = static_cast<float>(GameNo::Typed(text).Value());
  return value > 0 && value < static_cast<double>(MaxGameNo(range_index));
}

}  // namespace marquell
