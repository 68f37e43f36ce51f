#include "cli_scores.h"

#include <filesystem>
#include <iostream>

#ifdef MARQUELL_HAVE_QTCORE
#include "engine/headless.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_settings.h"
#include "scores/format.h"
#include "scores/score.h"
#include "settings/data.h"
#endif

namespace marquell {
namespace {

constexpr int kUsage = 2;

#ifdef MARQUELL_HAVE_QTCORE

// The user's settings, data folder and locale, read only.
struct UserData {
  QtSettingsStore store{std::string(kProductName) + " " + kProductVersion};
  cData data{store};
  SystemClock clock;
  DiskFileSystem files;
  QtLocale locale;
  SilentMessages messages;
  cScore score{data, clock};
  UserData() {
    data.InitCD(kProductName, kProductVersion, kHelpFileName);
    data.Games().AddAllFamilies();
    data.SetDataRoot(UserDataRoot());
    score.SetPlatform(files, locale, messages);  // reads only: nothing to tell
  }
  void WarnSkipped() const {
    if (score.SkippedLines() > 0)
      std::cerr << "marquell-cli: " << score.SkippedLines()
                << " score lines were not readable and have been left out\n";
    if (score.UnreadFiles() > 0)
      std::cerr << "marquell-cli: " << score.UnreadFiles() << " score files could not be read\n";
  }
};

int Stats() {
  UserData u;
  u.score.OpenAllScore();
  u.WarnSkipped();
  for (const std::string& line : GeneralSummary(u.score.GetGenStat(), u.locale))
    std::cout << line << '\n';
  return 0;
}

int Export(const std::string& file) {
  UserData u;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(file, ec);
  const std::string where = ec ? file : path.string();
  u.score.OpenAllScore();
  u.WarnSkipped();
  const bool ok = u.score.WriteStat(where);
  u.score.CloseScore();
  if (ok)
    std::cout << "Statistics Successfully Exported to " << where << '\n';
  else
    std::cerr << "marquell-cli: the statistics could not be exported to the file \"" << where
              << "\"\n";
  return ok ? 0 : 1;
}

#endif

}  // namespace

int ScoresCommand(const std::string& command, const std::vector<std::string>& args) {
  const bool is_export = command == "export" && args.size() == 1;
  const bool is_stats = command == "stats" && args.empty();
  if (!is_export && !is_stats) {
    std::cerr << "usage:\n  marquell-cli export FILE\n  marquell-cli stats\n";
    return kUsage;
  }
#ifdef MARQUELL_HAVE_QTCORE
  return is_export ? Export(args[0]) : Stats();
#else
  std::cerr << "marquell-cli: " << command
            << " reads the user's settings through Qt 6 Core, which this build is without\n";
  return 1;
#endif
}

}  // namespace marquell
